// The employee card between its record and the card editor's data: every
// field there and back, the period groups as aligned rows, the date and
// selector rules, the citizenship rule and the log lines of a save.
#include "Rost16a/CardRecord.h"

#include <gtest/gtest.h>

#include "CardFixture.h"
#include "DayLog.h"
#include "TempFolder.h"
#include "db/BaseFormat.h"

using namespace card_test;
using namespace rost16a;

namespace {

// Builds a record from the props and runs CardFormFill on it, so each test sees the editor data
// exactly as a fresh load of that card produces it, with no window involved.
TCardData loaded(const Props& props) {
    om::PropList record;
    propsSet(record, props);
    TCardData data;
    CardFormFill(data, record);
    return data;
}

// The data saved onto a record that holds Props, as an edit saves it.
Props saved(const TCardData& data, const Props& props, bool automatic = false) {
    // The record starts out holding props rather than empty because CardRecordFill writes onto an
    // existing record; fields it does not manage are left there, which the test of fields the card
    // index does not keep relies on.
    om::PropList record;
    propsSet(record, props);
    CardRecordFill(data, record, automatic);
    return propsOf(record);
}

// Compares through om::base::recordText, so the order of the props and their exact bytes count,
// not only their values.
std::string recordBytes(const Props& props) {
    om::PropList record;
    propsSet(record, props);
    return om::base::recordText(record.props());
}

}  // namespace

// Loading and then saving onto the same card must reproduce its text exactly; meanwhile the editor
// holds birth dates as DD.MM.YYYY and selectors as item indexes, while list cells keep the stored
// YYYYMMDD form.
TEST(CardRecord, FullCardSurvivesTheEditorDataByteForByte) {
    const Props card = fullCard();
    const TCardData data = loaded(card);
    EXPECT_EQ(recordBytes(saved(data, card)), recordBytes(card));
    // What the editor got of it.
    EXPECT_EQ(data.Editor.Value("EditDateBorn"), "14.03.1985");
    EXPECT_EQ(data.Editor.Value("ComboBoxSex"), "1");  // "2": the second item
    EXPECT_EQ(data.Editor.Value("EditInvNum"), "знач ИН"_cp);
    // A field with no control of its own is kept under its code and written back from there.
    EXPECT_EQ(data.Editor.KeptValue("ПРК"_cp), "знач ПРК"_cp);
    EXPECT_EQ(data.Editor.Value("EditCode"), "20172");
    // The first certificate row has only its number, so the other four cells load empty; the rows
    // stay five cells wide.
    EXPECT_EQ(data.Editor.LinesOf(kInvalidList),
              (std::vector<fw::Line>{{"р1 иН"_cp, "", "", "", ""},
                                     {"р2 иН"_cp, "20120202", "р2 иГ"_cp, "20120202", "20120202"},
                                     {"р3 иН"_cp, "20130303", "р3 иГ"_cp, "20130303", "20130303"}}));
}

// Saving onto a record holding only К and reloading gives the same Values, Kept and Lines, so the
// editor data alone carries everything the editor shows.
TEST(CardRecord, NewRecordFromTheDataLoadsAsTheSameData) {
    const TCardData data = loaded(fullCard());
    const TCardData again = loaded(saved(data, {{"К"_cp, "20175"}}));
    EXPECT_EQ(again.Editor.Values, data.Editor.Values);
    EXPECT_EQ(again.Editor.Kept, data.Editor.Kept);
    EXPECT_EQ(again.Editor.Lines, data.Editor.Lines);
}

// Every control value, kept value and list is overwritten; the changes reach the record, while the
// dictionary fields after УВЕд and the foreign ЯЯ come back as the card had them.
TEST(CardRecord, EditLeavesTheFieldsTheCardIndexDoesNotKeep) {
    Props card = fullCard();
    card.emplace_back("ЯЯ"_cp, "чужое"_cp);  // a field of no dictionary
    TCardData data = loaded(card);
    for (auto& [control, value] : data.Editor.Values) value = "0";
    for (auto& [field, value] : data.Editor.Kept) value = "новое"_cp;
    for (auto& [table, lines] : data.Editor.Lines) lines = {{"новое"_cp}};
    const Props after = saved(data, card);
    EXPECT_EQ(valuesOf(after, "ФФ"_cp), std::vector<std::string>{"0"});
    EXPECT_EQ(valuesOf(after, "РК"_cp), std::vector<std::string>{"новое"_cp});
    EXPECT_EQ(valuesOf(after, "С1"_cp), std::vector<std::string>{"новое"_cp});
    // Stays false up to and including УВЕд, so only the fields listed after it in CardFields are
    // compared; УВЕд itself is written by the editor and excluded.
    bool personal = false;
    for (const fw::GardField& field : fw::CardFields()) {
        if (personal) {
            EXPECT_EQ(valuesOf(after, field.code), valuesOf(card, field.code)) << om::cp1251ToUtf8(field.code);
        }
        personal = personal || field.code == "УВЕд"_cp;
    }
    EXPECT_EQ(valuesOf(after, "ЯЯ"_cp), std::vector<std::string>{"чужое"_cp});
}

// Field codes are bytes: the current certificate and the list of them
// differ only in the case of their first letter.
TEST(CardRecord, CodesDifferingInCaseAreDifferentFields) {
    // ИН fills the single control and each иН value becomes one row of the certificate list, so
    // the two иН values give two rows.
    const TCardData data = loaded({{"ИН"_cp, "А-1"_cp}, {"иН"_cp, "Б-2"_cp}, {"иН"_cp, "В-3"_cp}});
    EXPECT_EQ(data.Editor.Value("EditInvNum"), "А-1"_cp);
    ASSERT_EQ(data.Editor.LinesOf(kInvalidList).size(), 2u);
    EXPECT_EQ(data.Editor.LinesOf(kInvalidList)[1][0], "В-3"_cp);
    // Saved onto an empty record, both codes are written, each with its own values.
    const Props after = saved(data, {});
    EXPECT_EQ(valuesOf(after, "ИН"_cp), std::vector<std::string>{"А-1"_cp});
    EXPECT_EQ(valuesOf(after, "иН"_cp), (std::vector<std::string>{"Б-2"_cp, "В-3"_cp}));
}

// A date that is not valid is neither lost nor garbled: the card check
// refuses it before the save.
TEST(CardRecord, DatesAreStoredAsYYYYMMDDAndInvalidOnesAsTheyWereTyped) {
    // Trimmed input that parses is stored as YYYYMMDD, with the day left unchecked, so 31.02.2000
    // becomes 20000231; text that does not parse, such as 01.01.20, is stored as typed and shown
    // as stored; a field typed empty is removed.
    struct Case {
        const char* stored;  // "" for none
        const char* shown;
        const char* typed;
        const char* storedAgain;  // "" removes the field
    } cases[] = {
        {"19850314", "14.03.1985", "  14.03.1985 ", "19850314"},
        {"20000231", "31.02.2000", "31.02.2000", "20000231"},  // no such day: unchecked
        {"", "", "01.01.20", "01.01.20"},                      // a date half typed
        {"01.01.20", "01.01.20", "01.01.20", "01.01.20"},
        {"2017", "2017", "", ""},  // written by another program; cleared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // An empty stored value means the card has no ФДр field at all, not an empty one.
        TCardData data = loaded(c.stored[0] ? Props{{"ФДр"_cp, c.stored}} : Props{});
        EXPECT_EQ(data.Editor.Value("EditDateBorn"), c.shown);
        // The typed text replaces the control's value directly, as DataTake would; the conversion
        // happens only in the save.
        data.Editor.Values["EditDateBorn"] = c.typed;
        const std::vector<std::string> expected =
            c.storedAgain[0] ? std::vector<std::string>{c.storedAgain} : std::vector<std::string>{};
        EXPECT_EQ(valuesOf(saved(data, {}), "ФДр"_cp), expected);
    }
}

// With no selectors, every combo loads as item 0; ФП and ФС are stored as the item index plus one,
// so 0 saves as "1", while ЫВУ is stored as the index itself.
TEST(CardRecord, CardWithoutSelectorsIsMaleAndResidentAndIsSavedSo) {
    const TCardData data = loaded({{"ФФ"_cp, "Петрова"_cp}});
    EXPECT_EQ(data.Editor.Value("ComboBoxSex"), "0");
    EXPECT_EQ(data.Editor.Value("ComboBoxStatus"), "0");
    EXPECT_EQ(data.Editor.Value("ComboBoxSpecialNL"), "0");
    EXPECT_EQ(data.Editor.Value("EditName2"), "");
    const Props after = saved(data, {});
    EXPECT_EQ(valuesOf(after, "ФП"_cp), std::vector<std::string>{"1"});
    EXPECT_EQ(valuesOf(after, "ФС"_cp), std::vector<std::string>{"1"});
    EXPECT_EQ(valuesOf(after, "ЫВУ"_cp), std::vector<std::string>{"0"});
    EXPECT_TRUE(valuesOf(after, "ФО"_cp).empty());  // an empty single field is absent
}

// ЖИНН survives only when ФГ names a citizenship other than 643; an empty ФГ and 643 with blanks
// around it both drop it.
TEST(CardRecord, ForeignTaxNumberIsKeptOnlyForAForeignCitizen) {
    struct Case {
        const char* citizenship;
        bool kept;
    } cases[] = {{"840", true}, {"643", false}, {"", false}, {" 643 ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.citizenship);
        TCardData data = loaded({{"ЖИНН"_cp, "DE 1"}});
        data.Editor.Kept["ФГ"_cp] = c.citizenship;
        // The record already holds ЖИНН, so an empty result shows that the save removes the field
        // rather than merely not writing it.
        const std::vector<std::string> inn = valuesOf(saved(data, {{"ЖИНН"_cp, "DE 1"}}), "ЖИНН"_cp);
        EXPECT_EQ(inn, c.kept ? std::vector<std::string>{"DE 1"} : std::vector<std::string>{});
    }
}

// DayLog writes into the temporary folder, so the test reads exactly the lines this load and save
// produce.
TEST(CardRecord, RaggedPeriodGroupLoadsWithEmptyCellsAndIsSavedAligned) {
    TempFolder dir;
    DayLog log(dir.path(), "Rost16a: ", 0);
    // Rows are built by position: ФС1 and ФСк have two values but ФС2 only one, so the second row
    // gets an empty end cell, and a warning naming card 7 and the lengths 2, 1, 2 is logged.
    const Props card = {{"ФН"_cp, "7"},         {"ФС1"_cp, "20170101"}, {"ФС1"_cp, "20170601"},
                        {"ФС2"_cp, "20170531"}, {"ФСк"_cp, "1"},        {"ФСк"_cp, "2"}};
    const TCardData data = loaded(card);
    EXPECT_EQ(data.Editor.LinesOf(kStatusList),
              (std::vector<fw::Line>{{"20170101", "20170531", "1"}, {"20170601", "", "2"}}));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Rost16a: (0) - Внимание! Карточка (7): поля ФС1, ФС2, ФСк "
                                                    "разной длины (2, 1, 2), недостающие значения пусты"_cp});
    const Props after = saved(data, card);
    // An empty cell inside a group is written as a single blank, so every column of the group
    // keeps the same count.
    EXPECT_EQ(valuesOf(after, "ФС2"_cp), (std::vector<std::string>{"20170531", " "}));
    EXPECT_EQ(valuesOf(after, "ФСк"_cp), (std::vector<std::string>{"1", "2"}));
}

// Rows appended column by column lie interleaved until the record writer
// groups equal codes; the rows stay whole either way.
TEST(CardRecord, InterleavedPeriodRowsStayAligned) {
    // The ФФ between the rows does not break the grouping, and the blank ФС2 loads as an empty
    // cell.
    const Props card = {{"ФС1"_cp, "20170101"}, {"ФС2"_cp, " "},   {"ФСк"_cp, "1"}, {"ФФ"_cp, "Ли"_cp},
                        {"ФС1"_cp, "20160101"}, {"ФС2"_cp, "20161231"}, {"ФСк"_cp, "2"}};
    TCardData data = loaded(card);
    const std::vector<fw::Line> rows = {{"20170101", "", "1"}, {"20160101", "20161231", "2"}};
    EXPECT_EQ(data.Editor.LinesOf(kStatusList), rows);
    // A row is added with an empty end date; after the save and PropSort, each column holds three
    // values, with blanks filling the empty cells.
    data.Editor.Lines[std::string(kStatusList)].push_back({"20180101", "", "6"});
    om::PropList record;
    propsSet(record, saved(data, card));
    // PropSort groups equal codes together; the expectations show that values of one code keep
    // their order, which is what keeps the rows aligned.
    record.PropSort();
    const Props after = propsOf(record);
    EXPECT_EQ(valuesOf(after, "ФС1"_cp), (std::vector<std::string>{"20170101", "20160101", "20180101"}));
    EXPECT_EQ(valuesOf(after, "ФС2"_cp), (std::vector<std::string>{" ", "20161231", " "}));
    EXPECT_EQ(valuesOf(after, "ФСк"_cp), (std::vector<std::string>{"1", "2", "6"}));
    EXPECT_EQ(loaded(after).Editor.LinesOf(kStatusList).back(), (fw::Line{"20180101", "", "6"}));
}

TEST(CardRecord, NoticesWithoutDataAreLeftOut) {
    // The second row holds only blanks and empties and is dropped; the third has just a type, so
    // it is kept and its missing date is written as a blank.
    TCardData data;
    data.Editor.Lines[std::string(kNoticeList)] = {{"1", "7701", "А1"_cp, "20170301"}, {"", " ", "", ""}, {"3"}};
    const Props after = saved(data, {});
    EXPECT_EQ(valuesOf(after, "УВЕт"_cp), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(valuesOf(after, "УВЕд"_cp), (std::vector<std::string>{"20170301", " "}));
}

// An ordinary save keeps the loaded code whatever EditCode shows; an automatic save takes EditCode
// when it is not empty; a card loaded without a code keeps the one the record already holds.
TEST(CardRecord, CardKeepsItsCodeUnlessASilentSaveNamesAnother) {
    struct Case {
        const char* own;    // the card's code at load
        const char* shown;  // EditCode at the save
        bool automatic;
        const char* stored;
    } cases[] = {
        {"20172", "20172", false, "20172"},
        {"20172", "99", false, "20172"},  // the window's code field is read-only
        {"20172", "99", true, "99"},
        {"", "", false, "20179"},  // a new card: the code the add gave it
        {"20152", "", true, "20152"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TCardData data = loaded(c.own[0] ? Props{{"К"_cp, c.own}} : Props{});
        data.Editor.Values["EditCode"] = c.shown;
        // The record passed to the save holds К 20179, the code the add gave it; a card loaded
        // with its own code writes that code over it.
        EXPECT_EQ(valuesOf(saved(data, {{"К"_cp, "20179"}}, c.automatic), "К"_cp), std::vector<std::string>{c.stored});
    }
}

// Nothing is logged on load; the save logs a header with ФН and the names, then one line per name
// or birth date whose trimmed value changed, including a field that was absent before.
TEST(CardRecord, SaveLogsTheCardAndTheChangesOfNamesAndBirthDate) {
    TempFolder dir;
    DayLog log(dir.path(), "Rost16a: ", 0);
    const Props card = {{"ФН"_cp, "7"},           {"ФФ"_cp, "Иванов"_cp},   {"ФИ"_cp, "Пётр"_cp},
                        {"ФО"_cp, "Сергеевич"_cp}, {"ФФф"_cp, "Ivanov"},     {"ФИп"_cp, "Петр"_cp},
                        {"ФДр"_cp, "19850314"}};
    TCardData data = loaded(card);
    EXPECT_TRUE(log.lines().empty());
    data.Editor.Values["EditName"] = "Сидоров "_cp;  // the blank is trimmed away
    data.Editor.Values["EditName1"] = " Пётр "_cp;   // only blanks changed: nothing to log
    data.Editor.Kept["ФФф"_cp] = "Sidorov";
    data.Editor.Kept["ФОп"_cp] = "Сергеевич"_cp;
    data.Editor.Values["EditDateBorn"] = "31.02.1985";
    // Only the log written by the save is checked, so the saved props are discarded.
    static_cast<void>(saved(data, card));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Rost16a: (0) - Сохранение карточки: (7) Сидоров   Пётр  Сергеевич"_cp,
                               "Rost16a: (0)   Фамилия изменена: \"Иванов\" => \"Сидоров\""_cp,
                               "Rost16a: (0)   Фамилия (ФНС) изменена: \"Ivanov\" => \"Sidorov\""_cp,
                               "Rost16a: (0)   Отчество (ПФР) изменено: \"\" => \"Сергеевич\""_cp,
                               "Rost16a: (0)   Дата рождения изменена: (14.03.1985) => (31.02.1985)"_cp,
                           }));
}
