/*
 * Shows one group of a journal base as a list. RowFill reads each record's fields once through
 * slots_. It skips records outside the open group, the employee filter or the year filter. It then
 * adds a kind cell and a state cell, followed by one cell per journal column at keys 2 and up.
 * CellIconGet and CellText turn the stored cells back into icons and text. The Can overrides gate
 * commands on PickMode and the journal's flags. The Do commands wrap the base operations with log
 * lines and pass their outcome to the owner form through resultStore.
 */
#include "GardView.h"

#include "GardRob.h"
#include "db/OmBCnt.h"
#include "files/OmFile.h"
#include "lists/ColumnPresets.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;
using om::operator""_cpv;

namespace fw {

namespace {

constexpr std::string_view kItemLetter = "К"_cpv;
constexpr std::string_view kGroupLetter = "Г"_cpv;
constexpr Field kYearField = "МГ"_fld;
constexpr int kKindColumn = 0, kStateColumn = 1;

bool filled(std::string_view value) { return !om::StrTrim(value).empty(); }

std::string kindText(int kind) { return om::IntToText(kind); }

}  // namespace

TGardView::TGardView(ui::WinControl* HostPanel, const GardJournal& Journal)
    : TOmBVisIt(HostPanel),
      journal_(Journal),
      rob_(Journal.RobNew ? Journal.RobNew() : std::make_unique<TGardRob>()),
      groupsSlot_(slots_.Add(kGroupsField)),
      codeSlot_(slots_.Add(om::kCodeField)),
      groupSlot_(slots_.Add(kGroupField)),
      nameSlot_(slots_.Add(kNameField)),
      lockSlot_(slots_.Add(om::kEditLockField)),
      busySlot_(slots_.Add(om::kBusyField)),
      employeeSlot_(slots_.Add(kEmployeeField)),
      yearSlot_(slots_.Add(kYearField)) {
    TotalsHide();
    rob_->View = this;
    rob_->OpenGroup = OpenGroup;
    // Job points into rob_, which is why the destructor clears Job before destroying rob_.
    Job = rob_.get();
    for (const GardColumn& column : journal_.Columns) {
        // Every column gets an entry, so columnSlots_ keeps the same indices as journal_.Columns.
        // Only columns with Make register their Fields as slots.
        std::vector<int>& slots = columnSlots_.emplace_back();
        if (column.Make)
            for (const std::string& field : column.Fields) slots.push_back(slots_.Add(field));
    }
}

TGardView::~TGardView() {
    Job = nullptr;
    rob_.reset();
    OpenGroup.clear();
}

TGardUse* TGardView::Schema() const { return dynamic_cast<TGardUse*>(rob_->Schema); }

void TGardView::SchemaSet(TGardUse* Schema) { rob_->Schema = Schema; }

void TGardView::CellIconGet(int Key, int Row, int& Icon) {
    // The base icon is set first and stays unless a column's Icon callback or the kind column's
    // rules replace it.
    TOmBVisIt::CellIconGet(Key, Row, Icon);
    if (const GardColumn* column = journalColumn(Key); column && column->Icon) {
        Icon = column->Icon(CellGet(Key, Row));
        return;
    }
    if (Key != kKindColumn) return;
    const std::string kind = CellGet(kKindColumn, Row);
    const std::string state = CellGet(kStateColumn, Row);
    // The state cell holds the lock or busy field constant that RowFill stored there.
    const bool edited = state == om::kEditLockField, busy = state == om::kBusyField;
    // An item of another year that is neither edited nor busy gets -1 and so shows no icon. An
    // item of the filter's year in the same state keeps the base icon.
    if (kind == kGroupLetter)
        Icon = edited ? giGroupEdit : busy ? giGroupBusy : giGroup;
    else if (otherYear(Row))
        Icon = edited ? giEdit : busy ? giBusy : -1;
    else if (edited)
        Icon = giItemEdit;
    else if (busy)
        Icon = giItemBusy;
}

void TGardView::CellText(int Key, int Row, const std::string& Default, std::string& Text) {
    // Keys with no journal column, which are the kind and state columns, get empty text.
    Text.clear();
    const GardColumn* column = journalColumn(Key);
    if (!column) return;
    const std::string stored = CellGet(Key, Row, Default);
    Text = column->Show ? column->Show(stored) : stored;
}

bool TGardView::otherYear(int Row) const {
    if (YearFilter == 0) return false;
    // Only the first column marked CardYear is compared, at key index + 2. For example, CardYear
    // on column 1 reads key 3.
    for (std::size_t c = 0; c < journal_.Columns.size(); ++c)
        if (journal_.Columns[c].CardYear) return CellGet(int(c) + 2, Row) != YearText;
    return false;
}

const GardColumn* TGardView::journalColumn(int Key) const {
    // Journal column c sits at key c + 2, after the kind and state cells.
    const int index = Key - 2;
    if (index < 0 || index >= int(journal_.Columns.size())) return nullptr;
    return &journal_.Columns[std::size_t(index)];
}

void TGardView::ListDblClick() {
    TOmBVisIt::ListDblClick();
    // A double click chooses the selected row at once.
    ChooseDo();
}

// Card references are compared by their card codes.
bool TGardView::itemFiltered() const {
    if (EmployeeFilter.empty() && YearFilter == 0) return false;
    TGardUse* schema = Schema();
    const bool cards = schema && schema->Scheme().flavour == GardFlavour::Card;
    if (!EmployeeFilter.empty()) {
        // On a card base the item's own code is the card. Otherwise the employee field's last
        // field is used. Either one must equal the filter's last field.
        const std::string card = cards ? std::string(first(codeSlot_)) : om::StrLastField(first(employeeSlot_));
        if (card != om::StrLastField(EmployeeFilter)) return true;
    }
    // The year filter narrows only document bases; on a card base, otherYear marks the rows with
    // an icon instead.
    return !cards && YearFilter != 0 && first(yearSlot_) != YearText;
}

// Each field the row reads is looked up once, in one pass over the record;
// a row stands in the open group when the record lists it among its groups
// or lists none.
void TGardView::RowFill(om::TOmBase& Base) {
    TOmBVisIt::RowFill(Base);
    bool listed = false, member = false;
    // Fill loads the record's slot values into first_ and calls back once for each value of the
    // groups field.
    slots_.Fill(Base, first_, groupsSlot_, [&](std::string_view group) {
        listed = true;
        member = member || group == OpenGroup;
    });
    if (listed && !member) return;
    // "И" while someone edits the record, else "З" while it is in use, else " ".
    const std::string_view state = filled(first(lockSlot_))   ? om::kEditLockField
                                   : filled(first(busySlot_)) ? om::kBusyField
                                                              : std::string_view(" ");
    // A record with a code is an item. Without one, a record with a group code is a group. A
    // record with neither is not listed.
    const bool item = !first(codeSlot_).empty();
    std::string_view code;
    if (item) {
        if (itemFiltered()) return;
        code = first(codeSlot_);
    } else if (!first(groupSlot_).empty()) {
        code = first(groupSlot_);
        // The open group itself is not listed as a row of its own.
        if (code == OpenGroup) return;
    } else {
        return;
    }
    itemCode().ItemAdd(item ? kItemKind : kGroupKind, std::string(code));
    CellAdd(kKindColumn, item ? kItemLetter : kGroupLetter);
    CellAdd(kStateColumn, state);
    int key = 2;
    for (std::size_t c = 0; c < journal_.Columns.size(); ++c, ++key) {
        const GardColumn& column = journal_.Columns[c];
        // Group rows fill only the name column and the columns marked GroupCode; their other cells
        // are empty.
        if (!item) {
            CellAdd(key, key == journal_.NameColumn ? first(nameSlot_)
                         : column.GroupCode           ? std::string_view(code)
                                                      : std::string_view());
        } else if (column.Plain) {
            CellAdd(key, first(columnSlots_[c].front()));
        } else if (column.Make) {
            // made_ is reused for every Make column of every row, so it is cleared first.
            made_.clear();
            for (int slot : columnSlots_[c]) made_.push_back(first(slot));
            CellAdd(key, column.Make(made_));
        } else {
            // A column that is neither Plain nor Make gets the whole record through its Read
            // callback.
            CellAdd(key, column.Read ? column.Read(Base) : std::string());
        }
    }
    RowAdd();
}

std::string TGardView::LoadFields() const {
    // The row's own fields come first. Each column field is then appended, followed by a NUL
    // character.
    std::string names = om::nameList({kGroupsField, om::kCodeField, kGroupField, kNameField, om::kEditLockField,
                                      om::kBusyField, kEmployeeField, kYearField});
    for (const GardColumn& column : journal_.Columns) {
        // The empty list is returned at once, discarding whatever fields were gathered so far.
        if (column.Read && column.Fields.empty()) return {};
        for (const std::string& field : column.Fields) (names += field) += '\0';
    }
    return names;
}

void TGardView::ColumnsDefine() {
    TOmColLiColumn kind = ColumnIcon(giItem);
    kind.SortKind = ColSort::On;
    kind.SortState = ColSortState::Ascending;
    std::vector<TOmColLiColumn> columns = {kind, {.ValueKind = ColValues::Computed}};
    for (const GardColumn& column : journal_.Columns) {
        TOmColLiColumn c = column.Column;
        // A column without Read holds no values. A column with Show stores values and computes its
        // text. Any other column shows its stored text.
        c.ValueKind = !column.Read ? ColValues::None : column.Show ? ColValues::Computed : ColValues::Stored;
        columns.push_back(c);
    }
    ColumnsMake(columns);
}

// Items can be chosen only in a picker. Groups can always be chosen, which opens them, as far as
// the base allows.
bool TGardView::CanChoose(int Kind) { return (Kind != kItemKind || PickMode) && TOmBVisIt::CanChoose(Kind); }

bool TGardView::CanAdd(int Kind) { return !PickMode && TOmBVisIt::CanAdd(Kind); }

bool TGardView::CanEdit(int Kind) {
    return !PickMode && (Kind != kItemKind || journal_.ItemsEditable) && TOmBVisIt::CanEdit(Kind);
}

bool TGardView::CanDelete(int Kind) {
    return !PickMode && (Kind != kItemKind || journal_.ItemsDeletable) && TOmBVisIt::CanDelete(Kind);
}

bool TGardView::CanUnlock(int Kind) {
    // With UnlockInFirstInstanceOnly set, only instance 0 may unlock.
    return !PickMode && (!journal_.UnlockInFirstInstanceOnly || InstanceId == 0) && TOmBVisIt::CanUnlock(Kind);
}

// The job learns where a new record goes and whom a new document is for.
void TGardView::ItemFormCreate(int Kind, om::TOmForm*& Form) {
    // The job is refreshed just before the editor is made, so it sees the current group and
    // employee filter.
    rob_->OpenGroup = OpenGroup;
    rob_->EmployeeG = EmployeeFilter;
    // Groups always get TFormGardGrp. Items get the journal's own card form when it has one.
    TFormGardRob* editor = Kind == kGroupKind     ? new TFormGardGrp(nullptr)
                           : journal_.CardFormNew ? journal_.CardFormNew(nullptr)
                                                  : new TFormGardRob(nullptr);
    editor->Year = YearFilter;
    editor->InstanceId = InstanceId;
    editor->SchemaSet(Schema());
    Form = editor;
}

void TGardView::ItemFormFree(int, om::TOmForm*& Form) {
    // ItemFormCreate made the editor with new, so it is deleted here.
    delete Form;
    Form = nullptr;
}

void TGardView::resultStore(int Kind, const std::string& Code) {
    // Without an owner form the result is dropped.
    if (om::TOmForm* owner = ownerForm()) {
        owner->ItemKind = Kind;
        owner->ItemCode = Code;
    }
}

void TGardView::ChooseDo() {
    om::LogWrite(0, "Выбор..."_cp);
    int kind = -1;
    std::string code;
    const bool chosen = ChooseSelected(kind, code);
    if (chosen)
        om::LogWrite(1, "- выполнен: ("_cp + kindText(kind) + "-" + code + ")");
    else
        kind = -1, code.clear();
    om::LogWrite(0, "Выбор завершен"_cp);
    resultStore(kind, code);
    // Choosing a group makes the schema forget its last stamp and runs a change check right away.
    if (chosen && kind == kGroupKind) {
        if (TGardUse* schema = Schema()) schema->LastStampForget();
        ChangeCheckNow();
    }
}

// Adds a card (kind 0) or a group (kind 1); What names the command in the log.
void TGardView::itemAddDo(int Kind, const std::string& What) {
    om::LogWrite(0, What + "...");
    std::string code;
    // errorFlags starts at -1 and is handed to ItemAdd; its value is not read here.
    int errorFlags = -1;
    // A code made for a record that was not written names nothing.
    if (ItemAdd(Kind, code, errorFlags))
        om::LogWrite(1, "- выполнено: ("_cp + kindText(Kind) + "-" + code + ")");
    else
        code.clear();
    om::LogWrite(0, What + " завершено"_cp);
    resultStore(Kind, code);
}

void TGardView::CardAddDo() { itemAddDo(0, "Добавление карточки"_cp); }

void TGardView::GroupAddDo() { itemAddDo(1, "Добавление группы"_cp); }

namespace {

// The three commands on the selected row share their frame: the first log
// line, the operation, the success line, the last line.
template <class Operation>
void selectedCommand(TGardView& view, const std::string& name, Operation operation, int& kind, std::string& code) {
    om::LogWrite(0, name + "...");
    int errorFlags = -1;
    // The operation is called through a member-function pointer. kind and code are filled by it
    // and read by the caller afterwards, even when it fails.
    if ((view.*operation)(kind, code, errorFlags))
        om::LogWrite(1, "- выполнено: ("_cp + kindText(kind) + "-" + code + ")");
    om::LogWrite(0, name + " завершено"_cp);
}

}  // namespace

void TGardView::ItemEditDo() {
    int kind = -1;
    std::string code;
    selectedCommand(*this, "Исправление карточки (или группы)"_cp, &TGardView::ItemEdit, kind, code);
    resultStore(kind, code);
}

void TGardView::ItemDeleteDo() {
    int kind = -1;
    std::string code;
    selectedCommand(*this, "Удаление карточки (или группы)"_cp, &TGardView::ItemDelete, kind, code);
    resultStore(kind, code);
}

void TGardView::ItemUnlockDo() {
    int kind = -1;
    std::string code;
    selectedCommand(*this, "Разблокирование карточки (или группы)"_cp, &TGardView::ItemUnlock, kind, code);
    resultStore(kind, code);
}

void TGardView::YearFilterSet(int Year) {
    YearFilter = Year;
    // For example, 7 becomes "0007". A filter of 0 gives "0000", but every use checks YearFilter
    // == 0 first.
    YearText = om::StrPadLeft(om::IntToText(Year), '0', 4);
}

}  // namespace fw
