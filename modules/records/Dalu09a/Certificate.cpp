// The travel certificate: who is sent where, for how many calendar days,
// from which day to which and with what purpose, signed by the head of the
// organisation; numbered in its own journal, printed on two sides.
#include "Certificate.h"

#include "RecordFrame/TripColumns.h"
#include "document/DayButtons.h"
#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace dalu09a {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;
using enum EditorControlKind;

namespace {

// The editor's document-date control, named once because the layout, DocumentHeadBindings and
// DayRowActions in Certificate() must all refer to the same edit.
constexpr const char* kDateEdit = "EditNumDocDate";

// In the order of the system record.
const std::vector<DictionaryEntry> kDictionary{
    {"МГ"_fld, "Год"_cp},
    {"МН"_fld, "Номер документа"_cp},
    {"МД"_fld, "Дата составления"_cp},
    {"ФК"_fld, "G-код работника"_cp},
    {"ФН"_fld, "Табельный номер работника"_cp},
    {"ФФ"_fld, "Фамилия работника"_cp},
    {"ФИ"_fld, "Имя работника"_cp},
    {"ФО"_fld, "Отчество работника"_cp},
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДР"_fld, "Должность"_cp},
    {"МЗ"_fld, "Место назначения (вид)"_cp},
    {"ЦК"_fld, "Цель"_cp},
    {"ЧД"_fld, "Командировка (дней)"_cp},
    {"КН"_fld, "Командировка (начало)"_cp},
    {"КК"_fld, "Командировка (конец)"_cp},
    {"КД"_fld, "Документ"_cp},
    {"РК"_fld, "G-код руководителя"_cp},
    {"РД"_fld, "Должность руководителя"_cp},
    {"РИ"_fld, "Имя руководителя"_cp},
};

// Editor controls for the fields this certificate adds. The number and date come from
// DocumentHeadBindings, which Certificate() joins in front of these. КН and КК are date bindings,
// so the journal test saves 29.12.2016 as 20161229, while ЧД is plain text and keeps "120 дней" as
// typed. РК, the head's G-code, has no control here: headPick names it as the field its choice
// goes to.
const std::vector<FieldBinding> kBindings{
    BindText("СП"_fld, "EditDep"),     BindText("ДР"_fld, "EditJob"),     BindKept("РК"_fld),
    BindText("РД"_fld, "EditRukJob"),  BindText("РИ"_fld, "EditRukFIO"),  BindText("МЗ"_fld, "EditVid"),
    BindText("ЦК"_fld, "EditCel"),     BindText("ЧД"_fld, "EditKol_vo"),  BindDate("КН"_fld, "EditDate1"),
    BindDate("КК"_fld, "EditDate2"),   BindText("КД"_fld, "EditDoc"),
};

// The layout takes the trip's button and edit names from here, but kBindings spells EditDate1,
// EditDate2 and EditKol_vo out again. A rename must change both places, or the bound fields and
// the day buttons would address different controls.
const DayRow kTrip{"BitBtn2", "BitBtn3", "BitBtn1", "EditDate1", "EditDate2", "EditKol_vo"};

// The head who signs: his full name and his post.
CardPick headPick() {
    // Pressing ButtonRuk picks a card whose choice goes to РК and fills EditRukFIO and EditRukJob,
    // the same edits kBindings saves as РИ and РД.
    return {"ButtonRuk", "РК"_fld, {{CardDatum::FullName, "EditRukFIO"}, {CardDatum::Job, "EditRukJob"}}};
}

// An edit with its caption on the left and what it holds under it.
std::vector<EditorRow> editOverCaption(const std::string& LabelName, const std::string& Left, const char* EditName,
                                       int Width, const std::string& Hint, const std::string& Under) {
    // The second row opens with a 120-wide gap label, as wide as the caption above, so the Under
    // label starts at the edit's left edge and is as wide as the edit. For "LabelDep" the two
    // extra labels are "LabelDepGap" and "LabelDepUnder". An empty Left leaves the caption blank.
    return {{{Label, LabelName, 120, Left}, {Edit, EditName, Width, {}, Hint}},
            {{Label, LabelName + "Gap", 120}, {Label, LabelName + "Under", Width, Under}}};
}

EditorLayout layout() {
    std::vector<EditorRow> rows{
        {{Label, "LabelNum", 120, "Командировочное\nудостоверение"_cp, {}, {}, 30},
         {Edit, "EditNum", 40, {}, "Номер документа"_cp},
         {Button, "ButtonNum", 120, "Найти следующий"_cp, "Определить следующий номер документа"_cp},
         {Label, "LabelNumDocDate", 34, "Дата"_cp},
         {DateEdit, kDateEdit, 86, {}, "Дата составления документа"_cp}},
        {{Button, "BitBtnRab", 120, "&2. Фамилия"_cp, "Выбор из картотеки отдела кадров"_cp},
         {Edit, "EditName0", 348, {}, "Фамилия работника"_cp},
         {ReadOnlyEdit, "EditTN", 40, {}, "Табельный номер работника"_cp}},
        {{Label, "LabelName", 120, "Имя, Отчество"_cp},
         {Edit, "EditName1", 210, {}, "Имя работника"_cp},
         {Edit, "EditName2", 180, {}, "Отчество работника"_cp}}};
    // Each Joined appends after the rows built so far, so the order of these calls is the
    // top-to-bottom order of the editor.
    rows = Joined(rows, editOverCaption("LabelDep", {}, "EditDep", 392, "Структурное подразделение"_cp,
                                        "структурное подразделение"_cp));
    rows = Joined(rows, editOverCaption("LabelJob", {}, "EditJob", 392,
                                        "Должность (специальность, профессия), разряд, класс квалификации"_cp,
                                        "должность (специальность, профессия)"_cp));
    rows = Joined(rows, editOverCaption("LabelVid", "Командируется в"_cp, "EditVid", 392,
                                        "Место назначения командировки (страна, город, организация)"_cp,
                                        "место назначения (страна, город, организация)"_cp));
    rows = Joined(rows, editOverCaption("LabelCel", "для"_cp, "EditCel", 480, "Цель командировки"_cp,
                                        "цель командировки"_cp));
    rows.push_back({{Button, kTrip.CountButton, 25, "на"_cp},
                    {Edit, kTrip.CountEdit, 121, {}, "Число календарный дней"_cp},
                    {Label, "LabelKol_vo", 240, "календарных дней (не учитывая дорогу)"_cp}});
    rows.push_back({{Button, kTrip.FromButton, 25, "с"_cp},
                    {DateEdit, kTrip.StartEdit, 121, {}, "Дата начала командировки"_cp},
                    {Button, kTrip.ToButton, 25, "по"_cp},
                    {DateEdit, kTrip.EndEdit, 121, {}, "Дата окончания командировки"_cp}});
    rows.push_back({{Label, "LabelDoc", 260, "Действительно по предъявлении паспорта \nили заменяющего его документа"_cp,
                     {}, {}, 30},
                    {Edit, "EditDoc", 250, {}, "Наименование подтверждающего документа"_cp}});
    // The 260-wide gap matches LabelDoc above, so LabelDocUnder stands under EditDoc; both are 250
    // wide.
    rows.push_back({{Label, "LabelDocGap", 260}, {Label, "LabelDocUnder", 250, "наименование, номер"_cp}});
    rows.push_back({{Button, "ButtonRuk", 120, "Руководитель"_cp},
                    {Edit, "EditRukJob", 160, {}, "Должность руководителя"_cp},
                    {Edit, "EditRukFIO", 228, {}, "Фамилия, имя, отчество руководителя"_cp}});
    // The gap matches ButtonRuk's 120, and the two captions match the widths of EditRukJob and
    // EditRukFIO, so each caption stands under its edit.
    rows.push_back({{Label, "LabelRukGap", 120},
                    {Label, "LabelRukJobUnder", 160, "должность"_cp},
                    {Label, "LabelRukFIOUnder", 228, "расшифровка подписи"_cp}});
    return {.Width = 540, .Height = 480, .Minimum = true, .Rows = std::move(rows), .Weekdays = WeekdayRefresh::Loaded};
}

}  // namespace

// Built once, on the first call, as a function-local static; every later call returns the same
// object, so layout() and the Joined calls run only once. The prefix "KomU" names the journal file
// and the printed files, as in KomU17_2.rtf, and the back side's "_Back" is added to that name to
// give KomU17_2_Back.rtf.
const DocumentModule& Certificate() {
    static const DocumentModule module{
        .Name = "Dalu09a",
        .Version = "20170918",
        .FilePrefix = "KomU",
        .Title = "Командировочные удостоверения"_cp,
        .Dictionary = kDictionary,
        .Words = DocumentWords(),
        .Columns = records::TripColumns(),
        .Editor = layout(),
        .Bindings = Joined(DocumentHeadBindings("EditNum", kDateEdit), kBindings),
        .Picks = {EmployeePick("BitBtnRab", "EditJob"), headPick()},
        .Actions = DayRowActions(kTrip, kDateEdit),
        .Prints = {{"MenuPrintTitul", "Титульная сторона"_cp, {}, FrontSide()},
                   {"MenuPrintBack", "Оборотная сторона"_cp, "_Back", BackSide()}},
        // The certificates are numbered in their own journal, and one dated
        // in another year is kept as it is.
        .Numbering = {"ButtonNum"},
        .YearCheck = false,
    };
    // The reference stays valid for the program's life, since module is static.
    return module;
}

}  // namespace dalu09a
