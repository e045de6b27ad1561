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

std::string firstValue(om::TOmBase& base, std::string_view field) { return base.ValueGet(field, ""); }

bool hasValue(om::TOmBase& base, std::string_view field) { return !om::StrTrim(firstValue(base, field)).empty(); }

// "И" while someone edits the record, else "З" while it is in use, else " ".
std::string stateLetter(om::TOmBase& base) {
    if (hasValue(base, om::kEditLockField)) return std::string(om::kEditLockField);
    if (hasValue(base, om::kBusyField)) return std::string(om::kBusyField);
    return " ";
}

std::string kindText(int kind) { return om::IntToText(kind); }

}  // namespace

TGardView::TGardView(ui::WinControl* HostPanel, const GardJournal& Journal)
    : TOmBVisIt(HostPanel),
      journal_(Journal),
      rob_(Journal.RobNew ? Journal.RobNew() : std::make_unique<TGardRob>()) {
    TotalsHide();
    rob_->View = this;
    rob_->OpenGroup = OpenGroup;
    Job = rob_.get();
}

TGardView::~TGardView() {
    Job = nullptr;
    rob_.reset();
    OpenGroup.clear();
}

TGardUse* TGardView::Schema() const { return dynamic_cast<TGardUse*>(rob_->Schema); }

void TGardView::SchemaSet(TGardUse* Schema) { rob_->Schema = Schema; }

void TGardView::CellIconGet(int Key, int Row, int& Icon) {
    TOmBVisIt::CellIconGet(Key, Row, Icon);
    if (const GardColumn* column = journalColumn(Key); column && column->Icon) {
        Icon = column->Icon(CellGet(Key, Row));
        return;
    }
    if (Key != kKindColumn) return;
    const std::string kind = CellGet(kKindColumn, Row);
    const std::string state = CellGet(kStateColumn, Row);
    const bool edited = state == om::kEditLockField, busy = state == om::kBusyField;
    if (kind == kGroupLetter)
        Icon = edited ? giGroupEdit : busy ? giGroupBusy : giGroup;
    else if (edited)
        Icon = giItemEdit;
    else if (busy)
        Icon = giItemBusy;
}

void TGardView::CellText(int Key, int Row, const std::string& Default, std::string& Text) {
    Text.clear();
    const GardColumn* column = journalColumn(Key);
    if (!column) return;
    const std::string stored = CellGet(Key, Row, Default);
    Text = column->Show ? column->Show(stored) : stored;
}

const GardColumn* TGardView::journalColumn(int Key) const {
    const int index = Key - 2;
    if (index < 0 || index >= int(journal_.Columns.size())) return nullptr;
    return &journal_.Columns[std::size_t(index)];
}

void TGardView::ListDblClick() {
    TOmBVisIt::ListDblClick();
    ChooseDo();
}

bool TGardView::rowShown(om::TOmBase& Base) const {
    bool member = false, listed = false;
    for (bool more = Base.PropFind(kGroupsField); more; more = Base.PropFindNext(kGroupsField)) {
        listed = true;
        member = member || Base.PropValue() == OpenGroup;
    }
    return member || !listed;
}

// Card references are compared by their card codes.
bool TGardView::itemFiltered(om::TOmBase& Base) const {
    TGardUse* schema = Schema();
    const bool cards = schema && schema->Scheme().flavour == GardFlavour::Card;
    if (!EmployeeFilter.empty()) {
        const std::string card = cards ? firstValue(Base, om::kCodeField)
                                       : om::StrLastField(firstValue(Base, kEmployeeField));
        if (card != om::StrLastField(EmployeeFilter)) return true;
    }
    return !cards && YearFilter != 0 && firstValue(Base, kYearField) != YearText;
}

void TGardView::RowFill(om::TOmBase& Base) {
    TOmBVisIt::RowFill(Base);
    if (!rowShown(Base)) return;
    const std::string state = stateLetter(Base);
    const bool item = Base.PropFind(om::kCodeField);
    std::string code;
    if (item) {
        if (itemFiltered(Base)) return;
        code = firstValue(Base, om::kCodeField);
    } else if (Base.PropFind(kGroupField)) {
        code = firstValue(Base, kGroupField);
        if (code == OpenGroup) return;
    } else {
        return;
    }
    itemCode().ItemAdd(item ? kItemKind : kGroupKind, code);
    CellAdd(kKindColumn, std::string(item ? kItemLetter : kGroupLetter));
    CellAdd(kStateColumn, state);
    int key = 2;
    for (const GardColumn& column : journal_.Columns) {
        if (item)
            CellAdd(key, column.Read ? column.Read(Base) : std::string());
        else
            CellAdd(key, key == journal_.NameColumn ? firstValue(Base, kNameField) : std::string());
        ++key;
    }
    RowAdd();
}

std::string TGardView::LoadFields() const {
    std::string names = om::nameList({kGroupsField, om::kCodeField, kGroupField, kNameField, om::kEditLockField,
                                      om::kBusyField, kEmployeeField, kYearField});
    for (const GardColumn& column : journal_.Columns) {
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
        c.ValueKind = !column.Read ? ColValues::None : column.Show ? ColValues::Computed : ColValues::Stored;
        columns.push_back(c);
    }
    ColumnsMake(columns);
}

bool TGardView::CanChoose(int Kind) { return (Kind != kItemKind || PickMode) && TOmBVisIt::CanChoose(Kind); }

bool TGardView::CanAdd(int Kind) { return !PickMode && TOmBVisIt::CanAdd(Kind); }

bool TGardView::CanEdit(int Kind) {
    return !PickMode && (Kind != kItemKind || journal_.ItemsEditable) && TOmBVisIt::CanEdit(Kind);
}

bool TGardView::CanDelete(int Kind) {
    return !PickMode && (Kind != kItemKind || journal_.ItemsDeletable) && TOmBVisIt::CanDelete(Kind);
}

bool TGardView::CanUnlock(int Kind) {
    return !PickMode && (!journal_.UnlockInFirstInstanceOnly || InstanceId == 0) && TOmBVisIt::CanUnlock(Kind);
}

// The job learns where a new record goes and whom a new document is for.
void TGardView::ItemFormCreate(int Kind, om::TOmForm*& Form) {
    rob_->OpenGroup = OpenGroup;
    rob_->EmployeeG = EmployeeFilter;
    TFormGardRob* editor = Kind == kGroupKind     ? new TFormGardGrp(nullptr)
                           : journal_.CardFormNew ? journal_.CardFormNew(nullptr)
                                                  : new TFormGardRob(nullptr);
    editor->Year = YearFilter;
    editor->InstanceId = InstanceId;
    editor->SchemaSet(Schema());
    Form = editor;
}

void TGardView::ItemFormFree(int, om::TOmForm*& Form) {
    delete Form;
    Form = nullptr;
}

void TGardView::resultStore(int Kind, const std::string& Code) {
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
    if (chosen && kind == kGroupKind) {
        if (TGardUse* schema = Schema()) schema->LastStamp = {};
        ChangeCheckNow();
    }
}

// Adds a card (kind 0) or a group (kind 1); What names the command in the log.
void TGardView::itemAddDo(int Kind, const std::string& What) {
    om::LogWrite(0, What + "...");
    std::string code;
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
    YearText = om::StrPadLeft(om::IntToText(Year), '0', 4);
}

}  // namespace fw
