// The register of the payroll sheets of an organisation's department for
// a period, kept by the person responsible for it; numbered in its own
// journal.
#include "PayrollRegister.h"

#include "RegisterFrame/ListDocument.h"
#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace vami09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// The one date edit name, passed both to NumberRow and to ListHeadBindings so that МГ and МД read
// the edit the editor shows.
constexpr const char* kDateEdit = "EditNumDocDate";

// In the order of the system record.
const std::vector<DictionaryEntry> kDictionary{
    {"МГ"_fld, "Год"_cp},
    {"МН"_fld, "Номер документа"_cp},
    {"МД"_fld, "Дата составления"_cp},
    {"КМ"_fld, "Комментарий"_cp},
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДН"_fld, "Должность"_cp},
    {"ПН"_fld, "Период (начало)"_cp},
    {"ПК"_fld, "Период (конец)"_cp},
    {"ЛК"_fld, "G-код, ответственного за журнал"_cp},
    {"ЛД"_fld, "Должность, ответственного за журнал"_cp},
    {"ЛИ"_fld, "Имя, ответственного за журнал"_cp},
    {"Пп"_fld, "Номер п/п"_cp},
    {"ДВ"_fld, "Ведомость (дата)"_cp},
    {"НВ"_fld, "Ведомость (номер)"_cp},
    {"НП"_fld, "Наименование платежа"_cp},
    {"СПв"_fld, "Структурное подразделение"_cp},
    {"СВ"_fld, "Сумма по ведомости"_cp},
    {"ФК1"_fld, "G-код сдавшего"_cp},
    {"ФС"_fld, "Фамилия"_cp},
    {"ИС"_fld, "Имя"_cp},
    {"ОС"_fld, "Отчество"_cp},
    {"ПС"_fld, "Подпись"_cp},
    {"ФК2"_fld, "G-код принявшего"_cp},
    {"ФП"_fld, "Фамилия"_cp},
    {"ИП"_fld, "Имя"_cp},
    {"ОП"_fld, "Отчество"_cp},
    {"ПП"_fld, "Подпись"_cp},
    {"СН"_fld, "Порядковый номер стр (начало)"_cp},
    {"СК"_fld, "Порядковый номер стр (конец)"_cp},
};

// After the head, in the order a save writes them.
const std::vector<FieldBinding> kBindings{
    BindText("СП"_fld, "EditDep"),      BindText("ДН"_fld, "EditJob"),        BindDate("ПН"_fld, "EditPeriod1"),
    BindDate("ПК"_fld, "EditPeriod2"),  BindKept("ЛК"_fld),                   BindText("ЛД"_fld, "EditFaceJob"),
    BindText("ЛИ"_fld, "EditFaceFIO"), BindText("СН"_fld, "EditNumPr1"),     BindText("СК"_fld, "EditNumPr2"),
};

// A text over the caption under its line.
std::vector<EditorRow> underCaptioned(const char* Edit, const std::string& Hint, const std::string& Caption) {
    // name.substr(4) drops the leading "Edit", so EditJob gets the caption label LabelJobUnder;
    // Edit must start with those four letters.
    const std::string name = Edit;
    // 494 matches the comment row's 76 + 418, so these edits span the same width.
    return {{{EditorControlKind::Edit, name, 494, {}, Hint}},
            {{Label, "Label" + name.substr(4) + "Under", 494, Caption}}};
}

EditorLayout layout() {
    std::vector<EditorRow> rows{
        registers::NumberRow("ЖУРНАЛ"_cp, "Определить следующий номер документа"_cp, kDateEdit, "LabelDocDateInfo"),
        registers::CommentRow(),
    };
    // EditJob holds the organisation's name, yet kBindings binds it to ДН, which the print shows
    // as the organisation; the journal test expects ООО "Ромашка" under ДН.
    rows = Joined(rows, underCaptioned("EditJob", "Наименование организации"_cp, "наименование организации"_cp));
    rows = Joined(rows, underCaptioned("EditDep", "Структурное подразделение"_cp, "структрное подразделение"_cp));
    // The period edits bound to ПН and ПК; a typed 01.01.2017 is stored as 20170101.
    rows.push_back({{Label, "LabelPeriod1", 76, "за период с"_cp},
                    {DateEdit, "EditPeriod1", 76, {}, "Период (начало)"_cp},
                    {Label, "LabelPeriod2", 20, "по"_cp},
                    {DateEdit, "EditPeriod2", 76, {}, "Период (конец)"_cp}});
    // Stem Face yields EditFaceJob and EditFaceFIO, the edits kBindings binds to ЛД and ЛИ and the
    // pick on ButtonFace fills from the card.
    rows = Joined(rows, registers::SignatoryRows("ButtonFace", "Лицо, ответственное за журнал"_cp, "Face",
                                                 "Должность лица, ответственного за журнал"_cp,
                                                 "Фамилия, имя, отчество лица, ответственного за журнал"_cp));
    // The name must equal the Name ListLines gives every line table, PanelB.
    rows.push_back({{.Kind = Panel, .Name = "PanelB", .Width = 502, .Height = 110, .Fills = true}});
    rows.push_back({{Label, "LabelNumPr", 494, "Порядковый номер, помещенный на данной странице (прописью)"_cp}});
    // EditNumPr1 and EditNumPr2 are bound to СН and СК and take page numbers written in words,
    // such as "первый", so they are plain text edits.
    rows.push_back({{Label, "LabelNumPr1", 12, "с"_cp},
                    {Edit, "EditNumPr1", 220, {}, "Порядковый номер страницы (начальный)"_cp},
                    {Label, "LabelNumPr2", 20, "по"_cp},
                    {Edit, "EditNumPr2", 220, {}, "Порядковый номер страницы (конечный)"_cp}});
    // The journal test checks that the form's minimum constraints are at least 520 by 500.
    return {.Width = 520, .Height = 500, .Minimum = true, .Rows = std::move(rows)};
}

DocumentModule payrollRegister() {
    // Starts from the common description, then sets the parts it leaves to the module, replacing
    // the empty Editor.
    DocumentModule module =
        registers::ListDocument("Vami09a", "RegV", "Журналы регистрации платежных ведомостей"_cp);
    module.Dictionary = kDictionary;
    module.Editor = layout();
    // The head bindings come first, so a save writes МГ, МН, МД and КМ before СП through СК.
    module.Bindings = Joined(registers::ListHeadBindings(kDateEdit), kBindings);
    // ЛК, kept by BindKept with no edit, receives the card reference; the pick also fills the post
    // and name edits.
    module.Picks = {registers::SignatoryPick("ButtonFace", "ЛК"_fld, "Face")};
    module.Tables = {SheetLines()};
    module.Print = RegisterForm();
    return module;
}

}  // namespace

const DocumentModule& PayrollRegister() {
    // Built once on the first call; later calls return the same object.
    static const DocumentModule module = payrollRegister();
    return module;
}

}  // namespace vami09a
