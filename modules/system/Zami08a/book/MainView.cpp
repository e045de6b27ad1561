#include "MainView.h"

#include "CategoryFields.h"
#include "FormMainJob.h"
#include "MainJob.h"
#include "periods/PeriodBook.h"
#include "db/OmBCnt.h"
#include "text/cp1251.h"

namespace zami {

using om::operator""_cp;

namespace {

// Width kinds of the list's columns.
constexpr int kText = 3;
constexpr int kWeightMin = 4;
constexpr int kWeight = 1;

std::vector<fw::TCodeColumn> columnsOf(bool dated) {
    std::vector<fw::TCodeColumn> columns;
    if (!dated) {
        columns.push_back({.Caption = "Начало"_cp, .WidthKind = kText, .WidthText = " 00000000 ", .Sorted = true});
        columns.push_back({.Caption = "Конец"_cp, .WidthKind = kText, .WidthText = " 00000000 ", .Sorted = true});
    }
    columns.push_back({.Caption = "Код"_cp, .WidthKind = kWeightMin, .Width = 10, .WidthText = " ШШШШ "_cp, .Sorted = true});
    columns.push_back({.Caption = "Наименование"_cp, .WidthKind = kWeightMin, .Width = 30, .WidthText = " Наименование "_cp});
    columns.push_back({.Caption = "Комментарий"_cp, .WidthKind = kWeight, .Width = 60});
    return columns;
}

}  // namespace

TMainView::TMainView(ui::WinControl* HostPanel) : fw::TCodeBookView(HostPanel) {
    JobSet(std::make_unique<TMainJob>());
}

void TMainView::ColumnsDefine() { ColumnsBuild(columnsOf(!DateFilter.empty())); }

int TMainView::NameKey() const { return DateFilter.empty() ? 4 : 2; }

void TMainView::RowFill(om::TOmBase& Base) {
    const TCategoryValues card = CategoryValuesOf(Base);
    if (!fw::PeriodHolds(DateFilter, card.Start, card.End)) return;
    std::vector<std::string> values;
    if (DateFilter.empty()) values = {card.Start, card.End};
    values.insert(values.end(), {card.Kod, card.Name, card.Rem});
    const std::string mark =
        fw::EditStateMark(Base.ValueGet(om::kEditLockField, ""), Base.ValueGet(om::kBusyField, ""));
    CardRowAdd(0, Base.ValueGet(om::kCodeField, ""), mark, values, false);
}

om::TOmForm* TMainView::EditorCreate() { return new TFormMainJob(nullptr); }

}  // namespace zami
