// Damaged and hostile files: every operation ends with a box and false,
// never with a hang, a crash, a huge allocation or a write that spreads the
// damage.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseFixture.h"
#include "BoxScript.h"
#include "db/OmIndUs.h"
#include "text/cp1251.h"

using namespace om;

namespace {

// Record A (one block), B (three blocks), C (one block); two free blocks.
class DamagedFile : public BaseTest {
public:
    basecheck::Layout l;
    std::uint32_t a = 0, b = 0, c = 0;

    void SetUp() override {
        BaseTest::SetUp();
        build();
    }

    void build() {
        create();
        append({{"K", "A"}});
        append({{"K", "B"}, {"N", std::string(250, 'b')}});
        append({{"K", "C"}});
        append({{"K", "D"}, {"N", std::string(150, 'd')}});
        remove("D");
        l = layout();
        a = l.records[0].first;
        b = l.records[1].first;
        c = l.records[2].first;
    }

    void link(std::uint32_t block, int field, std::uint32_t to) { patch(48 + block + 4 * field, u32bytes(to)); }
    void cut(std::uintmax_t size) { std::filesystem::resize_file(path, size); }
};

bool openOnly(TOmBase& base) {
    bool ok = base.BaseOpen();
    base.BaseClose();
    return ok;
}

bool readAll(TOmBase& base) {
    if (!base.BaseOpen()) return false;
    bool ok = base.RecordGo(0);
    while (ok && base.RecordNext()) ok = base.RecordRead();
    ok = ok && base.Error().Ok();
    base.BaseClose();
    return ok;
}

bool appendOne(TOmBase& base) {
    if (!base.BaseOpen()) return false;
    base.PropAdd("K", "E");
    bool ok = base.RecordAppend();
    base.BaseClose();
    return ok;
}

bool editAt(TOmBase& base, std::uint32_t record) {
    if (!base.BaseOpen()) return false;
    bool ok = base.BlockSeek(record) && base.RecordEdit();
    if (ok) {
        base.ValueSet("N", std::string(400, 'e'));
        ok = base.RecordUpdate();
    }
    base.BaseClose();
    return ok;
}

struct Case {
    const char* name;
    std::function<void(DamagedFile&)> damage;
    std::function<bool(DamagedFile&, TOmBase&)> operation;
    const char* box;  // UTF-8; in the text of the first box shown
};

}  // namespace

TEST_F(DamagedFile, EveryDamageEndsWithABoxAndFalse) {
    const Case cases[] = {
        {"wrong signature", [](DamagedFile& f) { f.patch(0, "XmBase"); }, [](DamagedFile&, TOmBase& b) { return openOnly(b); },
         "не является Базой Данных формата OmBase!"},
        {"header cut short", [](DamagedFile& f) { f.cut(30); }, [](DamagedFile&, TOmBase& b) { return openOnly(b); },
         "Ошибка открытия Базы Данных!"},
        {"system block cut short", [](DamagedFile& f) { f.cut(48 + 50); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка поиска системной строки!"},
        {"record block cut short",
         [](DamagedFile& f) { f.cut(48 + f.l.records[1].blocks[2] + 60); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка позиционирования!"},
        {"record outside the file", [](DamagedFile& f) { f.link(f.a, 2, 1000 * 128); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка позиционирования!"},
        {"record off a block boundary", [](DamagedFile& f) { f.link(f.a, 2, f.b + 5); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка позиционирования!"},
        {"cycle in the record chain", [](DamagedFile& f) { f.link(f.c, 2, f.a); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка чтения заголовка записи!"},
        {"append after a cycle", [](DamagedFile& f) { f.link(f.c, 2, f.b); },
         [](DamagedFile&, TOmBase& b) { return appendOne(b); }, "Ошибка чтения заголовка записи!"},
        {"cycle in the free chain", [](DamagedFile& f) { f.link(f.l.freeChain[1], 3, f.l.freeChain[0]); },
         [](DamagedFile&, TOmBase& b) { return appendOne(b); }, "Ошибка чтения заголовка записи!"},
        {"cycle in a record's blocks", [](DamagedFile& f) { f.link(f.l.records[1].blocks[1], 3, f.b); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка чтения заголовка записи!"},
        {"edit of a record whose blocks cycle", [](DamagedFile& f) { f.link(f.l.records[1].blocks[2], 3, f.l.records[1].blocks[1]); },
         [](DamagedFile& f, TOmBase& b) { return editAt(b, f.b); }, "Ошибка чтения заголовка записи!"},
        {"free chain reaching a record", [](DamagedFile& f) { f.link(f.l.freeChain[1], 3, f.c); },
         [](DamagedFile& f, TOmBase& b) { return editAt(b, f.c); }, "Ошибка чтения заголовка записи!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        build();
        k.damage(*this);
        std::string before = basecheck::fileBytes(path);
        BoxScript boxes;
        TOmBase base;
        base.FileNameSet(path);
        EXPECT_FALSE(k.operation(*this, base));
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_NE(boxes.shown[0].find(utf8ToCp1251(k.box)), std::string::npos) << cp1251ToUtf8(boxes.shown[0]);
        // Nothing was written but the stamp a failed write moves on.
        std::string after = basecheck::fileBytes(path);
        if (after.size() == before.size() && after.size() > 46) after.replace(40, 6, before.substr(40, 6));
        EXPECT_EQ(after, before);
    }
}

TEST_F(DamagedFile, IndexWithAbsurdWidthsIsNoIndexAndIsReplaced) {
    TOmIndUs index;
    index.FileNameSet(path);
    ASSERT_TRUE(index.IndxCreate());
    std::string indexPath = dir.path() + "Main.Omi";
    {
        std::fstream f(indexPath, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(20);
        f.write("\xFF\xFF\xFF\x7F", 4);
    }
    BoxScript boxes;
    EXPECT_FALSE(index.IndxOpen());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("не является индексным файлом формата OmIndx!"_cp), std::string::npos);
    EXPECT_FALSE(index.IndxHeaderCheck());

    TOmBase base;
    base.FileNameSet(path);
    ASSERT_TRUE(base.BaseOpen());
    index.DatabaseStamp().Assign(base.Stamp());
    ASSERT_TRUE(index.IndxControl(true, true, true, false, &base));
    EXPECT_TRUE(base.BaseClose());
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(index.IndxHeaderCheck());
    EXPECT_EQ(basecheck::fileBytes(indexPath).substr(16, 8), std::string("\x02\0\0\0\x0E\0\0\0", 8));
}
