/*
 * Assembles an order module's full description from an OrderKind. The common dictionary rows are
 * merged with the kind's own rows. The number, date and signing-head bindings come ahead of the
 * kind's fields, followed by the journal columns and the employee and head picks. OrderModuleOf is
 * the single entry point, and each anonymous helper builds one part of the description. The kind's
 * activation hook is wrapped so that focus goes to the number edit before the hook runs.
 */
#include "OrderModule.h"

#include <algorithm>

#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace orders {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;

namespace {

// РК always comes first and is only kept, not shown in an edit. jobFirst puts the post (РД) ahead
// of the name (РП), because binding order is the order the fields are saved in.
std::vector<FieldBinding> headBindings(bool jobFirst) {
    const FieldBinding fio = BindText("РП"_fld, "EditRukFIO");
    const FieldBinding job = BindText("РД"_fld, "EditRukJob");
    if (jobFirst) return {BindKept("РК"_fld), job, fio};
    return {BindKept("РК"_fld), fio, job};
}

// The head who signs: his full name and his post.
CardPick headPick() {
    return {"BitBtnRuk", "РК"_fld, {{CardDatum::FullName, "EditRukFIO"}, {CardDatum::Job, "EditRukJob"}}};
}

// Journal columns in order: number and date, both toggle-sortable and starting unsorted, then the
// employee columns weighted by the kind's SurnameWeight, then the kind's own column and a filler
// last.
std::vector<GardColumn> columns(const OrderKind& kind) {
    std::vector<GardColumn> head{
        FieldColumn(Sorted(ColumnDocNumber(), ColSort::Toggle, ColSortState::Off), "МН"_fld),
        DateColumn(Sorted(ColumnDate("Дата"_cp), ColSort::Toggle, ColSortState::Off), "МД"_fld)};
    return Joined(Joined(head, EmployeeColumns({.SurnameWeight = kind.SurnameWeight})), {kind.Column, FillerColumn()});
}

// Starts from the common rows. An own row whose code matches a row already present only replaces
// that row's caption, in place; otherwise it is appended. Appended rows are searched too, so a
// later own row repeating an earlier own code just recaptions it.
std::vector<DictionaryEntry> dictionary(const std::vector<DictionaryEntry>& own) {
    std::vector<DictionaryEntry> rows = OrderDictionary();
    for (const DictionaryEntry& entry : own) {
        auto common = std::find_if(rows.begin(), rows.end(), [&](const DictionaryEntry& row) {
            return row.Code.code() == entry.Code.code();
        });
        if (common != rows.end()) common->Caption = entry.Caption;
        else rows.push_back(entry);
    }
    return rows;
}

// The kind's hook is copied into the closure and runs after the number edit takes focus. A null
// hook is skipped, and a form without the number edit keeps its focus as it was.
EditorHook activated(EditorHook own) {
    return [own](TFormDocument& editor) {
        if (auto* number = dynamic_cast<ui::WinControl*>(editor.findComponent(kNumberEdit)))
            editor.setActiveControl(number);
        if (own) own(editor);
    };
}

}  // namespace

std::vector<DictionaryEntry> OrderDictionary() {
    return Joined(DocumentHeadDictionary(), {{"РК"_fld, "G-код руководителя"_cp},
                                             {"РП"_fld, "Расшифровка подписи"_cp},
                                             {"РД"_fld, "Должность"_cp},
                                             {"ОН"_fld, "Организация"_cp},
                                             {"ОКПО"_fld, "ОКПО"_cp}});
}

const om::WordForms& OrderWords() {
    static const om::WordForms words{"приказ"_cpv,  "приказа"_cpv,   "приказу"_cpv,  "приказ"_cpv,
                                     "приказом"_cpv, "приказе"_cpv,  "приказы"_cpv,  "приказов"_cpv,
                                     "приказам"_cpv, "приказы"_cpv,  "приказами"_cpv, "приказах"_cpv};
    return words;
}

GardColumn OrderPeriodColumn(Field First, Field Last) { return OrderPeriodColumn(First, Last, "Период"_cp); }

GardColumn OrderPeriodColumn(Field First, Field Last, std::string Caption) {
    TOmColLiColumn look = ColumnText(std::move(Caption), 20, " 00.00.0000-00.00.0000 ");
    look.CellAlign = ColAlign::Centre;
    return PeriodColumn(look, First, Last);
}

DocumentModule OrderModuleOf(OrderKind Kind) {
    return {
        .Name = Kind.Name,
        .Version = Kind.Version,
        .FilePrefix = Kind.Prefix,
        .Title = std::move(Kind.Title),
        .Dictionary = dictionary(Kind.Dictionary),
        .Words = OrderWords(),
        .Columns = columns(Kind),
        .NameColumn = 5,
        .Editor = std::move(Kind.Editor),
        .Bindings = Joined(Joined(DocumentHeadBindings(std::string(kNumberEdit), Kind.DateEdit),
                                  headBindings(Kind.HeadJobFirst)),
                           Kind.Bindings),
        .Picks = {EmployeePick("BitBtnFam", "EditJob"), headPick()},
        .Actions = std::move(Kind.Actions),
        .Tables = {},
        .Print = std::move(Kind.Print),
        .OnLoad = std::move(Kind.OnLoad),
        .OnActivate = activated(std::move(Kind.OnActivate)),
        .Numbering = {std::string(kNumberButton), NumberSource::Orders},
    };
}

}  // namespace orders
