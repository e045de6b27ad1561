/*
 * Shows the category book as a list. The constructor installs TMainJob, so edits use the category
 * editor that EditorCreate makes. Whether DateFilter is empty decides both the columns and which
 * cards RowFill lists, and NameKey follows that same layout.
 */
#include "MainView.h"

#include "CategoryFields.h"
#include "FormMainJob.h"
#include "MainJob.h"
#include "lists/ColumnPresets.h"
#include "periods/PeriodBook.h"
#include "db/OmBCnt.h"
#include "text/cp1251.h"

namespace zami {

using om::operator""_cp;

namespace {

std::vector<fw::TOmColLiColumn> columnsOf(bool dated) {
    std::vector<fw::TOmColLiColumn> columns;
    if (!dated) {
        // Without a date, sorted Start and End columns come first. With a date, the list shows
        // only code, name and comment.
        columns.push_back(fw::Sorted(fw::ColumnFitted("Начало"_cp, " 00000000 ")));
        columns.push_back(fw::Sorted(fw::ColumnFitted("Конец"_cp, " 00000000 ")));
    }
    columns.push_back(fw::Sorted(fw::ColumnText("Код"_cp, 10, " ШШШШ "_cp)));
    columns.push_back(fw::ColumnText("Наименование"_cp, 30, " Наименование "_cp));
    columns.push_back(fw::ColumnText("Комментарий"_cp, 60));
    return columns;
}

}  // namespace

TMainView::TMainView(ui::WinControl* HostPanel) : fw::TCodeBookView(HostPanel) {
    JobSet(std::make_unique<TMainJob>());
}

void TMainView::ColumnsDefine() { ColumnsBuild(columnsOf(!DateFilter.empty())); }

// The key counts columns from 1. Without a date the columns are Start, End, Code, Name, so Name is
// 4. With a date they are Code, Name, so Name is 2.
int TMainView::NameKey() const { return DateFilter.empty() ? 4 : 2; }

void TMainView::RowFill(om::TOmBase& Base) {
    const TCategoryValues card = CategoryValuesOf(Base);
    // A card whose П1/П2 period PeriodHolds rejects for DateFilter gets no row.
    if (!fw::PeriodHolds(DateFilter, card.Start, card.End)) return;
    std::vector<std::string> values;
    // The row values must follow the order of columnsOf: period bounds only without a date, then
    // code, name and comment.
    if (DateFilter.empty()) values = {card.Start, card.End};
    values.insert(values.end(), {card.Kod, card.Name, card.Rem});
    const std::string mark =
        fw::EditStateMark(Base.ValueGet(om::kEditLockField, ""), Base.ValueGet(om::kBusyField, ""));
    CardRowAdd(0, Base.ValueGet(om::kCodeField, ""), mark, values, false);
}

// Each call returns a fresh TFormMainJob, which is the type TMainJob's dynamic_cast looks for.
om::TOmForm* TMainView::EditorCreate() { return new TFormMainJob(nullptr); }

}  // namespace zami
