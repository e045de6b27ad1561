// The card record of T-2GS(MS) moved between a card and the editor's data,
// without windows: what is loaded, what a save writes back and what it
// leaves as the card index stored it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "../../tests/CardRecordData.h"
#include "HeadlessTest.h"
#include "db/OmBase.h"
#include "db/PropList.h"
#include "document/DocumentCheck.h"
#include "document/EditorData.h"
#include "document/FormDocument.h"
#include "document/LineList.h"
#include "personalcard/CardTables.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;
using Props = std::vector<std::pair<std::string, std::string>>;

const fw::DocumentModule& recordCard() { return personalcard::ThisVariant().Document; }

void recordSet(om::PropList& Record, const Props& Values) {
    Record.PropClear();
    for (const auto& [name, value] : Values) Record.PropAdd(name, value);
}

Props propsOf(const om::PropList& Record) {
    Props props;
    for (const om::Prop& prop : Record.props()) props.emplace_back(prop.name, prop.value);
    return props;
}

fw::EditorData loaded(const om::PropList& Record) { return card_test::recordLoaded(recordCard(), Record); }
void saved(const fw::EditorData& Data, om::PropList& Record) { card_test::recordSaved(recordCard(), Data, Record); }
using card_test::valuesOf;

// A value a binding's kind stores as it loads it.
std::string storedSample(const fw::FieldBinding& Binding, int Index) {
    switch (Binding.Kind) {
        case fw::BindKind::ComboIndex:
            return "1";
        case fw::BindKind::ComboNumber:
            return "2";
        case fw::BindKind::Date:
        case fw::BindKind::DateShown:
            return "19720513";
        case fw::BindKind::Kept:
            return "\\ \\2017000" + std::to_string(Index % 10);
        default:
            return "Значение "_cp + std::to_string(Index);
    }
}

// Every field of the card, and two lines in every table, the second with
// an empty cell in every other column.
Props fullRecord() {
    Props props = {{"К"_cp, "20170001"}, {"П"_cp, "20170005"}};
    int index = 0;
    for (const fw::FieldBinding& binding : recordCard().Bindings)
        props.emplace_back(binding.Code.text(), storedSample(binding, index++));
    for (const fw::LineTable& table : recordCard().Tables)
        for (std::size_t c = 0; c < table.Columns.size(); ++c)
            for (int line = 0; line < 2; ++line) {
                const bool date = table.Columns[c].Kind == fw::LineCell::Date;
                const bool empty = line == 1 && c % 2 == 1;
                props.emplace_back(table.Columns[c].Code.text(),
                                   empty ? " " : date ? "2017050" + std::to_string(line + 1) : "Ячейка "_cp + std::to_string(c));
            }
    return props;
}

TEST(CardRecordTest, DescriptionIsSoundAgainstTheCardDictionary) {
    EXPECT_EQ(fw::DocumentCheck(recordCard()), std::vector<std::string>{});
}

// A code the card dictionary lacks, in a binding or in a table, is caught.
TEST(CardRecordTest, WrongCodeIsCaught) {
    fw::DocumentModule wrong = recordCard();
    wrong.Bindings.push_back(fw::BindKept("ЪЪ"_fld));
    wrong.Tables.front().Columns.push_back({"ЪЫ"_fld});
    const std::vector<std::string> faults = fw::DocumentCheck(wrong);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("ЪЪ"), std::string::npos);
    EXPECT_NE(faults[1].find("ЪЫ"), std::string::npos);
}

TEST(CardRecordTest, FullCardSurvivesLoadAndSave) {
    om::PropList record;
    recordSet(record, fullRecord());
    const Props before = propsOf(record);
    saved(loaded(record), record);
    EXPECT_EQ(propsOf(record), before);
}

// Whatever the editor's data hold for the card index's fields, a save
// leaves the card's own values.
TEST(CardRecordTest, ReadOnlyFieldsAreNeverWritten) {
    om::PropList record;
    recordSet(record, fullRecord());
    const Props before = propsOf(record);
    fw::EditorData data = loaded(record);
    for (const fw::FieldBinding& binding : recordCard().Bindings)
        if (!binding.Written) data.Set(binding, "");
    data.Lines["PanelStag"] = {};
    saved(data, record);
    EXPECT_EQ(propsOf(record), before);
    for (fw::Field code : {"ФФ"_fld, "ФДр"_fld, "РУН"_fld, "ПРД"_fld, "ИН"_fld, "С1"_fld, "СДк"_fld})
        EXPECT_FALSE(valuesOf(record, code).empty()) << om::cp1251ToUtf8(code.code());
}

TEST(CardRecordTest, FieldsOfTheEmployeesFormAreKept) {
    card_test::expectOtherFormKept(recordCard(), {"ПФО"_fld, "ПФД"_fld, "ПФК1"_fld, "ПФК2"_fld, "СПД"_fld, "СПМ"_fld,
                                            "СПГ"_fld, "ОДС"_fld, "ОДН"_fld});
}

TEST(CardRecordTest, DatesShownByTheDisplayRule) {
    struct Case {
        const char* stored;
        std::string shown;
    } cases[] = {{"19720513", "13.05.1972"}, {"19721305", "05.13.1972"}, {"abcdefgh", "gh.ef.abcd"},
                 {"197213", ""},             {"", ""},                   {"1972051", ""}};
    for (const Case& c : cases) {
        om::PropList record;
        recordSet(record, {{"ФДр"_cp, c.stored}});
        EXPECT_EQ(loaded(record).Value("EditDateBorn"), c.shown) << c.stored;
    }
}

// КАД is stored YYYYMMDD and removed when the edit holds no valid date;
// the dates of the form's own text fields are kept as typed.
TEST(CardRecordTest, DatesSavedByTheirKind) {
    struct Case {
        const char* control;
        fw::Field code;
        std::string typed;
        std::vector<std::string> stored;
    } cases[] = {
        {"EditKadrDateDoc", "КАД"_fld, "01.02.2018", {"20180201"}},
        {"EditKadrDateDoc", "КАД"_fld, "31.02.2018", {}},
        {"EditKadrDateDoc", "КАД"_fld, "", {}},
        {"EditDateTrud", "ТД"_fld, " 31.02.2018 ", {"31.02.2018"}},
        {"EditUvlDate", "УВЛЧ"_fld, "весной", {"весной"_cp}},
        {"EditDoDocDate", "ОДд"_fld, "", {}},
    };
    for (const Case& c : cases) {
        om::PropList record;
        recordSet(record, {{c.code.text(), "20170101"}});
        fw::EditorData data = loaded(record);
        data.Values[c.control] = om::utf8ToCp1251(c.typed);
        saved(data, record);
        EXPECT_EQ(valuesOf(record, c.code), c.stored) << c.control << " " << c.typed;
    }
}

TEST(CardRecordTest, KindOfWorkIsTheItemIndex) {
    struct Case {
        const char* stored;
        std::string shown, saved;
    } cases[] = {{nullptr, "0", "0"}, {"1", "1", "1"}, {"", "0", "0"}};
    for (const Case& c : cases) {
        om::PropList record;
        if (c.stored) recordSet(record, {{"РВ"_cp, c.stored}});
        const fw::EditorData data = loaded(record);
        EXPECT_EQ(data.Value("ComboBoxVid"), c.shown);
        saved(data, record);
        EXPECT_EQ(record.ValueGet("РВ"_cp, "-"), c.saved);
    }
}

// An empty patronymic is one blank, so the next row keeps its place.
TEST(CardRecordTest, EmptyCellKeepsTheRowsAligned) {
    om::PropList record;
    fw::EditorData data = loaded(record);
    data.Lines["PanelFamily"] = {{"Иванов"_cp, "Пётр"_cp, "", "сын"_cp, "20010101"},
                                 {"Иванова"_cp, "Анна"_cp, "Петровна"_cp, "дочь"_cp, "20030303"}};
    saved(data, record);
    EXPECT_EQ(valuesOf(record, "СЕО"_fld), (std::vector<std::string>{" ", "Петровна"_cp}));
    EXPECT_EQ(loaded(record).LinesOf("PanelFamily"), data.Lines["PanelFamily"]);
}

// Columns of different lengths (another program's card) load with the
// missing cells empty.
TEST(CardRecordTest, RaggedTableLoadsWithEmptyCells) {
    om::PropList record;
    recordSet(record, {{"НН"_cp, "Медаль"_cp}, {"НН"_cp, "Орден"_cp}, {"НДД"_cp, "20100101"}, {"НД"_cp, "Указ"_cp}});
    EXPECT_EQ(loaded(record).LinesOf("PanelNagr"),
              (std::vector<fw::Line>{{"Медаль"_cp, "Указ"_cp, "", "20100101"}, {"Орден"_cp, "", "", ""}}));
}

TEST(CardRecordTest, LastAwardDeletedLeavesNoAwardFields) {
    om::PropList record;
    recordSet(record, {{"ФФ"_cp, "Петрова"_cp}, {"НН"_cp, "Медаль"_cp}, {"НД"_cp, "Указ"_cp}, {"НДН"_cp, "5"},
                       {"НДД"_cp, "20100101"}});
    fw::EditorData data = loaded(record);
    data.Lines["PanelNagr"].clear();
    saved(data, record);
    for (fw::Field code : {"НН"_fld, "НД"_fld, "НДН"_fld, "НДД"_fld})
        EXPECT_TRUE(valuesOf(record, code).empty()) << om::cp1251ToUtf8(code.code());
    EXPECT_EQ(record.ValueGet("ФФ"_cp, ""), "Петрова"_cp);
}

// ОВК2 of an older layout of the higher education goes with the first
// save, lines or none.
TEST(CardRecordTest, RetiredEducationCodeIsRemoved) {
    for (bool lines : {false, true}) {
        om::PropList record;
        Props props = {{"ОВК2"_cp, "123"}};
        if (lines) props.insert(props.begin(), {"ОВУ"_cp, "МГУ"_cp});
        recordSet(record, props);
        saved(loaded(record), record);
        EXPECT_TRUE(valuesOf(record, "ОВК2"_fld).empty()) << lines;
        EXPECT_EQ(valuesOf(record, "ОВУ"_fld).size(), lines ? 1u : 0u);
    }
}

class CardLinesShownTest : public HeadlessTest {};

// The leave lines are saved in the order the list shows them: sorted by
// their start with a click on its caption, the other columns along.
TEST_F(CardLinesShownTest, SortedLeaveIsSavedInThatOrder) {
    fw::DocumentModule module = recordCard();
    module.Editor = {.Rows = {{{.Kind = fw::EditorControlKind::Panel, .Name = "PanelOtp", .Width = 500, .Height = 200}}}};
    module.Bindings = {};
    module.Tables = {personalcard::LeaveLines()};
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    om::TOmBase record;
    for (const char* kind : {"а", "б", "в"}) record.PropAdd("ОТВ"_cp, kind);
    for (const char* start : {"20170801", "20170301", "20170501"}) record.PropAdd("ОТН"_cp, start);
    editor->Load(record);
    fw::TOmColLi& list = editor->LinesOf("PanelOtp")->Master().list();
    list.SectionClick(list.headerTop()->section(4));  // after the row icon: ОТВ, ОТПН, ОТПО, ОТН
    om::TOmBase saved;
    editor->Fill(saved);
    EXPECT_EQ(valuesOf(saved, "ОТН"_fld), (std::vector<std::string>{"20170301", "20170501", "20170801"}));
    EXPECT_EQ(valuesOf(saved, "ОТВ"_fld), (std::vector<std::string>{"б", "в", "а"}));
}

}  // namespace
