/*
 * Exercises the book readers against small tables that the fixture writes into a fresh folder. The
 * cases cover the period rule, exact lookups that take the first live record, answers by date,
 * deleting every matching record, loading with an abort, change detection, and the error box for a
 * missing file. A row written with true is a deleted record, and the fixture checks at teardown
 * that every box was answered.
 */
#include "Fero08a/books/DardUse.h"

#include "AnswerBox.h"
#include "BookFixture.h"

#include <filesystem>

using namespace fero;
using namespace fero_test;

namespace {

class DardUseTest : public BookTest {};

}  // namespace

// An empty start or finish leaves that side of the period open, and both bounds are inclusive. An
// empty date fits only a record with an empty start.
TEST(DardUse, PeriodRule) {
    struct Case {
        const char *start, *finish, *date;
        bool fits;
    } cases[] = {
        {"20080101", "", "20100101", true},       {"20080101", "", "20071231", false},
        {"", "", "20100101", true},               {"", "", "", true},
        {"20080101", "", "", false},              {"", "20071231", "", true},
        {"20080101", "20081231", "20081231", true}, {"20080101", "20081231", "20090101", false},
        {"20080101", "20080101", "20080101", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeriodFits(c.start, c.finish, c.date), c.fits) << c.start << ".." << c.finish << " at " << c.date;
}

TEST_F(DardUseTest, LookUpsTakeTheFirstLiveRecordExactly) {
    TCOD_Use reader;
    reader.FileNameSet(book("Codes.cod", kCod,
                            {{{"01", "Паспорт"_cp}, true},
                             {{"02", "Справка"_cp}},
                             {{"01", "Удостоверение"_cp}},
                             {{"01", "Третий"_cp}},
                             {{"03", ""}}}));
    // The first 01 record is deleted, so the second one answers and the third is never reached.
    EXPECT_EQ(reader.FieldOfCode("01", "NAME", "-"), "Удостоверение"_cp);  // the deleted one is passed over
    EXPECT_EQ(reader.FieldOfCode("04", "NAME", "-"), "-");
    EXPECT_EQ(reader.CodeOfName("Справка"_cp, "-"), "02");
    EXPECT_EQ(reader.CodeOfName("СПРАВКА"_cp, "-"), "-");  // letter case matters
    EXPECT_EQ(reader.CodeOfName("Паспорт"_cp, "-"), "-");  // only in a deleted record

    std::string value = "old";
    // A known code with an unknown field still counts as found and gives an empty value, while a
    // missing code leaves the value untouched.
    EXPECT_TRUE(reader.FieldOfCodeFind("02", "NOSUCH", value));
    EXPECT_EQ(value, "");
    value = "old";
    EXPECT_FALSE(reader.FieldOfCodeFind("09", "NAME", value));
    EXPECT_EQ(value, "old");

    om::TOzBase table;
    // CodeExists leaves the table on the found record. The code must match as exact text, so "3"
    // does not find "03".
    EXPECT_TRUE(reader.CodeExists(table, "03"));
    EXPECT_EQ(table.ValueGetByName("CODE"), "03");
    EXPECT_FALSE(reader.CodeExists(table, "3"));

    TCOD_Use none;
    EXPECT_EQ(none.FieldOfCode("01", "NAME", "-"), "-");  // no file name: no box either
}

TEST_F(DardUseTest, DatedBooksAnswerByPeriod) {
    TMOD_Use reader;
    reader.FileNameSet(book("Ter.MOD", kMod,
                            {{{"РКС"_cp, "Старое"_cp, "20020101", "20071231"}},
                             {{"РКС"_cp, "Новое"_cp, "20080101", ""}},
                             {{"РКС"_cp, "Ещё новее"_cp, "20090101", ""}},
                             {{"МКС"_cp, "Всегда"_cp, "", ""}}}));
    struct Case {
        const char* date;
        const char* code;
        std::string name;
    } cases[] = {{"20100101", "РКС", "Новое"_cp}, {"20071231", "РКС", "Старое"_cp}, {"20011231", "РКС", "-"},
                 {"", "РКС", "-"},                {"", "МКС", "Всегда"_cp},       {"19000101", "МКС", "Всегда"_cp}};
    for (const Case& c : cases) {
        reader.Date = c.date;
        // The codes in the source are UTF-8 and are converted to cp1251, the encoding the book
        // stores.
        EXPECT_EQ(reader.FieldOfCode(om::utf8ToCp1251(c.code), "NAME", "-"), c.name) << c.date << " " << c.code;
    }
}

TEST_F(DardUseTest, DeleteWhereMarksEveryMatch) {
    TCOD_Use reader;
    reader.FileNameSet(book("Codes.cod", kCod, {{{"01", "A"}}, {{"02", "B"}}, {{"03", "A"}}}));
    // Every record whose NAME is A is marked deleted, not just the first one.
    EXPECT_TRUE(reader.DeleteWhere("NAME", "A"));
    EXPECT_EQ(reader.FieldOfCode("01", "NAME", "-"), "-");
    EXPECT_EQ(reader.FieldOfCode("02", "NAME", "-"), "B");
    EXPECT_EQ(reader.FieldOfCode("03", "NAME", "-"), "-");
}

TEST_F(DardUseTest, LoadGivesEveryLiveRecordAndStopsOnAbort) {
    TCOD_Use reader;
    reader.FileNameSet(book("Codes.cod", kCod, {{{"01", "A"}}, {{"02", "B"}, true}, {{"03", "C"}}, {{"04", "D"}}}));
    std::vector<std::string> seen;
    reader.OnRecord = [&](om::TOzBase& t) { seen.push_back(t.ValueGetByName("CODE")); };
    reader.Load();
    EXPECT_EQ(seen, (std::vector<std::string>{"01", "03", "04"}));

    seen.clear();
    reader.OnRecord = [&](om::TOzBase& t) {
        seen.push_back(t.ValueGetByName("CODE"));
        // Setting Abort inside the callback stops the load after the record just handled.
        reader.Abort = seen.size() == 2;
    };
    reader.Load();
    EXPECT_EQ(seen, (std::vector<std::string>{"01", "03"}));
    reader.OnRecord = nullptr;
    reader.Load();
    EXPECT_FALSE(reader.Abort);  // each load starts afresh
}

TEST_F(DardUseTest, ChangedFollowsTheFileAndAsksNothingForAMissingBook) {
    TCOD_Use reader;
    reader.FileNameSet(book("Codes.cod", kCod, {{{"01", "A"}}}));
    reader.Load();
    EXPECT_FALSE(reader.Changed());
    // Moving the file's time 2 seconds later makes Changed report true until the next Load.
    std::filesystem::last_write_time(reader.FileName,
                                     std::filesystem::last_write_time(reader.FileName) + std::chrono::seconds(2));
    EXPECT_TRUE(reader.Changed());
    reader.Load();
    EXPECT_FALSE(reader.Changed());

    std::filesystem::remove(reader.FileName);
    // A missing file or an unnamed reader gives false without showing any box.
    EXPECT_FALSE(reader.Changed());  // and no box
    TCOD_Use unnamed;
    EXPECT_FALSE(unnamed.Changed());
}

TEST_F(DardUseTest, MissingBookIsReportedByTheTableLayer) {
    TCOD_Use reader;
    reader.FileNameSet(dir.path() + "Absent.cod");
    // The expected box is answered here, and the lookup still returns its default.
    answerBoxExpect("OzBase"_cp, "Ошибка открытия"_cp, "Отмена"_cp);
    EXPECT_EQ(reader.FieldOfCode("01", "NAME", "-"), "-");
}
