// The lists of dBase pick windows: one row per record that a reader loads,
// a code kept per row (returned as the chosen code), a check every second
// whether the table file changed. Unless a list asks for them, the caption
// header is hidden, so the order is the one the columns define, and so are
// the totals.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DbfUse.h"
#include "lists/OmColLi.h"

namespace fw {

class TDBF_View : public TOmColLi {
public:
    explicit TDBF_View(ui::WinControl* Panel, bool HeadersShown = false);
    ~TDBF_View() override;

    // Shows the wait text and defines the columns: an icon column, the
    // view's own columns, a filler.
    virtual void ColumnsSetup();
    // All rows again from the reader, sorted; the owner's status line empty.
    virtual void Reload(bool ShowWait);
    // The first load of a pick window: Panel (the list's) disabled
    // meanwhile, Select placing the selection once the rows are in; then
    // the selection announced, the focus in the list, the change check on.
    void LoadFirst(ui::WinControl& Panel, const std::function<void()>& Select);
    // The timer: when the table file changed, reloads and keeps the
    // selected code and the top row.
    virtual void TimerCheck();
    virtual bool HasSelection();
    // The selected row's code becomes the reader's chosen code, and the
    // window that hosts the list closes with 1.
    virtual void Choose();
    // A record the reader passes: a row when it passes the view's filters.
    virtual void RecordRowAdd(om::TOzBase& Table);
    // Called once per table load before its records (field numbers).
    virtual void LoadStart(om::TOzBase& /*Table*/) {}
    // After each row: the progress in the owner's status line.
    virtual void ProgressShow(om::TOzBase& /*Table*/) {}

    // The row's code, or empty for none.
    std::string CodeOfRow(int Row) const;
    int RowOfCode(const std::string& Code) const;  // -1 when no row has it

    void CellIconGet(int Key, int Row, int& Icon) override;
    void CellText(int Key, int Row, const std::string& Default, std::string& Text) override;
    void ListDblClick() override;
    void ListKeyDown(ui::Key& Key, ui::ShiftState Shift) override;
    void ListClick() override;

    TDBF_Use* Reader = nullptr;  // owned by the pick window
    std::vector<std::string> Codes;  // by data index
    ui::Timer* Timer = nullptr;
    bool Loading = false;

protected:
    // The view's columns between the icon column and the filler.
    virtual std::vector<TOmColLiColumn> Columns() const;
    // Fills the rows from the reader (one load here).
    virtual void ReaderLoad();
    // One row: its code and the texts of the view's columns from the left.
    void RowAppend(const std::string& Code, const std::vector<std::string>& Texts);
    // The status line of the window that hosts the list.
    void StatusSet(const std::string& Text);

private:
    int keyNest_ = 0;
};

}  // namespace fw
