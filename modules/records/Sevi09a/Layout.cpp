// The T-4 editor's sheets: the identity and the employment on "О&сновное",
// the academic title on "Дополнительн&ые", the service and the HR officer
// on "Ста&ж", the education with its table on "Обр&азование", the degree
// with its table on "Ученая степень". The card index's fields are shown
// grey and read-only, the sex disabled. "+" moves on as Tab does, and from
// the group panel's buttons back to the number.
#include "RecordCard.h"

#include "text/cp1251.h"

namespace sevi09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

constexpr int kFull = 520;     // a row's width: the sheet's at the window's least width
constexpr int kCaption = 160;  // the captions' column
constexpr int kValue = kFull - kCaption - 6;
constexpr int kDate = 80;
constexpr int kCode = 70;
constexpr int kTable = 230;  // a table's least height

EditorControl label(const std::string& Name, const std::string& Caption, int Width = kCaption) {
    return {Label, Name, Width, Caption};
}

EditorControl edit(const std::string& Name, const std::string& Hint, int Width = kValue) {
    return {Edit, Name, Width, {}, Hint};
}

EditorControl date(const std::string& Name, const std::string& Hint) { return {DateEdit, Name, kDate, {}, Hint}; }

// A field of the card index: grey, read-only, in capitals (a date edit is
// made so by its binding, which only shows it).
EditorControl shown(EditorControlKind Kind, const std::string& Name, const std::string& Hint, int Width) {
    EditorControl control{Kind == Edit ? ReadOnlyEdit : Kind, Name, Width, {}, Hint};
    control.Capitals = true;
    return control;
}

// A caption and its field in the captions' column.
EditorRow captioned(const std::string& LabelName, const std::string& Caption, EditorControl Field) {
    return {label(LabelName, Caption), std::move(Field)};
}

// A value and its code by a classifier ("Код по ОКИН", "Код по ОКСО").
EditorRow coded(const std::string& LabelName, const std::string& Caption, const std::string& EditName,
                const std::string& Hint, const std::string& CodeLabel, const std::string& CodeCaption,
                const std::string& CodeEdit) {
    constexpr int codeCaption = 80;
    return {label(LabelName, Caption), edit(EditName, Hint, kValue - codeCaption - kCode - 12),
            label(CodeLabel, CodeCaption, codeCaption), edit(CodeEdit, CodeCaption, kCode)};
}

EditorControl choice(const std::string& Name, const std::string& Hint, std::vector<std::string> Items) {
    return {Combo, Name, 200, {}, Hint, std::move(Items)};
}

std::vector<std::string> hasOrNot() { return {"Имеет"_cp, "Не имеет"_cp}; }

std::vector<EditorRow> mainRows() {
    EditorControl sex{Combo, "ComboBoxSex", 120, {}, {}, {"Мужской"_cp, "Женский"_cp}};
    EditorControl born = shown(DateEdit, "EditDateBorn", "Дата рождения физического лица"_cp, kDate);
    born.Weekday = WeekdayRefresh::Loaded;
    return {{label("LabelNum", "Номер"_cp, 60), shown(Edit, "EditNum", "Номер карточки физического лица"_cp, 90),
             label("LabelAbc", "Алфавит"_cp, 60), edit("EditAbc", "Алфавит"_cp, 60)},
            captioned("LabelName", "&2. Фамилия"_cp, shown(Edit, "EditName", "Фамилия физического лица"_cp, 300)),
            captioned("LabelName1", "Имя"_cp, shown(Edit, "EditName1", "Имя физического лица"_cp, 300)),
            captioned("LabelName2", "Отчество"_cp, shown(Edit, "EditName2", "Отчество физического лица"_cp, 300)),
            captioned("LabelSex", "По&л"_cp, sex),
            captioned("LabelDateBorn", "Дата рождения"_cp, born),
            captioned("LabelVid", "Вид работы"_cp,
                      choice("ComboBoxVid", "Вид работы (основная, по совместительству)"_cp,
                             {"Основная"_cp, "По совместительству"_cp})),
            captioned("LabelDep", "Структурное подразделение"_cp, edit("EditDep", "Структурное подразделение"_cp)),
            captioned("LabelJob", "Должность"_cp, edit("EditJob", "Должность"_cp)),
            // Changed here it would be printed but never kept: it is the
            // card index's.
            captioned("LabelSpecialPFTel", "Телефоны"_cp, shown(Edit, "EditSpecialPFTel", {}, kValue)),
            captioned("LabelDateSostav", "Дата составления"_cp, date("EditDateSostav", {}))};
}

std::vector<EditorRow> titleRows() {
    return {coded("LabelUchZv", "&3. Ученое звание"_cp, "EditUchZv", "Старший научный сотрудник, доцент, профессор и др."_cp,
                  "LabelUchKod", "Код по ОКИН"_cp, "EditUchKod"),
            {label("LabelAttestat", "Аттестат"_cp), edit("EditAttestat", "Аттестат"_cp, 200),
             label("LabelNumAtt", "№"_cp, 20), edit("EditNumAtt", "Номер аттестата"_cp, kValue - 200 - 20 - 12)},
            captioned("LabelDatePrisv", "Дата присвоения ученого звания"_cp,
                      date("EditDatePrisv", "Дата присвоения ученого звания"_cp)),
            {label("LabelNameOrgZv", "Наименование организации, присвоевшей звание"_cp, kFull)},
            {edit("EditNameOrgZv", "Наименование организации, присвоевшей ученое звание"_cp, kFull)},
            coded("LabelNauSpec", "Научная специальность"_cp, "EditNauSpec", "Направление, кафедра"_cp, "LabelSpecKod",
                  "Код по ОКСО"_cp, "EditSpecKod")};
}

std::vector<EditorRow> serviceRows() {
    constexpr int caption = 280, value = kFull - caption - 6, half = (kFull - 6) / 2;
    return {{label("LabelStajNauch", "&2. Общий научно-педагогический стаж работы:"_cp, caption),
             edit("EditStajNauch", "Общий научно-педагогический стаж работы"_cp, value)},
            {label("LabelStajPed", "в том числе педагогический стаж работы"_cp, caption),
             edit("EditStajPed", "Педагогический стаж работы"_cp, value)},
            captioned("LabelTrud", "Научные труды"_cp, choice("ComboBoxTrud", "Имеет (не имеет)"_cp, hasOrNot())),
            captioned("LabelIzobr", "Изобретения"_cp, choice("ComboBoxIzobr", "Имеет (не имеет)"_cp, hasOrNot())),
            {{Button, "Button1", 200, "Работник кадровой службы"_cp}},
            {edit("EditKadrJob", "Должность работника кадровой службы"_cp, half),
             edit("EditKadrFIO", "Фамилия, имя, отчество работника кадровой службы"_cp, half)},
            {label("LabelKadrJob", "должность"_cp, half), label("LabelKadrFIO", "расшифровка подписи"_cp, half)}};
}

// A table's panel, which takes the room the sheet grows by.
EditorControl table(const std::string& Name) {
    EditorControl panel{Panel, Name, kFull, {}, {}, {}, kTable};
    panel.Fills = true;
    return panel;
}

std::vector<EditorRow> educationRows() {
    return {{label("LabelVuz", "&2. Высшее профессиональное образование"_cp, kFull)},
            captioned("LabelNameVuz", "Наименование образовательного учреждения"_cp,
                      edit("EditNameVuz", "Наименование образовательного учреждения"_cp)),
            captioned("LabelDateVuz", "Дата окончания"_cp, date("EditDateVuz", "Дата окончания"_cp)),
            captioned("LabelPosleVuz", "&3. Послевузовское профессиональное образование"_cp,
                      edit("EditPosleVuz", "Аспирантура, адъюнктура, докторантура"_cp)),
            captioned("LabelPosleVuzKod", "Код по ОКИН"_cp, edit("EditPosleVuzKod", "Код по ОКИН"_cp, kCode)),
            {table("PanelObrazov")}};
}

std::vector<EditorRow> degreeRows() {
    constexpr int word = 50;
    return {coded("LabelUchStep", "&2. Ученая степень"_cp, "EditUchStep", "Кандидат наук, доктор наук"_cp,
                  "LabelUchStepKod", "Код по ОКИН"_cp, "EditUchStepKod"),
            captioned("LabelOtrasl", "Отрасль науки"_cp, edit("EditOtrasl", "Отрасль науки"_cp)),
            captioned("LabelDatePri", "Дата присуждения учетной степени"_cp,
                      date("EditDatePri", "Дата присуждения учетной степени"_cp)),
            captioned("LabelSovet", "Диссертационный совет"_cp,
                      edit("EditSovet", "Наименование организации, при которой создан диссертационный совет"_cp)),
            {label("LabelDiplom", "Диплом"_cp, kCaption - word - 6), label("LabelDiplomNum", "номер"_cp, word),
             edit("EditDiplomNum", "Номер диплома"_cp, 130), label("LabelDiplomSeria", "серия"_cp, word),
             edit("EditDiplomSeria", "Серия диплома"_cp, kValue - 130 - word - 12)},
            {label("LabelDiplomGap", {}, kCaption - word - 6), label("LabelDiplomDate", "дата"_cp, word),
             date("EditDiplomDate", "Дата диплома"_cp)},
            captioned("LabelNameOrgD", "наименование организации, выдавшей диплом"_cp,
                      edit("EditNameOrgD", "Наименование организации, выдавшей диплом"_cp)),
            {table("PanelUchStep")}};
}

}  // namespace

EditorLayout CardLayout() {
    return {
        // The client area of a window 599 x 560 (a 4-pixel frame and its title bar).
        .Width = 591,
        .Height = 530,
        .Minimum = true,
        .MinWidth = 560,
        .Rows = mainRows(),
        .Pages = {{"TabSheetSpecial", "Дополнительн&ые"_cp, titleRows()},
                  {"TabSheetStag", "Ста&ж"_cp, serviceRows()},
                  {"TabSheet1", "Обр&азование"_cp, educationRows()},
                  {"TabSheet2", "Ученая степень"_cp, degreeRows()}},
        .MainCaption = "О&сновное"_cp,
        .MainHint = "Основные данные физического лица"_cp,
        // The sex is the card index's, or what the patronymic names.
        .Disabled = {"ComboBoxSex"},
        .Plus = {.Moves = true, .Jumps = GroupPanelPlusJumps("EditNum")},
    };
}

}  // namespace sevi09a
