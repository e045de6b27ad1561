// TOmBVisIt: the multi-column list bound to one record-database file. It
// fills itself from the file's records, remembers which item (kind and code)
// each row shows, runs the item jobs on the selected row with its window
// disabled, and polls the file's change stamp every second so that changes
// made by other users reload the list without losing the selection or the
// scroll position.
//
// Every user operation runs in one frame: quick search stopped, change poll
// paused, window locked; at the end, whatever happens, the window unlocked,
// the poll resumed and (but for choosing) the file checked at once, since
// the operation's own write moved the stamp too.
//
// A reload never runs inside another reload, a sort or an operation, even
// when a box or the message pump inside them lets the timer tick and the
// owner's activation resume the poll; only while a job's editor is open does
// the poll run, so that the list follows other users meanwhile.
//
// TOmBVisItJobIt is the job object of such a list (the parent of every
// module's record mapper); TOmBVisItItemCode the list of row codes.
#pragma once

#include "OmColLi.h"
#include "dialogs/OmForm.h"
#include "job/OmBJobIt.h"

#include <functional>
#include <string>
#include <vector>

namespace fw {

class TOmBVisIt;

class TOmBVisItJobIt : public om::TOmBJobIt {
public:
    TOmBVisItJobIt() = default;
    ~TOmBVisItJobIt() override;  // Done: neither the view nor the schema is freed

    // Shows the editor modally with the view's poll running: it resumes the
    // pause its operation made, and pauses again once the editor closes.
    int EditorExecute(int Kind, om::TOmForm* Form, bool IsAdd) override;

    TOmBVisIt* View = nullptr;  // set by the view's subclass; not owned
};

// One entry per row, by data index: the item kind in one digit, then the
// code (kind 0 and code "0012" give "00012").
class TOmBVisItItemCode {
public:
    static constexpr int kKindWidth = 1;

    int ItemAdd(int Kind, const std::string& Code);
    // Kind := -1 and Code := "" first; false outside the list or for an
    // empty entry.
    bool ItemGet(int Row, int& Kind, std::string& Code) const;
    void CodeGet(int Row, const std::string& Default, std::string& Code) const;
    int ItemFind(int Kind, const std::string& Code) const;  // -1 when none
    int IndexOf(const std::string& Entry) const;            // -1 when none

    void Clear() { items_.clear(); }
    void Reserve(std::size_t Rows) { items_.reserve(Rows); }
    int Count() const { return int(items_.size()); }
    const std::string& operator[](int Row) const { return items_[std::size_t(Row)]; }

private:
    static std::string entryOf(int Kind, const std::string& Code);
    std::vector<std::string> items_;
};

class TOmBVisIt : public TOmColLi {
public:
    using ItemEvent = std::function<void(TOmBVisIt& Sender, int Row, int Kind, const std::string& Code)>;
    using CheckEvent = std::function<void(ui::Component* Sender)>;

    explicit TOmBVisIt(ui::WinControl* HostPanel);
    ~TOmBVisIt() override;  // Done: frees the row codes and the timer

    om::TOmForm* ownerForm() const { return ownerForm_; }
    TOmBVisItItemCode& itemCode() { return itemCode_; }
    const TOmBVisItItemCode& itemCode() const { return itemCode_; }
    ui::Timer* timer() const { return timer_; }
    int pauseCount() const { return pauseCount_; }
    int formLockCount() const { return formLockCount_; }

    // Counted; the first pause stops the poll, the resume that brings the
    // count to 0 starts it. The count starts at 1: owners resume when their
    // window becomes active and pause when it closes.
    void TimerPause();
    void TimerResume();
    // Counted; the outermost lock disables the owner form and remembers its
    // active control; the outermost unlock gives the form back the enabled
    // state it had and the focus.
    void FormLock();
    void FormUnlock();

    // Body run with the list held for a command of its window: the quick
    // search stopped, the poll paused and the form locked; then unlocked,
    // the poll resumed and the changes looked for at once.
    void WhileHeld(const std::function<void()>& Body);

    void ChangeCheckFire();
    void TimerTick() { ChangeCheckFire(); }
    void ChangeCheckNow() { ChangeCheckFire(); }
    void IndexControl(bool Force);
    void IndexCheck() { IndexControl(false); }

    // Overrides of the list.
    void ListClick() override;
    void RowClick(int Row) override;
    void RowEnter(int Row) override;
    void RowExit(int Row) override;
    void RowsSort() override;

    // Loading.
    virtual void LoadStart(om::TOmBase& /*Base*/) {}
    virtual void RowFill(om::TOmBase& /*Base*/) {}
    virtual void LoadFinish(om::TOmBase& /*Base*/) {}
    // The fields RowFill reads, each followed by a zero byte: a reload reads
    // only those of each record. Empty (the default): whole records.
    virtual std::string LoadFields() const { return {}; }
    virtual void ChangeCheck(ui::Component* Sender);
    virtual void ChangeCheckBefore(ui::Component* /*Sender*/) {}
    virtual void ItemClick(TOmBVisIt& /*Sender*/, int /*Row*/, int /*Kind*/, const std::string& /*Code*/) {}
    virtual void ItemEnter(TOmBVisIt& /*Sender*/, int /*Row*/, int /*Kind*/, const std::string& /*Code*/) {}
    virtual void ItemExit(TOmBVisIt& /*Sender*/, int /*Row*/, int /*Kind*/, const std::string& /*Code*/) {}
    // Closes a modally shown owner form with result 1.
    virtual void ItemChosen(TOmBVisIt& Sender, int Row, int Kind, const std::string& Code);
    virtual void ColumnsDefine() {}
    virtual void Reload(bool WaitText, bool CheckHeader, bool OpenTest, bool SystemUpdate);
    virtual bool CanChoose(int /*Kind*/) { return true; }
    virtual bool CanAdd(int /*Kind*/) { return true; }
    virtual bool CanEdit(int /*Kind*/) { return true; }
    virtual bool CanDelete(int /*Kind*/) { return true; }
    virtual bool CanUnlock(int /*Kind*/) { return true; }
    // A plain TOmForm owned by the owner form's owner.
    virtual void ItemFormCreate(int Kind, om::TOmForm*& Form);
    virtual void ItemFormFree(int Kind, om::TOmForm*& Form);

    // The operations on the selected row.
    virtual bool ChooseSelected(int& Kind, std::string& Code);
    virtual bool ItemAddKind(int Kind, std::string& Code, int& ErrorFlags, bool Auto);
    virtual bool ItemAdd(int Kind, std::string& Code, int& ErrorFlags);
    virtual bool ItemAddDirect(int Kind, std::string& Code, int& ErrorFlags);
    virtual bool ItemEdit(int& Kind, std::string& Code, int& ErrorFlags);
    virtual bool ItemDelete(int& Kind, std::string& Code, int& ErrorFlags);
    virtual bool ItemUnlock(int& Kind, std::string& Code, int& ErrorFlags);

    int ButtonsMode = 0;  // handed to the owner form's ButtonsUpdate
    TOmBVisItJobIt* Job = nullptr;  // not owned

    // Called instead of the operation of that name when assigned.
    ItemEvent OnItemClick;
    ItemEvent OnItemEnter;
    ItemEvent OnItemExit;
    ItemEvent OnItemChosen;
    CheckEvent OnChangeCheck;
    CheckEvent OnChangeCheckBefore;

private:
    friend class TOmBVisItJobIt;
    class Depth;

    template <class Body>
    bool inFrame(bool checkAfter, Body body);
    void frameEnd(bool checkAfter);
    bool pollAllowed() const;
    void reloadKeepingPlace();
    void reloadAndSelect(int kind, const std::string& code);
    bool selectedItem(int& row, int& kind, std::string& code) const;
    bool withForm(int kind, const std::function<bool(om::TOmForm*)>& job);
    void itemChain(const ItemEvent& event, void (TOmBVisIt::*operation)(TOmBVisIt&, int, int, const std::string&),
                   int row);

    om::TOmForm* ownerForm_ = nullptr;
    int formLockCount_ = 0;
    ui::WinControl* remembered_ = nullptr;
    bool ownerWasEnabled_ = true;
    TOmBVisItItemCode itemCode_;
    ui::Timer* timer_ = nullptr;
    int pauseCount_ = 1;
    // Re-entry guards of the poll: reloads, sorts and checks running; user
    // operations running; job editors open inside them.
    int loading_ = 0;
    int operating_ = 0;
    int editorsOpen_ = 0;
};

}  // namespace fw
