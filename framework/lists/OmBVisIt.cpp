/*
 * A list control that fills its rows from the database file of Job->Schema. It polls that file
 * every second and reloads when the base has changed, keeping the selection and the scroll
 * position. Add, edit, delete, unlock and choose all run inside a frame: it stops the search,
 * pauses the timer, disables the owner form and raises operating_, and it undoes these in reverse
 * order, even on exceptions. itemCode_ holds each row's kind and code as one text entry, which is
 * how selections survive a reload. The pause, lock and loading counters nest, so only the
 * outermost call changes the timer or the form.
 */
#include "OmBVisIt.h"

#include "db/OmIndUs.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

#include <algorithm>

using om::operator""_cp;

namespace fw {

// ---------------------------------------------------------------------------
// TOmBVisItJobIt

TOmBVisItJobIt::~TOmBVisItJobIt() { View = nullptr; }

int TOmBVisItJobIt::EditorExecute(int Kind, om::TOmForm* Form, bool IsAdd) {
    if (!View) return TOmBJobIt::EditorExecute(Kind, Form, IsAdd);
    TOmBVisIt& view = *View;
    // A job run outside an operation finds the poll running: resuming and
    // pausing again would leave it stopped for good.
    const bool resumed = view.pauseCount_ > 0;
    // pollAllowed needs pauseCount_ at 0 and, during an operation, editorsOpen_ above 0. Resuming
    // here is what lets the poll run while an editor is open; it only succeeds if this frame holds
    // the single pause.
    if (resumed) view.TimerResume();
    ++view.editorsOpen_;
    // Undoes the counter and the resume on both the normal and the exception path.
    auto after = [&] {
        --view.editorsOpen_;
        if (resumed) view.TimerPause();
    };
    int result;
    try {
        result = TOmBJobIt::EditorExecute(Kind, Form, IsAdd);
    } catch (...) {
        after();
        throw;
    }
    after();
    return result;
}

// ---------------------------------------------------------------------------
// TOmBVisItItemCode

std::string TOmBVisItItemCode::entryOf(int Kind, const std::string& Code) {
    // The kind's text is brought to kKindWidth characters with StrPadLeft and '0', and the code
    // follows it. ItemGet relies on that fixed width to split the entry again.
    return om::StrPadLeft(om::IntToText(Kind), '0', kKindWidth) + Code;
}

int TOmBVisItItemCode::ItemAdd(int Kind, const std::string& Code) {
    items_.push_back(entryOf(Kind, Code));
    return Count() - 1;
}

bool TOmBVisItItemCode::ItemGet(int Row, int& Kind, std::string& Code) const {
    // The outputs are reset first, so a failed lookup leaves kind -1 and an empty code. itemChain
    // still passes these to its handlers.
    Kind = -1;
    Code.clear();
    if (Row < 0 || Row >= Count() || items_[std::size_t(Row)].empty()) return false;
    const std::string& entry = items_[std::size_t(Row)];
    Kind = om::StrToIntLead(entry.substr(0, kKindWidth));
    // An entry with nothing after the kind gives an empty code but still counts as found.
    Code = entry.size() > kKindWidth ? entry.substr(kKindWidth) : std::string();
    return true;
}

void TOmBVisItItemCode::CodeGet(int Row, const std::string& Default, std::string& Code) const {
    Code = Default;
    int kind;
    // An out-of-range row keeps Default.
    if (Row >= 0 && Row < Count()) ItemGet(Row, kind, Code);
}

int TOmBVisItItemCode::ItemFind(int Kind, const std::string& Code) const {
    // An empty code never matches, because ItemFind gives -1 without searching.
    return Code.empty() ? -1 : IndexOf(entryOf(Kind, Code));
}

int TOmBVisItItemCode::IndexOf(const std::string& Entry) const {
    if (Entry.empty()) return -1;
    // This is a linear search, and the first equal entry wins.
    for (int i = 0; i < Count(); ++i)
        if (items_[std::size_t(i)] == Entry) return i;
    return -1;
}

// ---------------------------------------------------------------------------
// TOmBVisIt

class TOmBVisIt::Depth {
public:
    // Raises the counter for the object's lifetime, so the counter drops again even when the scope
    // is left by an exception.
    explicit Depth(int& n) : n_(n) { ++n_; }
    ~Depth() { --n_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    int& n_;
};

TOmBVisIt::TOmBVisIt(ui::WinControl* HostPanel) : TOmColLi(HostPanel) {
    ownerForm_ = dynamic_cast<om::TOmForm*>(HostPanel->owner());
    timer_ = new ui::Timer(HostPanel->owner());
    timer_->setName(HostPanel->name() + "OmBVisItTimer");
    // The timer starts disabled; TimerResume enables it only when the last pause is released.
    timer_->setEnabled(false);
    timer_->setInterval(1000);
    timer_->onTimer = [this] { TimerTick(); };
}

TOmBVisIt::~TOmBVisIt() {
    delete timer_;
    Job = nullptr;
    OnItemClick = OnItemEnter = OnItemExit = OnItemChosen = nullptr;
    OnChangeCheck = OnChangeCheckBefore = nullptr;
    ownerForm_ = nullptr;
}

void TOmBVisIt::TimerPause() {
    // Only the first pause stops the timer; nested pauses only count.
    if (pauseCount_++ == 0) timer_->setEnabled(false);
}

void TOmBVisIt::TimerResume() {
    // A resume without a pause does nothing, so the count never goes below zero.
    if (pauseCount_ == 0) return;
    if (--pauseCount_ == 0) timer_->setEnabled(true);
}

void TOmBVisIt::FormLock() {
    // Only the outermost lock saves the focus and the enabled state and disables the form.
    // doPositionExit still runs, because the list is about to lose input.
    if (formLockCount_++ > 0) return;
    if (ownerForm_) {
        if (!remembered_) remembered_ = ownerForm_->activeControl();
        ownerWasEnabled_ = ownerForm_->enabled();
        ownerForm_->setEnabled(false);
    }
    doPositionExit(PositionSelected());
}

void TOmBVisIt::WhileHeld(const std::function<void()>& Body) {
    // The lock is taken in the order search, timer, form and released in reverse. ChangeCheckNow
    // runs only when Body returns normally.
    SearchStop();
    TimerPause();
    FormLock();
    try {
        Body();
    } catch (...) {
        FormUnlock();
        TimerResume();
        throw;
    }
    FormUnlock();
    TimerResume();
    ChangeCheckNow();
}

void TOmBVisIt::FormUnlock() {
    // Unlocking without a lock does nothing. Inner unlocks only count down.
    if (formLockCount_ == 0 || --formLockCount_ > 0) return;
    // A form that was already disabled (a modal window over it, say) stays
    // so: the lock must not open it to input.
    if (ownerForm_) {
        ownerForm_->setEnabled(ownerWasEnabled_);
        ownerForm_->setActiveControl(nullptr);
    }
    // Focus goes back to the control active at lock time, or to the list. The list re-enters its
    // selected position only when it gets the focus back.
    ui::WinControl* control = remembered_ ? remembered_ : listBox();
    remembered_ = nullptr;
    if (control == listBox())
        doPositionEnter(PositionSelected());
    else
        doPositionExit(PositionSelected());
    // A control that can no longer take focus gives way to the list.
    if (ownerForm_) ownerForm_->setActiveControl(control->canFocus() ? control : listBox());
}

void TOmBVisIt::ChangeCheckFire() {
    // A set handler replaces the default check entirely, and the timer is passed as the sender.
    if (OnChangeCheck)
        OnChangeCheck(timer_);
    else
        ChangeCheck(timer_);
}

bool TOmBVisIt::pollAllowed() const {
    // Polling stops while the timer is paused or disabled, without a schema, during a load or
    // sort, and during an operation unless an editor is open.
    return pauseCount_ == 0 && timer_->enabled() && Job && Job->Schema && loading_ == 0 &&
           (operating_ == 0 || editorsOpen_ > 0);
}

void TOmBVisIt::ChangeCheck(ui::Component* Sender) {
    if (!pollAllowed()) return;
    // Pausing and raising loading_ make pollAllowed false for the whole check, so a tick or a
    // nested check cannot start a second reload.
    TimerPause();
    try {
        Depth loading(loading_);
        if (OnChangeCheckBefore)
            OnChangeCheckBefore(Sender);
        else
            ChangeCheckBefore(Sender);
        if (Job->Schema->BaseChanged()) reloadKeepingPlace();
    } catch (...) {
        TimerResume();
        throw;
    }
    TimerResume();
}

void TOmBVisIt::reloadKeepingPlace() {
    FormLock();
    try {
        const int top = listBox()->topIndex();
        std::string selected;
        // The selected row's whole entry (kind and code) is kept, because row numbers change with
        // the reload. If the entry is gone, IndexOf gives -1.
        if (int row = RowSelected(); row >= 0 && row < itemCode_.Count()) selected = itemCode_[row];
        UpdateBracket bracket(*this);
        Reload(false, false, false, false);
        RowSelect(itemCode_.IndexOf(selected));
        listBox()->setTopIndex(top);
    } catch (...) {
        FormUnlock();
        throw;
    }
    FormUnlock();
}

namespace {

constexpr int kRowsBeforeSizing = 256;

// Sizes the columns for the rows the whole file will give at the rate of
// rows to bytes read so far: growing them row by row would copy every value
// several times over on a large file.
void columnsSize(TOmBVisIt& List, om::TOmBase& Base) {
    // at is the number of bytes read so far. Both guards, and the check on Values.empty() below,
    // keep the divisions that follow from dividing by zero.
    const std::int64_t at = std::int64_t(Base.blockPosition()) + Base.HeaderSize(), size = Base.Size();
    if (at <= 0 || size <= at || List.rowCount() == 0) return;
    const std::int64_t blocks = size / Base.BlockSize();
    // The row count read so far is extrapolated to the whole file, plus one eighth, and capped at
    // one row per block. For example, 256 rows after 65536 of 1048576 bytes give 4096 × 9 / 8 =
    // 4608 rows.
    const auto rows = std::size_t(std::min(blocks, std::int64_t(List.rowCount()) * size / at * 9 / 8));
    for (TOmColLiItem* c = List.columns(); c; c = c->Next)
        if (c->StoresValues() && c->Values.capacity() < rows && !c->Values.empty())
            c->Values.reserve(rows, c->Values.bytes() * rows / c->Values.size());
    List.itemCode().Reserve(rows);
}

}  // namespace

void TOmBVisIt::Reload(bool WaitText, bool CheckHeader, bool OpenTest, bool SystemUpdate) {
    if (WaitText) TextShow("Ожидайте..."_cp);
    Depth loading(loading_);
    UpdateBracket bracket(*this);
    itemCode_.Clear();
    RowsClear();
    om::TOmBUseIt* schema = Job ? Job->Schema : nullptr;
    if (schema && schema->BaseControl(CheckHeader, OpenTest, SystemUpdate)) {
        om::TOmBase base;
        base.FileNameSet(schema->FileName());
        if (base.BaseOpen()) {
            LoadStart(base);
            const std::string fields = LoadFields();
            // An empty field list reads whole records; otherwise only the listed fields are read.
            auto read = [&] { return fields.empty() ? base.RecordRead() : base.RecordReadPart(fields, false); };
            if (base.RecordGo(schema->SystemCount)) {
                struct Gathering {
                    TOmColLi& list;
                    // RowsGathered is paired with RowsGather even when RowFill throws.
                    ~Gathering() { list.RowsGathered(); }
                } gathering{*this};
                RowsGather();
                int records = 0;
                while (base.RecordNext() && read()) {
                    RowFill(base);
                    // Sizing happens once, at the 256th record, when the rate of rows to bytes is
                    // already meaningful.
                    if (++records == kRowsBeforeSizing) columnsSize(*this, base);
                }
            }
            LoadFinish(base);
            schema->BaseFinish(base);
        }
    }
    // The rows are sorted even when the base did not open, so the cleared list still goes through
    // the same final step.
    RowsSort();
}

void TOmBVisIt::RowsSort() {
    // Sorting counts as loading, so the poll stays off while rows move.
    Depth loading(loading_);
    TOmColLi::RowsSort();
}

// ---------------------------------------------------------------------------
// Clicks and the item chains

void TOmBVisIt::ListClick() {
    TOmColLi::ListClick();
    if (ownerForm_) ownerForm_->ButtonsUpdate(ButtonsMode);
}

void TOmBVisIt::itemChain(const ItemEvent& event,
                          void (TOmBVisIt::*operation)(TOmBVisIt&, int, int, const std::string&), int row) {
    int kind;
    std::string code;
    itemCode_.ItemGet(row, kind, code);
    // A set handler replaces the member's default. A row without an entry still reaches it, with
    // kind -1 and an empty code.
    if (event)
        event(*this, row, kind, code);
    else
        (this->*operation)(*this, row, kind, code);
}

void TOmBVisIt::RowClick(int Row) {
    TOmColLi::RowClick(Row);
    itemChain(OnItemClick, &TOmBVisIt::ItemClick, Row);
}

void TOmBVisIt::RowEnter(int Row) {
    TOmColLi::RowEnter(Row);
    itemChain(OnItemEnter, &TOmBVisIt::ItemEnter, Row);
}

void TOmBVisIt::RowExit(int Row) {
    TOmColLi::RowExit(Row);
    itemChain(OnItemExit, &TOmBVisIt::ItemExit, Row);
}

void TOmBVisIt::ItemChosen(TOmBVisIt&, int, int, const std::string&) {
    if (ownerForm_) ownerForm_->setModalResult(ui::mrOk);
}

void TOmBVisIt::ItemFormCreate(int, om::TOmForm*& Form) {
    // The form belongs to the owner form's owner, or has no owner when there is no owner form.
    Form = new om::TOmForm(ownerForm_ ? ownerForm_->owner() : nullptr);
}

void TOmBVisIt::ItemFormFree(int, om::TOmForm*& Form) {
    delete Form;
    Form = nullptr;
}

// ---------------------------------------------------------------------------
// Operations

template <class Body>
bool TOmBVisIt::inFrame(bool checkAfter, Body body) {
    SearchStop();
    TimerPause();
    FormLock();
    ++operating_;
    bool result;
    try {
        result = body();
    } catch (...) {
        // frameEnd runs on both paths, so operating_, the lock and the pause are always undone.
        // With checkAfter it then runs a change check once the frame has ended.
        frameEnd(checkAfter);
        throw;
    }
    frameEnd(checkAfter);
    return result;
}

void TOmBVisIt::frameEnd(bool checkAfter) {
    --operating_;
    FormUnlock();
    TimerResume();
    if (checkAfter) ChangeCheckFire();
}

bool TOmBVisIt::selectedItem(int& row, int& kind, std::string& code) const {
    row = RowSelected();
    // Fails when nothing is selected or the selected row has no entry.
    return row >= 0 && itemCode_.ItemGet(row, kind, code);
}

bool TOmBVisIt::withForm(int kind, const std::function<bool(om::TOmForm*)>& job) {
    om::TOmForm* form = nullptr;
    ItemFormCreate(kind, form);
    bool result;
    try {
        result = job(form);
    } catch (...) {
        // The form is freed on both paths; ItemFormFree also nulls the pointer.
        ItemFormFree(kind, form);
        throw;
    }
    ItemFormFree(kind, form);
    return result;
}

void TOmBVisIt::reloadAndSelect(int kind, const std::string& code) {
    UpdateBracket bracket(*this);
    Reload(false, false, false, false);
    // Called after the job, which may have changed Code through its reference, so a newly added
    // item becomes the selection.
    RowSelect(itemCode_.ItemFind(kind, code));
}

bool TOmBVisIt::ChooseSelected(int& Kind, std::string& Code) {
    return inFrame(false, [&] {
        int row;
        if (!selectedItem(row, Kind, Code) || !CanChoose(Kind)) return false;
        itemChain(OnItemChosen, &TOmBVisIt::ItemChosen, row);
        return true;
    });
}

bool TOmBVisIt::ItemAddKind(int Kind, std::string& Code, int& ErrorFlags, bool Auto) {
    return inFrame(true, [&] {
        if (!Job || !CanAdd(Kind)) return false;
        return withForm(Kind, [&](om::TOmForm* form) {
            const bool result = Job->ItemAdd(Kind, Code, ErrorFlags, form, Auto);
            // Reloads whether or not the job succeeded, so the list always shows the file as it is
            // now.
            reloadAndSelect(Kind, Code);
            return result;
        });
    });
}

bool TOmBVisIt::ItemAdd(int Kind, std::string& Code, int& ErrorFlags) {
    return ItemAddKind(Kind, Code, ErrorFlags, false);
}

bool TOmBVisIt::ItemAddDirect(int Kind, std::string& Code, int& ErrorFlags) {
    return ItemAddKind(Kind, Code, ErrorFlags, true);
}

bool TOmBVisIt::ItemEdit(int& Kind, std::string& Code, int& ErrorFlags) {
    return inFrame(true, [&] {
        int row;
        if (!Job || !selectedItem(row, Kind, Code) || !CanEdit(Kind)) return false;
        return withForm(Kind, [&](om::TOmForm* form) {
            const bool result = Job->ItemEditDialog(Kind, Code, ErrorFlags, form);
            reloadAndSelect(Kind, Code);
            return result;
        });
    });
}

bool TOmBVisIt::ItemDelete(int& Kind, std::string& Code, int& ErrorFlags) {
    return inFrame(true, [&] {
        const int position = PositionSelected();
        // The position is kept instead of the row, so after the reload the same screen position is
        // selected, now holding the item that followed.
        if (!Job || position < 0 || !itemCode_.ItemGet(RowAt(position), Kind, Code) || !CanDelete(Kind))
            return false;
        const bool result = Job->ItemDelete(Kind, Code, ErrorFlags);
        UpdateBracket bracket(*this);
        Reload(false, false, false, false);
        PositionSelect(position);
        return result;
    });
}

bool TOmBVisIt::ItemUnlock(int& Kind, std::string& Code, int& ErrorFlags) {
    return inFrame(true, [&] {
        int row;
        if (!Job || !selectedItem(row, Kind, Code) || !CanUnlock(Kind)) return false;
        const bool result = Job->ItemUnlock(Kind, Code, ErrorFlags);
        reloadAndSelect(Kind, Code);
        return result;
    });
}

void TOmBVisIt::IndexControl(bool Force) {
    om::TOmBUseIt* schema = Job ? Job->Schema : nullptr;
    // Without a schema or an index in use, the method returns before any frame is entered.
    if (!schema || !schema->IndexUsed) return;
    inFrame(true, [&] {
        om::TOmBase base;
        base.FileNameSet(schema->FileName());
        om::TOmIndUs index;
        schema->IndexDefine(index);
        index.FileNameSet(schema->FileName());
        // When BaseControl fails the base is never opened, so returning here leaves nothing to
        // close.
        if (!schema->BaseControl(false, false, false) || !base.BaseOpen()) return false;
        // The index takes the database's stamp before the check.
        index.DatabaseStamp().Assign(base.Stamp());
        if (base.RecordGo(schema->SystemCount)) index.IndxControl(true, true, true, Force, &base);
        base.BaseClose();
        return true;
    });
}

}  // namespace fw
