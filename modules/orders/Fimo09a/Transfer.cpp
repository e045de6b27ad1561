// The order (instruction) on transferring an employee to other work: the
// period of the transfer, its kind, the previous and the new place of
// work, the reason, the pay and the basis, on the orders' shared frame.
#include "Transfer.h"

#include "OrderFrame/OrderEditor.h"
#include "OrderFrame/OrderModule.h"
#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"

namespace fimo09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// Maps each field code to its name. The previous and new place share the names "Структурное
// подразделение" and "Должность", so only the codes tell them apart.
const std::vector<DictionaryEntry> kDictionary{
    {"ДН"_fld, "Дата начала перевода"_cp},
    {"ДК"_fld, "Дата конца перевода"_cp},
    {"ПВ"_fld, "Вид перевода"_cp},
    {"ПСп"_fld, "Структурное подразделение"_cp},
    {"ПДп"_fld, "Должность"_cp},
    {"ПП"_fld, "Причина перевода"_cp},
    {"ПСн"_fld, "Структурное подразделение"_cp},
    {"ПСд"_fld, "Должность"_cp},
    {"ТС"_fld, "Тарифная ставка"_cp},
    {"ТН"_fld, "Надбавка"_cp},
    {"По"_fld, "Приказ на основании"_cp},
    {"ДО"_fld, "Основной договор"_cp},
    {"ДД"_fld, "Другой документ"_cp},
    {"ДП"_fld, "Дата"_cp},
};

// Ties each field to an editor control. The control names must match those built in layout(), and
// the five date fields go through BindDate.
const std::vector<FieldBinding> kBindings{
    BindDate("ДН"_fld, "EditDocDate1"), BindDate("ДК"_fld, "EditDocDate2"), BindText("ПВ"_fld, "EditVid"),
    BindText("ПСп"_fld, "EditDep"),     BindText("ПДп"_fld, "EditJob"),     BindText("ПП"_fld, "EditPri"),
    BindText("ПСн"_fld, "EditDep1"),    BindText("ПСд"_fld, "EditJob1"),    BindText("ТС"_fld, "EditOklad"),
    BindText("ТН"_fld, "EditNad"),      BindText("По"_fld, "EditDogNum"),   BindDate("ДО"_fld, "EditDogDMY"),
    BindText("ДД"_fld, "EditDoc"),      BindDate("ДП"_fld, "EditOzn"),
};

// The caption column and the line after it give 604 pixels, within the editor's width of 620.
constexpr int kCaptionWidth = 150;
constexpr int kLineWidth = 454;

// An edit across the row after a caption (or a gap), and its caption under it.
std::vector<EditorRow> editOverCaption(const std::string& caption, const std::string& edit, const std::string& hint,
                                       const std::string& under) {
    // Two rows: the caption label with the edit, then an empty gap label under the caption beside
    // the small caption under the line. For "EditDep" the labels are LabelEditDep, LabelEditDepGap
    // and LabelEditDepUnder. An empty caption still keeps the edit in the second column.
    return {{{Label, "Label" + edit, kCaptionWidth, caption}, {Edit, edit, kLineWidth, {}, hint}},
            {{Label, "Label" + edit + "Gap", kCaptionWidth}, {Label, "Label" + edit + "Under", kLineWidth, under}}};
}

EditorRow amountRow(const std::string& caption, const std::string& edit, const std::string& hint) {
    return {{Label, "Label" + edit, kCaptionWidth, caption},
            {Edit, edit, 150, {}, hint},
            {Label, "Label" + edit + "Fig", 70, "цифрами"_cp}};
}

EditorLayout layout() {
    // The rows' order is the editor's order from top to bottom. It starts with the order number
    // and the transfer's two dates.
    std::vector<EditorRow> rows{
        orders::OrderNumberRow("EditDocDate", "Дата приказа"_cp),
        {{Label, "LabelTransfer", 190, "Перевести на другую работу с"_cp},
         {DateEdit, "EditDocDate1", 90, {}, "Дата начала перевода на другую работу"_cp},
         {Label, "LabelTo", 18, "по"_cp},
         {DateEdit, "EditDocDate2", 90, {}, "Дата окончания на другую работу"_cp}}};
    // Joined returns the joined rows, so each part is assigned back to rows.
    rows = Joined(rows, orders::EmployeeRows());
    rows.push_back(orders::CaptionedEdit("LabelVid", "Вид перевода"_cp, "EditVid", "Вид перевода"_cp));
    // The job's block has no caption, so its edit lines up under the department's edit.
    for (auto part : {editOverCaption("Прежнее место работы"_cp, "EditDep",
                                      "Структурное подразделение прежнего места работы"_cp,
                                      "структурное подразделение"_cp),
                      editOverCaption({}, "EditJob", "Должность (специальность), разряд, класс квалификации"_cp,
                                      "должность (специальность), разряд, класс квалификации"_cp)})
        rows = Joined(rows, part);
    rows.push_back(orders::CaptionedEdit("LabelPri", "Причина перевода"_cp, "EditPri", "Причина перевода"_cp));
    for (auto part :
         {editOverCaption("Новое место работы"_cp, "EditDep1", " нового места работы"_cp, "структурное подразделение"_cp),
          editOverCaption({}, "EditJob1", "Должность (специальность, профессия), разряд, класс квалификации"_cp,
                          "должность (специальность, профессия), разряд,класс квалификации"_cp)})
        rows = Joined(rows, part);
    // The pay rows, the basis caption and the amendment's number and date row come after the new
    // place.
    rows = Joined(rows, {amountRow("Тарифная ставка (оклад)"_cp, "EditOklad", "Размер оклада (цифрами)"_cp),
                         amountRow("Надбавка"_cp, "EditNad", "Надбавка (цифрами)"_cp),
                         {{Label, "LabelBasis", 70, "Основание:"_cp}},
                         {{Label, "LabelDogNum", 220, "измениение к трудовому договору №"_cp},
                          {Edit, "EditDogNum", 80},
                          {Label, "LabelDogFrom", 18, "от"_cp},
                          // the amendment's label follows only its edit's changes
                          {.Kind = DateEdit, .Name = "EditDogDMY", .Width = 90,
                           .Hint = "Изменение к трудовому договору"_cp, .Weekday = WeekdayRefresh::OnChange}}});
    rows = Joined(rows, editOverCaption("или другой документ"_cp, "EditDoc", "Другой документ"_cp,
                                        "документ (заявление медицинское заключение и пр.)"_cp));
    // The head's rows come before the acquaintance date, which ends the editor.
    rows = Joined(rows, orders::HeadRows("Расшифровка подписи руководителя"_cp));
    rows.push_back({{Label, "LabelOzn", 220, "С приказом работник ознакомлен"_cp},
                    {DateEdit, "EditOzn", 90, {}, "Дата ознакомления"_cp}});
    // The editor is 620 by 600 with Minimum set, and refreshes weekday labels on loading.
    return {.Width = 620, .Height = 600, .Minimum = true, .Rows = std::move(rows), .Weekdays = WeekdayRefresh::Loaded};
}

}  // namespace

const DocumentModule& Transfer() {
    // Built once, on the first call, as a function-local static. layout() and PrintedT5()
    // therefore run only once, and every caller gets the same module. The list column shows the
    // period from ДН to ДК.
    static const DocumentModule module = orders::OrderModuleOf({
        .Name = "Fimo09a",
        .Version = "20170918",
        .Prefix = "Pere",
        .Title = "Приказы о переводе работника на другую работу"_cp,
        .Column = orders::OrderPeriodColumn("ДН"_fld, "ДК"_fld),
        .Dictionary = kDictionary,
        .Bindings = kBindings,
        .Editor = layout(),
        .Print = PrintedT5(),
    });
    return module;
}

}  // namespace fimo09a
