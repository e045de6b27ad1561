// The controls of the main tab, made in their tab order and placed in rows
// of a caption column and a field column.
#include "document/ControlRows.h"
#include "FormGardCard.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

constexpr int kCaptionLeft = 8;
constexpr int kFieldLeft = 150;
// 150 - 8 - 6 = 136, so a caption-column button ends 6 pixels before the field column.
constexpr int kButtonWidth = kFieldLeft - kCaptionLeft - 6;  // a button in the caption column
constexpr int kRight = 764;
// The two buttons at the top follow the number's, so that the rows read
// side by side in a window little wider than the least the card index asks.
constexpr int kRightButtons = 486;  // the right one of them

}  // namespace

// The controls are made in tab order, so moving a creation call moves that control's place in the
// tab order.
void TFormGardCard::mainTabCreate() {
    // Its rows are higher than the sheet of the smallest window: they scroll.
    auto* area = TabSheetMain->add<ui::ScrollBox>("ScrollBoxMain");
    area->setBorder(false);
    area->setAlign(ui::alClient);
    // Rows are laid out to a right edge of 764, which the widths of the address row below are
    // worked out from.
    fw::ControlRows r(area, kRight);
    BitBtnMainLoad = r.GlyphButton("BitBtnMainLoad", "&1. Восстановить"_cp,
                                   "Восстановить ранее запомненные основные сведения"_cp, 0, kRightButtons - 142, 136);
    // Although it is made first, the load button is kept out of the tab order, so tabbing starts
    // at the number.
    BitBtnMainLoad->setTabStop(false);

    EditNumber = r.Edit("EditNumber", "Номер карточки физического лица"_cp, 0, kFieldLeft, 70);
    r.Caption("LabelNumber", "Номер"_cp, 0, kCaptionLeft, EditNumber);
    // At x 226 the button lies 6 pixels right of the number edit, which ends at 150 + 70 = 220.
    ButtonNumber = r.Button("ButtonNumber", "Найти свободный"_cp,
                            "Определить свобоный (неиспользуемый) номер карточки физического лица"_cp, 0, 226, 112);
    EditName = r.Edit("EditName", "Фамилия физического лица"_cp, 1, kFieldLeft, 260);
    r.Caption("LabelName", "&2. Фамилия"_cp, 1, kCaptionLeft, EditName);
    EditName1 = r.Edit("EditName1", "Имя физического лица"_cp, 2, kFieldLeft, 260);
    r.Caption("LabelName1", "Имя"_cp, 2, kCaptionLeft, EditName1);
    EditName2 = r.Edit("EditName2", "Отчество физического лица"_cp, 3, kFieldLeft, 260);
    r.Caption("LabelName2", "Отчество"_cp, 3, kCaptionLeft, EditName2);
    // The two name-variant buttons are made only with NameVariants, and mainTabWire tests the same
    // flag before wiring them.
    if (Features.NameVariants) {
        ButtonFIOforFNS = r.Button("ButtonFIOforFNS", "ФИО для ФНС"_cp, {}, 1, 424, 120);
        ButtonFIOforPFR = r.Button("ButtonFIOforPFR", "ФИО для ПФР"_cp, {}, 2, 424, 120);
    }
    // The sex combo shares row 3 with the patronymic, at x 470, below the name-variant buttons'
    // column at 424.
    ComboBoxSex = r.Combo("ComboBoxSex", {"Мужской"_cp, "Женский"_cp}, 3, 470, 120);
    r.Caption("LabelSex", "По&л"_cp, 3, 424, ComboBoxSex);

    EditINN = r.Edit("EditINN", "ИНН физического лица"_cp, 4, kFieldLeft, 130);
    r.Caption("LabelINN", "ИНН"_cp, 4, kCaptionLeft, EditINN);
    LabelINNInfo = r.Note("LabelINNInfo", "___", 290, *EditINN);
    EditPFN = r.Edit("EditPFN",
                     "Страховой номер индивидуального лицевого счета. Номер свидетельства ПФ РФ (пластиковой "
                     "карточки) физического лица."_cp,
                     5, kFieldLeft, 130);
    r.Caption("LabelPFN", "СНИЛС"_cp, 5, kCaptionLeft, EditPFN);
    LabelPFNInfo = r.Note("LabelPFNInfo", "___", 290, *EditPFN);
    EditDateBorn = r.Edit("EditDateBorn", "Дата рождения физического лица"_cp, 6, kFieldLeft, 90);
    r.Caption("LabelDateBorn", "Дата рождения"_cp, 6, kCaptionLeft, EditDateBorn);
    LabelDateBornInfo = r.Note("LabelDateBornInfo", "___", 250, *EditDateBorn);

    ButtonDoc = r.Button("ButtonDoc", "&3. Документ"_cp,
                         "Выбор документа физического лица из справочника документов"_cp, 7, kCaptionLeft,
                         kButtonWidth);
    EditDoc = r.Display("EditDoc", "Документ физического лица"_cp, 7, kFieldLeft);
    EditDocSer = r.Edit("EditDocSer", "Серия документа физического лица"_cp, 8, kFieldLeft, 80);
    r.Caption("LabelDocSer", "Серия, &номер"_cp, 8, kCaptionLeft, EditDocSer);
    EditDocNum = r.Edit("EditDocNum", "Номер документа физического лица"_cp, 8, 236, 120);
    LabelDocNumInfo = r.Note("LabelDocNumInfo", "___", 366, *EditDocNum);
    EditDocDate = r.Edit("EditDocDate", "Дата выдачи документа физического лица"_cp, 9, kFieldLeft, 90);
    r.Caption("LabelDocDate", "Дата выдачи"_cp, 9, kCaptionLeft, EditDocDate);
    LabelDocDateInfo = r.Note("LabelDocDateInfo", "___", 250, *EditDocDate);
    EditDocGive = r.Edit("EditDocGive", "Учреждение, выдавшего документ физического лица"_cp, 10, kFieldLeft);
    r.Caption("LabelDocGive", "Кем выдан"_cp, 10, kCaptionLeft, EditDocGive);

    ComboBoxStatus = r.Combo("ComboBoxStatus", {"Резидент"_cp, "Нерезидент"_cp}, 11, kFieldLeft, 120);
    r.Caption("LabelStatus", "С&татус"_cp, 11, kCaptionLeft, ComboBoxStatus);
    ButtonCitizen = r.Button("ButtonCitizen", "&4. Гражданство"_cp,
                             "Выбор гражданства физического лица из справочника стран"_cp, 12, kCaptionLeft,
                             kButtonWidth);
    EditCitizen = r.Display("EditCitizen", "Страна, гражданином которой является физическое лицо"_cp, 12,
                            kFieldLeft);
    ButtonARus = r.Button("ButtonARus", "&5. Адрес в России"_cp, "Адрес физического лица в России"_cp, 14,
                          kCaptionLeft, kButtonWidth);
    EditARus = r.Display("EditARus", "Адрес физического лица в России"_cp, 14, kFieldLeft);
    ButtonAOtherCountry = r.Button("ButtonAOtherCountry", "&6. Страна прожив."_cp,
                                   "Страна проживания физического лица"_cp, 15, kCaptionLeft, kButtonWidth);
    EditAOtherCountry = r.Display("EditAOtherCountry", "Страна проживания физического лица"_cp, 15, kFieldLeft);
    // 764 - 150 - 31 = 583 wide, so the field ends at 733, 6 pixels before the clear button at
    // 739, whose 25 pixels end on the right edge.
    EditAOtherCountry->setWidth(kRight - kFieldLeft - 31);
    BitBtnAOtherCountryClear = r.GlyphButton("BitBtnAOtherCountryClear", "X",
                                             "Убрать значение страны проживания"_cp, 15, kRight - 25, 25);
    // Anchored right, the clear button follows the right edge when the window is resized.
    BitBtnAOtherCountryClear->setAnchors(ui::akTop | ui::akRight);
    EditAOther = r.Edit("EditAOther", "Адрес физического лица в стране проживания"_cp, 16, kFieldLeft);
    r.Caption("LabelAOther", "Адрес про&живания"_cp, 16, kCaptionLeft, EditAOther);
    // The save button shares row 0 with the load button but is made here, near the end, and it is
    // also out of the tab order.
    BitBtnMainSave = r.GlyphButton("BitBtnMainSave", "&0. Запомнить"_cp,
                                   "Запомнить основные сведения для последующего восстановления"_cp, 0,
                                   kRightButtons, 136);
    BitBtnMainSave->setTabStop(false);

    // Last in tab order, though shown beside the fields they belong to.
    EditStatusDoc = r.Edit("EditStatusDoc", "Документ, подтверждающий статус физического лица"_cp, 11, 350);
    r.Caption("LabelStatusDoc", "документ"_cp, 11, 284, EditStatusDoc);
    // Without name variants row 13 stays empty and no foreign INN is made, which is why
    // mainTabWire and foreignInnNoteRefresh test EditINNOther.
    if (!Features.NameVariants) return;
    EditINNOther = r.Edit("EditINNOther", "ИНН (или аналог) в стране гражданства физического лица"_cp, 13,
                          kFieldLeft, 130);
    LabelINNOther = r.Caption("LabelINNOther", "ИНН в стране граж."_cp, 13, kCaptionLeft, EditINNOther);
    LabelINNOtherInfo = r.Note("LabelINNOtherInfo", "_____", 290, *EditINNOther);
}

}  // namespace rost16a
