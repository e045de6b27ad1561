/*
 * The dates-only dialog is built here, and it is also the base of TFormMain: a top panel with
 * start and finish date edits, each with a weekday label, and a bottom panel with save and cancel.
 * The weekday label also marks validity, because it shows the pattern while the text is no date,
 * and DatesCheck reads it. Cancel closes through its modal result, while OK sets mrOk only after
 * DatesCheck passes. Derived forms size themselves through clientFit.
 */
#include "FormSimple.h"

#include "PeriodDates.h"
#include "document/FieldBinding.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "text/cp1251.h"

namespace gumo {

using om::operator""_cp;

namespace {

constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 25;
constexpr int kTopHeight = 68;
constexpr int kBottomHeight = 41;

// The pattern is shown while an edit holds no valid date. dateMissing also compares against it.
std::string noDate() { return "ДД.ММ.ГГГГ"_cp; }

// The weekday of a DD.MM.YYYY text, or the pattern while it is no date.
void infoShow(const ui::Edit& edit, ui::Label& info) { info.setCaption(om::DMYWeekDayName(edit.text(), noDate())); }

// Validity is read from the label, so it is only correct while the label tracks its edit, through
// onChange or ValuesSet.
bool dateMissing(const ui::Label& info) { return info.caption() == noDate(); }

void errorShow(const std::string& text) { om::MessageOK("Ошибка!"_cp, text, "Вернуться"_cp); }

}  // namespace

TFormSimple::TFormSimple(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setBorderStyle(ui::bsDialog);
    setPosition(ui::poScreenCenter);
    setCaption("Стаж"_cp);

    PanelBottom = add<ui::Panel>("PanelBottom");
    PanelBottom->setAlign(ui::alBottom);
    PanelBottom->setBevelOuter(ui::bvNone);
    BitBtnOK = PanelBottom->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setCaption("Сохранить"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->setHint("Завершить и сохранить все изменения"_cp);
    BitBtnCancel = PanelBottom->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setCancel(true);
    // Only cancel carries a modal result. OK goes through BitBtnOKClick so the dates are checked
    // first.
    BitBtnCancel->setModalResult(ui::mrCancel);
    BitBtnCancel->setHint("Завершить с отменой всех изменений"_cp);

    PanelTop = add<ui::Panel>("PanelTop");
    PanelTop->setAlign(ui::alTop);
    PanelTop->setBevelOuter(ui::bvNone);
    EditStart = dateEdit("EditStart", 8, "Начало периода", "Дата начала периода стажа", LabelStart, LabelStartInfo);
    EditFinish =
        dateEdit("EditFinish", 38, "Конец периода", "Дата окончания периода стажа", LabelFinish, LabelFinishInfo);
    // The dates-only dialog is 360 wide, and its content height is just the top panel.
    clientFit(360, kTopHeight);

    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
    onActivate = [this] { EditStart->setFocus(); };
}

ui::Edit* TFormSimple::dateEdit(const char* name, int top, const char* label, const char* hint, ui::Label*& caption,
                                ui::Label*& info) {
    caption = PanelTop->add<ui::Label>(std::string(name) + "Label");
    caption->setBounds(8, top + 4, 112, 13);
    caption->setCaption(om::utf8ToCp1251(label));
    ui::Edit* edit = PanelTop->add<ui::Edit>(name);
    edit->setBounds(128, top, 84, 21);
    edit->setMaxLength(10);
    edit->setHint(om::utf8ToCp1251(hint));
    edit->setShowHint(true);
    info = PanelTop->add<ui::Label>(std::string(name) + "Info");
    info->setBounds(220, top + 4, 120, 13);
    info->setCaption(noDate());
    caption->centreOn(*edit);
    info->centreOn(*edit);
    edit->onKeyPress = [edit](char& key) { fw::DateEditKeyFilter(*edit, key); };
    // The weekday label is refreshed on every change, which keeps dateMissing current.
    edit->onChange = [edit, info] { infoShow(*edit, *info); };
    return edit;
}

void TFormSimple::clientFit(int Width, int Height) {
    PanelTop->setHeight(kTopHeight);
    PanelBottom->setHeight(kBottomHeight);
    // The client height is the given height plus the bottom panel and status bar, for example 68 +
    // 41 + status bar height for the simple dialog.
    setClientSize(Width, Height + kBottomHeight + StatusBarOm->height());
    // The buttons are right-aligned. With a width of 360, Cancel sits at 360 - 128 = 232 and OK at
    // 360 - 256 = 104.
    BitBtnCancel->setBounds(Width - kButtonWidth - 8, 8, kButtonWidth, kButtonHeight);
    BitBtnOK->setBounds(Width - 2 * (kButtonWidth + 8), 8, kButtonWidth, kButtonHeight);
}

void TFormSimple::ValuesSet(const PeriodValues& Values) {
    EditStart->setText(PeriodDateShown(Values[0]));
    EditFinish->setText(PeriodDateShown(Values[1]));
    // The labels are refreshed directly, so they match the loaded dates whether or not setText
    // fires onChange.
    infoShow(*EditStart, *LabelStartInfo);
    infoShow(*EditFinish, *LabelFinishInfo);
}

std::vector<std::string> TFormSimple::ValuesGet() const {
    return {PeriodDateStored(EditStart->text()), PeriodDateStored(EditFinish->text())};
}

// The checks run in order: start must be a date, finish must be a date or be left empty by
// explicit choice, and start must not exceed finish. Each failure focuses the edit at fault.
bool TFormSimple::DatesCheck() {
    if (dateMissing(*LabelStartInfo)) {
        errorShow("\rДата начала периода указана неверно!\r"_cp);
        EditStart->setFocus();
        return false;
    }
    if (dateMissing(*LabelFinishInfo)) {
        // Finish text that is present but not a date is an error, unlike empty text.
        if (!EditFinish->text().empty()) {
            errorShow("\rДата конца периода указана неверно!\r"_cp);
            EditFinish->setFocus();
            return false;
        }
        // Only the explicit answer keeps an open end.
        const int answer =
            om::MessageYesNo("Ошибка!"_cp, "\rДата конца периода не указана!\r"_cp, "Вернуться"_cp, "Оставить так"_cp);
        // Any answer other than mrNo sends the user back to the finish edit.
        if (answer == ui::mrNo) return true;
        EditFinish->setFocus();
        return false;
    }
    // The stored forms are compared as strings. Equal dates pass, and only a start strictly
    // greater fails.
    if (PeriodDateStored(EditStart->text()) > PeriodDateStored(EditFinish->text())) {
        errorShow("\rДата начала периода больше даты конца!\r"_cp);
        EditStart->setFocus();
        return false;
    }
    return true;
}

void TFormSimple::BitBtnOKClick() {
    // On failure the dialog stays open, with the focus already set by DatesCheck.
    if (DatesCheck()) setModalResult(ui::mrOk);
}

}  // namespace gumo
