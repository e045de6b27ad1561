/*
 * Tests TOzBase, a dBase table whose field values are stored in code page 866 and handed out as
 * Windows-1251. Most tests start from a hand-made two-record file and check how it is read: the
 * header, case-insensitive field lookup, and values trimmed and converted. Others cover append,
 * rewrite and delete down to the exact bytes written, header validation, retry after a failed
 * open, read-only files, and table creation. Message boxes are answered through the ui::testing
 * hooks, and each test ends by checking that no expected box or queued answer is left over.
 */
#include "dbf/OzBase.h"

#include "AnswerBox.h"
#include "ChildProcess.h"
#include "DbfImage.h"
#include "TempFolder.h"
#include "os/local_time.h"
#include "text/cp1251.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>

using namespace om;
using namespace testing_dbf;

namespace {

// Two records of a code book as another program wrote it: a lower-case
// field name and type letter, leftovers after a name's terminating zero, a
// language-driver byte at offset 29, a value with blanks on both sides, a
// deleted record, the end-of-file mark.
const std::string kHandMade = std::string(
    "\x03\x12\x06\x13"                  // version 3, 2018-06-19
    "\x02\x00\x00\x00"                  // 2 records
    "\x61\x00"                          // header size 97
    "\x1A\x00"                          // record size 26
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"  // 12..27
    "\x00\x65\x00\x00"                  // 28..31
    "code\0\0\0\0\0\0\0" "c" "\0\0\0\0" "\x05" "\0" "\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    "NAME\0XY\0\0\0\0" "C" "\0\0\0\0" "\x14" "\0" "\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    "\x0D"
    " 00012" "  \x88\xA2\xA0\xAD\xAE\xA2            "  // "  Иванов" + 12 blanks
    "*00013" "\xF0\xAB\xAA\xA0 \xFC" "5             "  // "Ёлка №5" + 13 blanks
    "\x1A",
    150);

// Caption of the boxes TOzBase shows, in Windows-1251.
const std::string kDbfCaption = "OzBase - Сообщение"_cp;

// Every box a test expected has been shown, and no other.
void expectNoBoxLeft() {
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    EXPECT_TRUE(ui::testing::unanswered().empty());
    // The reset clears the box state so the next case starts with none.
    ui::testing::reset();
}

class OzBaseTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Members initialize in declaration order, so dir exists before its path is used here.
    std::string file = dir.path() + "CODES.DBF";
    TOzBase table;

    void SetUp() override {
        ui::testing::reset();
        // Each test starts from a fresh copy of the hand-made table.
        fileWrite(file, kHandMade);
    }
    void TearDown() override { expectNoBoxLeft(); }

    bool open() {
        table.NameAssign(file);
        return table.Open();
    }
    void reopen() {
        // An ASSERT in a void helper returns only from the helper, so the calling test goes on
        // after a failure here.
        ASSERT_TRUE(table.Close());
        ASSERT_TRUE(open());
    }
    // The table's date after a write, taken either side of it so that a
    // write across midnight still matches one of them.
    static bool isToday(const TOzBase& t, const os::LocalTime& before) {
        const auto after = os::localNow();
        // The header date is exposed as the Year, Month and Day members.
        auto same = [&](const os::LocalTime& d) { return t.Year == d.year && t.Month == d.month && t.Day == d.day; };
        return same(before) || same(after);
    }
};

}  // namespace

TEST_F(OzBaseTest, ReadsAHandMadeTable) {
    std::tm changed{};
    // tm_year counts from 1900 and tm_mon from 0. tm_isdst of -1 lets mktime decide daylight
    // saving for the local zone.
    changed.tm_year = 2018 - 1900;
    changed.tm_mon = 5;
    changed.tm_mday = 19;
    changed.tm_hour = 14;
    changed.tm_isdst = -1;
    std::filesystem::last_write_time(
        file, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&changed))));
    ASSERT_TRUE(open());
    // FileStamp follows the file's modification time set above, hour included, which the header's
    // three date bytes cannot hold.
    EXPECT_EQ(table.FileStamp.Text(), "2018.06.19 14:00:00.000");
    EXPECT_EQ(table.Year, 2018);
    EXPECT_EQ(table.Month, 6);
    EXPECT_EQ(table.Day, 19);
    EXPECT_EQ(table.RecordCount, 2);
    EXPECT_EQ(table.HeaderSize, 97);
    EXPECT_EQ(table.RecordSize, 26);
    // Reserved is the little-endian word at offsets 28 and 29. Bytes 0x00 and 0x65 read as 0x6500,
    // so the language-driver byte lands in the high half.
    EXPECT_EQ(table.Reserved, 0x6500u);
    // No record is selected yet, and Flag starts as a blank.
    EXPECT_EQ(table.Current, 0);
    EXPECT_EQ(table.Flag, ' ');

    ASSERT_EQ(table.FieldCount(), 2);
    // The lower-case name from the file comes back upper-cased, and the bytes after its
    // terminating zero are ignored. FieldName counts from 1 and gives empty outside 1 to
    // FieldCount.
    EXPECT_EQ(table.FieldName(1), "CODE");
    EXPECT_EQ(table.FieldName(2), "NAME");
    EXPECT_EQ(table.FieldName(3), "");
    EXPECT_EQ(table.FieldName(0), "");
    // The lower-case type letter is upper-cased as well.
    EXPECT_EQ(table.Fields[0].Type, 'C');
    // Byte 0 of each record is the deletion flag, so CODE starts at 1 and NAME starts after CODE's
    // five bytes, at 6.
    EXPECT_EQ(table.Fields[0].Offset, 1);
    EXPECT_EQ(table.Fields[1].Offset, 6);
    EXPECT_EQ(table.Fields[1].Length, 20);
    for (const char* name : {"code", "CODE", "Code"}) EXPECT_EQ(table.FieldIndex(name), 1) << name;
    // A prefix of a name does not match.
    EXPECT_EQ(table.FieldIndex("NAM"), 0);
    // Reading the descriptors again on an open table must not add duplicates.
    ASSERT_TRUE(table.FieldsRead());  // as some callers do after opening
    EXPECT_EQ(table.FieldCount(), 2);

    ASSERT_TRUE(table.RecordGo(1));
    ASSERT_TRUE(table.RecordRead());
    EXPECT_FALSE(table.RecordDeleted());
    // Values holds the file bytes trimmed of blanks on both sides, still in code page 866;
    // ValueGet converts them to 1251.
    EXPECT_EQ(table.Values, (std::vector<std::string>{"00012", "\x88\xA2\xA0\xAD\xAE\xA2"}));
    EXPECT_EQ(table.ValueGetByName("code"), "00012");
    EXPECT_EQ(table.ValueGet(2), "Иванов"_cp);
    // An index out of range or an unknown name gives empty rather than failing.
    EXPECT_EQ(table.ValueGet(0), "");
    EXPECT_EQ(table.ValueGet(3), "");
    EXPECT_EQ(table.ValueGetByName("NOPE"), "");

    ASSERT_TRUE(table.RecordGo(2));
    ASSERT_TRUE(table.RecordRead());
    EXPECT_EQ(table.Flag, '*');
    EXPECT_TRUE(table.RecordDeleted());
    EXPECT_EQ(table.ValueGet(2), "Ёлка №5"_cp);

    // RecordGo accepts only 1 to RecordCount and leaves Current as it was when it refuses.
    EXPECT_FALSE(table.RecordGo(3));
    EXPECT_FALSE(table.RecordGo(0));
    EXPECT_EQ(table.Current, 2);
    EXPECT_TRUE(table.Close());
    EXPECT_EQ(fileBytes(file), kHandMade);  // reading changes nothing
}

TEST_F(OzBaseTest, ReadingTheCurrentRecordTwiceGivesItTwice) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(table.RecordGo(1));
    ASSERT_TRUE(table.RecordRead());
    // A second RecordRead rereads the same record rather than moving on.
    ASSERT_TRUE(table.RecordRead());
    EXPECT_EQ(table.ValueGet(1), "00012");
}

TEST_F(OzBaseTest, HeaderYearByte) {
    const struct {
        std::uint8_t byte;
        int year;
    } cases[] = {{18, 2018}, {95, 1995}, {0, 2000}, {79, 2079}, {80, 1980}};
    // A year byte below 80 means the 2000s and 80 or above the 1900s, so 79 gives 2079 and 80
    // gives 1980. dBaseByteOfYear maps the year back to the byte.
    for (const auto& c : cases) {
        std::string bytes = kHandMade;
        // Header byte 1 holds the year.
        bytes[1] = static_cast<char>(c.byte);
        fileWrite(file, bytes);
        ASSERT_TRUE(open());
        EXPECT_EQ(table.Year, c.year) << int(c.byte);
        EXPECT_EQ(dBaseYearOfByte(c.byte), c.year);
        EXPECT_EQ(dBaseByteOfYear(c.year), c.byte);
        ASSERT_TRUE(table.Close());
    }
}

TEST_F(OzBaseTest, AppendThenReadBack) {
    ASSERT_TRUE(open());
    // The number just past the end is refused by RecordGo but starts a new record with
    // RecordGoAppend.
    EXPECT_FALSE(table.RecordGo(3));
    ASSERT_TRUE(table.RecordGoAppend(3));
    table.ValuesClear();
    table.ValueSet(1, "00014");
    table.ValueSet(2, "Пётр №7"_cp);
    const auto before = os::localNow();
    // Writing the new record raises RecordCount and sets the header date to today.
    ASSERT_TRUE(table.RecordWrite());
    EXPECT_EQ(table.RecordCount, 3);
    EXPECT_TRUE(isToday(table, before));
    ASSERT_TRUE(table.Close());

    const std::string bytes = fileBytes(file);
    // The file is the 97-byte header, three 26-byte records and the end mark.
    ASSERT_EQ(bytes.size(), 97u + 3 * 26 + 1);
    // dword reads the 32-bit record count at offset 4.
    EXPECT_EQ(dword(bytes, 4), 3u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), dBaseByteOfYear(table.Year));
    EXPECT_EQ(bytes[2], table.Month);
    EXPECT_EQ(bytes[3], table.Day);
    // The new record has a blank flag, then CODE, then NAME in 866 padded with blanks to 20, and
    // the end mark moves behind it.
    EXPECT_EQ(bytes.substr(97 + 2 * 26), std::string(" 00014\x8F\xF1\xE2\xE0 \xFC" "7             \x1A"));
    EXPECT_EQ(bytes.substr(8, 97 + 2 * 26 - 8), kHandMade.substr(8, 97 + 2 * 26 - 8));  // the rest as it was

    ASSERT_TRUE(open());
    EXPECT_EQ(table.RecordCount, 3);
    ASSERT_TRUE(table.RecordGo(3));
    ASSERT_TRUE(table.RecordRead());
    EXPECT_FALSE(table.RecordDeleted());
    EXPECT_EQ(table.ValueGet(1), "00014");
    EXPECT_EQ(table.ValueGetByName("name"), "Пётр №7"_cp);
}

TEST_F(OzBaseTest, AppendToATableWithoutEndMarkAddsOne) {
    // The table lacks its final end-mark byte.
    fileWrite(file, kHandMade.substr(0, kHandMade.size() - 1));
    ASSERT_TRUE(open());
    ASSERT_TRUE(table.RecordGoAppend(3));
    ASSERT_TRUE(table.RecordWrite());
    ASSERT_TRUE(table.Close());
    const std::string bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 97u + 3 * 26 + 1);
    EXPECT_EQ(bytes.back(), '\x1A');
    // A record appended with no ValueSet is all blanks, its flag included.
    EXPECT_EQ(bytes.substr(97 + 2 * 26, 26), std::string(26, ' '));
}

TEST_F(OzBaseTest, RecordAppendedAfterReadingADeletedOneIsLive) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(table.RecordGo(2));
    ASSERT_TRUE(table.RecordRead());
    ASSERT_EQ(table.Flag, '*');
    // The '*' flag of the deleted record just read must not carry over into the appended one.
    ASSERT_TRUE(table.RecordGoAppend(3));
    table.ValueSet(1, "00015");
    ASSERT_TRUE(table.RecordWrite());
    EXPECT_FALSE(table.RecordDeleted());
    reopen();
    ASSERT_TRUE(table.RecordGo(3));
    ASSERT_TRUE(table.RecordRead());
    EXPECT_EQ(table.Flag, ' ');
    EXPECT_EQ(table.ValueGet(1), "00015");
}

TEST_F(OzBaseTest, RewritingARecordPadsAndCutsAndKeepsItsFlag) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(table.RecordGo(2));
    ASSERT_TRUE(table.RecordRead());
    table.ValuesClear();
    // Seven characters in a five-byte field are cut to "12345", and index 0 is ignored.
    table.ValueSet(1, "1234567");  // longer than the field
    table.ValueSet(0, "ignored");
    ASSERT_TRUE(table.RecordWrite());  // Values holds no second value
    EXPECT_EQ(table.RecordCount, 2);
    ASSERT_TRUE(table.RecordGo(1));
    ASSERT_TRUE(table.RecordRead());
    table.ValuesClear();
    // ValueSet past the last field grows Values to that index, yet RecordWrite writes only the
    // table's own fields.
    table.ValueSet(4, "beyond the fields");
    EXPECT_EQ(table.Values.size(), 4u);
    table.ValueSet(2, "  Иванов  "_cp);
    ASSERT_TRUE(table.RecordWrite());
    ASSERT_TRUE(table.Close());

    const std::string bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), kHandMade.size());
    EXPECT_EQ(bytes.back(), '\x1A');
    // Leading blanks of a value are kept on writing, and the cleared first field is written as
    // blanks.
    EXPECT_EQ(bytes.substr(97, 26), std::string("      \x20\x20\x88\xA2\xA0\xAD\xAE\xA2") + "            ");
    // The rewritten record keeps its '*' flag, and NAME, which has no value, becomes blanks.
    EXPECT_EQ(bytes.substr(97 + 26, 26), "*12345" + std::string(20, ' '));
}

TEST_F(OzBaseTest, DeleteMarksTheRecordOnDisk) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(table.RecordGo(1));
    ASSERT_TRUE(table.RecordDelete());
    EXPECT_TRUE(table.RecordDeleted());
    ASSERT_TRUE(table.Close());
    // Offset 97, the header size, is the first record's flag byte.
    EXPECT_EQ(fileBytes(file)[97], '*');
}

TEST_F(OzBaseTest, YoAndNumberSignSurviveTheTable) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(table.RecordGoAppend(3));
    table.ValueSet(2, "Ёё№ Ежов"_cp);
    ASSERT_TRUE(table.RecordWrite());
    reopen();
    ASSERT_TRUE(table.RecordGo(3));
    ASSERT_TRUE(table.RecordRead());
    // Values holds the 866 form; ValueGet restores the 1251 text.
    EXPECT_EQ(table.Values[1], "\xF0\xF1\xFC \x85\xA6\xAE\xA2");
    EXPECT_EQ(table.ValueGet(2), "Ёё№ Ежов"_cp);
}

// Open accepts a file only when the header agrees with it. The version must be 3, the file's
// length must bear out the record count, and the header must be large enough for its descriptors
// and terminator. Every field must also fit in the record, while a trailing end mark is optional.
// A refused file brings up one box with a single button and is left untouched.
TEST(OzBaseTables, OpenOnlyWhenTheHeaderDescribesTheFile) {
    const FieldDef code{"CODE", 'C', 5};
    const FieldDef name{"NAME", 'C', 20};
    DbfImage two;
    two.fields = {code, name};
    two.records = {" 00001" + std::string(20, 'a'), " 00002" + std::string(20, 'b')};
    std::string shortFile = two.bytes();
    // Dropping two bytes removes the end mark and the last byte of the second record.
    shortFile.resize(shortFile.size() - 2);
    std::string longFile = two.bytes();
    // The end mark is replaced by a data byte and one more byte is added, leaving extra bytes
    // after the records.
    longFile.back() = 'x';
    longFile += 'x';

    // Each case copies the two-record image and changes one thing before serializing it.
    auto with = [&](auto change) {
        DbfImage image = two;
        change(image);
        return image.bytes();
    };
    const struct {
        const char* what;
        std::string bytes;
        bool opens;
    } cases[] = {
        {"well formed", two.bytes(), true},
        {"no end mark", with([](DbfImage& t) { t.endMark = false; }), true},
        {"no records, 65 bytes", with([&](DbfImage& t) { t.fields = {code}; t.records.clear(); t.endMark = false; }), true},
        {"no records, 66 bytes", with([&](DbfImage& t) { t.fields = {code}; t.records.clear(); }), true},
        {"room after the descriptors", with([](DbfImage& t) { t.headerSize = 32 + 64 + 1 + 263; }), true},
        {"bytes 12 and 13 used", with([](DbfImage& t) { t.recordSizeHigh = 0x0101; }), true},
        {"record wider than its fields", with([](DbfImage& t) { t.recordSize = 30; for (auto& r : t.records) r += "    "; }), true},
        {"version 4", with([](DbfImage& t) { t.version = 4; }), false},
        {"dBase IV with memo", with([](DbfImage& t) { t.version = 0x8B; }), false},
        {"one byte short", shortFile, false},
        {"one byte long", longFile, false},
        {"count too high", with([](DbfImage& t) { t.count = 3; }), false},
        {"count beyond 31 bits", with([](DbfImage& t) { t.count = 0x80000001u; }), false},
        {"header smaller than its fixed part", with([](DbfImage& t) { t.headerSize = 16; }), false},
        {"record size 0", with([](DbfImage& t) { t.recordSize = 0; t.records.clear(); t.count = 2; }), false},
        {"header cuts a descriptor", with([](DbfImage& t) { t.headerSize = 32 + 48; }), false},
        {"header ends before the terminator", with([](DbfImage& t) { t.headerSize = 32 + 64; }), false},
        {"field beyond the record", with([](DbfImage& t) { t.recordSize = 25; for (auto& r : t.records) r.pop_back(); }), false},
        {"header only", std::string("\x03\x12\x06\x13\0\0\0\0", 8), false},
        {"empty file", std::string(), false},
    };
    TempFolder dir;
    const std::string file = dir.path() + "T.DBF";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fileWrite(file, c.bytes);
        ui::testing::reset();
        SeenBox seen;
        // Only a refused file shows a box, so the answer is queued only then. An unexpected box or
        // an unused answer fails expectNoBoxLeft.
        if (!c.opens) answerBox("Отмена"_cp, &seen);
        TOzBase table;
        table.NameAssign(file);
        EXPECT_EQ(table.Open(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(seen.caption, kDbfCaption);
            EXPECT_EQ(seen.text, "\rФайл: "_cp + file + " не является Базой Данных!\r"_cp);
            EXPECT_EQ(seen.buttons, std::vector<std::string>{"Отмена"_cp});
            EXPECT_FALSE(table.IsOpen());
        } else {
            // An accepted file must read every record with one value per field.
            for (int n = 1; n <= table.RecordCount; ++n) {
                EXPECT_TRUE(table.RecordGo(n) && table.RecordRead());
                EXPECT_EQ(table.Values.size(), table.Fields.size());
            }
            EXPECT_TRUE(table.Close());
        }
        // In every case, accepted or refused, opening leaves the file's bytes unchanged.
        EXPECT_EQ(fileBytes(file), c.bytes);
        expectNoBoxLeft();
    }
}

TEST_F(OzBaseTest, OpenFailureOffersToRetry) {
    // With the file gone, Open offers retry and cancel, and the queued cancel makes it fail.
    std::filesystem::remove(file);
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(open());
    EXPECT_EQ(seen.caption, kDbfCaption);
    EXPECT_EQ(seen.text, "\rОшибка открытия Базы Даных!\r"_cp + file + "\r");
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Повтор"_cp, "Отмена"_cp}));

    // The table turns up while the box is shown: the retry opens it.
    ui::testing::onModal([&](ui::Form& f) {
        // The hook runs while the box is shown. Writing the file there and pressing retry lets the
        // same Open call succeed.
        fileWrite(file, kHandMade);
        EXPECT_TRUE(ui::testing::press(f, "Повтор"_cp));
        return ui::mrNone;
    });
    ASSERT_TRUE(open());
    EXPECT_EQ(table.RecordCount, 2);
}

TEST_F(OzBaseTest, NameIsMatchedWithoutRegardToCase) {
    // Open finds the file despite the difference in case, and FileName reports the name as it
    // exists on disk.
    const std::string lower = dir.path() + "codes.dbf";
    std::filesystem::rename(file, lower);
    ASSERT_TRUE(open());
    EXPECT_EQ(table.FileName(), lower);
    EXPECT_EQ(table.RecordCount, 2);
}

TEST_F(OzBaseTest, TableOnAReadOnlyMediumIsStillRead) {
    // Root may write anything, so the reader drops to an ordinary user.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    // The table is read-only for everyone and others may not write to the folder, so an ordinary
    // user can read but not write.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    // A child process does the work, so giving up root does not affect the test process. The
    // return code tells which step failed.
    const int result = runInChild([&] {
        // Under root, the group and user are switched before anything else.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
        if (!open()) return 1;
        if (!table.RecordGo(1) || !table.RecordRead() || table.ValueGet(2) != "Иванов"_cp) return 2;
        // RecordWrite must fail without showing a box.
        if (table.RecordWrite()) return 3;
        // No box may have been shown or answered up to this point.
        if (ui::testing::pendingAnswers() != 0 || !ui::testing::unanswered().empty()) return 4;
        SeenBox seen;
        answerBox("Отмена"_cp, &seen);
        if (table.Close()) return 5;  // the refused write is reported at closing
        if (seen.text != "\rОшибка закрытия Базы Данных!\r"_cp + file + "\r") return 6;
        return 0;
    });
    EXPECT_EQ(result, 0);
    // The table's bytes are unchanged after the child is done.
    EXPECT_EQ(fileBytes(file), kHandMade);
}

TEST_F(OzBaseTest, CreatedTableHasTheHeaderOtherProgramsWrite) {
    table.NameAssign(file);  // replaces the hand-made table
    const auto before = os::localNow();
    // The lower-case name and type letter are written upper-cased.
    ASSERT_TRUE(table.TableCreate({{"code", 'c', 5}, {"NAME", 'C', 20}}));
    // TableCreate writes the file and leaves the table closed.
    EXPECT_FALSE(table.IsOpen());

    DbfImage expected;
    expected.fields = {{"CODE", 'C', 5}, {"NAME", 'C', 20}};
    std::string bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), expected.bytes().size());
    // From offset 4 on, the bytes match the reference image. The first four hold the version and
    // the creation date, and the date is checked through isToday after opening.
    EXPECT_EQ(bytes.substr(4), expected.bytes().substr(4));
    ASSERT_TRUE(open());
    EXPECT_TRUE(isToday(table, before));
    EXPECT_EQ(table.RecordCount, 0);
    EXPECT_EQ(table.FieldIndex("NAME"), 2);
}

TEST_F(OzBaseTest, CreateRefusesFieldsThatCannotBeDescribed) {
    table.NameAssign(dir.path() + "BAD.DBF");
    // An eleven-character name and lengths of 0 or 256 are refused, and no file is left behind.
    EXPECT_FALSE(table.TableCreate({{"NAMETOOLONG", 'C', 5}}));
    EXPECT_FALSE(table.TableCreate({{"CODE", 'C', 0}}));
    EXPECT_FALSE(table.TableCreate({{"CODE", 'C', 256}}));
    EXPECT_FALSE(table.FileExists());
}
