#include "journal/GardView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FixtureDll.h"
#include "JournalFixture.h"
#include "strings/OmDate.h"

using namespace journal_test;
using om::operator""_cp;
using fw::operator""_fld;

namespace {

class GardViewTest : public CertificateJournalTest {
protected:
    om::TOmForm form;
    ui::Panel* host = nullptr;
    std::unique_ptr<fw::TGardView> view;

    void SetUp() override {
        CertificateJournalTest::SetUp();
        form.setClientSize(600, 300);
        host = form.add<ui::Panel>("PanelMain");
        host->setAlign(ui::alClient);
        make(doc_fixture::certificateJournal());
    }
    void make(const fw::GardJournal& journal) {
        view.reset();
        view = std::make_unique<fw::TGardView>(host, journal);
        view->SchemaSet(&schema);
        view->ColumnsDefine();
        view->OpenGroup = " ";
    }
    void reload() { view->Reload(false, false, false, false); }
};

// Which commands the list allows, by pick mode and kind; the card modules
// never delete cards, release locks only in their first instance, and (as
// long as their cards have no editor) offer no card for editing.
TEST_F(GardViewTest, CommandRules) {
    fw::GardJournal cards = doc_fixture::certificateJournal();
    cards.ItemsDeletable = false;
    cards.UnlockInFirstInstanceOnly = true;
    cards.ItemsEditable = false;
    struct Case {
        bool cardModule;
        int instance;
        bool pick;
        int kind;
        const char* allowed;  // C choose, A add, E edit, D delete, U unlock
    } cases[] = {
        {false, 1, true, 0, "C"},     {false, 1, true, 1, "C"},     {false, 1, false, 0, "AEDU"},
        {false, 1, false, 1, "CAEDU"}, {true, 1, false, 0, "A"},    {true, 1, false, 1, "CAED"},
        {true, 0, false, 0, "AU"},   {true, 0, false, 1, "CAEDU"}, {true, 0, true, 0, "C"},
    };
    for (const Case& c : cases) {
        make(c.cardModule ? cards : doc_fixture::certificateJournal());
        view->PickMode = c.pick;
        view->InstanceId = c.instance;
        std::string allowed;
        if (view->CanChoose(c.kind)) allowed += 'C';
        if (view->CanAdd(c.kind)) allowed += 'A';
        if (view->CanEdit(c.kind)) allowed += 'E';
        if (view->CanDelete(c.kind)) allowed += 'D';
        if (view->CanUnlock(c.kind)) allowed += 'U';
        EXPECT_EQ(allowed, c.allowed) << "card module " << c.cardModule << ", instance " << c.instance
                                      << ", pick " << c.pick << ", kind " << c.kind;
    }
}

// The employee filter compares card codes: a document made for an employee
// picked inside a sub-group is the same employee's; the year filter
// compares МГ with the four-digit year.
TEST_F(GardViewTest, EmployeeAndYearFilters) {
    append({document("1", "\\ \\12", "2009"), document("2", "\\5\\12", "2009"), document("3", "\\ \\120", "2009"),
            document("4", "\\ \\12", ""), document("5", "", "2010")});
    struct Case {
        const char* employee;
        int year;
        std::vector<std::string> shown;
    } cases[] = {
        {"", 0, {"0-1", "0-2", "0-3", "0-4", "0-5"}},
        {"\\ \\12", 0, {"0-1", "0-2", "0-4"}},
        {"\\7\\12", 0, {"0-1", "0-2", "0-4"}},
        {"", 2009, {"0-1", "0-2", "0-3"}},
        {"\\ \\12", 2009, {"0-1", "0-2"}},
        {"\\ \\99", 0, {}},
    };
    for (const Case& c : cases) {
        view->EmployeeFilter = c.employee;
        view->YearFilterSet(c.year);
        reload();
        EXPECT_EQ(rows(*view), c.shown) << c.employee << " " << c.year;
    }
}

TEST_F(GardViewTest, YearTextHasFourDigits) {
    view->YearFilterSet(987);
    EXPECT_EQ(view->YearText, "0987");
    append({document("1", "", "0987"), document("2", "", "987")});
    reload();
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"0-1"}));
}

// In a card module the filter picks the card whose К is the reference's card
// code; there is no year filter.
TEST_F(GardViewTest, CardFlavourFiltersByCardCode) {
    fw::GardScheme scheme = doc_fixture::certificateScheme();
    scheme.flavour = fw::GardFlavour::Card;
    fw::TGardUse cards{scheme};
    cards.FileNameSet(path);
    view->SchemaSet(&cards);
    append({document("12", "", ""), document("120", "", "2001")});
    view->EmployeeFilter = "\\3\\12";
    view->YearFilterSet(2009);
    reload();
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"0-12"}));
}

// A record is listed in the groups its П names, or in every group when it
// names none; the open group itself is never listed.
TEST_F(GardViewTest, GroupMembership) {
    append({group("5", "Бухгалтерия"_cp), group("6", "Склад"_cp, "5"), document("1", "", ""),
            document("2", "", "", {"5"}), document("3", "", "", {" ", "5"}), {{"К"_cp, "4"}}});
    reload();
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"0-1", "0-3", "0-4", "1-5"}));
    const int groupRow = view->itemCode().ItemFind(1, "5");
    EXPECT_EQ(view->CellGet(5, groupRow), "Бухгалтерия"_cp);
    EXPECT_EQ(view->CellGet(2, groupRow), "");
    view->OpenGroup = "5";
    reload();
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"0-2", "0-3", "0-4", "1-6"}));
}

// Column 0 draws the kind and state icon; the letters never show as text.
TEST_F(GardViewTest, KindAndStateIcons) {
    Props edited = document("1", "", "");
    edited.push_back({"И"_cp, "1"});
    Props busy = document("2", "", "");
    busy.push_back({"З"_cp, "2"});
    Props busyGroup = group("5", "Склад"_cp);
    busyGroup.push_back({"З"_cp, "1"});
    Props editedGroup = group("6", "Касса"_cp);
    editedGroup.push_back({"И"_cp, "1"});
    editedGroup.push_back({"З"_cp, "1"});
    append({edited, busy, document("3", "", ""), busyGroup, editedGroup, group("7", "Цех"_cp)});
    reload();
    struct Case {
        int kind;
        const char* code;
        int icon;
    } cases[] = {{0, "1", fw::giItemEdit}, {0, "2", fw::giItemBusy}, {0, "3", fw::giItem},
                 {1, "5", fw::giGroupBusy}, {1, "6", fw::giGroupEdit}, {1, "7", fw::giGroup}};
    for (const Case& c : cases) {
        const int row = view->itemCode().ItemFind(c.kind, c.code);
        int icon = fw::giItem;
        view->CellIconGet(0, row, icon);
        EXPECT_EQ(icon, c.icon) << c.kind << "-" << c.code;
        std::string text = "?";
        view->CellText(0, row, "", text);
        EXPECT_EQ(text, "");
    }
}

TEST_F(GardViewTest, DateCellsShowDayMonthYear) {
    Props dated = document("1", "", "");
    dated.push_back({"МД"_cp, "20090315"});
    Props wrong = document("2", "", "");
    wrong.push_back({"МД"_cp, "20091315"});
    append({dated, wrong});
    reload();
    EXPECT_EQ(view->CellGet(3, view->itemCode().ItemFind(0, "1")), "15.03.2009");
    EXPECT_EQ(view->CellGet(3, view->itemCode().ItemFind(0, "2")), "");
}

// A column may sort by what it stores and show it otherwise; a period
// reader joins two dates, each empty when not valid.
TEST_F(GardViewTest, StoredAndShownCells) {
    fw::GardJournal journal;
    journal.Columns = {
        {{.WidthKind = fw::ColWidth::Share, .Width = 10, .SortKind = fw::ColSort::Toggle}, fw::GardFieldRead("МД"_fld),
         [](const std::string& stored) { return "<" + stored + ">"; }},
        {{.WidthKind = fw::ColWidth::Share, .Width = 10}, fw::GardPeriodRead("Д1"_fld, "Д2"_fld)},
    };
    make(journal);
    Props period = document("1", "", "");
    period.push_back({"МД"_cp, "20090315"});
    period.push_back({"Д1"_cp, "20090401"});
    period.push_back({"Д2"_cp, "20091301"});
    append({period});
    reload();
    std::string shown;
    view->CellText(2, 0, "", shown);
    EXPECT_EQ(view->CellGet(2, 0), "20090315");
    EXPECT_EQ(shown, "<20090315>");
    view->CellText(3, 0, "", shown);
    EXPECT_EQ(shown, "01.04.2009-");
}

// A list looks each field of a record up once and hands the columns made
// from fields their first values by place; what they show is what their
// one-record readers read: the first of repeated values, empty for a field
// the record lacks, a column reading on its own beside them.
TEST_F(GardViewTest, ColumnsMadeFromFieldsReadAsTheirRecordReaders) {
    const fw::TOmColLiColumn look{.WidthKind = fw::ColWidth::Share, .Width = 10};
    fw::GardJournal journal;
    journal.Columns = {
        fw::PeriodColumn(look, "Д1"_fld, "Д2"_fld),
        fw::FieldsColumn(look, {"МД"_fld.text(), "Д1"_fld.text(), "ХХ"_fld.text()},
                         [](std::span<const std::string_view> First) {
                             std::string joined;
                             for (std::string_view v : First) joined += "[" + std::string(v) + "]";
                             return joined;
                         }),
        {look, fw::GardFieldRead("МД"_fld)},
    };
    make(journal);
    Props repeated = document("1", "", "");
    for (auto [field, value] : {std::pair{"Д1", "20090401"}, {"МД", "a"}, {"Д1", "20100101"}, {"МД", "b"}})
        repeated.push_back({om::utf8ToCp1251(field), value});
    Props lacking = document("2", "", "");
    lacking.push_back({"Д2"_cp, "20091231"});
    append({repeated, lacking});
    reload();
    for (const Props& props : {repeated, lacking}) {
        const std::string code = props.front().second;
        const int row = view->itemCode().ItemFind(0, code);
        ASSERT_GE(row, 0) << code;
        om::TOmBase record;
        for (const auto& [name, value] : props) record.PropAdd(name, value);
        for (std::size_t c = 0; c < journal.Columns.size(); ++c)
            EXPECT_EQ(view->CellGet(int(c) + 2, row), journal.Columns[c].Read(record)) << code << " " << c;
    }
    EXPECT_EQ(view->CellGet(2, view->itemCode().ItemFind(0, "1")), "01.04.2009-");
    EXPECT_EQ(view->CellGet(3, view->itemCode().ItemFind(0, "1")), "[a][20090401][]");
    EXPECT_EQ(view->CellGet(3, view->itemCode().ItemFind(0, "2")), "[][][]");
    EXPECT_EQ(view->CellGet(4, view->itemCode().ItemFind(0, "1")), "a");
}

// Double-clicking a document of a journal that picks nothing chooses
// nothing: two log lines and kind -1 for the owner.
TEST_F(GardViewTest, DoubleClickOutsidePickModeChoosesNothing) {
    TempFolder logs;
    append({document("1", "", "")});
    view->PickMode = false;
    reload();
    view->RowSelect(0);
    form.ItemKind = 0;
    form.ItemCode = "x";
    {
        HostLog log(logs.path(), 1);
        view->ListDblClick();
    }
    EXPECT_EQ(logLines(logs.path()), (std::vector<std::string>{"Tamo[0]: (0) Выбор..."_cp,
                                                               "Tamo[0]: (0) Выбор завершен"_cp}));
    EXPECT_EQ(form.ItemKind, -1);
    EXPECT_EQ(form.ItemCode, "");
}

// A picker chooses a document: the success line names kind and code.
TEST_F(GardViewTest, ChoosingInPickModeLogsTheChoice) {
    TempFolder logs;
    append({document("7", "", "")});
    reload();
    view->RowSelect(0);
    {
        HostLog log(logs.path(), 1);
        view->ChooseDo();
    }
    EXPECT_EQ(logLines(logs.path()),
              (std::vector<std::string>{"Tamo[0]: (0) Выбор..."_cp, "Tamo[0]: (1) - выполнен: (0-7)"_cp,
                                        "Tamo[0]: (0) Выбор завершен"_cp}));
    EXPECT_EQ(form.ItemKind, 0);
    EXPECT_EQ(form.ItemCode, "7");
}

// Adding, deleting and unlocking a document: each command's first line,
// its success line with kind and code, its last line, and the kind and code
// left for the owner.
TEST_F(GardViewTest, DocumentCommandsLogTheirLines) {
    Props locked = document("3", "", "");
    locked.push_back({"И"_cp, "1"});
    append({document("2", "", ""), locked});
    view->PickMode = false;
    reload();
    auto logged = [&](void (fw::TGardView::*command)()) {
        TempFolder logs;
        {
            HostLog log(logs.path(), 1);
            ((*view).*command)();
        }
        return logLines(logs.path());
    };
    const std::string log0 = "Tamo[0]: (0) ", log1 = "Tamo[0]: (1) ";

    ui::testing::onModal([](ui::Form& editor) {
        auto* number = dynamic_cast<ui::Edit*>(editor.findComponent("EditNum"));
        if (number) number->setText("9");
        EXPECT_TRUE(ui::testing::press(editor, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<std::string> added = logged(&fw::TGardView::CardAddDo);
    ASSERT_EQ(form.ItemKind, 0);
    const std::string addedCode = form.ItemCode;
    ASSERT_FALSE(addedCode.empty());
    // The save of a document writes its own line, with the editor's values.
    EXPECT_EQ(added, (std::vector<std::string>{log0 + "Добавление карточки..."_cp,
                                               log0 + "- Сохранение справки: 9 от "_cp +
                                                   om::YMDToDMY(om::TodayYMD()) + " для ()   "_cp,
                                               log1 + "- выполнено: (0-"_cp + form.ItemCode + ")",
                                               log0 + "Добавление карточки завершено"_cp}));

    view->RowSelect(view->itemCode().ItemFind(0, "2"));
    answerBox("Да"_cp);
    EXPECT_EQ(logged(&fw::TGardView::ItemDeleteDo),
              (std::vector<std::string>{log0 + "Удаление карточки (или группы)..."_cp,
                                        log1 + "- выполнено: (0-2)"_cp,
                                        log0 + "Удаление карточки (или группы) завершено"_cp}));
    EXPECT_EQ(form.ItemCode, "2");

    view->RowSelect(view->itemCode().ItemFind(0, "3"));
    answerBox("OK");
    answerBox("Разрешить"_cp);
    EXPECT_EQ(logged(&fw::TGardView::ItemUnlockDo),
              (std::vector<std::string>{log0 + "Разблокирование карточки (или группы)..."_cp,
                                        log1 + "- выполнено: (0-3)"_cp,
                                        log0 + "Разблокирование карточки (или группы) завершено"_cp}));
    EXPECT_EQ(form.ItemKind, 0);
    EXPECT_EQ(form.ItemCode, "3");
    std::vector<std::string> left = {"0-3", "0-" + addedCode};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(rows(*view), left);  // the deleted one is gone, the unlocked one is free
    std::string lock = "-";
    EXPECT_TRUE(schema.ItemValueGetDef(0, "3", "И"_cp, "-", lock));
    EXPECT_EQ(lock, "-");
}

// An add whose record was not written leaves no code for the owner, even
// when a code had been made for it.
TEST_F(GardViewTest, AddNotWrittenLeavesNoCode) {
    struct UnwrittenAdd : fw::TGardView {
        using TGardView::TGardView;
        bool ItemAdd(int, std::string& Code, int& ErrorFlags) override {
            Code = "77";
            ErrorFlags = 0;
            return false;
        }
    };
    view.reset();
    view = std::make_unique<UnwrittenAdd>(host, doc_fixture::certificateJournal());
    view->SchemaSet(&schema);
    view->PickMode = false;
    form.ItemCode = "x";
    view->CardAddDo();
    EXPECT_EQ(form.ItemKind, 0);
    EXPECT_EQ(form.ItemCode, "");
    form.ItemCode = "x";
    view->GroupAddDo();
    EXPECT_EQ(form.ItemKind, 1);
    EXPECT_EQ(form.ItemCode, "");
}

// A group added from the list: the shared group editor on the list's
// schema, the new group in the open group, the three log lines and the new
// code for the owner; a cancelled edit logs no success line.
TEST_F(GardViewTest, GroupAddedAndEditCancelled) {
    TempFolder logs;
    view->PickMode = false;
    reload();
    ui::testing::onModal([](ui::Form& editor) {
        auto* name = dynamic_cast<ui::Edit*>(editor.findComponent("EditName"));
        EXPECT_TRUE(name);
        if (name) name->setText("Склад"_cp);
        EXPECT_TRUE(ui::testing::press(editor, "Сохранить"_cp));
        return ui::mrNone;
    });
    {
        HostLog log(logs.path(), 1);
        view->GroupAddDo();
    }
    ASSERT_EQ(form.ItemKind, 1);
    const std::string code = form.ItemCode;
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"1-" + code}));
    std::string groups;
    EXPECT_TRUE(schema.ItemValueGet(1, code, "П"_cp, groups));
    EXPECT_EQ(groups, " ");
    EXPECT_EQ(logLines(logs.path()),
              (std::vector<std::string>{"Tamo[0]: (0) Добавление группы..."_cp,
                                        "Tamo[0]: (0) - Сохранение группы: \"Склад\""_cp,
                                        "Tamo[0]: (1) - выполнено: (1-"_cp + code + ")",
                                        "Tamo[0]: (0) Добавление группы завершено"_cp}));

    TempFolder moreLogs;
    view->RowSelect(0);
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    {
        HostLog log(moreLogs.path(), 1);
        view->ItemEditDo();
    }
    EXPECT_EQ(logLines(moreLogs.path()),
              (std::vector<std::string>{"Tamo[0]: (0) Исправление карточки (или группы)..."_cp,
                                        "Tamo[0]: (0) Исправление карточки (или группы) завершено"_cp}));
    EXPECT_EQ(form.ItemKind, 1);
    EXPECT_EQ(form.ItemCode, code);
}

}  // namespace
