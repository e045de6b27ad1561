/*
 * Shows and edits the cards of a category-type book. TFormDocp builds the window, two memos under
 * the list and a TDocpView that holds a TDocpJob. ColumnsSetup hands the window's DateFilter to
 * the view before the view defines its columns, because the start and end columns exist only when
 * no date is set. RowFill adds a row only for a card in period, and its cell values must follow
 * the column order that ColumnsDefine chose. TDocpJob moves values between a card and the
 * TFormDocpJob editor through one field-to-edit table, so showing and saving use the same pairs.
 */
#include "FormDocp.h"

#include "BookFields.h"
#include "MainJob.h"
#include "MainView.h"
#include "Memos.h"
#include "lists/ColumnPresets.h"
#include "periods/PeriodBook.h"
#include "db/OmBCnt.h"
#include "codebook/MinimumHolds.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace xano {

namespace {

// A missing field reads as empty, so cells and the checks below see "" rather than a failure.
std::string docpValueOf(const om::TOmBase& Base, std::string_view Field) { return Base.ValueGet(Field, ""); }

// The editor's left margin, label width and vertical step between rows.
constexpr int kDocpLeft = 8, kDocpLabel = 130, kDocpStep = 26;

// One table serves both EditorPrepare and RecordFill, so a field added here is both shown and
// saved; the block check box is handled separately.
std::vector<fw::TFieldEdit> fieldsOf(const TFormDocpJob& f) {
    return {{kKod, f.EditKod},         {kName, f.EditName},       {kFullName, f.EditFull}, {kRem, f.EditMsg},
            {kStart, f.EditPeriod1}, {kEnd, f.EditPeriod2}, {kSort, f.EditSort}};
}

}  // namespace

// ---------------------------------------------------------------------------
// The list

void TDocpView::ColumnsDefine() {
    std::vector<fw::TOmColLiColumn> columns;
    // With a date set, the start and end columns are left out.
    if (DateFilter.empty())
        columns = {fw::Sorted(fw::ColumnFitted("Начало"_cp, " 00000000 ")),
                   fw::Sorted(fw::ColumnFitted("Конец"_cp, " 00000000 "))};
    columns.insert(columns.end(), {fw::Sorted(fw::ColumnText({}, 3, " ШШ "_cp)),
                                   fw::Sorted(fw::ColumnText("Код"_cp, 7, " ШШШШ "_cp)),
                                   fw::ColumnText("Наименование"_cp, 30, " Наименование "_cp),
                                   fw::ColumnText("Наименование полное"_cp, 60)});
    ColumnsBuild(columns);
}

void TDocpView::RowFill(om::TOmBase& Base) {
    const std::string code = docpValueOf(Base, om::kCodeField);
    // A card whose start and end do not hold DateFilter adds no row.
    if (!fw::PeriodHolds(DateFilter, docpValueOf(Base, kStart), docpValueOf(Base, kEnd))) return;
    std::vector<std::string> values;
    // These values follow ColumnsDefine's order: the dates first only when no date is set, then
    // sort group, code, name and full name; changing one side without the other shifts the cells.
    if (DateFilter.empty()) values = {docpValueOf(Base, kStart), docpValueOf(Base, kEnd)};
    for (std::string_view field : {kSort, kKod, kName, kFullName}) values.push_back(docpValueOf(Base, field));
    // The details, full name then comment, are read back by TFormDocp::RowDisplay through dtFull
    // and dtRem, so their order must match that enum.
    CardRowAdd(0, code, fw::EditStateMark(docpValueOf(Base, om::kEditLockField), docpValueOf(Base, om::kBusyField)), values,
               !docpValueOf(Base, kBlocked).empty(), {docpValueOf(Base, kFullName), docpValueOf(Base, kRem)});
}

// Each call makes a new editor with no owner component.
om::TOmForm* TDocpView::EditorCreate() { return new TFormDocpJob(nullptr); }

// ---------------------------------------------------------------------------
// The editor

TFormDocpJob::TFormDocpJob(ui::Component* Owner) : fw::TCodeCardForm(Owner, 500, 300, 350) {
    setName("FormDocpJob");
    // Rows step down by 26 from 8: code at 8, name at 34, full name at 60, comment at 86, the
    // period group at 112, sort group at 168 after the group's 56, and the check box at 194.
    int top = 8;
    EditKod = EditAdd("EditKod", "Код"_cp, top, kDocpLeft, kDocpLabel, 120);
    EditName = EditAdd("EditName", "Наименование"_cp, top += kDocpStep, kDocpLeft, kDocpLabel, 0);
    EditFull = EditAdd("EditFull", "...полное"_cp, top += kDocpStep, kDocpLeft, kDocpLabel, 0);
    // "...полное" stands right-aligned under "Наименование", which it continues.
    if (auto* label = dynamic_cast<ui::Label*>(findComponent("LabelFull"))) {
        label->setAutoSize(false);
        // The label sits 3 below its row's top and is 118 wide, 12 short of the label width, so
        // right alignment pulls it in from the edit.
        label->setBounds(kDocpLeft, top + 3, kDocpLabel - 12, 16);
        label->setAlignment(ui::taRightJustify);
    }
    EditMsg = EditAdd("EditMsg", "Комментарий"_cp, top += kDocpStep, kDocpLeft, kDocpLabel, 0);
    PeriodGroupAdd(*this, top += kDocpStep, EditPeriod1, EditPeriod2);
    EditSort = EditAdd("EditSort", "Группа сортировки"_cp, top += 56, kDocpLeft, kDocpLabel, 60);
    CheckBoxBlock = PanelMain->add<ui::CheckBox>("CheckBoxBlock");
    // The check box spans the panel's client width less both margins.
    CheckBoxBlock->setBounds(kDocpLeft, top + kDocpStep, PanelMain->clientWidth() - 2 * kDocpLeft, 20);
    CheckBoxBlock->setCaption("Запрет выбора карточки (информационная карточка)"_cp);
    CheckBoxBlock->setTabStop(true);
    FocusFirst = EditKod;
    setHeight(310);  // its edits need no more
    fw::MinimumHolds(*this, *PanelMain);
}

void TDocpJob::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    // The base class prepares first; a form of any other type is left as the base made it.
    fw::TOmBVisItJobIt::EditorPrepare(Job, Kind, Base, Form, Auto);
    auto* f = dynamic_cast<TFormDocpJob*>(Form);
    if (!f) return;
    CardShow(Base, fieldsOf(*f), f->CheckBoxBlock);
}

void TDocpJob::RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    // The base class fills the record first and the editor's values are put over it; a form of any
    // other type adds nothing.
    fw::TOmBVisItJobIt::RecordFill(Job, Kind, Base, Form, Auto);
    auto* f = dynamic_cast<TFormDocpJob*>(Form);
    if (!f) return;
    CardPut(Base, fieldsOf(*f), f->CheckBoxBlock);
}

// ---------------------------------------------------------------------------
// The window

TFormDocp::TFormDocp(ui::Component* Owner) : fw::TCodeBookForm(Owner) {
    setName("FormDocp");
    BitBtnOK->setDefault(true);
    BitBtnCancel->setCancel(true);
    MemoRem = MemoUnderList(*this, "MemoRem", 60, "Splitter2");
    MemoName = MemoUnderList(*this, "MemoName", 40, "Splitter1");
    // The view gets its job before ViewSet receives the view by move, so the window is never
    // handed a view without a job.
    auto view = std::make_unique<TDocpView>(PanelMain);
    view->JobSet(std::make_unique<TDocpJob>());
    ViewSet(std::move(view));
}

void TFormDocp::ColumnsSetup() {
    // DateFilter must reach the view before ColumnsDefine, which chooses the columns from it.
    View().DateFilter = DateFilter;
    View().ColumnsDefine();
    // 5 and 3 differ by the two date columns that the view adds only when there is no date, so the
    // search stays on the same column either way.
    SearchSetup(DateFilter.empty() ? 5 : 3, "Поиск по наименованию"_cp, "Наименование, которое требуется найти"_cp);
}

void TFormDocp::RowDisplay(int, const std::string&) {
    const std::vector<std::string>& card = View().RowDetails(View().RowSelected());
    // An empty detail list clears both memos instead of indexing past its end.
    MemoName->setText(card.empty() ? std::string() : card[TDocpView::dtFull]);
    MemoRem->setText(card.empty() ? std::string() : card[TDocpView::dtRem]);
}

}  // namespace xano
