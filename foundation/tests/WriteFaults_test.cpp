// Real write failures, as a full disk or a lost share gives them, made by
// the file layer's write seam: the boxes' retry goes on where the write
// failed, and giving up leaves a file that still reads whole.
#include "files/WriteFaults.h"

#include <gtest/gtest.h>

#include "BaseFixture.h"
#include "BoxScript.h"
#include "db/OmIndUs.h"
#include "text/cp1251.h"

using namespace om;

namespace {

struct Fault {
    const char* name;
    bool (*fails)(const WriteAttempt& w);  // which writes fail while the fault lasts
    const char* box;                       // part of the box's text (UTF-8)
    const char* press;
    bool result;
};

bool blockWrite(const WriteAttempt& w) { return w.offset >= 48 + 128; }
bool holdRelease(const WriteAttempt& w) { return w.offset >= 40 && w.offset < 48; }

class WriteFaultTest : public BaseTest {
public:
    void TearDown() override {
        WriteHookSet(nullptr);
        BaseTest::TearDown();
    }

    // Faults the file's writes that `fails` picks until a box is answered
    // with "Повтор".
    void inject(const Fault& fault, BoxScript& boxes, std::string file) {
        lasting = true;
        WriteHookSet([this, fault, file](const WriteAttempt& w) {
            return !(lasting && w.file == file && fault.fails(w));
        });
        boxes.answer = [this, fault](const std::string&) {
            std::string press = utf8ToCp1251(fault.press);
            if (press == "Повтор"_cp) lasting = false;
            return press;
        };
    }

    bool lasting = false;
};

}  // namespace

TEST_F(WriteFaultTest, RetryGoesOnAndGivingUpLeavesTheFileWhole) {
    const Fault faults[] = {
        {"full disk, retried", &blockWrite, "Ошибка сохранения", "Повтор", true},
        {"full disk, given up", &blockWrite, "Ошибка сохранения", "Отмена", false},
        {"share lost at the close, retried", &holdRelease, "Ошибка возвращения прав доступа", "Повтор", true},
        {"share lost at the close, given up", &holdRelease, "Ошибка возвращения прав доступа", "Отмена", false},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        create();
        append({{"K", "A"}, {"V", std::string(200, 'a')}});
        TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        BoxScript boxes;
        inject(fault, boxes, path);
        b.PropAdd("K", "B");
        b.PropAdd("V", std::string(300, 'b'));
        const bool appended = b.RecordAppend();
        const bool closed = b.BaseClose();
        EXPECT_EQ(appended && closed, fault.result);
        WriteHookSet(nullptr);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].find(utf8ToCp1251(fault.box)), std::string::npos) << cp1251ToUtf8(boxes.shown[0]);
        EXPECT_EQ(basecheck::walk(path).problems, "");
        const std::vector<std::string> expected = appended ? std::vector<std::string>{"A", "B"}
                                                           : std::vector<std::string>{"A"};
        EXPECT_EQ(codes(), expected);
        EXPECT_EQ(basecheck::fileBytes(path)[47] != '\0', fault.fails == &holdRelease && !fault.result);
    }
}

TEST_F(WriteFaultTest, IndexSaveRetriedOnAFullDisk) {
    create();
    TOmIndUs index;
    index.FileNameSet(path);
    ASSERT_TRUE(index.IndxCreate());
    BoxScript boxes;
    const Fault fault{"", [](const WriteAttempt& w) { return w.offset >= 32; }, "", "Повтор", true};
    inject(fault, boxes, dir.path() + "Main.Omi");
    ASSERT_TRUE(index.IndxOpen());
    index.NumberSet(index.EntryAdd("К"_cp, "12"), 0, 128);
    EXPECT_TRUE(index.IndxSave());
    EXPECT_TRUE(index.IndxClose());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("Ошибка сохранения индексного файла!"_cp), std::string::npos);
    EXPECT_EQ(basecheck::fileBytes(dir.path() + "Main.Omi").size(), 32u + 32);
}
