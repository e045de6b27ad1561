#include "StartY.h"

#include "OmEvent.h"
#include "OmMsg.h"
#include "OmSys.h"
#include "Years.h"
#include "cp1251.h"

namespace tamo {

using om::operator""_cp;

TFormStartY::TFormStartY(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setCaption("Год начала ведения Базы Данных"_cp);
    setBorderStyle(ui::bsDialog);
    setPosition(ui::poScreenCenter);
    setClientSize(340, 130);

    LabelYear = add<ui::Label>("LabelYear");
    LabelYear->setBounds(16, 16, 308, 16);
    LabelYear->setCaption("Укажите год, с которого будет начата База Данных"_cp);

    EditYear = add<ui::Edit>("EditYear");
    EditYear->setBounds(16, 40, 80, 21);
    EditYear->setMaxLength(4);
    EditYear->setHint("Введите год"_cp);
    EditYear->setShowHint(true);
    EditYear->onKeyPress = [this](char& key) { om::IntEditKeyPress(EditYear, key); };
    EditYear->onExit = [this] { EditYearExit(); };
    LabelYear->setFocusControl(EditYear);

    BitBtnOK = add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(76, 76, 120, 26);
    BitBtnOK->setCaption("Далее"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->setHint("Продолжить стартовое определение Базы Данных"_cp);
    BitBtnOK->setShowHint(true);
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };

    BitBtnCancel = add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(204, 76, 120, 26);
    BitBtnCancel->setCaption("Отмена"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    BitBtnCancel->setHint("Отменить стартовое определение Базы Данных"_cp);
    BitBtnCancel->setShowHint(true);

    setActiveControl(EditYear);
}

void TFormStartY::EditYearExit() { EditYear->setText(YearTextNormal(EditYear->text())); }

void TFormStartY::BitBtnOKClick() {
    EditYearExit();
    const int year = om::StrToIntLead(EditYear->text());
    if (year >= kYearFirst && year <= kYearLast) {
        setModalResult(ui::mrOk);
        return;
    }
    const std::string range = om::IntToText(kYearFirst) + " - " + om::IntToText(kYearLast);
    om::MessageCancel("Внимание!"_cp,
                      "\rГод начала ведения Базы Данных\rможет быть только в интервале:\r"_cp + range + "!\r",
                      "Вернуться"_cp);
    EditYear->setFocus();
}

}  // namespace tamo
