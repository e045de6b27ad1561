#include "FormMainJob.h"

#include "cp1251.h"

namespace zami {

using om::operator""_cp;

namespace {

constexpr int kWidth = 500;
constexpr int kMainHeight = 188;
constexpr int kButtonsHeight = 41;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 25;
constexpr int kMinHeight = 240;
constexpr int kMaxHeight = 350;
constexpr int kMinWidth = 400;
constexpr int kInlineCaption = 52;
constexpr int kEdgeRight = ui::akLeft | ui::akTop | ui::akRight;

}  // namespace

TFormMainJob::TFormMainJob(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    setConstraints({.minWidth = kMinWidth, .minHeight = kMinHeight, .maxHeight = kMaxHeight});

    PanelButtons = add<ui::Panel>("PanelButtons");
    PanelButtons->setAlign(ui::alBottom);
    PanelButtons->setBevelOuter(ui::bvNone);
    PanelButtons->setHeight(kButtonsHeight);
    BitBtnOK = PanelButtons->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setCaption("Сохранить"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->setModalResult(ui::mrOk);
    BitBtnOK->setHint("Завершить и сохранить изменения"_cp);
    BitBtnCancel = PanelButtons->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    BitBtnCancel->setHint("Завершить с отменой изменений"_cp);

    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setAlign(ui::alClient);
    PanelMain->setBevelOuter(ui::bvNone);
    setClientSize(kWidth, kMainHeight + kButtonsHeight + StatusBarOm->height());

    EditKod = captioned("EditKod", 8, 8, 120, "Код категории", "Код категории");
    EditName = captioned("EditName", 8, 52, kWidth - 16, "Наименование", "Наименование категории");
    EditMsg = captioned("EditMsg", 8, 96, kWidth - 16, "Комментарий", "Комментарий");
    LabelPeriod = PanelMain->add<ui::Label>("LabelPeriod");
    LabelPeriod->setBounds(8, 148, 172, 13);
    LabelPeriod->setCaption("Период действия категории:"_cp);
    EditPeriod1 = captioned("EditPeriod1", 184, 144, 90, "Начало", "Начало периода действия категории", true);
    EditPeriod2 = captioned("EditPeriod2", 336, 144, 90, "Конец", "Конец периода действия категории", true);
    for (ui::Edit* e : {EditName, EditMsg}) e->setAnchors(ui::Anchors(kEdgeRight));
    BitBtnCancel->setBounds(kWidth - kButtonWidth - 8, 8, kButtonWidth, kButtonHeight);
    BitBtnOK->setBounds(kWidth - 2 * (kButtonWidth + 8), 8, kButtonWidth, kButtonHeight);
    for (ui::GlyphButton* b : {BitBtnOK, BitBtnCancel}) b->setAnchors(ui::Anchors(ui::akTop | ui::akRight));

    onActivate = [this] { EditKod->setFocus(); };
}

ui::Edit* TFormMainJob::captioned(const char* name, int left, int top, int width, const char* caption,
                                  const char* hint, bool captionLeft) {
    ui::Label* label = PanelMain->add<ui::Label>(std::string(name) + "Label");
    label->setCaption(om::utf8ToCp1251(caption));
    ui::Edit* e = PanelMain->add<ui::Edit>(name);
    if (captionLeft) {
        label->setBounds(left, top + 4, kInlineCaption - 4, 13);
        e->setBounds(left + kInlineCaption, top, width, 21);
    } else {
        label->setBounds(left, top, width, 13);
        e->setBounds(left, top + 16, width, 21);
    }
    e->setHint(om::utf8ToCp1251(hint));
    e->setShowHint(true);
    label->setFocusControl(e);
    return e;
}

void TFormMainJob::ValuesShow(const TCategoryValues& Values) {
    EditKod->setText(Values.Kod);
    EditName->setText(Values.Name);
    EditMsg->setText(Values.Rem);
    EditPeriod1->setText(Values.Start);
    EditPeriod2->setText(Values.End);
}

TCategoryValues TFormMainJob::Values() const {
    return {EditKod->text(), EditName->text(), EditMsg->text(), EditPeriod1->text(), EditPeriod2->text()};
}

}  // namespace zami
