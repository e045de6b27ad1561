// The order (instruction) ending an employee's labour contract: either the
// contract of a given number ends on a given date, or the employee is
// dismissed on a given date, on the orders' shared frame.
#include "Dismissal.h"

#include "OrderFrame/OrderEditor.h"
#include "OrderFrame/OrderModule.h"
#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "lists/ColumnPresets.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace quen09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// Radio button names. The dismissal button is bound to ПТ, so its checked state is what is saved
// as the order type.
constexpr const char* kContractChoice = "RadioButtonPre";
constexpr const char* kDismissChoice = "RadioButtonUvolit";

// The order's own dictionary rows, which OrderModuleOf merges with the common order rows.
const std::vector<DictionaryEntry> kDictionary{
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДН"_fld, "Должность"_cp},
    {"ПО"_fld, "Основание прекращения договора"_cp},
    {"ПД"_fld, "На основании документа"_cp},
    {"Б1"_fld, "С приказом ознакомлен (дата)"_cp},
    {"Б2"_fld, "Мотивированное мнение от (дата)"_cp},
    {"ПТ"_fld, "Тип приказа"_cp},
    {"ТН"_fld, "Трудовой договор (номер)"_cp},
    {"ТД"_fld, "Трудовой договор (ГМД)"_cp},
    {"УД"_fld, "Увольнение (ГМД)"_cp},
};

// ПТ is "1" exactly when "Уволить" is chosen; the contract fields are kept
// whatever the type.
const std::vector<FieldBinding> kBindings{
    BindText("ПО"_fld, "EditPre"),      BindText("ПД"_fld, "EditOsn"),
    BindText("СП"_fld, "EditDep"),      BindText("ДН"_fld, "EditJob"),
    BindDate("Б1"_fld, "EditPriDate"),  BindDate("Б2"_fld, "EditMneDate"),
    BindChoice("ПТ"_fld, kDismissChoice), BindText("ТН"_fld, "EditDogovorDateNum"),
    BindDate("ТД"_fld, "EditPriDMY"),   BindDate("УД"_fld, "EditUvolit"),
};

// The second line's label is named after the first with "2" appended, e.g. "LabelPre" and
// "LabelPre2".
EditorRow twoLineLabel(const std::string& name, const std::string& first, const std::string& second) {
    return {{Label, name, 200, first}, {Label, name + "2", 200, second}};
}

// Rows run top to bottom: number and date, the two type choices with their edits, and the shared
// employee rows. Next come department, post, ground and basis, then the head's rows, and finally
// the acquaintance and opinion dates.
EditorLayout layout() {
    std::vector<EditorRow> rows{
        orders::OrderNumberRow("EditDocDate", "Дата приказа"_cp),
        {{Radio, kContractChoice, 300, "Прекратить действие трудового договора N"_cp,
          "Прекратить действие трудового договора"_cp},
         {Edit, "EditDogovorDateNum", 80, {}, "номер трудового договора"_cp},
         {Label, "LabelOt", 18, "от"_cp},
         {DateEdit, "EditPriDMY", 90, {}, "Дата прекращения действия трудового догора"_cp}},
        {{Radio, kDismissChoice, 300, "Уволить"_cp, "Уволить"_cp},
         {DateEdit, "EditUvolit", 90, {}, "Дата увольнения"_cp}}};
    rows = Joined(rows, orders::EmployeeRows());
    rows = Joined(rows,
                  {{{Edit, "EditDep", 580, {}, "Структурное подразделение"_cp}},
                   {{Label, "LabelDep", 580, "структурное подразделение"_cp}},
                   {{Edit, "EditJob", 580, {}, "Должность (специальность, профессия), разряд, класс квалификации"_cp}},
                   {{Label, "LabelJob", 580, "должность (специальность, профессия), разряд, класс квалификации"_cp}},
                   twoLineLabel("LabelPre", "Основание прекращения"_cp, "трудового договора"_cp),
                   {{Edit, "EditPre", 580, {}, "Основание прекращения трудового договора"_cp}},
                   twoLineLabel("LabelOsn", "Основание (документ,"_cp, "номер, дата):"_cp),
                   {{Edit, "EditOsn", 580, {},
                     "На основании документа (заявление работника, служебная записка, медицинское заключение)"_cp}},
                   {{Label, "LabelOsnUnder", 580,
                     "заявление работника, служебная записка, медицинское заключение"_cp}}});
    rows = Joined(rows, orders::HeadRows("Расшифровка подписи руководителя"_cp));
    rows = Joined(rows, {{{Label, "LabelPri", 150, "С приказом работник"_cp}},
                         {{Label, "LabelPri2", 150, "ознакомлен"_cp},
                          {DateEdit, "EditPriDate", 90, {}, "Дата ознакомления"_cp}},
                         {{Label, "LabelMne", 300, "Мотивированное мнение выборного"_cp}},
                         {{Label, "LabelMne2", 300, "профсоюзного органа в писеменной форме от"_cp},
                          {DateEdit, "EditMneDate", 90, {}, "Дата"_cp}}});
    return {.Width = 640, .Height = 640, .Minimum = true, .Rows = std::move(rows), .Weekdays = WeekdayRefresh::Loaded};
}

// Returns null when the name is absent or the component is not a C, so every caller checks before
// use.
template <class C>
C* controlOf(TFormDocument& editor, const char* name) {
    return dynamic_cast<C*>(editor.findComponent(name));
}

// The edits of the type not chosen are disabled and keep their text.
void typeClick(TFormDocument& editor) {
    auto* contract = controlOf<ui::RadioButton>(editor, kContractChoice);
    auto* dismiss = controlOf<ui::RadioButton>(editor, kDismissChoice);
    if (!contract || !dismiss) return;
    // The contract choice drives the enabling: its edits are enabled only when it is checked, and
    // the dismissal date only when it is not. Names missing from the form are skipped.
    const bool ends = contract->checked();
    for (const char* name : {"EditDogovorDateNum", "LabelOt", "EditPriDMY", "LabelPriDMYInfo"})
        if (auto* control = controlOf<ui::Control>(editor, name)) control->setEnabled(ends);
    // When the contract button is not checked, the dismissal button is checked, so that after this
    // call one of the two is set.
    if (!ends) dismiss->setChecked(true);
    for (const char* name : {"EditUvolit", "LabelUvolitInfo"})
        if (auto* control = controlOf<ui::Control>(editor, name)) control->setEnabled(!ends);
}

// A new order, or one whose ПТ is 0 or absent, ends the contract.
void loaded(TFormDocument& editor, om::TOmBase&) {
    auto* contract = controlOf<ui::RadioButton>(editor, kContractChoice);
    auto* dismiss = controlOf<ui::RadioButton>(editor, kDismissChoice);
    // Runs after the fields are loaded into the controls, so an order saved with a dismissal keeps
    // that button, and any other order gets the contract button. typeClick then matches the
    // enabled edits to the choice, since on load no click action runs.
    if (contract && dismiss && !dismiss->checked()) contract->setChecked(true);
    typeClick(editor);
}

GardColumn contentColumn() {
    // Never narrower than the content of a typical order.
    TOmColLiColumn look = ColumnText("Содержание"_cp, 35,
                                     " " + DismissalContent("0", std::string(kTypicalDocNumber), "20181102", {}) + " ");
    look.CellAlign = ColAlign::Left;
    return {look,
            [](om::TOmBase& base) {
                // Missing fields read as empty strings. The four codes listed below are the fields
                // this column reads.
                auto field = [&base](const std::string& code) { return base.ValueGet(code, ""); };
                return DismissalContent(field("ПТ"_cp), field("ТН"_cp), field("ТД"_cp), field("УД"_cp));
            },
            nullptr,
            {"ПТ"_cp, "ТН"_cp, "ТД"_cp, "УД"_cp}};
}

}  // namespace

std::string DismissalContent(const std::string& Type, const std::string& Contract, const std::string& ContractEnd,
                             const std::string& Dismissed) {
    // Any type whose leading number is non-zero means dismissal: "2" with 20240603 gives "Уволить
    // 03.06.2024". "0" or "" gives the contract's end with empty parts left empty, as in
    // "Расторгнуть договор N от ".
    if (om::StrToIntLead(Type) != 0) return "Уволить "_cp + om::YMDToDMY(Dismissed);
    return "Расторгнуть договор N"_cp + Contract + " от "_cp + om::YMDToDMY(ContractEnd);
}

const DocumentModule& Dismissal() {
    // Built once on the first call and shared afterwards; OrderModuleOf adds the common head,
    // numbering and picks. Both radio buttons call typeClick, so the enabling follows each click.
    static const DocumentModule module = orders::OrderModuleOf({
        .Name = "Quen09a",
        .Version = "20170918",
        .Prefix = "Uvol",
        .Title = "Приказы о прекращении трудового договора с работником (увольнении)"_cp,
        .SurnameWeight = 25,
        .Column = contentColumn(),
        .Dictionary = kDictionary,
        .Bindings = kBindings,
        .Editor = layout(),
        .Actions = {{kContractChoice, typeClick}, {kDismissChoice, typeClick}},
        .Print = PrintedT8(),
        .OnLoad = loaded,
    });
    return module;
}

}  // namespace quen09a
