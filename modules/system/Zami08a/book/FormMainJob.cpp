/*
 * Builds the editor for one category. Three edits and a label with the two period edits are laid
 * out on PanelMain, and the period pair is registered with the base form. The minimum width is
 * fixed so both period edits fit. ValuesShow and Values move a TCategoryValues in and out in the
 * same field order.
 */
#include "FormMainJob.h"

#include <algorithm>

#include "text/cp1251.h"

namespace zami {

using om::operator""_cp;

namespace {

// The width and the minimum and maximum heights go to TCodeCardForm. The constructor then settles
// on the minimum height.
constexpr int kWidth = 500;
constexpr int kMinHeight = 240;
constexpr int kMaxHeight = 350;
constexpr int kCaptionWidth = 112;

void hintSet(ui::Edit* edit, const std::string& hint) {
    edit->setHint(hint);
    edit->setShowHint(true);
}

}  // namespace

TFormMainJob::TFormMainJob(ui::Component* Owner) : fw::TCodeCardForm(Owner, kWidth, kMinHeight, kMaxHeight) {
    EditKod = EditAdd("EditKod", "Код категории"_cp, 12, 8, kCaptionWidth, 100);
    EditName = EditAdd("EditName", "Наименование"_cp, 42, 8, kCaptionWidth, 0);
    hintSet(EditName, "Наименование категории"_cp);
    EditMsg = EditAdd("EditMsg", "Комментарий"_cp, 72, 8, kCaptionWidth, 0);
    LabelPeriod = PanelMain->add<ui::Label>("LabelPeriod");
    LabelPeriod->setBounds(8, 115, 180, 16);
    LabelPeriod->setCaption("Период действия категории:"_cp);
    EditPeriod1 = EditAdd("EditPeriod1", "Начало"_cp, 112, 192, 52, 90);
    hintSet(EditPeriod1, "Начало периода действия категории"_cp);
    EditPeriod2 = EditAdd("EditPeriod2", "Конец"_cp, 112, 346, 46, 90);
    hintSet(EditPeriod2, "Конец периода действия категории"_cp);
    PeriodEditsSet(EditPeriod1, EditPeriod2);
    // The period's edits stand side by side: the window is never narrower.
    ui::Constraints limits = constraints();
    // The minimum width is the window frame (width minus the panel's client width) plus
    // EditPeriod2's right edge plus an 8-pixel margin. For example, a width of 500, a client width
    // of 484 and a right edge of 520 give 16 + 520 + 8 = 544. A larger minimum already set is
    // kept.
    limits.minWidth =
        std::max(limits.minWidth, width() - PanelMain->clientWidth() + EditPeriod2->boundsRect().right + 8);
    setConstraints(limits);
    FocusFirst = EditKod;
    setHeight(kMinHeight);  // the edits need no more; the user may enlarge it
}

void TFormMainJob::ValuesShow(const TCategoryValues& Values) {
    EditKod->setText(Values.Kod);
    EditName->setText(Values.Name);
    EditMsg->setText(Values.Rem);
    EditPeriod1->setText(Values.Start);
    EditPeriod2->setText(Values.End);
}

TCategoryValues TFormMainJob::Values() const {
    // EditMsg supplies Rem. The order must match TCategoryValues: Kod, Name, Rem, Start, End.
    return {EditKod->text(), EditName->text(), EditMsg->text(), EditPeriod1->text(), EditPeriod2->text()};
}

}  // namespace zami
