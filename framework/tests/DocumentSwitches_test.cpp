// What a description switches and lays out beyond the plain fields: the
// next number, the year check, the save's log line, the employee columns,
// the weekday labels, a radio pair as one flag, a combo's "no choice",
// further sheets with a memo, a fixed height, a window that holds its rows,
// and the labels' accelerators, typed into real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

#include "AnswerBox.h"
#include "DocFixture.h"
#include "FixtureDll.h"
#include "GardFixture.h"
#include "TempFolder.h"
#include "document/DocumentCheck.h"
#include "document/DocumentHead.h"
#include "document/DocumentRob.h"
#include "document/FormDocument.h"
#include "HeadlessTest.h"
#include "ui/testing.h"

using om::operator""_cp;
using om::operator""_cpv;
using namespace std::string_literals;
using fw::operator""_fld;
using enum fw::EditorControlKind;

namespace {

class SwitchesTest : public HeadlessTest {
protected:
    static std::unique_ptr<fw::TFormDocument> editorOf(const fw::DocumentModule& module) {
        return std::unique_ptr<fw::TFormDocument>(fw::DocumentEditorNew(module, nullptr));
    }
    template <class C>
    static C& control(const fw::TFormDocument& editor, const char* name) {
        auto* c = dynamic_cast<C*>(editor.findComponent(name));
        EXPECT_TRUE(c) << name;
        return *c;
    }
};

// A module of the reference one's fields with a layout of its own.
fw::DocumentModule laidOut(fw::EditorLayout layout, std::vector<fw::FieldBinding> bindings) {
    fw::DocumentModule module = doc_fixture::Certificates();
    module.Editor = std::move(layout);
    module.Bindings = std::move(bindings);
    module.Tables = {};
    module.Picks = {};
    module.Numbering = {};
    return module;
}

// "Найти следующий" over the module's own journal: one when there is no
// journal yet, else the highest number's leading digits plus one; the
// button is enabled again.
class NumberNextTest : public gard_test::JournalTest {};

TEST_F(NumberNextTest, FollowsTheHighestOfTheOwnJournalOrStartsAtOne) {
    ui::testing::reset();
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(doc_fixture::Certificates(), nullptr));
    editor->SchemaSet(&schema);
    auto& number = dynamic_cast<ui::Edit&>(*editor->findComponent("EditNum"));
    EXPECT_TRUE(ui::testing::press(*editor, "Найти следующий"_cp));
    EXPECT_EQ(number.text(), "1");
    create();
    append({{{"К"_cp, "1"}, {"МН"_cp, "40"}}, {{"К"_cp, "2"}, {"МН"_cp, "7/к"_cp}}});
    EXPECT_TRUE(ui::testing::press(*editor, "Найти следующий"_cp));
    EXPECT_EQ(number.text(), "41");
    EXPECT_TRUE(editor->findComponent("ButtonNum") && dynamic_cast<ui::Control*>(editor->findComponent("ButtonNum"))->enabled());
    ui::testing::reset();
}

// Switched off, a date outside the journal's year passes the check.
TEST_F(SwitchesTest, YearCheckSwitchedOffLetsAnyYearPass) {
    fw::DocumentModule module = doc_fixture::Certificates();
    module.YearCheck = false;
    auto editor = editorOf(module);
    editor->Year = 2017;
    control<ui::Edit>(*editor, "EditDocDate").setText("31.12.2016");
    EXPECT_TRUE(editor->EditorCheck());
}

// The save's log line names the description's noun and date, with or
// without the employee; each part as the editor shows it.
TEST_F(SwitchesTest, SaveLogLineIsTheDescriptions) {
    const struct {
        fw::SaveLogLine line;
        std::string logged;
    } cases[] = {
        {{}, "- Сохранение справки: 9 от 01.03.2017 для (0012) Иванов Пётр Сергеевич"_cp},
        {{.Noun = "расчета"_cp, .Employee = false}, "- Сохранение расчета: 9 от 01.03.2017"_cp},
        {{.Date = "ВД"_cpv, .Employee = false}, "- Сохранение справки: 9 от 2 - В банк"_cp},
        {{.Noun = "карточки"_cp, .Dated = false}, "- Сохранение карточки: (0012) Иванов Пётр Сергеевич"_cp},
    };
    fw::TGardUse schema{fw::DocumentScheme(doc_fixture::Certificates())};
    for (const auto& c : cases) {
        fw::DocumentModule module = doc_fixture::Certificates();
        module.SaveLog = c.line;
        auto editor = editorOf(module);
        om::TOmBase record;
        for (auto [n, v] : {std::pair{"МН"_cp, "9"s}, {"МД"_cp, "20170301"s}, {"ФН"_cp, "0012"s}, {"ФФ"_cp, "Иванов"_cp},
                            {"ФИ"_cp, "Пётр"_cp}, {"ФО"_cp, "Сергеевич"_cp}, {"ВД"_cp, "2"s}})
            record.ValueSet(n, v);
        editor->Load(record);
        fw::TDocumentRob rob;
        rob.Schema = &schema;
        TempFolder logs;
        {
            HostLog log(logs.path(), 1);
            rob.CardFill(*editor, record, false);
        }
        EXPECT_EQ(logLines(logs.path()), std::vector<std::string>{"Tamo[0]: (0) "_cp + c.logged});
    }
}

// The employee's columns as the description asks: "Таб.N" sorted as text
// or as integers, in the sort from the start or not, its sample, the names'
// weights.
TEST_F(SwitchesTest, EmployeeColumnsLookAsAsked) {
    const struct {
        fw::EmployeeColumnsLook look;
        fw::ColData tabNumberData;
        fw::ColSortState tabNumberState;
        std::string sample;
        std::vector<int> weights;
    } cases[] = {
        {{}, fw::ColData::Integer, fw::ColSortState::Off, " Таб.N "_cp, {30, 20, 20}},
        {{.TabNumberAsText = true, .TabNumberSample = "  Таб.N  "_cp},
         fw::ColData::Text,
         fw::ColSortState::Off,
         "  Таб.N  "_cp,
         {30, 20, 20}},
        {{.TabNumberSorted = true, .SurnameWeight = 20, .NameWeight = 15, .PatronymicWeight = 15},
         fw::ColData::Integer,
         fw::ColSortState::Ascending,
         " Таб.N "_cp,
         {20, 15, 15}},
    };
    for (const auto& c : cases) {
        const std::vector<fw::GardColumn> columns = fw::EmployeeColumns(c.look);
        ASSERT_EQ(columns.size(), 4u);
        EXPECT_EQ(columns[0].Column.Caption, "Таб.N"_cp);
        EXPECT_EQ(columns[0].Column.DataKind, c.tabNumberData);
        EXPECT_EQ(columns[0].Column.SortState, c.tabNumberState);
        EXPECT_EQ(columns[0].Column.WidthText, c.sample);
        EXPECT_EQ(columns[0].Column.CellAlign, fw::ColAlign::Right);
        for (std::size_t i = 1; i < 4; ++i) {
            EXPECT_EQ(columns[i].Column.Width, c.weights[i - 1]) << i;
            EXPECT_EQ(columns[i].Column.DataKind, fw::ColData::Text) << i;
        }
    }
}

// A weekday label shows "___" until it is refreshed: on its edit's change
// only, also once a record is loaded, or also on each activation; a label
// named in the layout is the one its date edit fills.
TEST_F(SwitchesTest, WeekdayLabelsRefreshAsTheirDateEditsSay) {
    const fw::DocumentModule module = laidOut(
        {.Rows = {{{DateEdit, "EditA", 90},
                   {.Kind = DateEdit, .Name = "EditB", .Width = 90, .WeekdayLabel = "LabelBDay"},
                   {.Kind = DateEdit, .Name = "EditC", .Width = 90, .Weekday = fw::WeekdayRefresh::Opened}}},
         .Weekdays = fw::WeekdayRefresh::Loaded},
        {fw::BindDate("МД"_fld, "EditA"), fw::BindDate("Д1"_fld, "EditB"), fw::BindDate("Д2"_fld, "EditC")});
    const std::string none = "ДД.ММ.ГГГГ"_cp;
    const struct {
        const char* event;
        std::vector<std::string> labels;  // A, B, C
    } cases[] = {
        {"made", {"___", "___", "___"}},
        {"activated", {"___", "___", none}},
        {"loaded", {none, none, none}},
    };
    for (const auto& c : cases) {
        auto editor = editorOf(module);
        if (c.event == std::string("activated")) {  // the window opens
            editor->onShow();
            editor->onActivate();
        }
        if (c.event == std::string("loaded")) {
            om::TOmBase empty;
            editor->Load(empty);
        }
        std::vector<std::string> labels;
        for (const char* name : {"LabelAInfo", "LabelBDay", "LabelCInfo"})
            labels.push_back(control<ui::Label>(*editor, name).caption());
        EXPECT_EQ(labels, c.labels) << c.event;
    }
    auto editor = editorOf(module);
    control<ui::Edit>(*editor, "EditB").setText("01.03.2017");
    EXPECT_EQ(control<ui::Label>(*editor, "LabelBDay").caption(), "Среда"_cp);
}

// A figure the module recomputes on every change of an edit, after what
// the edit itself does on a change (here a date's weekday label).
TEST_F(SwitchesTest, ChangeOfAnEditRunsTheModulesComputation) {
    fw::DocumentModule module = laidOut(
        {.Rows = {{{DateEdit, "EditA", 90}, {ReadOnlyEdit, "EditShown", 90}}}}, {fw::BindDate("МД"_fld, "EditA")});
    module.Prints = {};
    module.Changes = {{"EditA", [](fw::TFormDocument& e) {
                           auto& shown = control<ui::Edit>(e, "EditShown");
                           shown.setText(control<ui::Label>(e, "LabelAInfo").caption() + " " +
                                         control<ui::Edit>(e, "EditA").text());
                       }}};
    EXPECT_EQ(fw::DocumentCheck(module), std::vector<std::string>{});
    auto editor = editorOf(module);
    control<ui::Edit>(*editor, "EditA").setText("01.03.2017");
    EXPECT_EQ(control<ui::Edit>(*editor, "EditShown").text(), "Среда 01.03.2017"_cp);
    module.Changes[0].Control = "EditNone";
    EXPECT_EQ(fw::DocumentCheck(module), std::vector<std::string>{"change: the editor has no control EditNone"});
}

// Two radio buttons are one flag: "1" while the first is checked, no field
// otherwise; any stored value checks the first, none the second.
TEST_F(SwitchesTest, RadioPairIsOneFlag) {
    auto editor = editorOf(doc_fixture::Certificates());
    auto& copy = control<ui::RadioButton>(*editor, "RadioButtonCopy");
    auto& original = control<ui::RadioButton>(*editor, "RadioButtonOriginal");
    const struct {
        const char* stored;  // "-" absent
        bool copyChecked;
        const char* saved;
    } cases[] = {{"1", true, "1"}, {"-", false, "-"}, {"да", true, "1"}, {" ", false, "-"}};
    for (const auto& c : cases) {
        om::TOmBase record, saved;
        if (std::string(c.stored) != "-") record.PropAdd("КО"_cp, om::utf8ToCp1251(c.stored));
        editor->Load(record);
        EXPECT_EQ(copy.checked(), c.copyChecked) << c.stored;
        EXPECT_EQ(original.checked(), !c.copyChecked) << c.stored;
        editor->Fill(saved);
        EXPECT_EQ(saved.ValueGet("КО"_cp, "-"), c.saved) << c.stored;
    }
    original.click();
    om::TOmBase saved;
    editor->Fill(saved);
    EXPECT_EQ(saved.ValueGet("КО"_cp, "-"), "-");
}

// A combo's selection stores its item's number, "-1" for no choice; a
// stored number it has no item for leaves it without one.
TEST_F(SwitchesTest, ComboSelectionStoresMinusOneForNoChoice) {
    ui::Form form;
    auto* combo = form.add<ui::ComboBox>("Combo");
    for (const char* item : {"Мужской", "Женский"}) combo->items().add(om::utf8ToCp1251(item));
    const fw::FieldBinding binding = fw::BindComboSelection("ВР"_fld, "Combo");
    const struct {
        std::string stored;
        int index;
        std::string saved;
    } cases[] = {{"1", 1, "1"}, {"0", 0, "0"}, {"", 0, "0"}, {"-1", -1, "-1"}, {"7", -1, "-1"}};
    for (const auto& c : cases) {
        combo->setItemIndex(1);
        fw::BindingShow(binding, *combo, c.stored);
        EXPECT_EQ(combo->itemIndex(), c.index) << c.stored;
        EXPECT_EQ(fw::BindingStored(binding, *combo), c.saved) << c.stored;
    }
    // A printed form shows the item's text, nothing for no choice.
    fw::EditorData data;
    for (int index : {1, -1}) {
        combo->setItemIndex(index);
        fw::EditorDataTake(data, form, {binding});
        EXPECT_EQ(data.ShownOf(binding), index < 0 ? "" : "Женский"_cp) << index;
    }
}

// The sheets after "Доку&мент" come from the layout, in order; a memo keeps
// the lines of its field, and a group's radio buttons choose apart from the
// sheet's others.
TEST_F(SwitchesTest, FurtherSheetHoldsTheMemoAndTheGroup) {
    auto editor = editorOf(doc_fixture::Certificates());
    std::vector<std::string> tabs;
    for (int i = 0; i < editor->PageControl->pageCount(); ++i) tabs.push_back(editor->PageControl->page(i)->caption());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Гру&ппа"_cp, "Доку&мент"_cp, "При&мечание"_cp}));
    auto& memo = control<ui::Memo>(*editor, "MemoNote");
    EXPECT_EQ(memo.parent(), editor->findComponent("TabSheetNote"));
    EXPECT_EQ(control<ui::RadioButton>(*editor, "RadioButtonCopy").parent(), editor->findComponent("PanelCopy"));
    om::TOmBase record, saved;
    record.ValueSet("ПР"_cp, "первая строка\r\nвторая строка"_cp);
    editor->Load(record);
    EXPECT_EQ(memo.lines().size(), 2);
    EXPECT_EQ(memo.lines()[1], "вторая строка"_cp);
    memo.setText(memo.text() + "\r\nтретья"_cp);
    editor->Fill(saved);
    EXPECT_EQ(saved.ValueGet("ПР"_cp, ""), "первая строка\r\nвторая строка\r\nтретья"_cp);
}

// A window of fixed height changes only its width; a window whose rows
// need more room than the layout's size is made large enough to hold them,
// and at its least size too.
TEST_F(SwitchesTest, WindowHoldsItsRowsAndKeepsAFixedHeight) {
    std::vector<fw::EditorRow> rows(30, fw::EditorRow{{Edit, "Edit", 700}});
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0].Name = "Edit" + std::to_string(i);
    const fw::DocumentModule module =
        laidOut({.Width = 400, .Height = 300, .Minimum = true, .FixedHeight = true, .Rows = rows}, {});
    auto editor = editorOf(module);
    EXPECT_GE(editor->clientWidth(), 700 + 16);
    EXPECT_EQ(editor->constraints().minHeight, editor->height());
    EXPECT_EQ(editor->constraints().maxHeight, editor->height());
    EXPECT_EQ(editor->constraints().minWidth, editor->width());
    EXPECT_EQ(editor->constraints().maxWidth, 0);
    EXPECT_EQ(ui::testing::layoutFaults(*editor), std::vector<std::string>{});
}

}  // namespace

namespace {

// A caption wider than its place goes on two lines, as the printed forms
// have it ("Структурное" over "подразделение"), and its row grows so that
// the next row stays below it; a caption that fits keeps one line.
TEST_F(SwitchesTest, LongCaptionWrapsAndItsRowGrows) {
    const fw::DocumentModule module = laidOut(
        {.Rows = {{{Label, "LabelDep", 120, "Структурное подразделение"_cp}, {Edit, "EditDep", 300}},
                  {{Label, "LabelJob", 120, "Должность"_cp}, {Edit, "EditJob", 300}}}},
        {});
    auto editor = editorOf(module);
    auto* dep = dynamic_cast<ui::Label*>(editor->findComponent("LabelDep"));
    auto* job = dynamic_cast<ui::Label*>(editor->findComponent("LabelJob"));
    ASSERT_TRUE(dep && job);
    EXPECT_EQ(dep->displayLines(), (std::vector<std::string>{"Структурное"_cp, "подразделение"_cp}));
    EXPECT_EQ(job->displayLines().size(), 1u);
    EXPECT_GE(job->top(), dep->boundsRect().bottom);
    EXPECT_EQ(ui::testing::layoutFaults(*editor), std::vector<std::string>{});
}

// An edit of capitals turns what is loaded and what is typed into capitals.
TEST_F(SwitchesTest, EditInCapitals) {
    fw::EditorControl upper{Edit, "EditA", 90};
    upper.Capitals = true;
    const fw::DocumentModule module = laidOut({.Rows = {{upper, {Edit, "EditB", 90}}}},
                                              {fw::BindText("КМ"_fld, "EditA"), fw::BindText("ПР"_fld, "EditB")});
    auto editor = editorOf(module);
    om::TOmBase record;
    record.ValueSet("КМ"_cp, "Серия ab"_cp);
    record.ValueSet("ПР"_cp, "Серия ab"_cp);
    editor->Load(record);
    EXPECT_EQ(control<ui::Edit>(*editor, "EditA").text(), "СЕРИЯ AB"_cp);
    EXPECT_EQ(control<ui::Edit>(*editor, "EditB").text(), "Серия ab"_cp);
}

}  // namespace

namespace {

int qtArgc = 1;
char qtArg0[] = "framework_tests";
char* qtArgv[] = {qtArg0, nullptr};

// A key with Alt held as the window system delivers it to the focused
// widget: some send the letter's text, some only its key.
void altKey(int Key, const char* Text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent down(QEvent::KeyPress, Key, Qt::AltModifier, QString::fromUtf8(Text));
    QApplication::sendEvent(target, &down);
    ui::application().processMessages();
}

// Alt and a label's "&" letter or digit put the focus on the field right
// after the label in its row; a label followed by another caption names
// no field, and its letter leaves the focus where it was.
TEST(EditorKeysQtTest, LabelAcceleratorFocusesTheFieldAfterIt) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    const fw::DocumentModule module = laidOut(
        {.Rows = {{{Label, "LabelNum", 80, "&2. Номер"_cp}, {Edit, "EditNum", 60}},
                  {{Label, "LabelSer", 110, "Серия, &номер"_cp}, {Edit, "EditSer", 80}, {Edit, "EditNo", 120}},
                  {{Label, "LabelSum", 60, "&Сумма"_cp}, {Label, "LabelRub", 40, "руб."_cp}, {Edit, "EditSum", 60}}}},
        {});
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    editor->show();
    ui::application().processMessages();
    auto& number = dynamic_cast<ui::WinControl&>(*editor->findComponent("EditNum"));
    auto& series = dynamic_cast<ui::WinControl&>(*editor->findComponent("EditSer"));
    dynamic_cast<ui::WinControl&>(*editor->findComponent("EditNo")).setFocus();
    ui::application().processMessages();
    altKey(Qt::Key_2, "2");
    EXPECT_EQ(editor->activeControl(), &number);
    altKey(0x041D, "");  // "Н" with no text
    EXPECT_EQ(editor->activeControl(), &series);
    altKey(0x0421, "с");
    EXPECT_EQ(editor->activeControl(), &series);
    editor->hide();
}

}  // namespace
