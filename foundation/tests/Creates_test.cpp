// Making a file that holds records where several processes share the
// folder: a create never empties a file that is there, and one given up
// removes only the file it made, while that is still as it left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "BoxScript.h"
#include "FileBytes.h"
#include "SchemaFixture.h"
#include "db/OmBUseIt.h"
#include "db/OmIndUs.h"
#include "files/WriteFaults.h"
#include "text/cp1251.h"

using namespace om;

namespace {

class CreateTest : public SchemaTest {
public:
    void TearDown() override {
        WriteHookSet(nullptr);
        WriteCutSet(nullptr);
        SchemaTest::TearDown();
    }

    // A database of five items and its index.
    void filled() {
        TOmBUseIt schema;
        schema.FileNameSet(path);
        ASSERT_TRUE(schema.BaseControl(false, false, false));
        appendItems({"1", "2", "3", "4", "5"});
        indexBuild();
    }

    std::string indexPath() const { return path.substr(0, path.size() - 4) + ".Omi"; }

    std::vector<std::string> codes(const std::string& file = {}) {
        std::vector<std::string> out;
        const auto all = records(file);
        for (std::size_t i = 1; i < all.size(); ++i) {  // after the system record
            const std::string code = value(all[i].props, "К"_cp);
            if (code != "-") out.push_back(code);
        }
        return out;
    }
};

// A second process that found the name missing a moment ago makes it now:
// the records the first one wrote meanwhile stay.
TEST_F(CreateTest, ACreateTakesAFileMadeFirstAsItStands) {
    filled();
    const std::string base = fileBytes(path), index = fileBytes(indexPath());

    TOmBase b;
    b.FileNameSet(path);
    EXPECT_FALSE(b.BaseCreate());
    EXPECT_TRUE(b.CreateFoundExisting());
    TOmIndUs i;
    i.FileNameSet(path);
    EXPECT_TRUE(i.IndxCreate());  // there to be opened as an index

    EXPECT_EQ(fileBytes(path), base);
    EXPECT_EQ(fileBytes(indexPath()), index);
}

// The header write of a create fails or comes back short: the create ends
// with the file whole, or, given up, with no file at all, never one with
// part of a header that every open would refuse.
TEST_F(CreateTest, ACreateWhoseWritesFailEndsWholeOrWithoutTheFile) {
    struct Case {
        const char* what;
        std::size_t firstTakes;  // of the first call: a short write, or all
        int failing;             // calls failing after it
        const char* answer;
        bool made;
    };
    const Case cases[] = {
        {"short, then the rest", 20, 0, "Отмена", true},
        {"failing once", 1000, 1, "Отмена", true},
        {"failing three times, then retried", 1000, 3, "Повтор", true},
        {"short, then failing for good, given up", 20, 1000, "Отмена", false},
        {"failing for good, given up", 0, 1000, "Отмена", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        int calls = 0;
        WriteHookSet([&](const WriteAttempt& w) { return w.file != path || ++calls == 1 || calls > 1 + c.failing; });
        WriteCutSet([&](const WriteAttempt& w) { return w.file == path && calls == 1 ? c.firstTakes : w.size; });
        BoxScript boxes;
        boxes.answer = [&](const std::string&) { return utf8ToCp1251(c.answer); };
        TOmBUseIt schema;
        schema.FileNameSet(path);
        EXPECT_EQ(schema.BaseControl(false, false, false), c.made);
        WriteHookSet(nullptr);
        WriteCutSet(nullptr);
        EXPECT_EQ(std::filesystem::exists(path), c.made);
        if (c.made) {
            appendItems({"1"});
            EXPECT_EQ(codes(), std::vector<std::string>{"1"});
        }
    }
}

// A's header write fails and its box waits for the clerk; meanwhile the name
// goes on being used. When A gives up, it removes its file only if that is
// still the empty file it made.
TEST_F(CreateTest, ACreateGivenUpRemovesOnlyItsOwnUnfilledFile) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;  // while A's box waits
        std::vector<std::string> after;    // the codes the name holds after A gave up; none: no file
        bool fileAfter;
    };
    const Case cases[] = {
        {"left alone", [] {}, {}, false},
        {"A's file taken away, and another process makes the name and adds its records",
         [this] {
             std::filesystem::rename(path, path + ".away");  // kept: its inode is not taken again
             filled();
         },
         {"1", "2", "3", "4", "5"}, true},
        {"another process writes into A's file", [this] { std::ofstream(path, std::ios::app) << "bytes of another"; },
         {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        std::filesystem::remove(indexPath());
        bool failing = true;
        WriteHookSet([&](const WriteAttempt& w) { return !(failing && w.file == path); });
        BoxScript boxes;
        boxes.answer = [&](const std::string&) {
            if (failing) {  // the first box, while it waits
                failing = false;
                c.meanwhile();
            }
            return "Отмена"_cp;
        };
        TOmBUseIt a;
        a.FileNameSet(path);
        EXPECT_FALSE(a.BaseControl(false, false, false));
        WriteHookSet(nullptr);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_NE(boxes.shown[0].find("Ошибка создания"_cp), std::string::npos) << cp1251ToUtf8(boxes.shown[0]);
        EXPECT_EQ(std::filesystem::exists(path), c.fileAfter);
        if (!c.after.empty()) {
            EXPECT_EQ(codes(), c.after);
        }
    }
}

// Another process's open finds A's file before A filled it: it is not
// emptied, nor made again over it; once A gives up and removes it, the next
// use makes it anew.
TEST_F(CreateTest, AFileBeingMadeIsNotMadeAgainOverIt) {
    bool failing = true;
    WriteHookSet([&](const WriteAttempt& w) { return !(failing && w.file == path); });
    BoxScript boxes;
    std::string seenByB;
    bool bTried = false;
    boxes.answer = [&](const std::string& text) {
        if (text.find("Ошибка создания Базы Данных"_cp) != std::string::npos && !bTried) {
            bTried = true;
            failing = false;
            TOmBUseIt b;
            b.FileNameSet(path);
            EXPECT_TRUE(b.BaseControl(false, false, false));  // the name is there
            std::string name;
            EXPECT_FALSE(b.ItemValueGet(0, "1", "Н"_cp, name));  // but not yet a database to read
            seenByB = fileBytes(path);
        }
        return "Отмена"_cp;
    };
    TOmBUseIt a;
    a.FileNameSet(path);
    EXPECT_FALSE(a.BaseControl(false, false, false));
    WriteHookSet(nullptr);
    EXPECT_EQ(seenByB, "");  // A's file, empty, as A left it
    EXPECT_FALSE(std::filesystem::exists(path));

    TOmBUseIt b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseControl(false, false, false));
    appendItems({"1"});
    EXPECT_EQ(codes(), std::vector<std::string>{"1"});
}

}  // namespace
