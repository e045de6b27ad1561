/*
 * Builds a resizable, screen-centred editor for one card: a bottom strip with save and cancel
 * buttons, and a client panel that holds the label and edit pairs made by EditAdd. Save closes
 * with mrOk only when SaveCheck passes, and SaveCheck checks each edit registered through
 * PeriodEditsSet. Cancel closes with mrCancel through its own modal result. FieldsToEdits and
 * EditsToFields copy trimmed text between record fields and edits, following the pairs the caller
 * gives.
 */
#include "CodeCardForm.h"

#include "periods/PeriodBook.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace fw {

namespace {

constexpr int kButtonWidth = 100, kButtonHeight = 25;

}  // namespace

TCodeCardForm::TCodeCardForm(ui::Component* Owner, int Width, int MinHeight, int MaxHeight)
    : om::TOmFormMain(Owner) {
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    // The window opens at MaxHeight, its tallest allowed height, and can then be shrunk down to
    // MinHeight.
    setBounds(0, 0, Width, MaxHeight);
    setConstraints({400, MinHeight, 0, MaxHeight});

    PanelButtons = add<ui::Panel>("PanelButtons");
    PanelButtons->setBounds(0, 0, clientWidth(), 33);  // above the status bar
    PanelButtons->setBevelOuter(ui::bvNone);
    PanelButtons->setAlign(ui::alBottom);
    BitBtnSave = PanelButtons->add<ui::Button>("BitBtnSave");
    // Save sits two slots of 108 px (button plus gap) left of the strip's right edge, and Cancel
    // sits one slot left. At a client width of 500, Save starts at 284 and Cancel at 392. The
    // right anchors set below keep both buttons at the edge when the window is resized.
    BitBtnSave->setBounds(PanelButtons->clientWidth() - 2 * (kButtonWidth + 8), 4, kButtonWidth, kButtonHeight);
    BitBtnSave->setCaption("Сохранить"_cp);
    BitBtnSave->setHint("Завершить и сохранить изменения"_cp);
    BitBtnSave->setDefault(true);
    BitBtnSave->onClick = [this] {
        if (SaveCheck()) setModalResult(ui::mrOk);
    };
    BitBtnCancel = PanelButtons->add<ui::Button>("BitBtnCancel");
    BitBtnCancel->setBounds(PanelButtons->clientWidth() - (kButtonWidth + 8), 4, kButtonWidth, kButtonHeight);
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setHint("Завершить с отменой изменений"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    for (ui::Button* b : {BitBtnSave, BitBtnCancel}) b->setAnchors(ui::akTop | ui::akRight);

    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setBevelOuter(ui::bvNone);
    PanelMain->setAlign(ui::alClient);

    onActivate = [this] {
        // Focus moves on every activation, not only the first one. A FocusFirst that is hidden or
        // disabled is skipped.
        if (FocusFirst && FocusFirst->canFocus()) FocusFirst->setFocus();
    };
}

ui::Edit* TCodeCardForm::EditAdd(const char* Name, const std::string& Caption, int Top, int Left, int LabelWidth,
                                 int Width, ui::WinControl* Parent) {
    ui::WinControl* parent = Parent ? Parent : PanelMain;
    auto* edit = parent->add<ui::Edit>(Name);
    const int editLeft = Left + LabelWidth;
    // A Width of 0 or less stretches the edit to 8 px short of the parent's right edge. The right
    // anchor then keeps that gap when the parent widens.
    edit->setBounds(editLeft, Top, Width > 0 ? Width : parent->clientWidth() - editLeft - 8, 21);
    if (Width <= 0) edit->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    edit->setTabStop(true);
    // Name must be at least four characters long, because the label name is built from the text
    // after its first four characters.
    auto* label = parent->add<ui::Label>(std::string("Label") + (Name + 4));  // "EditKod": "LabelKod"
    label->setBounds(Left, Top + 3, LabelWidth - 4, 16);
    label->setCaption(Caption);
    label->setFocusControl(edit);
    return edit;
}

void TCodeCardForm::PeriodEditsSet(ui::Edit* Start, ui::Edit* End) { periodEdits_ = {Start, End}; }

bool TCodeCardForm::SaveCheck() {
    // Start is checked before End, and the check stops at the first bound PeriodBoundValid
    // rejects. With no period edits registered, saving is always allowed.
    for (ui::Edit* edit : periodEdits_) {
        const std::string bound = om::StrTrim(edit->text());
        if (PeriodBoundValid(bound)) continue;
        om::MessageOK("Внимание!"_cp,
                      "\rДата \""_cp + bound + "\" указана неверно.\rУкажите день в виде ГГГГММДД\r"_cp +
                          "(например, 20170101) или оставьте поле пустым.\r"_cp,
                      "OK");
        edit->setFocus();
        return false;
    }
    return true;
}

void FieldsToEdits(const om::TOmBase& Base, const std::vector<TFieldEdit>& Edits) {
    for (const TFieldEdit& e : Edits) e.Edit->setText(om::StrTrim(Base.ValueGet(e.Field, "")));
}

void EditsToFields(om::TOmBase& Base, const std::vector<TFieldEdit>& Edits) {
    for (const TFieldEdit& e : Edits) Base.ValueSet(e.Field, om::StrTrim(e.Edit->text()));
}

}  // namespace fw
