// The pieces of the document-module frame on their own: the typed
// bindings, the description check, the printed form's writer, the print
// file's name and its failures, the desktop opener.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

#include "AnswerBox.h"
#include "DocFixture.h"
#include "FileAppears.h"
#include "RtfCells.h"
#include "RtfReader.h"
#include "TempFolder.h"
#include "document/DocumentCheck.h"
#include "document/DocumentHead.h"
#include "document/LineList.h"
#include "journal/GardJournal.h"
#include "document/DocumentPrint.h"
#include "document/EditorData.h"
#include "document/FormDocument.h"
#include "document/LineDialog.h"
#include "document/RtfWriter.h"
#include "document/UnifiedForm.h"
#include "lists/ColumnTotals.h"
#include "lists/ColumnPresets.h"
#include "HeadlessTest.h"
#include "ui/testing.h"

using om::operator""_cp;
using fw::operator""_fld;
using fw::Field;

namespace {

class FrameTest : public HeadlessTest {};

// What a control shows for a stored value, and what it stores again.
TEST_F(FrameTest, BindingsMoveValuesByTheirKind) {
    ui::Form form;
    auto* edit = form.add<ui::Edit>("Edit");
    auto* combo = form.add<ui::ComboBox>("Combo");
    for (const char* item : {"1 - По месту требования", "2 - В банк", "12 - Прочее"})
        combo->items().add(om::utf8ToCp1251(item));
    form.add<ui::CheckBox>("Check");
    struct Case {
        fw::FieldBinding binding;
        std::string stored;
        std::string shown;     // what the control holds after the load
        std::string typed;     // what the person then types (empty: nothing)
        std::string restored;  // what the record then gets
    } cases[] = {
        {fw::BindText("КМ"_fld, "Edit"), "Текст"_cp, "Текст"_cp, "  с пробелами  "_cp, "с пробелами"_cp},
        {fw::BindDate("МД"_fld, "Edit"), "20170301", "01.03.2017", "", "20170301"},
        {fw::BindDate("МД"_fld, "Edit"), "20170231", "", "31.02.2017", ""},
        {fw::BindDateKept("МД"_fld, "Edit"), "20170231", "31.02.2017", "", "20170231"},
        {fw::BindDateKept("МД"_fld, "Edit"), "", "", "01.03.20", "01.03.20"},
        {fw::BindYearOfDate("МГ"_fld, "Edit"), "", "", "05.03.2017", "2017"},
        {fw::BindMoney("ЛС"_fld, "Edit"), "1234.50", "1234.50", "1 234,5", "1234.50"},
        {fw::BindMoney("ЛС"_fld, "Edit"), "", "", "0.005", "0.01"},
        {fw::BindNumber("ЛН"_fld, "Edit"), "12", "12", "", "12"},
        {fw::BindComboCode("ВД"_fld, "Combo"), "12", "12 - Прочее"_cp, "", "12"},
        {fw::BindComboCode("ВД"_fld, "Combo"), "7", "", "", ""},
        {fw::BindComboIndex("БИ"_fld, "Combo"), "1", "2 - В банк"_cp, "", "1"},
        {fw::BindComboNumber("БИ"_fld, "Combo"), "2", "2 - В банк"_cp, "", "2"},
        {fw::BindComboNumber("БИ"_fld, "Combo"), "", "1 - По месту требования"_cp, "", "1"},
        {fw::BindCheck("КП"_fld, "Check"), "1", "X", "", "1"},
        {fw::BindCheck("КП"_fld, "Check"), "", "", "", ""},
    };
    for (const Case& c : cases) {
        ui::Component& control = *form.findComponent(c.binding.Control);
        edit->setText("old");
        fw::BindingShow(c.binding, control, c.stored);
        if (c.binding.Kind != fw::BindKind::YearOfDate) {
            fw::EditorData data;  // what a printed document shows of it
            fw::EditorDataTake(data, form, {c.binding});
            EXPECT_EQ(data.ShownOf(c.binding), c.shown) << om::cp1251ToUtf8(c.stored);
        }
        if (!c.typed.empty()) edit->setText(c.typed);
        EXPECT_EQ(fw::BindingStored(c.binding, control), c.restored) << om::cp1251ToUtf8(c.stored);
    }
}

// The editor's data stands between the record and the controls: a window
// shows it and gives it back, and fields bound nowhere stay in the record.
TEST_F(FrameTest, EditorDataStandsBetweenRecordAndControls) {
    const std::vector<fw::FieldBinding> bindings = {fw::BindText("КМ"_fld, "EditComment"),
                                                    fw::BindDate("МД"_fld, "EditDate"),
                                                    fw::BindComboIndex("БИ"_fld, "Combo"), fw::BindKept("ФК"_fld)};
    const fw::LineTable lines{"PanelLines", {{"Л1"_fld}}, {}, {}, {}};
    om::PropList record;
    for (auto [n, v] : {std::pair{"КМ"_cp, "старый"_cp}, {"МД"_cp, "20170301"}, {"БИ"_cp, "1"},
                        {"ФК"_cp, "\\ \\12"}, {"Л1"_cp, "а"_cp}, {"ЯЯ"_cp, "чужое"_cp}})
        record.PropAdd(n, v);
    fw::EditorData data;
    fw::EditorDataLoad(data, record, bindings, {lines});
    EXPECT_EQ(data.Values, (std::map<std::string, std::string, std::less<>>{
                               {"Combo", "1"}, {"EditComment", "старый"_cp}, {"EditDate", "01.03.2017"}}));
    EXPECT_EQ(data.KeptValue("ФК"_cp), "\\ \\12");
    EXPECT_EQ(data.LinesOf("PanelLines"), std::vector<fw::Line>{{"а"_cp}});

    ui::Form form;
    auto* comment = form.add<ui::Edit>("EditComment");
    auto* combo = form.add<ui::ComboBox>("Combo");
    for (const char* item : {"1 - Один", "2 - Два"}) combo->items().add(om::utf8ToCp1251(item));
    fw::EditorDataShow(data, form, bindings);  // the window lacks EditDate
    EXPECT_EQ(comment->text(), "старый"_cp);
    EXPECT_EQ(combo->itemIndex(), 1);
    comment->setText(" новый "_cp);
    combo->setItemIndex(0);
    fw::EditorDataTake(data, form, bindings);
    data.Lines["PanelLines"].push_back({"б"_cp});
    fw::EditorDataFill(data, record, bindings, {lines});
    EXPECT_EQ(record.ValueGet("КМ"_cp, ""), "новый"_cp);
    EXPECT_EQ(record.ValueGet("МД"_cp, ""), "20170301");
    EXPECT_EQ(record.ValueGet("БИ"_cp, ""), "0");
    EXPECT_EQ(record.PropCount("Л1"_cp), 2);
    EXPECT_EQ(record.ValueGet("ЯЯ"_cp, ""), "чужое"_cp);
}

// Fields another module owns: a read-only binding and a table never
// written keep what the record held whatever the data say; a retired field
// of a table goes with its save; a date shown only follows the display
// rule.
TEST_F(FrameTest, ReadOnlyFieldsAndTablesAreLoadedNotWritten) {
    const std::vector<fw::FieldBinding> bindings = {fw::ReadOnly(fw::BindText("ФФ"_fld, "EditName")),
                                                    fw::ReadOnly(fw::BindKept("РУН"_fld)),
                                                    fw::BindText("КАИ"_fld, "EditKadr")};
    fw::LineTable periods{"PanelStag", {{"С1"_fld, fw::LineCell::Date}}, {}, {}, {}};
    periods.Written = false;
    fw::LineTable education{"PanelEdu", {{"ОВУ"_fld}}, {}, {}, {}};
    education.Removed = {"ОВК2"_fld};
    om::PropList record;
    for (auto [n, v] : {std::pair{"ФФ"_cp, "Петрова"_cp}, {"РУН"_cp, "Советская"_cp}, {"С1"_cp, "20100101"},
                        {"ОВК2"_cp, "1"}, {"ОВК2"_cp, "2"}, {"КАИ"_cp, "Иванов"_cp}})
        record.PropAdd(n, v);
    fw::EditorData data;
    fw::EditorDataLoad(data, record, bindings, {periods, education});
    EXPECT_EQ(data.Value("EditName"), "Петрова"_cp);
    EXPECT_EQ(data.LinesOf("PanelStag"), std::vector<fw::Line>{{"20100101"}});
    data.Values["EditName"] = "Другая"_cp;
    data.Kept["РУН"_cp] = "";
    data.Values["EditKadr"] = "Сидоров"_cp;
    data.Lines["PanelStag"].clear();
    fw::EditorDataFill(data, record, bindings, {periods, education});
    EXPECT_EQ(record.ValueGet("ФФ"_cp, ""), "Петрова"_cp);
    EXPECT_EQ(record.ValueGet("РУН"_cp, ""), "Советская"_cp);
    EXPECT_EQ(record.ValueGet("С1"_cp, ""), "20100101");
    EXPECT_EQ(record.PropCount("ОВК2"_cp), 0);
    EXPECT_EQ(record.ValueGet("КАИ"_cp, ""), "Сидоров"_cp);

    const fw::FieldBinding born = fw::BindDateShown("ФДр"_fld, "EditDateBorn");
    for (auto [stored, shown] : {std::pair{"19720513", "13.05.1972"}, {"19721305", "05.13.1972"},
                                 {"197213", ""}, {"", ""}})
        EXPECT_EQ(fw::BindingValueOf(born, stored), shown) << stored;
}

// A date edit keeps to DD.MM.YYYY, puts the dots in as the digits come and
// names the weekday beside it.
TEST_F(FrameTest, DateBindingFiltersKeysAndNamesTheWeekday) {
    ui::Form form;
    auto* edit = form.add<ui::Edit>("EditDocDate");
    auto* label = form.add<ui::Label>("LabelDocDateInfo");
    fw::BindingAttach(fw::BindDate("МД"_fld, "EditDocDate"), *edit, form);
    char key = 'x';
    edit->onKeyPress(key);
    EXPECT_EQ(key, 0);
    form.setActiveControl(edit);
    ui::testing::type(form, "01032017");
    EXPECT_EQ(edit->text(), "01.03.2017");
    EXPECT_EQ(label->caption(), "Среда"_cp);
    edit->setText("01.04");
    edit->setSelStart(5);
    ui::testing::type(form, "20189");
    EXPECT_EQ(edit->text(), "01.04.2018");
    edit->setText("01.03.2017");
    EXPECT_EQ(label->caption(), "Среда"_cp);
    edit->setText("31.02.2017");
    EXPECT_EQ(label->caption(), "ДД.ММ.ГГГГ"_cp);
}

// A count of days takes digits only and, once left, is the integer it
// begins with.
TEST_F(FrameTest, IntegerBindingIsRewrittenAsItsIntegerOnExit) {
    ui::Form form;
    auto* edit = form.add<ui::Edit>("EditDay");
    fw::BindingAttach(fw::BindInteger("АД"_fld, "EditDay"), *edit, form);
    for (char typed : {'x', '-', ' '}) {
        char key = typed;
        edit->onKeyPress(key);
        EXPECT_EQ(key, 0) << typed;
    }
    for (auto [typed, left] : {std::pair{"", "0"}, {"007", "7"}, {"28", "28"}, {"14 дней", "14"}}) {
        edit->setText(om::utf8ToCp1251(typed));
        edit->onExit();
        EXPECT_EQ(edit->text(), left) << typed;
    }
}

// Surname and initials of the names a card has.
TEST_F(FrameTest, ShortNameHasTheInitialsThereAre) {
    const struct {
        const char *surname, *name, *patronymic, *shown;
    } cases[] = {
        {"Иванов", "Иван", "Ильич", "Иванов И. И."},
        {"Иванов", "Иван", "", "Иванов И."},
        {"Иванов", "", "", "Иванов"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::ShortNameOf(om::utf8ToCp1251(c.surname), om::utf8ToCp1251(c.name), om::utf8ToCp1251(c.patronymic)),
                  om::utf8ToCp1251(c.shown))
            << c.shown;
}

// An editor may be narrowed below the width it opens with, never widened
// by its least width, and never lowered.
TEST_F(FrameTest, EditorLeastWidthMayBeNarrowerThanItOpens) {
    fw::DocumentModule module = doc_fixture::Certificates();
    module.Editor.Minimum = true;
    for (auto [least, expected] : {std::pair{300, 300}, {100000, -1}}) {
        module.Editor.MinWidth = least;
        std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
        EXPECT_EQ(editor->constraints().minWidth, expected < 0 ? editor->width() : expected);
        EXPECT_EQ(editor->constraints().minHeight, editor->height());
    }
}

// The check names each fault of a description; the reference module has
// none.
TEST_F(FrameTest, DescriptionCheckFindsWhatIsWrong) {
    using Module = fw::DocumentModule;
    struct Case {
        const char* what;
        void (*spoil)(Module&);
        const char* found;
    } cases[] = {
        {"a binding's field", [](Module& m) { m.Bindings.push_back(fw::BindText("ЖЖ"_fld, "EditComment")); },
         "binding of ЖЖ: field ЖЖ is not in the dictionary"},
        {"a column's field", [](Module& m) { m.Columns.insert(m.Columns.begin(), fw::FieldColumn({}, "МЖ"_fld)); },
         "journal column 2: field МЖ is not in the dictionary"},
        {"a printed cell's field",
         [](Module& m) { m.Print.Blocks.push_back(fw::PrintParagraph{{{fw::ValueOf("ПЖ"_fld)}}}); },
         "printed form: field ПЖ is not in the dictionary"},
        {"a second printed form's field",
         [](Module& m) { m.Prints.back().Form.Blocks.push_back(fw::PrintParagraph{{{fw::ValueOf("ПЖ"_fld)}}}); },
         "printed form: field ПЖ is not in the dictionary"},
        {"a form the menu hides", [](Module& m) { m.Print = m.Prints.front().Form; },
         "printed form: Print beside Prints is never written"},
        {"two forms of one file", [](Module& m) { m.Prints.back().FileSuffix = {}; },
         "printed form MenuPrintBack: another form writes the same file"},
        {"a line's printed field",
         [](Module& m) {
             m.Print.Blocks.push_back(fw::PrintLines{"PanelLines", {{{{100, {{fw::LineValueOf("КМ"_fld)}}}}}}});
         },
         "printed form: КМ is no column of table PanelLines"},
        {"a control", [](Module& m) { m.Bindings.push_back(fw::BindText("КМ"_fld, "EditNothing")); },
         "binding of КМ: the editor has no control EditNothing"},
        {"a control's kind", [](Module& m) { m.Bindings.push_back(fw::BindCheck("КМ"_fld, "EditComment")); },
         "binding of КМ: EditComment is not a control of its kind"},
        {"a table's panel", [](Module& m) { m.Tables.front().Name = "PanelNothing"; },
         "table PanelNothing: the editor has no panel of that name"},
        {"a word form", [](Module& m) { m.Words[7] = {}; }, "word form 7 is empty"},
        {"the name column", [](Module& m) { m.NameColumn = 11; }, "name column 11 is not one of the columns 2..9"},
        {"the version", [](Module& m) { m.Version = "20170231"; }, "version \"20170231\" is not a date YYYYMMDD"},
        {"the name", [](Module& m) { m.Name = "doku09"; }, "name \"doku09\" is not like Hule09a"},
        {"a row dialog's edit", [](Module& m) { m.Tables[1].Edits.push_back({"КМ"_fld, "Комментарий"_cp}); },
         "table PanelWorks: an edit names КМ, not a column"},
        {"a line pick's reference", [](Module& m) { m.Tables[1].Picks[0].Ref = "РН"_fld; },
         "table PanelWorks: pick BitBtnDoer sets РН, not a card-reference column"},
        {"a line pick's fill", [](Module& m) { m.Tables[1].Picks[1].Fills.push_back({fw::CardDatum::Job, "ЛД"_fld}); },
         "table PanelWorks: pick BitBtnTaker names ЛД, not a column"},
        {"a computed input", [](Module& m) { m.Tables[1].Computed[0].Inputs.push_back("ЛС"_fld); },
         "table PanelWorks: a computed column's input names ЛС, not a column"},
        {"a third line pick", [](Module& m) { m.Tables[1].Picks.push_back(m.Tables[1].Picks[0]); },
         "table PanelWorks: more than two picks"},
        {"a field twice",
         [](Module& m) {
             m.Dictionary.push_back({"КМ"_fld, "Ещё"_cp});
         },
         "field КМ is in the dictionary twice"},
    };
    EXPECT_EQ(fw::DocumentCheck(doc_fixture::Certificates()), std::vector<std::string>{});
    for (const Case& c : cases) {
        Module spoilt = doc_fixture::Certificates();
        c.spoil(spoilt);
        const std::vector<std::string> faults = fw::DocumentCheck(spoilt);
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.found), faults.end()) << c.what;
    }
}

// A module on the card base: the card index's dictionary and words, the
// year's "Main" for its file, cards deleted only in the card index, its
// card references from its picks, printed files numbered by the card's
// personnel number.
TEST_F(FrameTest, CardBaseModule) {
    using enum fw::EditorControlKind;
    const fw::DocumentModule cards{
        .Name = "Kart09a",
        .Version = "20170918",
        .FilePrefix = "Kart",
        .Base = fw::DocumentBase::Cards,
        .Columns = fw::EmployeeColumns(),
        .NameColumn = 3,
        .Editor = {.Rows = {{{ReadOnlyEdit, "EditTN", 60}, {Button, "ButtonKadr", 120, "Кадровик"_cp}},
                            {{Edit, "EditKadr", 300}, {Edit, "EditKadrJob", 200}}}},
        .Bindings = {fw::BindText("ФН"_fld, "EditTN"), fw::BindKept("КР"_fld), fw::BindText("КАИ"_fld, "EditKadr"),
                     fw::BindText("КАР"_fld, "EditKadrJob")},
        .Picks = {{"ButtonKadr", "КР"_fld, {{fw::CardDatum::ShortName, "EditKadr"}, {fw::CardDatum::Job, "EditKadrJob"}}}},
    };
    EXPECT_EQ(fw::DocumentCheck(cards), std::vector<std::string>{});
    const fw::GardScheme scheme = fw::DocumentScheme(cards);
    EXPECT_EQ(scheme.flavour, fw::GardFlavour::Card);
    EXPECT_EQ(scheme.title, "Картотека отдела кадров"_cp);
    const fw::GardJournal journal = fw::DocumentJournalOf(cards);
    EXPECT_FALSE(journal.ItemsDeletable);
    EXPECT_TRUE(journal.UnlockInFirstInstanceOnly);
    EXPECT_EQ(journal.Refs.Single, std::vector<std::string>{"КР"_cp});
    EXPECT_EQ(fw::DocumentFileName(cards), "Main");
    EXPECT_EQ(fw::DocumentPrintNumberField(cards), "ФН"_cp);
    EXPECT_TRUE(journal.ItemsEditable);
    // Without an editor no card is offered for editing, and the check
    // looks at the fields alone.
    fw::DocumentModule mapped = cards;
    mapped.Editor = {};
    mapped.Picks = {};
    mapped.Editable = false;
    EXPECT_FALSE(fw::DocumentJournalOf(mapped).ItemsEditable);
    EXPECT_EQ(fw::DocumentCheck(mapped), std::vector<std::string>{});
    mapped.Bindings.push_back(fw::BindText("ЪЪ"_fld, "EditWrong"));
    EXPECT_EQ(fw::DocumentCheck(mapped), std::vector<std::string>{"binding of ЪЪ: field ЪЪ is not in the dictionary"});
    const fw::DocumentModule& journalModule = doc_fixture::Certificates();
    EXPECT_EQ(fw::DocumentFileName(journalModule), "Sprv");
    EXPECT_EQ(fw::DocumentPrintNumberField(journalModule), "МН"_cp);
}

// The values written as they stand: escaped, trimmed, cells in order, a
// row per line.
class StubValues : public fw::PrintValues {
public:
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> lines;
    std::string Value(std::string_view Field) const override {
        auto it = values.find(Field);
        return it == values.end() ? std::string() : it->second;
    }
    int LineCount(std::string_view) const override { return int(lines.size()); }
    std::string LineValue(std::string_view, int Line, std::string_view) const override {
        return lines[std::size_t(Line)];
    }
};

TEST_F(FrameTest, WriterFillsTheFormFromTheValues) {
    const fw::PrintForm form{
        .Page = {.Landscape = true},
        .Blocks = {fw::PrintParagraph{{{fw::Fixed("Справка {1}"_cp)}}, fw::PrintAlign::Right},
                   fw::PrintTable{{{{fw::TextCell(1000, "N"), fw::ValueCell(1000, "МН"_fld, fw::pbAll)}}}},
                   fw::PrintLines{"T", {{{{500, {{fw::LineNumber()}}}, {1500, {{fw::LineValueOf("ЛД"_fld)}}}}}}},
                   fw::PrintParagraph{
                       {{fw::Computed([](const fw::PrintValues& v) { return v.Value("МН"_cp) + "!"; })}}}},
    };
    StubValues values;
    values.values["МН"_cp] = "  7\\{}  ";
    values.lines = {"Первая"_cp, "Вторая"_cp};
    const std::string rtf = fw::RtfDocument(form, values);
    EXPECT_EQ(rtfPlainText(rtf), "Справка {1}\nN|7\\{}|\n1|Первая|\n2|Вторая|\n  7\\{}  !\n"_cp);
    EXPECT_NE(rtf.find("\\'d1\\'ef"), std::string::npos);   // fixed Cyrillic as escapes
    EXPECT_NE(rtf.find("7\\\\\\{\\}"), std::string::npos);  // values escaped, as bytes
    EXPECT_NE(rtf.find("\\paperw16838\\paperh11906"), std::string::npos);
    EXPECT_NE(rtf.find("\\clbrdrt\\brdrs\\brdrw10"), std::string::npos);
    EXPECT_EQ(rtf.find('\n') - 1, rtf.find('\r'));  // lines end in CR LF
}

// Values sharing a place: the non-empty ones, one blank between each two;
// a paragraph break inside a cell; a display's text, which no field holds.
TEST_F(FrameTest, WriterJoinsSharedValuesAndBreaksParagraphsInACell) {
    struct DisplayValues : StubValues {
        std::string Display(std::string_view Control) const override {
            return Control == "EditCitizen" ? " РОССИЯ "_cp : std::string();
        }
    };
    const fw::PrintForm form{.Blocks = {fw::PrintTable{
                                 {{{{1000, {{fw::ValuesJoined({"МН"_fld, "МД"_fld, "ДН"_fld})}}},
                                    {1000, {{fw::ValueOf("МН"_fld)}, {fw::ParagraphBreak()}, {fw::ValueOf("МД"_fld)}}},
                                    {1000, {{fw::DisplayOf("EditCitizen")}}}}}}}}};
    struct Case {
        std::string number, date, post, joined;
    } cases[] = {{" 7 ", "", "X", "7 X"}, {"", " ", "", ""}, {"1", "2", "3", "1 2 3"}, {"", "", " Y ", "Y"}};
    for (const Case& c : cases) {
        DisplayValues values;
        values.values = {{"МН"_cp, c.number}, {"МД"_cp, c.date}, {"ДН"_cp, c.post}};
        const RtfTables t = rtfTables(fw::RtfDocument(form, values));
        ASSERT_EQ(t.Rows.size(), 1u);
        EXPECT_EQ(t.Rows[0][0].Text, c.joined);
        EXPECT_EQ(t.Rows[0][1].Paragraphs, 2);
        EXPECT_EQ(t.Rows[0][2].Text, "РОССИЯ"_cp);
    }
    const std::vector<std::string> fields = form.Fields();
    EXPECT_EQ(fields, (std::vector<std::string>{"МН"_cp, "МД"_cp, "ДН"_cp, "МН"_cp, "МД"_cp}));
    // The editor's display is its edit's text as it stands, trimmed.
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(doc_fixture::Certificates(), nullptr));
    editor->add<ui::Edit>("EditCitizen")->setText(" РОССИЯ "_cp);
    EXPECT_EQ(editor->Display("EditCitizen"), "РОССИЯ"_cp);
    EXPECT_EQ(editor->Display("EditNone"), "");
}

// A printed total is what the table's list shows under the column: its
// totals kind over the lines; a column without totals prints nothing.
TEST_F(FrameTest, PrintedTotalIsTheListsTotal) {
    fw::LineTable table{.Name = "T",
                        .Columns = {{"ЛС"_fld, fw::LineCell::Text, fw::ColumnText("Сумма"_cp, 10)},
                                    {"ЛД"_fld, fw::LineCell::Text, fw::ColumnText("Должность"_cp, 10)}},
                        .AddCaption = {},
                        .EditCaption = {},
                        .DeleteQuestion = {}};
    table.Columns[0].Look.TotalsKind = fw::ColTotals::DecimalSum;
    StubValues values;
    auto total = [&](Field code) { return fw::LineTotalOf(table, code).Compute(values); };
    EXPECT_EQ(total("ЛС"_fld), "");
    values.lines = {"1 000,5", "12abc", "0.25"};
    EXPECT_EQ(total("ЛС"_fld), "1000.75");
    EXPECT_EQ(total("ЛД"_fld), "");
    EXPECT_EQ(total("ЛС"_fld), fw::TotalsOf(fw::ColTotals::DecimalSum, values.lines));
}

// The shared parts in small print: fixed texts and values each at their
// own size, bold kept.
TEST_F(FrameTest, ResizedBlocksKeepTheirBoldness) {
    const std::vector<fw::PrintBlock> blocks =
        fw::Resized({fw::PrintParagraph{{{fw::Fixed("Итого"_cp)}, {fw::ValueOf("МН"_fld), fw::kBold}}},
                     fw::PrintTable{fw::SignatureRows({1, 2, 3, 4, 5, 6}, {"Кто"_cp, fw::Fixed({}), fw::ValueOf("ФФ"_fld)})}},
                    12, 18);
    const auto& runs = std::get<fw::PrintParagraph>(blocks[0]).Runs;
    EXPECT_EQ(runs[0].Font.Size, 12);
    EXPECT_EQ(runs[1].Font.Size, 18);
    EXPECT_TRUE(runs[1].Font.Bold);
    const fw::PrintCell& name = std::get<fw::PrintTable>(blocks[1]).Rows[0].Cells[5];
    EXPECT_EQ(name.Runs[0].Font.Size, 18);
    EXPECT_EQ(std::get<fw::PrintTable>(blocks[1]).Rows[1].Cells[1].Runs[0].Font.Size, 12);
}

// An editor described as maximised is maximised on every activation, also
// after the clerk restored it.
TEST_F(FrameTest, MaximisedEditorOnEveryActivation) {
    fw::DocumentModule module = doc_fixture::Certificates();
    module.Editor.Maximized = true;
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    editor->activated();
    EXPECT_EQ(editor->windowState(), ui::wsMaximized);
    editor->setWindowState(ui::wsNormal);
    editor->activated();
    EXPECT_EQ(editor->windowState(), ui::wsMaximized);
    std::unique_ptr<fw::TFormDocument> plain(fw::DocumentEditorNew(doc_fixture::Certificates(), nullptr));
    plain->activated();
    EXPECT_EQ(plain->windowState(), ui::wsNormal);
}

// A filling panel takes the room the window grows by; what stands under it
// keeps to the bottom, what stands above stays.
TEST_F(FrameTest, FillingPanelGrowsWithTheWindow) {
    fw::DocumentModule module = doc_fixture::Certificates();
    for (fw::EditorRow& row : module.Editor.Rows)
        for (fw::EditorControl& c : row) c.Fills = c.Name == "PanelLines";
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    auto bounds = [&](const char* name) { return dynamic_cast<ui::Control*>(editor->findComponent(name))->boundsRect(); };
    const ui::Rect lines = bounds("PanelLines"), works = bounds("PanelWorks"), number = bounds("EditNum");
    editor->setClientSize(editor->clientWidth() + 200, editor->clientHeight() + 150);
    EXPECT_EQ(bounds("PanelLines").width(), lines.width() + 200);
    EXPECT_EQ(bounds("PanelLines").height(), lines.height() + 150);
    EXPECT_EQ(bounds("PanelWorks").top, works.top + 150);
    EXPECT_EQ(bounds("PanelWorks").width(), works.width());
    EXPECT_EQ(bounds("EditNum"), number);
}

// Two short lists side by side over a memo that fills the sheet and a
// line kept to the bottom: both lists grow by what the lower one lacks, the
// window once by that, and the editor stands as if designed with the lists
// that high, nothing pushed twice.
TEST_F(FrameTest, ShortListsSideBySideGrowTheWindowOnce) {
    using enum fw::EditorControlKind;
    auto withLists = [](int Lines, int Works, int Height) {
        fw::DocumentModule module = doc_fixture::Certificates();
        module.Editor.Height = Height;
        module.Editor.Rows.resize(4);
        module.Editor.Rows.push_back({{Panel, "PanelLines", 300, {}, {}, {}, Lines},
                                      {Panel, "PanelWorks", 300, {}, {}, {}, Works}});
        module.Editor.Rows.push_back({{.Kind = Memo, .Name = "MemoFill", .Width = 600, .Height = 80, .Fills = true}});
        module.Editor.Rows.push_back({{Label, "LabelFoot", 90, "Итог"_cp}, {Edit, "EditFoot", 200}});
        return module;
    };
    const fw::DocumentModule shortLists = withLists(100, 80, 520);
    std::unique_ptr<fw::TFormDocument> grown(fw::DocumentEditorNew(shortLists, nullptr));
    auto bounds = [](fw::TFormDocument& editor, const char* name) {
        return dynamic_cast<ui::Control*>(editor.findComponent(name))->boundsRect();
    };
    const int lack = grown->clientHeight() - 520;
    ASSERT_GT(lack, 0);
    EXPECT_EQ(bounds(*grown, "PanelLines").height(), 100 + lack);
    EXPECT_EQ(bounds(*grown, "PanelWorks").height(), 80 + lack);
    // The two lists stand too narrow for their columns, which is not what
    // this editor is about: their rows are.
    std::vector<std::string> faults = ui::testing::readabilityFaults(*grown);
    std::erase_if(faults, [](const std::string& f) { return f.find(": column ") != std::string::npos; });
    EXPECT_EQ(faults, std::vector<std::string>{});
    const fw::DocumentModule designed = withLists(100 + lack, 80 + lack, 520 + lack);
    std::unique_ptr<fw::TFormDocument> tall(fw::DocumentEditorNew(designed, nullptr));
    EXPECT_EQ(tall->clientHeight(), grown->clientHeight());
    for (const char* name : {"PanelLines", "PanelWorks", "MemoFill", "LabelFoot", "EditFoot"})
        EXPECT_EQ(bounds(*grown, name), bounds(*tall, name)) << name;
}

// A row dialog's edit with a heading over it and a colour of its own.
TEST_F(FrameTest, RowDialogEditWithHeadingAndColour) {
    const fw::LineTable table{.Name = "T",
                              .Columns = {{"ЛД"_fld}, {"ЛС"_fld}},
                              .AddCaption = {},
                              .EditCaption = {},
                              .DeleteQuestion = {},
                              .Edits = {{"ЛД"_fld, "Наименование"_cp, {}, "EditDep", {}, "Подразделение"_cp},
                                        {"ЛС"_fld, "Сумма"_cp, {}, "EditSum", {}, {}, ui::clLime}}};
    fw::TFormLine dialog(table, nullptr);
    auto* heading = dynamic_cast<ui::Label*>(dialog.findComponent("LabelDepHeading"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->caption(), "Подразделение"_cp);
    auto* dep = dynamic_cast<ui::Edit*>(dialog.findComponent("EditDep"));
    EXPECT_GT(dep->top(), heading->top() + heading->height() - 4);
    EXPECT_EQ(dynamic_cast<ui::Edit*>(dialog.findComponent("EditSum"))->color(), ui::clLime);
    EXPECT_NE(dep->color(), ui::clLime);
}

// A read-only edit of the row dialog, grey: what only a pick fills.
TEST_F(FrameTest, RowDialogReadOnlyEdit) {
    const fw::LineTable table{.Name = "T",
                              .Columns = {{"ЛН"_fld}, {"ЛД"_fld}},
                              .AddCaption = {},
                              .EditCaption = {},
                              .DeleteQuestion = {},
                              .Edits = {{.Code = "ЛН"_fld, .Caption = "Таб.N"_cp, .Name = "EditTN", .ReadOnly = true},
                                        {"ЛД"_fld, "Должность"_cp, {}, "EditJob"}}};
    fw::TFormLine dialog(table, nullptr);
    auto* number = dynamic_cast<ui::Edit*>(dialog.findComponent("EditTN"));
    auto* job = dynamic_cast<ui::Edit*>(dialog.findComponent("EditJob"));
    EXPECT_TRUE(number->readOnly());
    EXPECT_EQ(number->color(), ui::clBtnFace);
    EXPECT_FALSE(job->readOnly());
    dialog.LineSet({"0012", "Инженер"_cp});
    EXPECT_EQ(number->text(), "0012");
    EXPECT_EQ(dialog.LineGet(), (fw::Line{"0012", "Инженер"_cp}));
}

// A pick's button stands beside the first name it fills that has no
// caption of its own, so that two picks each head their own names; a pick
// whose columns all have captions stays above the edits.
TEST_F(FrameTest, RowDialogPickBesideTheNamesItFills) {
    const fw::LineTable table{
        .Name = "T",
        .Columns = {{"ЛС"_fld}, {"К1"_fld, fw::LineCell::CardRef}, {"Ф1"_fld}, {"К2"_fld, fw::LineCell::CardRef},
                    {"Ф2"_fld}, {"К3"_fld, fw::LineCell::CardRef}},
        .AddCaption = {},
        .EditCaption = {},
        .DeleteQuestion = {},
        .Edits = {{"ЛС"_fld, "Сумма"_cp, {}, "EditSum"},
                  {.Code = "Ф1"_fld, .Caption = {}, .Name = "EditName1", .Heading = "СДАЛ"_cp},
                  {.Code = "Ф2"_fld, .Caption = {}, .Name = "EditName2", .Heading = "ПРИНЯЛ"_cp}},
        .Picks = {{"BitBtnName1", "Ф. И. О."_cp, "К1"_fld, {{fw::CardDatum::FullName, "Ф1"_fld}}},
                  {"BitBtnName2", "Ф. И. О."_cp, "К2"_fld, {{fw::CardDatum::FullName, "Ф2"_fld}}},
                  {"BitBtnSum", "Сумма"_cp, "К3"_fld, {{fw::CardDatum::Job, "ЛС"_fld}}}}};
    fw::TFormLine dialog(table, nullptr);
    auto top = [&](const char* name) { return dynamic_cast<ui::Control*>(dialog.findComponent(name))->top(); };
    EXPECT_NEAR(top("BitBtnName1"), top("EditName1"), 4);
    EXPECT_NEAR(top("BitBtnName2"), top("EditName2"), 4);
    EXPECT_LT(top("BitBtnSum"), top("EditSum"));
    EXPECT_TRUE(dialog.findComponent("LabelSum"));
    EXPECT_FALSE(dialog.findComponent("LabelName1"));
}

// A table's own form: its controls show the line (a date DD.MM.YYYY with
// its weekday, a list's item by its code, texts trimmed), a control of a
// column the table lacks is not made, nor the group that would hold it; a
// refused check keeps the dialog open on the field it names; a column
// without a control comes back as it went in. The form titles itself where
// the table gives no caption.
TEST_F(FrameTest, RowFormShowsChecksAndTakesItsLine) {
    using Kind = fw::LineControlKind;
    const auto form = std::make_shared<const fw::LineForm>(fw::LineForm{
        .Name = "FormRow",
        .Caption = "Строка..."_cp,
        .Width = 400,
        .Rows = 3,
        .Controls = {{.Kind = Kind::Date, .Name = "EditStart", .Caption = "&1. Начало"_cp, .Code = "Л1"_fld,
                      .Left = 150},
                     {.Kind = Kind::Combo, .Name = "ComboBoxKind", .Caption = "Вид"_cp, .Code = "ЛК"_fld, .Row = 1,
                      .Left = 150, .Items = {"1 - один"_cp, "2 - два"_cp}},
                     {.Kind = Kind::Edit, .Name = "EditNote", .Caption = "Заметка"_cp, .Code = "Л2"_fld, .Row = 2,
                      .Left = 150},
                     {.Kind = Kind::Group, .Name = "GroupBoxMissing", .Row = 3, .Height = 50},
                     {.Kind = Kind::Combo, .Name = "ComboBoxMissing", .Code = "ЛП"_fld, .Items = {"1 - да"_cp},
                      .Group = "GroupBoxMissing"}},
        .First = "EditNote",
        .Check = [](fw::TFormLine& Dialog) {
            return !Dialog.DateWrong("EditStart") || Dialog.Refuse("Ошибка!"_cp, "\rДата!\r"_cp, "EditStart");
        },
    });
    fw::LineTable table{.Name = "PanelRows",
                        .Columns = {{"Л1"_fld, fw::LineCell::Date}, {"Л2"_fld}, {"ЛК"_fld}, {"ЛС"_fld}},
                        .AddCaption = {},
                        .EditCaption = {},
                        .DeleteQuestion = {}};
    table.Form = form;
    ui::Form host;
    std::vector<fw::Line> lines = {{"20200229", " ЗАМЕТКА "_cp, "2", "kept"}};
    fw::TLineList list(*host.add<ui::Panel>("PanelRows"), table, lines, nullptr);
    list.Show();
    list.Master().list().PositionSelect(0);
    ui::testing::onModal([](ui::Form& f) {
        auto edit = [&](const char* name) { return dynamic_cast<ui::Edit*>(f.findComponent(name)); };
        auto* kind = dynamic_cast<ui::ComboBox*>(f.findComponent("ComboBoxKind"));
        EXPECT_EQ(f.caption(), "Строка..."_cp);
        EXPECT_EQ(f.name(), "FormRow");
        EXPECT_EQ(edit("EditStart")->text(), "29.02.2020");
        EXPECT_EQ(dynamic_cast<ui::Label*>(f.findComponent("LabelStartInfo"))->caption(), "Суббота"_cp);
        EXPECT_EQ(kind->itemIndex(), 1);
        EXPECT_EQ(edit("EditNote")->text(), "ЗАМЕТКА"_cp);
        EXPECT_FALSE(f.findComponent("ComboBoxMissing"));
        EXPECT_FALSE(f.findComponent("GroupBoxMissing"));
        edit("EditStart")->setText("31.02.2020");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        EXPECT_EQ(f.activeControl(), edit("EditStart"));
        edit("EditStart")->setText("01.03.2020");
        kind->setItemIndex(0);
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    answerBoxExpect("Ошибка!"_cp, "\rДата!\r"_cp, "Вернуться"_cp);
    list.Edit();
    EXPECT_EQ(lines, (std::vector<fw::Line>{{"20200301", "ЗАМЕТКА"_cp, "1", "kept"}}));
}

// Fields no column keeps any more go on every save, wherever they stand;
// the lines are written as ever.
TEST_F(FrameTest, LinesWriteRemovesTheTablesRetiredFields) {
    const fw::LineTable table{.Name = "T",
                              .Columns = {{"ЛН"_fld}},
                              .AddCaption = {},
                              .EditCaption = {},
                              .DeleteQuestion = {},
                              .Removed = {"ЛП"_fld, "ЛЗ"_fld}};
    om::TOmBase record;
    for (const auto& [code, value] : {std::pair{"ЛП"_cp, "x"}, {"ЛН"_cp, "1"}, {"МН"_cp, "7"}, {"ЛП"_cp, "y"}})
        record.PropAdd(code, value);
    fw::LinesWrite(record, table, {{"1"}, {"2"}});
    EXPECT_EQ(record.PropCount("ЛП"_cp), 0);
    EXPECT_EQ(record.PropCount("ЛН"_cp), 2);
    EXPECT_EQ(record.ValueGet("МН"_cp, ""), "7");
}

TEST_F(FrameTest, PrintFileNamesAreSafe) {
    struct Case {
        const char* number;
        const char* file;
    } cases[] = {
        {"7", "/r/Sprv0007.rtf"},    {"12345", "/r/Sprv2345.rtf"}, {"", "/r/Sprv0000.rtf"},
        {" 15 ", "/r/Sprv0015.rtf"}, {"1/2", "/r/Sprv01_2.rtf"},   {"../..", "/r/Sprv____.rtf"},
        {"А-5", "/r/Sprv0А-5.rtf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::PrintFileName("/r/", "Sprv", om::utf8ToCp1251(c.number)), om::utf8ToCp1251(c.file)) << c.number;
}

TEST_F(FrameTest, PrintFileThatCannotBeWrittenIsReported) {
    TempFolder dir;
    const std::string file = dir.path() + "missing/Sprv0007.rtf";
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(fw::PrintFileWrite(file, "{\\rtf1}"));
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_EQ(seen.text, "\rОшибка создания файла:\r"_cp + file + "\r");
    EXPECT_TRUE(fw::PrintFileWrite(dir.path() + "Sprv0007.rtf", "{\\rtf1}"));
}

// Without a print program the desktop's opener gets the file, as one
// argument whatever the name holds.
TEST_F(FrameTest, WithoutAPrintProgramTheDesktopOpens) {
    TempFolder dir;
    const std::string opened = dir.path() + "opened.txt";
    {
        std::ofstream script(dir.path() + "xdg-open");
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << opened << ".part\" && mv \"" << opened
               << ".part\" \"" << opened << "\"\n";
    }
    ::chmod((dir.path() + "xdg-open").c_str(), 0755);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.path() + ":" + path).c_str(), 1);
    const std::string file = dir.path() + "Sprv 0007; rm -rf x.rtf";
    fw::PrintFileOpen("", file);
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(fileAppears(opened));
    std::ifstream in(opened);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "1|" + file);
}

// With no opener on the desktop the clerk is told where the document is.
TEST_F(FrameTest, WithoutAnOpenerTheClerkIsToldWhereTheFileIs) {
    TempFolder dir;
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", dir.path().c_str(), 1);
    const std::string file = dir.path() + "Sprv0007.rtf";
    SeenBox seen;
    answerBox("OK", &seen);
    fw::PrintFileOpen("", file);
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_NE(seen.text.find("\r"_cp + file + "\r"), std::string::npos) << seen.text;
}

// A journal of one year takes no document of another.
TEST_F(FrameTest, EditorRefusesADateOutsideTheJournalsYear) {
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(doc_fixture::Certificates(), nullptr));
    auto* date = dynamic_cast<ui::Edit*>(editor->findComponent("EditDocDate"));
    ASSERT_TRUE(date);
    editor->Year = 2017;
    date->setText("31.12.2016");
    answerBoxExpect("Внимание!"_cp, "\rГод не может отличаться от 2017!\r"_cp, "Вернуться"_cp);
    EXPECT_FALSE(editor->EditorCheck());
    date->setText("");
    answerBox("Вернуться"_cp);
    EXPECT_FALSE(editor->EditorCheck());
    date->setText("01.01.2017");
    EXPECT_TRUE(editor->EditorCheck());
    editor->Year = 0;
    date->setText("");
    EXPECT_TRUE(editor->EditorCheck());
}


// Columns a line keeps but the list does not show (a card reference, one of
// no look) take no width and show no heading, wherever they stand.
TEST_F(FrameTest, KeptLineColumnsTakeNoRoomInTheList) {
    const fw::LineTable table{.Name = "PanelLines",
                              .Columns = {{"ЛК"_fld, fw::LineCell::CardRef},
                                          {"ЛД"_fld, fw::LineCell::Text, fw::ColumnText("Должность"_cp, 40)},
                                          {"ЛП"_fld},
                                          {"ЛФ"_fld, fw::LineCell::Text, fw::ColumnText("Подтвердил"_cp, 30)},
                                          {"ЛС"_fld, fw::LineCell::Date}},
                              .AddCaption = {},
                              .EditCaption = {},
                              .DeleteQuestion = {}};
    ui::Form form;
    form.setClientSize(400, 300);
    auto* host = form.add<ui::Panel>("PanelLines");
    host->setAlign(ui::alClient);
    std::vector<fw::Line> data{{"\\ \\12", "Инженер"_cp, "x", "Петров"_cp, "20170101"}};
    fw::TLineList lines(*host, table, data, nullptr);
    form.show();
    lines.Show();
    const fw::TOmColLi& list = lines.Master().list();
    auto section = [&](int key) -> const ui::HeaderSection& { return *list.columnOf(key)->SectionTop; };
    for (int kept : {1, 3, 5}) EXPECT_EQ(section(kept).width(), 0) << kept;
    for (int shown : {2, 4}) EXPECT_GT(section(shown).width(), 0) << shown;
    EXPECT_EQ(section(2).left(), section(0).width());  // right after the row icon
}

// The lines of a table: added, changed and deleted through the row dialog,
// listed and stored in the order of the sorted column, an empty cell kept
// in its place as one blank.
class LinesTest : public FrameTest {
protected:
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(doc_fixture::Certificates(), nullptr)};
    fw::TLineList& lines = *editor->LinesOf("PanelLines");

    // Answers the row dialog with the texts of its edits (from the first).
    static void answerLine(std::vector<std::string> texts, std::string* caption = nullptr,
                           std::string* firstShown = nullptr) {
        ui::testing::onModal([=](ui::Form& f) {
            if (caption) *caption = f.caption();
            for (std::size_t i = 0; i < texts.size(); ++i)
                if (auto* e = dynamic_cast<ui::Edit*>(f.findComponent(fw::TFormLine::EditName(i)))) {
                    if (i == 0 && firstShown) *firstShown = e->text();
                    e->setText(texts[i]);
                }
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            return ui::mrNone;
        });
    }
    std::vector<std::string> starts() const {
        std::vector<std::string> out;
        for (const fw::Line& line : editor->LinesShown("PanelLines")) out.push_back(line[0]);
        return out;
    }
};

TEST_F(LinesTest, AddedLinesAreListedAndStoredByStartDate) {
    std::string caption;
    answerLine({"10.08.2017", "", "", "5"}, &caption);
    lines.Add();
    EXPECT_EQ(caption, "Добавление периода"_cp);
    answerLine({"01.07.2017", "20.07.2017", "Инженер"_cp, "1 000,5"});
    lines.Add();
    EXPECT_EQ(starts(), (std::vector<std::string>{"20170701", "20170810"}));
    om::TOmBase record;
    editor->Fill(record);
    const fw::LineTable& table = doc_fixture::Certificates().Tables.front();
    EXPECT_EQ(fw::LinesRead(record, table),
              (std::vector<fw::Line>{{"20170701", "20170720", "Инженер"_cp, "1000.50", "", ""},
                                     {"20170810", "", "", "5.00", "", ""}}));
    EXPECT_EQ(record.PropCount("ЛД"_cp), 2);  // the empty post kept its place
    EXPECT_EQ(record.ValueGet("Л2"_cp, ""), "20170720");
}

// The list sorts what it shows; the data keeps the order of entry, and a
// line chosen on screen is the line that goes.
TEST_F(LinesTest, DeletedLineIsTheOneShownAndTheSelectionStaysInPlace) {
    for (const char* start : {"10.08.2017", "01.07.2017", "05.09.2017"}) {
        answerLine({start});
        lines.Add();
    }
    EXPECT_EQ(starts(), (std::vector<std::string>{"20170701", "20170810", "20170905"}));
    lines.Master().list().PositionSelect(1);
    answerBox("Удалить"_cp);
    lines.Delete();
    std::vector<std::string> entered;
    for (const fw::Line& line : editor->Lines("PanelLines")) entered.push_back(line[0]);
    EXPECT_EQ(entered, (std::vector<std::string>{"20170701", "20170905"}));
    EXPECT_EQ(lines.Master().list().PositionSelected(), 1);
}

TEST_F(LinesTest, ChangedAndDeletedThroughTheListsButtons) {
    answerLine({"01.07.2017", "20.07.2017"});
    lines.Add();
    lines.Master().list().PositionSelect(0);
    std::string caption, shown;
    answerLine({"02.07.2017"}, &caption, &shown);
    lines.Edit();
    EXPECT_EQ(caption, "Исправление периода"_cp);
    EXPECT_EQ(shown, "01.07.2017");  // the stored date shown as typed
    EXPECT_EQ(starts(), std::vector<std::string>{"20170702"});
    lines.Master().list().PositionSelect(0);
    answerBox("Отменить"_cp);
    lines.Delete();
    EXPECT_EQ(editor->Lines("PanelLines").size(), 1u);
    answerBoxExpect("Внимание!"_cp, "\rУдалить период?\r"_cp, "Удалить"_cp);
    lines.Delete();
    EXPECT_TRUE(editor->Lines("PanelLines").empty());
}

}  // namespace
