// What a shared network folder does now and then, met by files taken from
// such a folder: one look at a name fails, one write comes back short.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "BoxScript.h"
#include "FileBytes.h"
#include "SchemaFixture.h"
#include "db/OmBUseIt.h"
#include "files/WriteFaults.h"
#include "job/OmBJobIt.h"
#include "os/ask_faults.h"

using namespace om;

namespace {

class SharedFolderFaults : public SchemaTest {
public:
    void TearDown() override {
        os::askHookSet(nullptr);
        WriteHookSet(nullptr);
        WriteCutSet(nullptr);
        SchemaTest::TearDown();
    }

    // A copy of the named pair of files as this test's database.
    void copyOf(const std::string& name) {
        const std::string from = std::string(OM_TESTDATA_DIR) + "/" + name;
        std::filesystem::copy_file(from + ".OmB", path);
        std::filesystem::copy_file(from + ".Omi", path.substr(0, path.size() - 4) + ".Omi");
        schema.FileNameSet(path);
        schema.IndexUsed = true;
    }

    std::vector<std::string> codes() {
        std::vector<std::string> out;
        const auto all = records();
        for (std::size_t i = 1; i < all.size(); ++i) out.push_back(value(all[i].props, "К"_cp));
        return out;
    }

    std::string text(const std::string& code) {
        std::string found;
        EXPECT_TRUE(schema.ItemValueGet(0, code, "V", found));
        return found;
    }

    TOmBUseIt schema;
};

std::vector<std::string> numbered(int count, int without = -1) {
    std::vector<std::string> out;
    for (int n = 0; n < count; ++n)
        if (n != without) out.push_back("b" + std::to_string(n));
    return out;
}

// The delete job's first look at the database's name fails with an I/O
// error: the file is not taken for missing and made anew over its records.
TEST_F(SharedFolderFaults, AFailedLookAtTheNameEmptiesNothing) {
    copyOf("twenty-records");
    TOmBJobIt job;
    job.Schema = &schema;
    int asks = 0;
    os::askHookSet([&](std::string_view name) { return name == path && ++asks == 1 ? EIO : 0; });
    BoxScript boxes;
    boxes.answer = [](const std::string&) { return "Да"_cp; };
    int flags = 0;
    EXPECT_TRUE(job.ItemDelete(0, "b9", flags));
    os::askHookSet(nullptr);
    EXPECT_GT(asks, 0);
    EXPECT_EQ(codes(), numbered(20, 9));
}

// An edit whose first block, written in place, comes back half written: the
// rest follows in the next call. When it cannot follow and the user gives
// up, the half that went out is taken back; the record is never left half
// new, to be read and found as it is.
TEST_F(SharedFolderFaults, AnEditWhoseBlockComesBackHalfWrittenIsNeverTorn) {
    constexpr std::int64_t kFirstBlockOfB3 = 1072;
    struct Case {
        const char* what;
        int failingAfter;  // calls failing after the short one
        const char* answer;
        bool done;
    };
    const Case cases[] = {
        {"the rest goes out", 0, "Отмена", true},
        {"the rest fails, retried", 1, "Повтор", true},
        {"the rest fails, given up", 1, "Отмена", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        std::filesystem::remove(path.substr(0, path.size() - 4) + ".Omi");
        copyOf("forty-records-three-removed");
        const std::string before = text("b3");
        const std::string after = "b3#1" + std::string(1196, 'n');
        int cut = 0, failing = 0;
        WriteHookSet([&](const WriteAttempt& w) {
            if (w.file != path) return true;
            if (cut == 1 && failing < c.failingAfter) return ++failing, false;
            return true;
        });
        WriteCutSet([&](const WriteAttempt& w) {
            const bool first = w.offset == kFirstBlockOfB3 && w.size == 128 && cut == 0;
            cut += first;
            return first ? w.size / 2 : w.size;
        });
        BoxScript boxes;
        boxes.answer = [&](const std::string&) { return utf8ToCp1251(c.answer); };
        EXPECT_EQ(schema.ItemValueSet(0, "b3", "V", after), c.done);
        WriteHookSet(nullptr);
        WriteCutSet(nullptr);
        EXPECT_EQ(cut, 1);
        EXPECT_EQ(boxes.shown.empty(), c.failingAfter == 0);
        EXPECT_EQ(fileBytes(path)[47], '\0');
        EXPECT_EQ(text("b3"), c.done ? after : before);
        EXPECT_EQ(codes().size(), 37u);
    }
}

}  // namespace
