// TGardView: the journal list of a document or card module. It shows one
// group of a TGardUse base, the subgroups and items that list the group in
// their membership П, each row with its kind and state icon; the module's
// GardJournal gives the columns and the cells of the item rows. It decides
// which commands the selected row allows (a picker only chooses), creates
// the item's editor, and runs the item commands with their log lines.
//
// An employee filter (a card reference) and a year filter narrow a document
// journal; card references are compared by their card codes, so a document
// made for an employee picked inside a sub-group is listed under that
// employee all the same.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FieldSlots.h"
#include "GardJournal.h"
#include "GardUse.h"
#include "lists/OmBVisIt.h"

namespace fw {

class TGardRob;

// The icons of the list's image list.
enum GardIcon {
    giSortUp = 0,
    giSortDown = 1,
    giItem = 2,
    giItemEdit = 3,
    giItemBusy = 4,
    giGroup = 5,
    giGroupEdit = 6,
    giGroupBusy = 7,
    giEdit = 8,  // an item of another year than the year filter's, edited
    giBusy = 9,  // and in use
};

class TGardView : public TOmBVisIt {
public:
    TGardView(ui::WinControl* HostPanel, const GardJournal& Journal);
    ~TGardView() override;  // Done: the job goes first

    const GardJournal& Journal() const { return journal_; }
    TGardRob& Rob() const { return *rob_; }
    // The schema whose base the list shows (the job's); set by the window
    // factory.
    TGardUse* Schema() const;
    void SchemaSet(TGardUse* Schema);

    // Cell 0 holds the row's kind letter, cell 1 its state letter.
    void CellIconGet(int Key, int Row, int& Icon) override;
    // A column that stores values but shows them otherwise; the kind and
    // state columns show only their icon.
    void CellText(int Key, int Row, const std::string& Default, std::string& Text) override;
    void ListDblClick() override;
    void RowFill(om::TOmBase& Base) override;
    // What the rows, their states, the filters and the columns read; whole
    // records when a column that reads does not say what it reads.
    std::string LoadFields() const override;
    void ColumnsDefine() override;
    bool CanChoose(int Kind) override;
    bool CanAdd(int Kind) override;
    bool CanEdit(int Kind) override;
    bool CanDelete(int Kind) override;
    bool CanUnlock(int Kind) override;
    void ItemFormCreate(int Kind, om::TOmForm*& Form) override;
    void ItemFormFree(int Kind, om::TOmForm*& Form) override;

    // The commands with their log lines; each leaves the kind and code it
    // ended with in the owner window's ItemKind and ItemCode.
    void ChooseDo();
    void CardAddDo();
    void ItemEditDo();
    void ItemDeleteDo();
    void ItemUnlockDo();
    void GroupAddDo();

    // The year filter and its four-digit text.
    void YearFilterSet(int Year);

    int InstanceId = -1;
    // A picker chooses items and opens groups, and changes nothing.
    bool PickMode = true;
    std::string OpenGroup;  // the Г of the group shown; the root's is " "
    std::string EmployeeFilter;  // a card reference; empty: every employee
    int YearFilter = 0;          // 0: every year
    std::string YearText;

private:
    // The module's column of that key; none for the kind and state columns.
    const GardColumn* journalColumn(int Key) const;
    std::string_view first(int Slot) const { return first_[std::size_t(Slot)]; }
    bool itemFiltered() const;
    // A card whose year column differs from the year filter.
    bool otherYear(int Row) const;
    void resultStore(int Kind, const std::string& Code);
    void itemAddDo(int Kind, const std::string& What);

    const GardJournal& journal_;
    std::unique_ptr<TGardRob> rob_;
    // What a row reads, each field at its slot: the row's own fields, then
    // each column's (by column, the slots of its Fields in their order).
    FieldSlots slots_;
    int groupsSlot_, codeSlot_, groupSlot_, nameSlot_, lockSlot_, busySlot_, employeeSlot_, yearSlot_;
    std::vector<std::vector<int>> columnSlots_;
    std::vector<std::string_view> first_;  // of the record being listed
    std::vector<std::string_view> made_;   // one column's values
};

}  // namespace fw
