// The contract's editor: the parties and the hiring on "Доку&мент", the
// conditions on "Документ2", the addresses, dates and the worker's identity
// document on "Документ3"; at least 480 wide and always 580 high, so rows
// are packed and the captions standing alone are one line high.
#include "Contract.h"

#include "text/cp1251.h"

namespace pado09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// Height of a label alone in its row; packed() also derives a radio's height from it, 13 + 3 = 16.
constexpr int kLine = 13;     // a caption standing alone in its row
// Height packed() gives edits, date edits, read-only edits, combo boxes and buttons that set none
// of their own.
constexpr int kField = 20;    // an edit, a combo box or a button
// Full row width. Group panels and memos use it as is, and most rows' parts add up to a little
// less: 110 + 332 = 442, 180 + 262 = 442.
constexpr int kFull = 448;    // a row's width
constexpr int kCaption = 110;  // the captions' column
// 448 − 110 − 6 = 332, so a caption and its value fill a row with 6 to spare.
constexpr int kValueWidth = kFull - kCaption - 6;
// Memo height. packed() sets no height for memos, so this value stands.
constexpr int kMemo = 42;     // a memo: two whole lines

// Width defaults to a full row. The explicit height of 13 is non-zero, so packed() leaves it
// alone.
EditorControl alone(const std::string& Name, const std::string& Caption, int Width = kFull) {
    return {Label, Name, Width, Caption, {}, {}, kLine};
}

// Caption in the captions' column and an edit filling the rest of the row. Capitals is set on the
// copy, so it only affects this one edit.
EditorRow captioned(const std::string& LabelName, const std::string& Caption, const std::string& EditName,
                    const std::string& Hint, bool Capitals = false) {
    EditorControl edit{Edit, EditName, kValueWidth, {}, Hint};
    edit.Capitals = Capitals;
    return {{Label, LabelName, kCaption, Caption}, edit};
}

// The edits are named Stem + "1" and Stem + "2". Contract.cpp's picks and bindings use the same
// names for name and patronymic. For "EditOrgName", the bare stem is the enterprise's name edit in
// partiesRows, so renaming the stem moves all three.
EditorRow names(const char* LabelName, const char* Stem, const std::string& Who) {
    const std::string stem = Stem;
    return {{Label, LabelName, kCaption, "Имя, Отчество"_cp},
            {Edit, stem + "1", 163, {}, "Имя "_cp + Who},
            {Edit, stem + "2", 163, {}, "Отчество "_cp + Who}};
}

// Picker names BitBtnOrg and BitBtnRab are the buttons of Contract.cpp's card picks, which fill
// Stem + "0" and TabNumberEdit. The number is read-only, so only a pick sets it. Widths are 110 +
// 236 + 84 = 430.
EditorRow surname(const char* Picker, const std::string& Caption, const std::string& Hint, const char* Stem,
                  const char* TabNumberEdit, const std::string& Who) {
    return {{Button, Picker, kCaption, Caption, Hint},
            {Edit, std::string(Stem) + "0", 236, {}, "Фамилия "_cp + Who},
            {ReadOnlyEdit, TabNumberEdit, 84, {}, "Табельный номер "_cp + Who}};
}

// The first sheet's upper part: the number with its find button, then the enterprise and its
// representative, then the worker. ButtonNum and EditNumDocDate are the names the module's
// numbering and date bindings look for.
std::vector<EditorRow> partiesRows() {
    return {{{Label, "LabelNum", 60, "&2. Номер"_cp},
             {Edit, "EditNum", 60, {}, "Номер договора"_cp},
             {Button, "ButtonNum", 120, "Найти следующий"_cp, "Определить следующий номер договора"_cp},
             {DateEdit, "EditNumDocDate", 76, {}, "Дата составления договора"_cp}},
            {{Label, "Label1", kCaption, "ПРЕДПРИЯТИЕ"_cp},
             {Edit, "EditOrgName", 282, {}, "Наименование предприятия (организации)"_cp},
             {Label, "Label10", 40, "в лице"_cp}},
            {alone("Label12Gap", {}, kCaption), alone("Label12", "наименование"_cp, 282)},
            surname("BitBtnOrg", "&3. Фамилия"_cp, "Выбрать работодателя"_cp, "EditOrgName", "EditOrgTN",
                    "работодателя"_cp),
            names("LabelName", "EditOrgName", "работодателя"_cp),
            {{Label, "Label13", kCaption, "Должность"_cp},
             {Edit, "EditOrgDep", kValueWidth, {}, "Занимаемая должность работодателя"_cp}},
            {alone("Label8", ", именуемое в дальнейшем \"Предприятие\""_cp, 250), alone("Label21", "и гражданин"_cp, 120)},
            surname("BitBtnRab", "&4. Фамилия"_cp, "Выбрать работника"_cp, "EditRabName", "EditRabTN",
                    "работника"_cp),
            names("Label3", "EditRabName", "работника"_cp),
            {alone("Label11", ", именуемый в дальнейшем \"Работник\""_cp)},
            {alone("Label2", "заключили настоящий договор договор о нижеследующем:"_cp)}};
}

// The hiring: unit, profession, qualification, main or second job, the contract's kind and its
// term. ComboBoxDogovor's two items are kept by their position (BindComboNumber).
std::vector<EditorRow> hiringRows() {
    return {{{Label, "Label22", 70, "РАБОТНИК"_cp},
             {Label, "Label4", 130, "принимается на работу"_cp},
             {Edit, "EditDep", 236, {},
              "Наименование структурного подразделения предприятия: цех, отдел, лаборатория и т. д."_cp}},
            {{Label, "Label5", kCaption, "по профессии"_cp},
             {Edit, "EditJob", kValueWidth, {}, "Полное наименование профессии, должности"_cp}},
            {{Label, "Label6", kCaption, "квалификации"_cp},
             {Edit, "EditKvalific", kValueWidth, {}, "Разряд, квалификация, категория"_cp}},
            {{Label, "Label19", kCaption, "Договор является"_cp},
             {Combo, "ComboBoxDogovor", kValueWidth, {},
              "Выбрать является договором по основной работе или договором по совместительству"_cp,
              {"Договор по основной работе"_cp, "Договор по совместительству"_cp}}},
            {{.Kind = Group,
              .Name = "PanelVid",
              .Width = kFull,
              .Rows = {{{Label, "Label7", kCaption, "Вид договора"_cp},
                        {Radio, "RadioButtonBesSroch", 300, "на неопределенный срок (бессрочный)"_cp,
                         "Договор на неопределенный срок (бессрочный)"_cp}},
                       {{Radio, "RadioButtonSroch", 316, "на определенный срок (срочный), указать причину"_cp,
                         "Договор на определенный срок (срочный)"_cp},
                        {Edit, "EditSrochPrich", 126, {}, "Указать причину заключения срочного договора"_cp}},
                       {{Radio, "RadioButtonRabota", 190, "на время выполнения работы"_cp,
                         "Договор на время выполнения определенной работы"_cp},
                        {Edit, "EditRabota", 252, {}, "Указать характер работы"_cp}}}}},
            {alone("Label9", "Срок действия договора"_cp)},
            {{Label, "Label14", 14, "с"_cp},
             {DateEdit, "EditDateBegin", 76, {}, "Дата начала срока действия трудового договора"_cp},
             {Label, "Label15", 16, "по"_cp},
             {DateEdit, "EditDateEnd", 76, {}, "Дата окончания срока действия трудового договора"_cp}}};
}

// Full-width memo with no caption of its own, which is why every memo row is preceded by an
// alone() caption row.
EditorControl memo(const char* Name, const std::string& Hint) { return {Memo, Name, kFull, {}, Hint, {}, kMemo}; }

// A working-time choice and its comment.
EditorRow timeRow(const char* Choice, const std::string& Caption, const std::string& Hint, const char* Comment,
                  const std::string& CommentHint) {
    // Radio and comment fill 180 + 262 = 442 of the row.
    return {{Radio, Choice, 180, Caption, Hint}, {Edit, Comment, 262, {}, CommentHint}};
}

// The second sheet's upper part. Each group panel's inner rows are packed too, since packed()
// recurses into Rows.
std::vector<EditorRow> conditions() {
    return {{{.Kind = Group,
              .Name = "PanelIsp",
              .Width = kFull,
              .Rows = {{{Label, "Label16", kCaption, "Срок испытания"_cp},
                        {Radio, "RadioButtonBezIsp", 200, "без испытания"_cp, "Без испытательного срока"_cp}},
                       {{Radio, "RadioButtonIsp", 280, "продолжительность испытательного срока"_cp,
                         "С испытательным сроком"_cp},
                        {Edit, "EditProdolj", 162, {}, "Продолжительность испытательного срока"_cp}}}}},
            {alone("Label17", "Работник должен выполнять следующие обязанности:"_cp)},
            {memo("MemoRabObz", "Указываются основные характеристики работы и требования к их выполнению"_cp)},
            {alone("Label18", "Меры по организации производственного процесса"_cp)},
            {memo("MemoMeri",
                  "Указываются конкретные меры по организации производственного процесса, оборудованию рабочего "
                  "места и т. д."_cp)},
            {alone("Label20", "Обязанности работодателя"_cp)},
            {memo("MemoVred",
                  "Обязанности работодателя по обеспечению условий труда на рабочем месте с указанием достоверных "
                  "характеристик, предоставляемых компенсаций и льгот работнику за тяжелые, особо тяжелые работы с "
                  "вредными, особо вредными или опасными условиями труда"_cp)},
            {{.Kind = Group,
              .Name = "PanelRegim",
              .Width = kFull,
              .Rows = {{alone("Label24", "Особенности режима рабочего времени"_cp)},
                       timeRow("RadioButtonNepolnDay", "неполный рабочий день"_cp, "Неполный рабочий день"_cp,
                               "EditNepolnDay", "Комментарий к неполному рабочему дню"_cp),
                       timeRow("RadioButtonNepolnWeek", "неполная рабочая неделя"_cp, "Неполная рабочая неделя"_cp,
                               "EditNepolnWeek", "Комментарий к неполноф рабочей неделе"_cp),
                       timeRow("RadioButtonHour", "почасовая работа"_cp, "Почасовая работа"_cp, "EditHour",
                               "Комментарий к почасовой работе"_cp)}}}};
}

// Pay and leave rows mix edits and in-line captions so they read as a sentence. The widest row is
// 54 + 40 + 210 + 40 + 76 = 420.
std::vector<EditorRow> payAndLeave() {
    return {{alone("Label23", "Работнику устанавлиывется должностной оклад (тарифная сетка)"_cp)},
            {{Edit, "EditOkladMonth", 70, {}, "Должностной оклад за месяц (руб.)"_cp},
             {Label, "Label26", 74, "руб. в месяц"_cp},
             {Label, "Label27", 24, "ИЛИ"_cp},
             {Edit, "EditOkladHour", 70, {}, "Должностной оклад за час (руб.)"_cp},
             {Label, "Label28", 110, "руб. за 1 час работ"_cp}},
            {{Label, "Label29", 230, "надбавка (доплаты и другие выплаты)"_cp},
             {Edit, "EditOkladPer", 70, {}, "Надбавка (в % к окладу)"_cp},
             {Label, "Label30", 90, "(в % к окладу)"_cp}},
            {alone("Label31", "Работнику устанавливается ежегодный оплачиваемый отпуск:"_cp)},
            {{Label, "Label32", 54, "основной"_cp},
             {Edit, "EditOtpOsn", 40, {}, "Основной оплачиваемый отпуск"_cp},
             {Label, "Label33", 210, "рабочих дней и (или) дополнительный"_cp},
             {Edit, "EditOtpDop", 40, {}, "Дополнительный оплачиваемый отпуск"_cp},
             {Label, "Label35", 76, "рабочих дней"_cp}},
            {alone("Label36", "Другие условия договора, связанные со спецификой труда:"_cp)},
            {memo("MemoSpecUsl", "Друние условия договора, связанные со спецификой труда"_cp)}};
}

// Both parties' signing dates use this caption-and-date row with the same 76-wide date edit as the
// other dates.
EditorRow dated(const char* LabelName, const char* Edit, const std::string& Hint) {
    return {{Label, LabelName, kCaption, "Дата"_cp}, {DateEdit, Edit, 76, {}, Hint}};
}

// The third sheet: each party's address and date, and between them the worker's identity document.
std::vector<EditorRow> signatureRows() {
    // One hint serves both signing dates, the enterprise's and the worker's.
    const std::string dateHint = "Дата заключения трудового договора с работником "_cp;
    EditorControl docSeries{Edit, "EditDocSer", 80, {}, "Серия документа физического лица"_cp};
    EditorControl docNumber{Edit, "EditDocNum", 120, {}, "Номер документа физического лица"_cp};
    EditorControl docDate{DateEdit, "EditDocDate", 76, {}, "Дата выдачи документа физического лица"_cp};
    // Read-only because its text comes only from DocKindShow, after ButtonDoc's pick or on load,
    // never from typing.
    EditorControl docKind{ReadOnlyEdit, "EditDoc", kValueWidth, {}, "Документ физического лица"_cp};
    // Capitals is set on these four copies before they are placed in the rows below.
    for (EditorControl* upper : {&docSeries, &docNumber, &docDate, &docKind}) upper->Capitals = true;
    // LabelDocNumInfo starts as "___" until DocNumInfoShow, run on changes to EditDocNum, replaces
    // it with the series and number lengths.
    return {{alone("Label34", "Предприятие (работодатель)"_cp)},
            captioned("Label37", "Адрес"_cp, "EditPreAddress", "Адрес работодателя или организации"_cp),
            dated("Label38", "EditPreDate", dateHint),
            {alone("Label39", "Работник"_cp)},
            {{Button, "ButtonDoc", kCaption, "&3. Документ"_cp,
              "Выбор документа физического лица из справочника документов"_cp},
             docKind},
            {{Label, "LabelDocNum", kCaption, "Серия, &номер"_cp}, docSeries, docNumber,
             {Label, "LabelDocNumInfo", 60, "___"}},
            {{Label, "LabelDocDate", kCaption, "Дата выдачи"_cp}, docDate},
            captioned("LabelDocGive", "Кем выдан"_cp, "EditDocGive", "Учреждение, выдавшее документ физического лица"_cp,
                      true),
            captioned("Label40", "Адрес"_cp, "EditFaceAddress", "Адрес работника"_cp),
            dated("Label41", "EditFaceDate", dateHint)};
}

// Fields and buttons a little lower than their own, so that every sheet's
// rows fit the window's fixed height.
std::vector<EditorRow> packed(std::vector<EditorRow> Rows) {
    // Rows are taken by value and returned, so each sheet's rows are packed on their own copy.
    for (EditorRow& row : Rows)
        for (EditorControl& c : row) {
            // Labels, radios, memos and groups are not fields here; only labels keep whatever
            // height they were given, zero included.
            const bool field = c.Kind == Edit || c.Kind == DateEdit || c.Kind == ReadOnlyEdit || c.Kind == Combo ||
                               c.Kind == Button;
            // Only a height of 0 is replaced, so explicit heights such as a memo's 42 or alone()'s
            // 13 survive.
            if (field && c.Height == 0) c.Height = kField;
            if (c.Kind == Radio && c.Height == 0) c.Height = kLine + 3;
            // Recurses into a group's inner rows. Without this step, the radios and edits of
            // PanelVid, PanelIsp and PanelRegim would keep height 0.
            c.Rows = packed(std::move(c.Rows));
        }
    return Rows;
}

}  // namespace

// The first sheet takes the parties and the hiring; the second takes the conditions and the pay
// and leave; the third holds the signatures.
EditorLayout ContractLayout() {
    std::vector<EditorRow> first = partiesRows();
    // Moving from the temporary vector's elements is fine because that vector lives until the end
    // of the statement.
    for (EditorRow& row : hiringRows()) first.push_back(std::move(row));
    std::vector<EditorRow> second = conditions();
    for (EditorRow& row : payAndLeave()) second.push_back(std::move(row));
    // Width 480 is only a minimum, while height 580 is fixed. That fixed height is why packed()
    // lowers the fields, letting each sheet's rows fit.
    return {.Width = 480,
            .Height = 580,
            .Minimum = true,
            .FixedHeight = true,
            .Rows = packed(std::move(first)),
            .Pages = {{"TabSheet2", "Документ2"_cp, packed(std::move(second))},
                      {"TabSheet3", "Документ3"_cp, packed(signatureRows())}},
            .Weekdays = WeekdayRefresh::Loaded,
            .Focused = "EditNum"};
}

}  // namespace pado09a
