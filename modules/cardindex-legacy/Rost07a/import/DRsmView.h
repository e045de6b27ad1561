// The chooser's list of the older payroll package's employees: one row per
// live record of Rostum.dbf in file order, its code the tab number CODE,
// with a mark per row ("1" in column 0, counted in the bottom header).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dbflists/DbfList.h"
#include "dbflists/DbfView.h"

namespace rost07a {

// Rostum.dbf, keyed by CODE.
class TDRsmUse : public fw::TDBF_Use {};

class TDRsmView : public fw::TDBF_View {
public:
    static constexpr int kMarkColumn = 0, kSurnameColumn = 1, kNumberColumn = 4;

    explicit TDRsmView(ui::WinControl* Panel);

    void ColumnsSetup() override;
    void RecordRowAdd(om::TOzBase& Table) override;
    void CellIconGet(int Key, int Row, int& Icon) override;
    void ListDblClick() override;
    void ListKeyDown(ui::Key& Key, ui::ShiftState Shift) override;
    // "+" and "-" mark and unmark all: they never start the quick search.
    void ListKeyPress(char& Key) override;
    void SearchEnter() override;
    void SearchEnd() override;

    bool Marked(int Row) const { return !CellGet(kMarkColumn, Row).empty(); }
    int MarkedCount() const;
    // The numbers of the marked rows in the order they were loaded.
    std::vector<std::string> MarkedNumbers() const;

    // The document kind's code of a name (Document.cod); empty when none.
    std::function<std::string(const std::string& Name)> DocumentCode;
    // What the chooser does on a double click, on Enter, and when the
    // quick search starts (true) or ends (false).
    std::function<void()> OnMarkToggle, OnEnter;
    std::function<void(bool)> OnSearching;
};

using TDRsmList = fw::TDListUse<TDRsmUse>;

}  // namespace rost07a
