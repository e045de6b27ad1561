/*
 * Builds the rows of controls that order editors share, as plain layout data for a module's
 * EditorLayout. Widths come from the constants below, so rows from different helpers line up under
 * one caption column.
 */
#include "OrderEditor.h"

#include "text/cp1251.h"

namespace orders {

using om::operator""_cp;
using enum fw::EditorControlKind;

namespace {

// The caption column: captions and the employee and head buttons share it, so the edits after them
// start at the same x.
constexpr int kCaptionWidth = 120;
// CaptionedEdit's edit gets kRowWidth - kCaptionWidth - kGap = 610 - 120 - 6 = 484.
constexpr int kRowWidth = 610;
constexpr int kGap = 6;  // between the controls of a row (EditorLayout)
// The head's two edits and the captions under them share this width, so each caption stays under
// its edit.
constexpr int kHeadEditWidth = 220;
// EditOverCaption's edit and its caption both span this width.
constexpr int kSheetWidth = 580;

}  // namespace

fw::EditorRow OrderNumberRow(const std::string& DateEditName, const std::string& DateHint) {
    // The date edit's name and hint are parameters; "Дата" and the number controls are the same
    // for every order.
    return {{Label, "LabelNum", 60, "ПРИКАЗ"_cp},
            {Edit, "EditNum", 80, {}, "Номер приказа"_cp},
            {Button, "ButtonNum", 130, "Найти следующий"_cp, "Определить следующий номер приказа"_cp},
            {Label, "LabelDocDate", 40, "Дата"_cp},
            {DateEdit, DateEditName, 90, {}, DateHint}};
}

std::vector<fw::EditorRow> EmployeeRows() {
    const std::string hint = "Выбор из картотеки отдела кадров"_cp;
    // The employee pick and the head pick in HeadRows use the same hint text.
    return {{{Button, "BitBtnFam", kCaptionWidth, "&2. Фамилия"_cp, hint},
             {Edit, "EditName0", 300, {}, "Фамилия"_cp},
             {ReadOnlyEdit, "EditTN", 90, {}, "Табельный номер"_cp}},
            {{Label, "LabelName", kCaptionWidth, "Имя, Отчество"_cp},
             {Edit, "EditName1", 200, {}, "Имя"_cp},
             {Edit, "EditName2", 200, {}, "Отчество"_cp}}};
}

std::vector<fw::EditorRow> HeadRows(const std::string& FioHint) {
    const std::string hint = "Выбор из картотеки отдела кадров"_cp;
    return {{{Button, "BitBtnRuk", kCaptionWidth, "&3. Руководитель"_cp, hint},
             {Edit, "EditRukJob", kHeadEditWidth, {}, "Должность руководителя"_cp},
             {Edit, "EditRukFIO", kHeadEditWidth, {}, FioHint}},
            {{Label, "LabelRukGap", kCaptionWidth},
             {Label, "LabelRuk1", kHeadEditWidth, "должность"_cp},
             {Label, "LabelRuk2", kHeadEditWidth, "расшифровка подписи"_cp}}};
}

std::vector<fw::EditorRow> EditOverCaption(const std::string& EditName, const std::string& Hint,
                                           const std::string& LabelName, const std::string& Caption) {
    // Two rows of one control each: the edit first, then its caption below it.
    return {{{Edit, EditName, kSheetWidth, {}, Hint}}, {{Label, LabelName, kSheetWidth, Caption}}};
}

fw::EditorRow CaptionedEdit(const std::string& LabelName, const std::string& Caption, const std::string& EditName,
                            const std::string& Hint) {
    return {{Label, LabelName, kCaptionWidth, Caption}, {Edit, EditName, kRowWidth - kCaptionWidth - kGap, {}, Hint}};
}

}  // namespace orders
