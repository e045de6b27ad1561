/*
 * Builds the shared frame of the year dialogs from the texts a subclass passes in. Subclasses
 * decide acceptance through YearAccept. OK normalises the year and asks YearAccept, then either
 * closes with mrOk or puts the focus back on the edit. Cancel closes through its modal result with
 * no check at all. YearInRange is the range test and message box that subclasses can call from
 * YearAccept.
 */
#include "YearDialog.h"

#include "Years.h"
#include "dialogs/OmEvent.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

YearDialog::YearDialog(ui::Component* Owner, const Texts& T) : om::TOmFormMain(Owner) {
    setCaption(T.caption);
    setBorderStyle(ui::bsDialog);
    setPosition(ui::poScreenCenter);
    setClientSize(340, 130);

    LabelYear = add<ui::Label>("LabelYear");
    LabelYear->setBounds(16, 16, 308, 16);
    LabelYear->setCaption(T.label);

    EditYear = add<ui::Edit>("EditYear");
    EditYear->setBounds(16, 40, 80, 21);
    // Four characters at most, so a year can be typed with no room for more.
    EditYear->setMaxLength(4);
    EditYear->setHint("Введите год"_cp);
    EditYear->setShowHint(true);
    // The key filter keeps the edit to digits.
    EditYear->onKeyPress = [this](char& key) { om::IntEditKeyPress(EditYear, key); };
    EditYear->onExit = [this] { EditYearExit(); };
    LabelYear->setFocusControl(EditYear);

    BitBtnOK = add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(76, 76, 120, 26);
    BitBtnOK->setCaption(T.okCaption);
    BitBtnOK->setDefault(true);
    BitBtnOK->setHint(T.okHint);
    BitBtnOK->setShowHint(true);
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };

    BitBtnCancel = add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(204, 76, 120, 26);
    BitBtnCancel->setCaption("Отмена"_cp);
    BitBtnCancel->setCancel(true);
    // Cancel closes the dialog by its modal result alone, with no normalising and no check.
    BitBtnCancel->setModalResult(ui::mrCancel);
    BitBtnCancel->setHint(T.cancelHint);
    BitBtnCancel->setShowHint(true);

    setActiveControl(EditYear);
}

void YearDialog::EditYearExit() { EditYear->setText(YearTextNormal(EditYear->text())); }

void YearDialog::BitBtnOKClick() {
    // The year is normalised first, so YearAccept checks the same text the user then sees in the
    // edit.
    EditYearExit();
    if (YearAccept(om::StrToIntLead(EditYear->text()))) {
        setModalResult(ui::mrOk);
        return;
    }
    EditYear->setFocus();
}

bool YearDialog::YearInRange(int Year, std::string_view Head) {
    // The range includes both ends, kYearFirst and kYearLast. The box reads Head followed by
    // "kYearFirst - kYearLast!".
    if (Year >= kYearFirst && Year <= kYearLast) return true;
    om::MessageCancel("Внимание!"_cp,
                      std::string(Head) + om::IntToText(kYearFirst) + " - " + om::IntToText(kYearLast) + "!\r",
                      "Вернуться"_cp);
    return false;
}

}  // namespace tamo
