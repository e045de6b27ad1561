// The card job of the older builds mirrors a saved, renumbered or deleted
// card into the package's tables once the card base holds the change.
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "OldBasesFixture.h"

using namespace oldbases_test;

namespace {

// The code of the one card every test saves, renumbers or deletes; cardProps also puts it in "К".
const std::string kCard = "20141";

// A part of Rostum.dbf's fields, with one the card does not know (NOTE).
const std::vector<om::TOzField>& personFields() {
    // The order matters: person() and the expected rows fill values by position, so CODE must be
    // first, SURNAME second and NOTE last.
    static const std::vector<om::TOzField> fields = {
        {"CODE", 'C', 6},     {"SURNAME", 'C', 20}, {"NAME", 'C', 15},    {"NAME2", 'C', 15},
        {"SEX", 'C', 10},     {"BORNDATE", 'C', 10}, {"DOCUM", 'C', 30},  {"STATUS", 'C', 10},
        {"CITIZEN", 'C', 20}, {"REGION", 'C', 40},  {"TOWNC", 'C', 20},   {"MS_SROC", 'C', 21},
        {"CATEGORY", 'C', 30}, {"BORNCITY", 'C', 20}, {"BORNTOWNN", 'C', 20}, {"NL", 'C', 2},
        {"NOTE", 'C', 10}};
    return fields;
}

// A person row: number, surname and the note; the rest empty.
DbfRow person(const std::string& number, const std::string& surname, bool deleted = false) {
    // The values are sized to the field count so that each position lines up with personFields.
    DbfRow row{deleted, std::vector<std::string>(personFields().size())};
    row.values[0] = number;
    row.values[1] = surname;
    // The note is filled so a test can see that the write-back keeps a field the card does not
    // know.
    row.values.back() = "заметка"_cp;
    return row;
}

// A period row of Period.dbf: number and start year, the rest fixed.
DbfRow periodRow(const std::string& number, int year, bool deleted = false) {
    const std::string y = std::to_string(year);
    // Fourteen values, one per periodFields column: the number, the year's first and last day as
    // DD.MM.YYYY, a fixed text, and blanks.
    return {deleted, {number, "01.01." + y, "31.12." + y, "РКС"_cp, "", "", "", "", "", "", "", "", "", ""}};
}

// The card's periods: one row per start year, its other columns filled.
Props periodProps(const std::vector<int>& years) {
    Props p;
    // This adds one prop per year for a field, so a field's values are consecutive and in years
    // order: {2000, 2001} gives С1 "20000101", "20010101", then the С2 values.
    auto column = [&](const std::string& field, auto cell) {
        for (int y : years) p.emplace_back(field, cell(std::to_string(y)));
    };
    column("С1"_cp, [](const std::string& y) { return y + "0101"; });
    column("С2"_cp, [](const std::string& y) { return y + "1231"; });
    // Each other column holds its field name plus the two-digit year, such as "СТ00" for 2000, so
    // every written period can be told apart.
    for (const std::string& f : {"СТ"_cp, "СО"_cp, "СС"_cp, "СС1"_cp, "СС2"_cp, "ССп"_cp, "СД"_cp, "СД1"_cp,
                                 "СД2"_cp, "СДс"_cp, "СДк"_cp})
        column(f, [&](const std::string& y) { return f + y.substr(2); });
    return p;
}

// The first list is taken by value so that the caller's copy stays unchanged.
Props joined(Props first, const Props& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Props cardProps(const std::string& number, const std::vector<int>& years = {}) {
    // The card's number goes in ФН and is the value matched against CODE in the package's tables;
    // the surname and first name are fixed.
    Props p = {{"К"_cp, kCard}, {"П"_cp, " "}, {"ФН"_cp, number}, {"ФФ"_cp, "Иванова"_cp}, {"ФИ"_cp, "Анна"_cp}};
    const Props periods = periodProps(years);
    p.insert(p.end(), periods.begin(), periods.end());
    return p;
}

// The DD.MM.YYYY period the write-back makes of a start year.
std::vector<std::string> writtenPeriod(const std::string& number, int year) {
    // This mirrors periodProps: the YYYYMMDD start and end become DD.MM.YYYY, and each other
    // column is its name plus the two-digit year.
    const std::string y = std::to_string(year), yy = y.substr(2);
    std::vector<std::string> v = {number, "01.01." + y, "31.12." + y};
    for (const char* f : {"СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"})
        v.push_back(om::utf8ToCp1251(f) + yy);
    // The widths of the fixture's table cut the longer texts.
    const auto& fields = periodFields();
    // The cut works by bytes, which is safe here because cp1251 uses one byte per letter. For
    // example, "СС100" in the 2-wide LENMONTH becomes "СС", and "СДс00" in the 4-wide LONGSTAV
    // becomes "СДс0".
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = v[k].substr(0, fields[k].Length);
    return v;
}

class WriteBack : public OldBasesTest {
protected:
    // The card editor is never shown; the hook below stands for its run.
    rost16a::TFormGardCard editor;

    void SetUp() override {
        OldBasesTest::SetUp();
        editor.SchemaSet(schema.get());
    }

    // Edits the card silently; Change alters the editor's data first.
    bool edit(const std::function<void(rost16a::TCardData&)>& change = {}, int result = ui::mrOk) {
        // The hook replaces the editor's run: it applies the change to the editor's data and
        // returns the result as the modal answer, and mrCancel makes ItemEdit fail. The change and
        // the result are captured by value because the hook is stored in rob and outlives this
        // call.
        rob.OnEditorExecuteAuto = [&, change, result](int, om::TOmForm*, bool) {
            if (change) change(editor.Data);
            return result;
        };
        std::string code = kCard;
        int flags = 0;
        return rob.ItemEdit(fw::kItemKind, code, flags, &editor, true);
    }
    static void numberSet(rost16a::TCardData& data, const std::string& number) {
        // Setting the number to 9 on card 7 is what produces the 7=>9 renumbering seen in the log.
        data.Editor.Values["EditNumber"] = number;
    }
    bool remove() {
        // The answer is queued before the call so that the deletion's confirmation box receives
        // "Да".
        answerBox("Да"_cp);
        int flags = 0;
        return rob.ItemDelete(fw::kItemKind, kCard, flags);
    }
    std::vector<std::string> bridgeLines() const {
        // Only the write-back's own lines are kept: those naming the old bases, a file or a quoted
        // path. The card index's other log lines are dropped.
        std::vector<std::string> lines;
        for (const std::string& line : logLines())
            if (line.find("стары"_cp) != std::string::npos || line.find("файл"_cp) != std::string::npos ||
                line.find("- \"") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(WriteBack, SavedCardGoesIntoItsFirstLiveRecordByTheWriteRules) {
    // The classifier table lies in the ARus folder, where the write-back looks up the
    // abbreviations: "обл" expands to ОБЛАСТЬ after the region name, and "г" expands to ГОРОД.
    dbfWrite(dir.path() + "ARus/SocrBase.dbf",
             {{"LEVEL", 'C', 5}, {"SCNAME", 'C', 10}, {"SOCRNAME", 'C', 29}, {"KOD_T_ST", 'C', 3}},
             {live({"1", "обл"_cp, "Область"_cp, "105"}), live({"4", "г"_cp, "Город"_cp, "401"})});
    // Rostum.dbf has three records for number 7. The first is deleted and is passed over, the
    // first live one (Сидорова) is rewritten, and Двойник is left alone.
    dbfWrite(folder + "Rostum.dbf", personFields(),
             {person("5", "Петров"_cp), person("7", "Старый"_cp, true), person("7", "Сидорова"_cp),
              person("7", "Двойник"_cp)});
    // The directory lookups are stubbed: only document 21 and country 643 resolve, and a
    // category's name is built from its code.
    bases.Books.DocumentName = [](const std::string& code) { return code == "21" ? "Паспорт"_cp : std::string(); };
    bases.Books.CountryName = [](const std::string& code) { return code == "643" ? "Россия"_cp : std::string(); };
    bases.Books.CategoryName = [](const std::string& code) { return "Категория "_cp + code; };
    // These props give the written row: ФП "2" gives ЖЕНСКИЙ, ФС "2" gives НЕРЕЗИДЕНТ, an
    // invalidity start with no end gives "01.02.2010,00.00.0000", and ЫВУ "1" gives УП. ПМПН fills
    // both birth-place columns.
    base_records::append(base, {joined(cardProps("7"), {{"ФП"_cp, "2"},
                                                        {"ФДр"_cp, "19800302"},
                                                        {"ФМ"_cp, "21"},
                                                        {"ФС"_cp, "2"},
                                                        {"ФГ"_cp, "643"},
                                                        {"РРН"_cp, "Московская"_cp},
                                                        {"РРС"_cp, "обл"_cp},
                                                        {"РПС"_cp, "г"_cp},
                                                        {"ИДН"_cp, "20100201"},
                                                        {"ПКат"_cp, "01"},
                                                        {"ПМПН"_cp, "Тверь"_cp},
                                                        {"ЫВУ"_cp, "1"}})});

    ASSERT_TRUE(edit());

    // The values follow personFields' order; NAME2 stays empty because the card has none, and the
    // NOTE the card does not know is kept.
    std::vector<std::string> written = {"7",
                                        "Иванова"_cp,
                                        "Анна"_cp,
                                        "",
                                        "ЖЕНСКИЙ"_cp,
                                        "02.03.1980",
                                        "Паспорт"_cp,
                                        "НЕРЕЗИДЕНТ"_cp,
                                        "Россия"_cp,
                                        "Московская ОБЛАСТЬ"_cp,
                                        "ГОРОД"_cp,
                                        "01.02.2010,00.00.0000",
                                        "Категория 01"_cp,
                                        "Тверь"_cp,
                                        "Тверь"_cp,
                                        "УП"_cp,
                                        "заметка"_cp};
    EXPECT_EQ(dbfRead(folder + "Rostum.dbf"),
              (std::vector<DbfRow>{person("5", "Петров"_cp), person("7", "Старый"_cp, true), live(written),
                                   person("7", "Двойник"_cp)}));
    // A missing Period.dbf is logged and passed over, and the write still ends normally.
    EXPECT_EQ(bridgeLines(), (std::vector<std::string>{
                                 "- Запись в старые БД..."_cp, "- \"" + folder + "Rostum.dbf\"...",
                                 "- \"" + folder + "Rostum.dbf\" завершено"_cp,
                                 "- Нет файла \""_cp + folder + "Period.dbf\"", "- Запись в старые БД завершена"_cp}));

    // This reads the table with a separate DBF reader as a cross-check; the test is skipped when
    // that reader is absent.
    const auto text = dbfreadText({folder + "Rostum.dbf"});
    if (!text) GTEST_SKIP() << "python3-dbfread is not installed; the table was not cross-checked";
    EXPECT_NE(text->find("7|Иванова|Анна||ЖЕНСКИЙ|02.03.1980|Паспорт|НЕРЕЗИДЕНТ|Россия|Московская ОБЛАСТЬ|ГОРОД|"
                         "01.02.2010,00.00.0000|Категория 01|Тверь|Тверь|УП|заметка\n"_cp),
              std::string::npos)
        << om::cp1251ToUtf8(*text);
}

TEST_F(WriteBack, NewCardIsAppendedLive) {
    // The only record of number 9 is deleted, so it is not reused.
    dbfWrite(folder + "Rostum.dbf", personFields(), {person("5", "Петров"_cp), person("9", "Удалённый"_cp, true)});
    base_records::append(base, {cardProps("9")});
    ASSERT_TRUE(edit());
    const auto rows = dbfRead(folder + "Rostum.dbf");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[2].deleted);
    EXPECT_EQ(rows[2].values[0], "9");
    EXPECT_EQ(rows[2].values[1], "Иванова"_cp);
    // The appended record lands at the end and is live; its NOTE is empty, not copied from another
    // row.
    EXPECT_EQ(rows[2].values.back(), "");  // a new record's other fields start empty
}

// The card's periods take the number's records in file order, a deleted one
// too; left-over records are marked deleted, missing ones appended.
struct PeriodCase {
    const char* name;
    int records;  // of the card's number in Period.dbf
    int periods;  // on the card
};

void PrintTo(const PeriodCase& c, std::ostream* out) { *out << c.name; }

class PeriodsWrite : public WriteBack, public ::testing::WithParamInterface<PeriodCase> {};

// Number 5 comes first, and a row of 8 follows 7's first row, so 7's records are not contiguous;
// this tests that the write follows file order, not adjacency.
TEST_P(PeriodsWrite, ReuseTheNumbersRecordsInFileOrder) {
    const PeriodCase& c = GetParam();
    const std::string periods = folder + "Period.dbf";
    std::vector<DbfRow> before = {periodRow("5", 1990)};
    for (int k = 0; k < c.records; ++k) {
        before.push_back(periodRow("7", 1900 + k, k == 1));  // the second one deleted
        if (k == 0) before.push_back(periodRow("8", 1991));
    }
    dbfWrite(periods, periodFields(), before);
    std::vector<int> years;
    for (int k = 0; k < c.periods; ++k) years.push_back(2000 + k);
    base_records::append(base, {cardProps("7", years)});

    ASSERT_TRUE(edit());

    // The expected rows: other numbers stay as they were; 7's rows take the years 2000, 2001 and
    // so on in file order, a deleted one being revived live; surplus rows are marked deleted with
    // their values kept; missing periods are appended. So 3 records with 5 periods gives two
    // appended rows, 7 with 5 gives two marked deleted, and 3 with 0 marks all three deleted.
    std::vector<DbfRow> expected;
    int k = 0;
    for (const DbfRow& row : before) {
        if (row.values[0] != "7")
            expected.push_back(row);
        else if (k < c.periods)
            expected.push_back(live(writtenPeriod("7", 2000 + k++)));
        else
            expected.push_back({true, row.values});
    }
    for (; k < c.periods; ++k) expected.push_back(live(writtenPeriod("7", 2000 + k)));
    EXPECT_EQ(dbfRead(periods), expected);
}

INSTANTIATE_TEST_SUITE_P(WriteBack, PeriodsWrite,
                         ::testing::Values(PeriodCase{"three_records_five_periods", 3, 5},
                                           PeriodCase{"seven_records_five_periods", 7, 5},
                                           PeriodCase{"three_records_no_periods", 3, 0}));

TEST_F(WriteBack, RenumberingChangesEveryCardEditGroupBeforeTheCardIsWritten) {
    dbfWrite(folder + "Rostum.dbf", personFields(), {person("5", "Петров"_cp), person("7", "Сидорова"_cp)});
    const std::vector<om::TOzField> payFields = {{"CODE", 'C', 6}, {"SUM", 'C', 8}};
    for (const char* name : {"PAY1.DBF", "pay2.dbf"})
        dbfWrite(folder + name, payFields, {live({"7", "100"}), gone({"7", "200"}), live({"5", "300"})});
    dbfWrite(folder + "LEAVE.DBF", payFields, {live({"7", "1"})});
    dbfWrite(dir.path() + "Outside.DBF", payFields, {live({"7", "1"})});
    // PAY? is marked for card edits and matches both PAY1.DBF and pay2.dbf despite the letter
    // case. One LEAVE row is marked only for deletion and the other is itself deleted, so neither
    // counts. ../Outside points out of the folder and must stay untouched.
    syncWrite(folder + "Sync.cod", {{"PAY?", ".DBF", true, false},
                                    {"LEAVE", ".DBF", false, true},
                                    {"LEAVE", ".DBF", true, false, true},
                                    {"../Outside", ".DBF", true, false}});
    // The raw bytes are kept to prove later that nothing at all was written to these files.
    const std::string leaveBefore = fileBytes(folder + "LEAVE.DBF");
    const std::string outsideBefore = fileBytes(dir.path() + "Outside.DBF");
    base_records::append(base, {cardProps("7")});

    ASSERT_TRUE(edit([](rost16a::TCardData& data) { numberSet(data, "9"); }));

    for (const char* name : {"PAY1.DBF", "pay2.dbf"})
        EXPECT_EQ(dbfRead(folder + name), (std::vector<DbfRow>{live({"9", "100"}), gone({"7", "200"}),
                                                                live({"5", "300"})}))
            << name;
    EXPECT_EQ(fileBytes(folder + "LEAVE.DBF"), leaveBefore);  // marked only for deletion, or deleted
    EXPECT_EQ(fileBytes(dir.path() + "Outside.DBF"), outsideBefore);
    // The write-back found the renumbered record.
    const auto rows = dbfRead(folder + "Rostum.dbf");
    // Two rows mean nothing was appended, so the renumbering ran before the card was written and
    // the write found number 9.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].values[0], "9");
    EXPECT_EQ(rows[1].values[1], "Иванова"_cp);
    const std::vector<std::string> lines = bridgeLines();
    ASSERT_FALSE(lines.empty());
    // The renumbering is the first bridge line, before the write's own lines.
    EXPECT_EQ(lines.front(), "- Изменение номера карточки (7=>9) в старых БД..."_cp);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "- Изменение номера карточки (7=>9) в старых БД завершено"_cp),
              lines.end());
}

// The new number is another employee's: neither his record nor the others
// change, and the user is warned once.
TEST_F(WriteBack, RenumberingOntoALiveNumberTouchesNothing) {
    // Number 9 already belongs to Петров's live record.
    dbfWrite(folder + "Rostum.dbf", personFields(), {person("7", "Сидорова"_cp), person("9", "Петров"_cp)});
    dbfWrite(folder + "PAY1.DBF", {{"CODE", 'C', 6}}, {live({"7"})});
    syncWrite(folder + "Sync.cod", {{"PAY1", ".DBF", true, false}});
    const std::string rostum = fileBytes(folder + "Rostum.dbf"), pay = fileBytes(folder + "PAY1.DBF");
    base_records::append(base, {cardProps("7")});
    // The timer answers and records the warning box, which comes without a queued answer.
    SeenBox warning;
    answerBoxByTimer(&warning);

    ASSERT_TRUE(edit([](rost16a::TCardData& data) { numberSet(data, "9"); }));

    // The card index keeps the new number even though the package's tables are left as they were.
    EXPECT_EQ(valueOf(cards().at(0), "ФН"_cp), "9");  // the card index's part is done
    EXPECT_EQ(fileBytes(folder + "Rostum.dbf"), rostum);
    EXPECT_EQ(fileBytes(folder + "PAY1.DBF"), pay);
    EXPECT_EQ(warning.caption, "Внимание!"_cp);
    EXPECT_NE(warning.text.find("НЕ полностью"_cp), std::string::npos);
}

// Under HIST* marked for deletion, both HIST files have every row of 7 marked deleted, while rows
// of 5 stay live. PAY1 is marked only for edits and keeps its bytes.
TEST_F(WriteBack, DeletionMarksTheCardsRecordsInEveryFileOfTheGroup) {
    dbfWrite(folder + "Rostum.dbf", personFields(), {person("5", "Петров"_cp), person("7", "Сидорова"_cp)});
    const std::vector<om::TOzField> fields = {{"CODE", 'C', 6}, {"SUM", 'C', 8}};
    dbfWrite(folder + "HIST1.DBF", fields, {live({"7", "1"}), live({"5", "2"}), live({"7", "3"})});
    dbfWrite(folder + "HIST2.DBF", fields, {live({"5", "4"}), live({"7", "5"})});
    dbfWrite(folder + "PAY1.DBF", fields, {live({"7", "6"})});
    syncWrite(folder + "Sync.cod", {{"HIST*", ".DBF", false, true}, {"PAY1", ".DBF", true, false}});
    const std::string pay = fileBytes(folder + "PAY1.DBF");
    base_records::append(base, {cardProps("7")});

    ASSERT_TRUE(remove());

    EXPECT_TRUE(cards().empty());
    // Rostum's record of 7 is marked deleted, not removed.
    EXPECT_EQ(dbfRead(folder + "Rostum.dbf"), (std::vector<DbfRow>{person("5", "Петров"_cp),
                                                                   person("7", "Сидорова"_cp, true)}));
    EXPECT_EQ(dbfRead(folder + "HIST1.DBF"),
              (std::vector<DbfRow>{gone({"7", "1"}), live({"5", "2"}), gone({"7", "3"})}));
    EXPECT_EQ(dbfRead(folder + "HIST2.DBF"), (std::vector<DbfRow>{live({"5", "4"}), gone({"7", "5"})}));
    EXPECT_EQ(fileBytes(folder + "PAY1.DBF"), pay);
    const std::vector<std::string> lines = bridgeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "- Удаление из старых БД..."_cp);
    EXPECT_EQ(lines.back(), "- Удаление из старых БД завершено"_cp);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "- Удаление из файла \""_cp + folder + "HIST2.DBF\" завершено"_cp),
              lines.end());
}

// A table that is not one: its own box, then the write goes on with the
// next table, and the user hears once that the package is behind.
TEST_F(WriteBack, TableThatDoesNotOpenIsPassedAfterItsBoxWithOneWarning) {
    // Period.dbf holds text that is not a table, so opening it fails.
    dbfWrite(folder + "Rostum.dbf", personFields(), {person("7", "Сидорова"_cp)});
    fileWrite(folder + "Period.dbf", "not a table");
    base_records::append(base, {cardProps("7", {2000})});
    // The table's own box is expected first and answered with "Отмена"; the later warning is
    // caught by the timer.
    answerBoxExpect("", "не является Базой Данных!"_cp, "Отмена"_cp);
    SeenBox warning;
    answerBoxByTimer(&warning);

    ASSERT_TRUE(edit());

    EXPECT_EQ(dbfRead(folder + "Rostum.dbf").at(0).values[1], "Иванова"_cp);
    // The broken file's bytes are left exactly as they were.
    EXPECT_EQ(fileBytes(folder + "Period.dbf"), "not a table");
    const std::vector<std::string> lines = bridgeLines();
    // The broken table still gets its "завершено" line, and the write goes on to its normal final
    // line.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "- \"" + folder + "Period.dbf\" завершено"_cp), lines.end());
    EXPECT_EQ(lines.back(), "- Запись в старые БД завершена"_cp);
    EXPECT_EQ(warning.text,
              "\rКарточка сохранена, но в таблицы пакета \"Окладия\"\rизменения записаны НЕ полностью.\r"
              "Подробности в журнале.\r"_cp);
}

// With the switch off, or for a card without a number, or when the save
// does not happen, every file of the package stays as it was.
class Untouched : public WriteBack {
protected:
    // The paths and their bytes are parallel lists, filled by lay.
    std::vector<std::string> files;
    std::vector<std::string> bytes;

    void lay(const std::string& number) {
        // Every table also holds a row with an empty number, so a card without a number would
        // change them if an empty number matched.
        dbfWrite(folder + "Rostum.dbf", personFields(), {person("7", "Сидорова"_cp), person("", "Безномерный"_cp)});
        dbfWrite(folder + "Period.dbf", periodFields(), {periodRow("7", 2000), periodRow("", 2001)});
        dbfWrite(folder + "PAY1.DBF", {{"CODE", 'C', 6}}, {live({"7"}), live({""})});
        // PAY1 is marked for both edits and deletion, so both a renumbering and a deletion would
        // reach it.
        syncWrite(folder + "Sync.cod", {{"PAY1", ".DBF", true, true}});
        for (const char* name : {"Rostum.dbf", "Period.dbf", "PAY1.DBF", "Sync.cod"}) {
            files.push_back(folder + name);
            bytes.push_back(fileBytes(folder + name));
        }
        base_records::append(base, {cardProps(number, {2005})});
    }
    void expectUntouched() const {
        for (std::size_t k = 0; k < files.size(); ++k) EXPECT_EQ(fileBytes(files[k]), bytes[k]) << files[k];
    }
};

TEST_F(Untouched, SwitchOffLeavesOneLineAnOperation) {
    bases.Sync = false;
    lay("7");
    ASSERT_TRUE(edit());
    // With the switch off, each operation writes one line: a save gives one, a renumbering gives
    // two (the renumbering, then the write), and a deletion gives one.
    EXPECT_EQ(bridgeLines(), std::vector<std::string>{"- Запись в старые БД отключена"_cp});
    ASSERT_TRUE(edit([](rost16a::TCardData& data) { numberSet(data, "8"); }));
    ASSERT_TRUE(remove());
    EXPECT_EQ(bridgeLines(), (std::vector<std::string>{"- Запись в старые БД отключена"_cp,
                                                       "- Изменение номера карточки (7=>8) в старых БД отключено"_cp,
                                                       "- Запись в старые БД отключена"_cp,
                                                       "- Удаление из старых БД отключено"_cp}));
    expectUntouched();
}

TEST_F(Untouched, EmptyNumberMatchesNothing) {
    lay("");
    ASSERT_TRUE(edit());
    ASSERT_TRUE(remove());
    expectUntouched();
}

TEST_F(Untouched, CancelledSaveWritesNothing) {
    lay("7");
    // The cancelled run makes the edit fail; the card keeps number 7, and no bridge line is
    // written.
    EXPECT_FALSE(edit([](rost16a::TCardData& data) { numberSet(data, "8"); }, ui::mrCancel));
    EXPECT_EQ(valueOf(cards().at(0), "ФН"_cp), "7");
    EXPECT_TRUE(bridgeLines().empty());
    expectUntouched();
}
