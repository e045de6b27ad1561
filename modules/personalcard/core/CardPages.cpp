/*
 * Builds the personal-card editor as plain data. The identity rows of basics() form the main page,
 * and ten tab pages follow, each returned by its own helper as rows of controls. The small helpers
 * in the anonymous namespace only wrap CardCaption and CardEdit with widths taken from kCardRow,
 * kCardCaption and kCardValue, which keeps the columns of every page aligned. The CardForm passed
 * to CardPages supplies the rows, captions and switches that differ between forms. seniority,
 * education, military, benefits, dismissal and disabled read it, and CardPages collects every part
 * into one EditorLayout.
 */
#include "CardPages.h"

#include "text/cp1251.h"

namespace personalcard {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

// The aggregate order is kind, name, width, text: a label carries its caption in the fourth slot.
EditorControl CardCaption(const std::string& Name, const std::string& Text, int Width) {
    return {Label, Name, Width, Text};
}

// An edit leaves the text slot empty and puts the hint in the fifth slot, so the control starts
// blank and only shows the hint.
EditorControl CardEdit(const std::string& Name, int Width, const std::string& Hint) {
    return {Edit, Name, Width, {}, Hint};
}

// The heading's label is kCardRow (528) wide, so it takes the whole row at the window's least
// width.
EditorRow CardHeading(const std::string& Name, const std::string& Text) { return {CardCaption(Name, Text, kCardRow)}; }

// Stem builds every name: Stem "Ob" gives LabelOb, then EditObDays, EditObMonths and EditObYears.
// The row is 220 + 3 × 60 = 400 wide, which matches the "дней / месяцев / лет" captions that
// seniority places above it at the same widths.
EditorRow CardServiceRow(const std::string& Text, const std::string& Stem, const std::vector<std::string>& Hints) {
    EditorRow row = {CardCaption("Label" + Stem, Text, 220)};
    const char* parts[] = {"Days", "Months", "Years"};
    // A missing hint leaves its edit without a hint, so an empty Hints is allowed. Any hints past
    // the third are ignored.
    for (std::size_t i = 0; i < 3; ++i)
        row.push_back(CardEdit("Edit" + Stem + parts[i], 60, i < Hints.size() ? Hints[i] : std::string()));
    return row;
}

namespace {

// kValue is 528 − 130 − 6 = 392: the value column that follows a caption and its 6-unit gap.
constexpr int kFull = kCardRow;
constexpr int kCaption = kCardCaption;
constexpr int kValue = kCardValue;
constexpr int kPicker = 24;  // a "..." button before its display
constexpr int kDate = 80;
constexpr int kTable = 120;  // a table's least height

EditorControl caption(const std::string& Name, const std::string& Text, int Width = kCaption) {
    return CardCaption(Name, Text, Width);
}

// Capitals defaults to true. Only the disability page passes false, for its document number and
// dates.
EditorControl readOnly(const std::string& Name, int Width, bool Capitals = true) {
    EditorControl edit{ReadOnlyEdit, Name, Width};
    edit.Capitals = Capitals;
    return edit;
}

EditorControl date(const std::string& Name) { return {DateEdit, Name, kDate}; }

// A date another module stores, shown with its weekday (read only by its
// binding).
EditorControl shownDate(const std::string& Name, bool Capitals = true) {
    EditorControl edit{DateEdit, Name, kDate};
    edit.Capitals = Capitals;
    return edit;
}

// A picker takes 24 units. The display beside it is kValue − 24 − 6 = 362, so caption, gap,
// picker, gap and display add up to 130 + 6 + 24 + 6 + 362 = 528.
EditorControl picker(const std::string& Name) { return {Button, Name, kPicker, "..."}; }

// The registered address as one line after its picker: it widens with the
// window (which its lists make wider than designed), so that a house,
// building and flat of the usual length end it whole.
EditorControl addressLine(const std::string& Name) {
    // This uses the same 362 width as the other picked displays, so it starts at the same column
    // and only grows when the window grows.
    EditorControl line = readOnly(Name, kValue - kPicker - 6);
    line.Widens = true;
    return line;
}

// A table's panel spans the page and widens with the window; the first of
// a page also takes the height the window gains.
EditorControl table(const std::string& Name, int Height = kTable, bool Fills = false) {
    // The full row width is the panel's designed width. Height is its least height.
    EditorControl panel{Panel, Name, kFull};
    panel.Height = Height;
    panel.Fills = Fills;
    // Fills and Widens never both hold: a panel that takes the extra height stays at its designed
    // width, and every other panel widens instead.
    panel.Widens = !Fills;
    return panel;
}

EditorRow heading(const std::string& Name, const std::string& Text) { return CardHeading(Name, Text); }

// The caption takes the default 130 column, so the field starts at the common value column.
EditorRow captioned(const std::string& LabelName, const std::string& Text, EditorControl Field) {
    return {caption(LabelName, Text), std::move(Field)};
}

// A plain editable field fills the value column (392) unless Width says otherwise.
EditorRow edit(const std::string& LabelName, const std::string& Text, const std::string& Name, int Width = kValue) {
    return captioned(LabelName, Text, {Edit, Name, Width});
}

// The identity of the card index's card, read only.
std::vector<EditorRow> basics() {
    // Each row's widths add up to at most the 528 row. For example, on the name row 160 + 60 + 12
    // subtracted from 392 leaves 160 for the patronymic. A row with two 24-wide buttons gives its
    // display kValue − 2 × 30 = 332.
    return {
        // The card's own date heads the page beside the number: its fifteen
        // rows fit the least height.
        {caption("LabelNumber", "Номер"_cp, 50), readOnly("EditNumber", 56), caption("LabelAbc", "Алфавит"_cp, 55),
         {Edit, "EditAbc", 50}, caption("LabelDateSostav", "Дата составления"_cp, 100), date("EditDateSostav")},
        captioned("LabelName", "&2. Фамилия"_cp, readOnly("EditName", kValue)),
        {caption("LabelName1", "Имя"_cp), readOnly("EditName1", 160), caption("LabelName2", "Отчество"_cp, 60),
         readOnly("EditName2", kValue - 160 - 60 - 12)},
        {caption("LabelSex", "По&л"_cp), {Combo, "ComboBoxSex", 100, {}, {}, {"Мужской"_cp, "Женский"_cp}},
         caption("LabelDateBorn", "Дата рождения"_cp, 100), shownDate("EditDateBorn")},
        {caption("LabelINN", "ИНН"_cp), readOnly("EditINN", 110), caption("LabelINNInfo", {}, 200)},
        {caption("LabelPFN", "Номер свид. ПФ"_cp), readOnly("EditPFN", 110), caption("LabelPFNInfo", {}, 200)},
        {caption("LabelDoc", "&3. Документ"_cp), picker("ButtonDoc"), readOnly("EditDoc", kValue - kPicker - 6)},
        {caption("LabelDocNum", "Серия, &номер"_cp), readOnly("EditDocSer", 80), readOnly("EditDocNum", 110),
         caption("LabelDocNumInfo", {}, 60)},
        captioned("LabelDocDate", "Дата выдачи"_cp, shownDate("EditDocDate")),
        captioned("LabelDocGive", "Кем выдан"_cp, readOnly("EditDocGive", kValue)),
        {caption("LabelStatus", "С&татус"_cp), {Combo, "ComboBoxStatus", 110, {}, {}, {"Резидент"_cp, "Нерезидент"_cp}},
         caption("LabelStatusDoc", "документ"_cp, 60), readOnly("EditStatusDoc", 142)},
        {caption("LabelCitizen", "&4. Гражданство"_cp), picker("ButtonCitizen"),
         readOnly("EditCitizen", kValue - kPicker - 6)},
        {caption("LabelARus", "&5. Адрес в России"_cp), picker("ButtonARus"), addressLine("EditARus")},
        {caption("LabelAOtherCountry", "&6. Страна прожив."_cp), picker("ButtonAOtherCountry"),
         readOnly("EditAOtherCountry", kValue - 2 * (kPicker + 6)),
         {Button, "BitBtnAOtherCountryClear", kPicker, "X", "Убрать значение страны проживания"_cp}},
        captioned("LabelAOther", "Адрес про&живания"_cp, readOnly("EditAOther", kValue)),
    };
}

// The number and dates keep their case (Capitals false). The one table fills the height left below
// these five rows.
std::vector<EditorRow> disability() {
    return {
        captioned("LabelInvNum", "Номер документа"_cp, readOnly("EditInvNum", 160, false)),
        captioned("LabelInvDate", "Дата выдачи"_cp, shownDate("EditInvDate", false)),
        captioned("LabelInvGrp", "Группа инвалидности"_cp, readOnly("EditInvGrp", 60)),
        captioned("LabelInvDate1", "Дата начала"_cp, shownDate("EditInvDate1", false)),
        captioned("LabelInvDate2", "Дата окончания"_cp, shownDate("EditInvDate2", false)),
        {table("PanelInv", 250, true)},
    };
}

std::vector<EditorRow> special() {
    // date() returns a plain DateEdit, so the weekday label is set on a copy before the control
    // goes into the officer's row.
    EditorControl officerDate = date("EditKadrDateDoc");
    officerDate.WeekdayLabel = "LabelDateDocInfo";
    return {
        {caption("LabelSpecialPF", " &2. Для ПФ РФ "_cp), caption("LabelSpecialPFTel", "Телефоны"_cp, 100),
         readOnly("EditSpecialPFTel", kValue - 106)},
        {caption("LabelBorn", "&3. Место рождения:"_cp), caption("LabelSpecialPFBornTown", "Населенный пункт"_cp, 100),
         readOnly("EditSpecialPFBornTown", 110), caption("LabelSpecialPFBornDistrict", "Район"_cp, 50),
         readOnly("EditSpecialPFBornDistrict", kValue - 100 - 110 - 50 - 18)},
        {caption("LabelBornGap", {}), caption("LabelSpecialPFBornRegion", "Регион"_cp, 100),
         readOnly("EditSpecialPFBornRegion", 110), caption("LabelSpecialPFBornCountry", "Страна"_cp, 50),
         readOnly("EditSpecialPFBornCountry", kValue - 100 - 110 - 50 - 18)},
        {caption("LabelSpecialPFCategory", "&4. Категория"_cp), picker("ButtonSpecialPFCategory"),
         readOnly("EditSpecialPFCategory", kValue - kPicker - 6)},
        {caption("LabelSpecialPFARus", "&5. Фактический адрес"_cp), picker("ButtonSpecialPFARus"),
         readOnly("EditSpecialPFARus", kValue - 2 * (kPicker + 6)), {Button, "BitBtnSpecialPFARusClear", kPicker, "X"}},
        captioned("LabelSpecialNL", " &6. Режимы налогообложения "_cp,
                  {Combo, "ComboBoxSpecialNL", kValue, {}, {},
                   {"Обычная система налогообложения"_cp, "УСН (Упрощенная система налогообложения)"_cp,
                    "ЕНВД (Единый налог на вмененный доход)"_cp}}),
        {caption("LabelTrud", "&7. Трудовой договор"_cp), caption("LabelNumTrud", "№"_cp, 16),
         {Edit, "EditNumTrud", 120}, caption("LabelDateTrud", "Дата"_cp, 34), date("EditDateTrud")},
        edit("LabelSved", "&8. Сведения"_cp, "EditSved"),
        {caption("LabelLang", "Знание иностранного языка:"_cp), caption("LabelLangName", "наименование"_cp, 90),
         {Edit, "EditLangName", 120}, caption("LabelLangStep", "степень знания"_cp, 96),
         {Edit, "EditLangStep", kValue - 90 - 120 - 96 - 18}},
        {{Button, "ButtonKadr", 200, "Работник кадровой службы"_cp}, officerDate},
        edit("LabelKadrJob", "должность"_cp, "EditKadrJob"),
        edit("LabelKadrFIO", "расшифровка подписи"_cp, "EditKadrFIO"),
    };
}

// The rows are built in order: the form's BeforePost rows, the post and service-length block, the
// form's extra service rows, then the work rows. Form.Service therefore follows the "НЕПРЕРЫВНЫЙ"
// row directly.
std::vector<EditorRow> seniority(const CardForm& Form) {
    std::vector<EditorRow> rows = Form.BeforePost;
    const std::vector<EditorRow> post = {
        captioned("LabelJobName", Form.PostCaption, readOnly("EditJobName", kValue)),
        captioned("LabelJobDate", "Дата назначения"_cp, shownDate("EditJobDate")),
        {table("PanelStag", kTable, true)},
        {caption("LabelStag", Form.ServiceCaption), caption("LabelStagDate", "по состоянию на"_cp, 100),
         date("EditStagDate")},
        {caption("LabelStagGap", {}, 220), caption("LabelDays", "дней"_cp, 60), caption("LabelMonths", "месяцев"_cp, 60),
         caption("LabelYears", "лет"_cp, 60)},
        CardServiceRow("ОБЩИЙ"_cp, "Ob"),
        CardServiceRow("НЕПРЕРЫВНЫЙ"_cp, "Nepr"),
    };
    // The post block is appended after BeforePost, so the rows a form supplies stand above the
    // post.
    rows.insert(rows.end(), post.begin(), post.end());
    rows.insert(rows.end(), Form.Service.begin(), Form.Service.end());
    const std::vector<EditorRow> work = {
        edit("LabelXarakter", "Характер работы"_cp, "EditXarakter"),
        captioned("LabelVid", "Вид работы"_cp,
                  {Combo, "ComboBoxVid", 200, {}, {}, {"основная"_cp, "по совместительству"_cp}}),
    };
    // The work kind and character always close the page, after any form-specific service rows.
    rows.insert(rows.end(), work.begin(), work.end());
    return rows;
}

// The long captions take a 170 column, which leaves edits of 528 − 170 − 6 = 352. Only
// PanelObrazov1 takes the extra height; PanelObrazov2 only widens.
std::vector<EditorRow> education(const CardForm& Form) {
    constexpr int kWide = 170;  // these captions are long
    // The lambda can name kWide and kFull without capturing them because they are constexpr.
    auto wide = [](const std::string& LabelName, const std::string& Text, const std::string& Name) {
        return EditorRow{caption(LabelName, Text, kWide), {Edit, Name, kFull - kWide - 6}};
    };
    return {
        wide("LabelNameEd", "Образование"_cp, "EditNameEd"),
        wide("LabelDoName", "Образовательное учреждение"_cp, "EditDoName"),
        {caption("LabelDoDoc", "Документ об образовании"_cp, kWide), caption("LabelDoDocName", "наименование документа"_cp, 150),
         {Edit, "EditDoDocName", kFull - kWide - 150 - 12}},
        {caption("LabelDoDocGap", {}, kWide), caption("LabelDoDocSeria", "серия"_cp, 40), {Edit, "EditDoDocSeria", 80},
         caption("LabelDoDocNum", "№"_cp, 16), {Edit, "EditDoDocNum", 168}},
        {caption("LabelDoDocDateGap", {}, kWide), caption("LabelDoDocDate", "дата окончания"_cp, 100),
         date("EditDoDocDate")},
        wide("LabelDoKvalificDoc", "Квалификация по документу"_cp, "EditDoKvalificDoc"),
        {caption("LabelDoNaprDoc", "Направление по документу"_cp, kWide), {Edit, "EditDoNaprDoc", 190},
         caption("LabelDoKod", "Код по ОКСО"_cp, 80), {Edit, "EditDoKod", kFull - kWide - 190 - 80 - 18}},
        {table("PanelObrazov1", 100, true)},
        {caption("Label" + Form.DegreeEdit.substr(4), Form.DegreeCaption, kWide),
         CardEdit(Form.DegreeEdit, 170, Form.DegreeHint),
         caption("LabelDoKod2", "Код по ОКИН"_cp, 80), {Edit, "EditDoKod2", 84}},
        {table("PanelObrazov2", 100)},
    };
}

// The family page is one caption row and one table, which takes all the extra height.
std::vector<EditorRow> family() {
    return {
        {caption("LabelBrak", "&2. Состояние в браке"_cp, 150), {Edit, "EditBrak", 200},
         caption("LabelKod3", "Код по ОКИН"_cp, 80), {Edit, "EditKod3", 80}},
        {table("PanelFamily", 300, true)},
    };
}

// The 250 caption column leaves 528 − 250 − 6 = 272 for each edit.
std::vector<EditorRow> military(const CardForm& Form) {
    constexpr int kWide = 250;
    auto row = [](const std::string& LabelName, const std::string& Text, const std::string& Name) {
        return EditorRow{caption(LabelName, Text, kWide), {Edit, Name, kFull - kWide - 6}};
    };
    return {
        heading("LabelVU", "&2. Сведения о воинском учете"_cp),
        row("LabelZapas", "1. Категория запаса"_cp, "EditZapas"),
        row("Label" + Form.RankEdit.substr(4), "2. Воинское звание"_cp, Form.RankEdit),
        row("LabelProf", "3. Состав (профиль)"_cp, "EditProf"),
        row("LabelKodZnak", "4. Полное кодовое обозначение ВУС"_cp, "EditKodZnak"),
        row("LabelKategoria", "5. Категория годности к военной службе"_cp, "EditKategoria"),
        // The second "с" of "сс" is a Latin c, as the form has it.
        row("LabelNameKomissar", "6. Наименование военного комис"_cp + "c" + "ариата по месту жительства"_cp,
            "EditNameKomissar"),
        heading("LabelUch", "7. Состоит на воинском учете:"_cp),
        row("LabelUchOb", "а) общем (номер команды, партии)"_cp, "EditUchOb"),
        row("LabelUchSpec", "б) специальном"_cp, "EditUchSpec"),
        row("LabelSnatie", "8. Отметка о снятии с воинского учета"_cp, "EditSnatie"),
    };
}

// Each table is 110 high. Only the first takes the extra height; the other two only widen.
std::vector<EditorRow> attestation() {
    return {
        heading("LabelAttestat", "&2. Аттестация"_cp),
        {table("PanelAttestat", 110, true)},
        heading("LabelKvalifik", "&3. Повышение квалификации"_cp),
        {table("PanelKvalifik", 110)},
        heading("LabelPrPerepodg", "&4. Профессиональная переподготовка"_cp),
        {table("PanelPrPerepodg", 110)},
    };
}

// The awards caption comes from the form; the benefits heading is fixed.
std::vector<EditorRow> benefits(const CardForm& Form) {
    return {
        heading("LabelNagr", Form.AwardsCaption),
        {table("PanelNagr", 170, true)},
        heading("LabelSocLg",
                "&3. Социальные льготы, на которые работник имеет право в соответствии с законодательством"_cp),
        {table("PanelSocLg", 170)},
    };
}

// Two tables of 180: the first fills, and the leave table widens.
std::vector<EditorRow> leave() {
    return {
        heading("LabelPriPere", "&2. Прием на работу и переводы на другую работу"_cp),
        {table("PanelPriPere", 180, true)},
        heading("LabelOtp", "&3. Отпуск"_cp),
        {table("PanelOtp", 180)},
    };
}

// Only the three dismissal rows are always present.
std::vector<EditorRow> dismissal(const CardForm& Form) {
    std::vector<EditorRow> rows = {
        edit("LabelUvlOsn", "Основание увольнения"_cp, "EditUvlOsn"),
        captioned("LabelUvlDate", "Дата увольнения"_cp, date("EditUvlDate")),
        {caption("LabelUvlPriNum", "Приказ (распоряжение) №"_cp, 160), {Edit, "EditUvlPriNum", 120},
         caption("LabelUvlPriDate", "от"_cp, 16), date("EditUvlPriDate")},
    };
    // When ClassRanks is false, both the heading and the PanelZvanie table are left out of the
    // page, not just hidden.
    if (Form.ClassRanks) {
        rows.push_back(heading("LabelZvanie",
                               "&2. Присвоение квалификационного разряда, классного чина, дипломатического ранга "_cp));
        rows.push_back({table("PanelZvanie", 280, true)});
    }
    return rows;
}

// The card index's pickers, which do nothing here, and the notes where
// they are drawn grey.
std::vector<std::string> disabled(const CardForm& Form) {
    // These thirteen names are always disabled, whatever the form.
    std::vector<std::string> names = {"ComboBoxSex", "ButtonDoc", "ComboBoxStatus", "EditStatusDoc", "ButtonCitizen",
                                      "ButtonARus", "ButtonAOtherCountry", "BitBtnAOtherCountryClear",
                                      "ButtonSpecialPFCategory", "EditSpecialPFCategory", "ButtonSpecialPFARus",
                                      "BitBtnSpecialPFARusClear", "ComboBoxSpecialNL"};
    // The five note labels are added to the disabled list only when the form draws them grey.
    if (Form.NotesGrey)
        for (const char* note :
             {"LabelINNInfo", "LabelPFNInfo", "LabelDocNumInfo", "LabelDateBornInfo", "LabelDocDateInfo"})
            names.push_back(note);
    return names;
}

}  // namespace

// The main page holds basics() under MainCaption, and Pages lists the tabs in display order. The
// 591 by 530 size has MinWidth 560 as its floor, and Minimum is set. The layout's Disabled names,
// Weekdays refresh and ButtonsHint also come from here, the last two from the form.
EditorLayout CardPages(const CardForm& Form) {
    return {
        .Width = 591,  // 599 by 560 with the frame
        .Height = 530,
        .Minimum = true,
        .MinWidth = 560,
        .Rows = basics(),
        .Pages =
            {
                {"TabSheetInv", "Инвал&идность"_cp, disability()},
                {"TabSheetSpecial", "Дополнительн&ые"_cp, special()},
                {"TabSheetStag", "Ста&ж"_cp, seniority(Form)},
                {"TabSheetObrazov", "Обр&азование"_cp, education(Form)},
                {"TabSheetFamily", "С&емья"_cp, family()},
                {"TabSheetVU", "&ВУ"_cp, military(Form)},
                {"TabSheetAttestat", "А&ттестация"_cp, attestation()},
                {"TabSheetLgot", "Льгот&ы"_cp, benefits(Form)},
                {"TabSheetOtp", "Отп&уск"_cp, leave()},
                {"TabSheetUvl", "Увол&ьнение"_cp, dismissal(Form)},
            },
        .MainCaption = "О&сновное"_cp,
        .MainHint = "Основные данные физического лица"_cp,
        .Disabled = disabled(Form),
        .Weekdays = WeekdayRefresh::Loaded,
        .Plus = CardEditorPlusKey(),
        .ButtonsHint = Form.ButtonsHint,
    };
}

}  // namespace personalcard
