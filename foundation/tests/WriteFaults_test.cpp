// Real write failures, as a full disk or a lost share gives them, made by
// the file layer's write seam: the boxes' retry goes on where the write
// failed, and giving up leaves a file that still reads whole.
#include "files/WriteFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BaseFixture.h"
#include "BoxScript.h"
#include "FileBytes.h"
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

// The entries' write or the cut after them fails; "Повтор" writes the
// index whole once the disk has room again.
TEST_F(WriteFaultTest, IndexSaveRetriedOnAFullDisk) {
    const Fault faults[] = {
        {"the entries' write", [](const WriteAttempt& w) { return w.offset >= 32 && w.size > 0; }, "", "Повтор", true},
        {"the cut after them", [](const WriteAttempt& w) { return w.size == 0; }, "", "Повтор", true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        create();
        std::filesystem::remove(dir.path() + "Main.Omi");
        TOmIndUs index;
        index.FileNameSet(path);
        ASSERT_TRUE(index.IndxCreate());
        BoxScript boxes;
        inject(fault, boxes, dir.path() + "Main.Omi");
        auto retry = boxes.answer;
        boxes.answer = [&boxes, retry](const std::string& text) {
            return boxes.shown.size() > 3 ? "Отмена"_cp : retry(text);  // a retry that cannot succeed
        };
        ASSERT_TRUE(index.IndxOpen());
        index.NumberSet(index.EntryAdd("К"_cp, "12"), 0, 128);
        EXPECT_TRUE(index.IndxSave());
        EXPECT_TRUE(index.IndxClose());
        WriteHookSet(nullptr);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].find("Ошибка сохранения индексного файла!"_cp), std::string::npos);
        EXPECT_EQ(basecheck::fileBytes(dir.path() + "Main.Omi").size(), 32u + 32);
    }
}

// One write of an operation fails and the user gives up there; the writes
// after it would go through again. The close leaves no torn chain behind:
// the records read as before the operation or as after it.
TEST_F(WriteFaultTest, AnOperationGivenUpMidwayIsMendedAtTheClose) {
    struct Case {
        const char* name;
        std::vector<std::string> after;
        bool (*operation)(TOmBase& b);
    };
    auto edit = [](TOmBase& b, const char* code) {
        return b.RecordGo(0) && b.RecordFind("K", code) && b.RecordEdit();
    };
    static decltype(edit) editOf = edit;
    const Case cases[] = {
        {"append of three blocks", {"A", "B", "C", "D"},
         [](TOmBase& b) {
             b.PropAdd("K", "D");
             b.PropAdd("V", std::string(300, 'd'));
             return b.RecordAppend();
         }},
        {"record grown", {"A", "B", "C"},
         [](TOmBase& b) {
             if (!editOf(b, "B")) return false;
             b.ValueSet("V", std::string(400, 'g'));
             return b.RecordUpdate();
         }},
        {"record shrunk", {"A", "B", "C"},
         [](TOmBase& b) {
             if (!editOf(b, "B")) return false;
             b.ValueSet("V", "s");
             return b.RecordUpdate();
         }},
        {"record removed", {"A", "C"},
         [](TOmBase& b) {
             if (!editOf(b, "B")) return false;
             b.PropClear();
             return b.RecordUpdate();
         }},
    };
    auto build = [this] {
        create();
        append({{"K", "A"}, {"V", std::string(150, 'a')}});
        append({{"K", "B"}, {"V", std::string(250, 'b')}});
        append({{"K", "C"}, {"V", std::string(50, 'c')}});
    };
    for (const Case& c : cases) {
        // The operation's own writes, counted on a clean run.
        build();
        int total = 0;
        bool counting = false;
        WriteHookSet([&](const WriteAttempt& w) {
            total += counting && w.file == path;
            return true;
        });
        {
            TOmBase b;
            b.FileNameSet(path);
            ASSERT_TRUE(b.BaseOpen());
            counting = true;
            ASSERT_TRUE(c.operation(b));
            counting = false;
            ASSERT_TRUE(b.BaseClose());
        }
        ASSERT_GE(total, 2) << c.name;
        for (int failing = 1; failing <= total; ++failing) {
            SCOPED_TRACE(std::string(c.name) + ", write " + std::to_string(failing));
            build();
            BoxScript boxes;
            int seen = 0;
            WriteHookSet([&](const WriteAttempt& w) { return !(counting && w.file == path && ++seen == failing); });
            TOmBase b;
            b.FileNameSet(path);
            ASSERT_TRUE(b.BaseOpen());
            counting = true;
            c.operation(b);
            counting = false;
            b.BaseClose();
            WriteHookSet(nullptr);
            EXPECT_EQ(basecheck::walk(path).problems, "");
            // A record cut off midway comes back after the last one.
            std::vector<std::string> found = codes();
            std::sort(found.begin(), found.end());
            EXPECT_TRUE((found == c.after || found == std::vector<std::string>{"A", "B", "C"}));
        }
    }
}

// A record's block written in place comes back half written, and the rest
// cannot follow: the user gives up. The half that went out is taken back, so
// the record reads as it was; where nothing can be written any more, the
// file is let go held, never with the record half new under a released hold.
TEST_F(WriteFaultTest, AWriteGivenUpAfterAPartWentOutLeavesTheRecordAsItWas) {
    struct Case {
        const char* name;
        int failingCalls;  // after the short one
        bool released;
    };
    const Case cases[] = {
        {"the rest failed once", 1, true},
        {"the rest failed three times", 3, true},
        {"nothing written after the part", 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        create();
        append({{"K", "A"}, {"V", std::string(90, 'a')}});
        append({{"K", "B"}, {"V", std::string(90, 'b')}});
        TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordGo(0) && b.RecordFind("K", "A") && b.RecordEdit());
        b.ValueSet("V", std::string(90, 'n'));
        int calls = 0;
        WriteHookSet([&](const WriteAttempt& w) { return !(w.file == path && ++calls > 1 && calls <= 1 + c.failingCalls); });
        WriteCutSet([&](const WriteAttempt& w) { return calls == 1 ? w.size / 2 : w.size; });
        BoxScript boxes;
        EXPECT_FALSE(b.RecordUpdate());
        EXPECT_EQ(b.BaseClose(), c.released);
        WriteHookSet(nullptr);
        WriteCutSet(nullptr);
        EXPECT_EQ(fileBytes(path)[47] == '\0', c.released);
        if (c.released) {
            EXPECT_EQ(basecheck::walk(path).problems, "");
            TOmBase r;
            r.FileNameSet(path);
            ASSERT_TRUE(r.BaseOpen());
            std::string v;
            ASSERT_TRUE(r.RecordGo(0) && r.RecordFind("K", "A") && r.RecordValueRead("V", v));
            EXPECT_EQ(v, std::string(90, 'a'));
            r.BaseClose();
        }
        std::filesystem::remove(path);
    }
}

// New blocks whose writes were given up are never the file's: the next
// append of the same open takes their places, so no block of zeros is left
// behind it outside every chain.
TEST_F(WriteFaultTest, AnAppendGivenUpLeavesNoBlocksBehindTheNextOne) {
    create();
    append({{"K", "A"}, {"V", std::string(150, 'a')}});
    const auto size = std::filesystem::file_size(path);
    BoxScript boxes;
    bool failing = true;
    WriteHookSet([&](const WriteAttempt& w) {
        return !(failing && w.file == path && std::uintmax_t(w.offset) + w.size > size);
    });
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    b.PropAdd("K", "D");
    b.PropAdd("V", std::string(300, 'd'));
    EXPECT_FALSE(b.RecordAppend());
    failing = false;
    b.PropClear();
    b.PropAdd("K", "E");
    b.PropAdd("V", std::string(300, 'e'));
    EXPECT_TRUE(b.RecordAppend());
    b.BaseClose();
    WriteHookSet(nullptr);
    EXPECT_EQ(basecheck::walk(path).problems, "");
    EXPECT_EQ(codes(), (std::vector<std::string>{"A", "E"}));
}

// The mend after a hold left set cuts a block torn at the file's end; a cut
// that fails (tried afresh each time) leaves no flag behind, so the open
// reads and writes on as if the torn block were not there.
TEST_F(WriteFaultTest, MendWhoseCutFailsLeavesTheOpenWhole) {
    create();
    append({{"K", "A"}});
    std::filesystem::resize_file(path, std::filesystem::file_size(path) + 50);
    patch(47, "\xFF");  // the writer that tore the end stopped
    BoxScript boxes;
    boxes.answer = [](const std::string& text) {
        return text == TOmBase::HoldLeftText() ? "Разрешить"_cp : "Отмена"_cp;
    };
    int cuts = 0;
    WriteHookSet([&](const WriteAttempt& w) { return !(w.file == path && w.size == 0 && ++cuts > 0); });
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    EXPECT_EQ(cuts, 3);
    EXPECT_EQ(b.Error().Flags(), 0);
    EXPECT_TRUE(b.RecordGo(1) && b.RecordRead());
    EXPECT_EQ(b.ValueGet("K", ""), "A");
    b.PropClear();
    b.PropAdd("K", "B");
    EXPECT_TRUE(b.RecordAppend());
    EXPECT_TRUE(b.BaseClose());
    WriteHookSet(nullptr);
    EXPECT_EQ(boxes.shown.size(), 1u);  // the release question alone
    std::vector<std::string> reached;
    for (const auto& r : basecheck::walk(path).records) reached.push_back(r.props.at(0).second);
    EXPECT_EQ(reached, (std::vector<std::string>{"A", "B"}));
}

// A stamp proves a file's state only when no two states share it: a mend
// after a write that failed in the same open moves the stamp on again, even
// where the clock has not passed the file's stamp (one written by a machine
// whose clock runs ahead).
TEST_F(WriteFaultTest, EachStampChangeOfAnOpenIsNew) {
    create();
    for (const char* code : {"A", "B", "C"}) append({{"K", code}, {"V", std::string(150, 'v')}});
    TD_Class ahead;
    ahead.NowSet();
    ahead.YearSet(ahead.Year() + 50);
    patch(40, ahead.BytesGet());
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordGo(0) && b.RecordFind("K", "B") && b.RecordEdit());
    b.PropClear();
    BoxScript boxes;  // gives up
    WriteHookSet([&](const WriteAttempt& w) { return !(w.file == path && w.offset == 48); });
    EXPECT_FALSE(b.RecordUpdate());  // the freed blocks are written, the link to them not
    WriteHookSet(nullptr);
    TD_Class failed;
    failed.Assign(b.Stamp());
    EXPECT_GT(failed.Compare(ahead), 0);
    b.BaseMend();  // takes the freed blocks in
    EXPECT_GT(b.Stamp().Compare(failed), 0);
    EXPECT_TRUE(b.BaseClose());
    EXPECT_EQ(basecheck::walk(path).problems, "");
}

// The release at a close fails and the user gives up: the file is let go
// with its hold byte set, so that the next open in this process, while the
// first object still stands, gets it and offers the release. A handle kept
// would hold the lock, and that open would wait on its own process. Of a
// database whose stamp moved on (stamp and release in one write), and of an
// index whose stamp did not (the hold byte alone).
TEST_F(WriteFaultTest, ACloseGivenUpLetsTheFileGoForTheNextOpen) {
    struct Objects {
        TOmBase base;
        TOmIndUs index;
    };
    const std::string indexPath = dir.path() + "Main.Omi";
    const struct {
        const char* name;
        const std::string& file;
        std::size_t hold;
        bool (*open)(Objects&);
        bool (*close)(Objects&);
    } cases[] = {
        {"database, stamp moved on", path, 47,
         [](Objects& o) {
             if (!o.base.BaseOpen()) return false;
             o.base.PropAdd("K", "B");
             return o.base.RecordAppend();
         },
         [](Objects& o) { return o.base.BaseClose(); }},
        {"index, stamp as opened", indexPath, 31, [](Objects& o) { return o.index.IndxOpen(); },
         [](Objects& o) { return o.index.IndxClose(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        create();
        append({{"K", "A"}});
        std::filesystem::remove(indexPath);
        Objects first, second;
        for (Objects* o : {&first, &second}) {
            o->base.FileNameSet(path);
            o->index.FileNameSet(path);
        }
        ASSERT_TRUE(first.index.IndxCreate());
        ASSERT_TRUE(c.open(first));
        BoxScript boxes;
        boxes.answer = [](const std::string& text) {
            return text.find("Закрыт доступ"_cp) != std::string::npos ? "Разрешить"_cp : "Отмена"_cp;
        };
        bool failing = true;
        WriteHookSet([&](const WriteAttempt& w) {
            return !(failing && w.file == c.file && std::size_t(w.offset) <= c.hold && c.hold < w.offset + w.size);
        });
        EXPECT_FALSE(c.close(first));
        failing = false;
        EXPECT_NE(basecheck::fileBytes(c.file)[c.hold], '\0');  // for the next opener's release
        EXPECT_TRUE(c.open(second));
        EXPECT_TRUE(c.close(second));
        WriteHookSet(nullptr);
        EXPECT_EQ(boxes.shown.size(), 2u);
        boxes.shown.resize(2);
        EXPECT_NE(boxes.shown[0].find("Ошибка возвращения прав доступа"_cp), std::string::npos)
            << cp1251ToUtf8(boxes.shown[0]);
        EXPECT_NE(boxes.shown[1].find("Закрыт доступ"_cp), std::string::npos) << cp1251ToUtf8(boxes.shown[1]);
        EXPECT_EQ(basecheck::fileBytes(c.file)[c.hold], '\0');
    }
}
