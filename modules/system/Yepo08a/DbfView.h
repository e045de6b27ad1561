// The lists of the classifier's pick windows: one row per record that a
// reader loads, a code kept per row (returned as the chosen code), a check
// every second whether the table file changed. The caption header is hidden,
// so the order is the one the columns define; so are the totals, which no
// column has.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AdrUse.h"
#include "DbfUse.h"
#include "Levels.h"
#include "dialogs/OmForm.h"
#include "lists/OmColLi.h"

namespace yepo08a {

class TDBF_View : public fw::TOmColLi {
public:
    explicit TDBF_View(ui::WinControl* Panel);
    ~TDBF_View() override;

    // Shows the wait text and defines the columns: an icon column, the
    // view's own columns, a filler.
    virtual void ColumnsSetup();
    // All rows again from the reader, sorted; the owner's status line empty.
    virtual void Reload(bool ShowWait);
    // The timer: when the table file changed, reloads and keeps the
    // selected code and the top row.
    virtual void TimerCheck();
    virtual bool HasSelection();
    // The selected row's code becomes the reader's chosen code, and the
    // pick window closes with 1.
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
    virtual std::vector<fw::TOmColLiColumn> Columns() const;
    // Fills the rows from the reader (one load here).
    virtual void ReaderLoad();
    // One row: its code and the texts of the view's columns from the left.
    void RowAppend(const std::string& Code, const std::vector<std::string>& Texts);
    // The status line of the window that hosts the list.
    void StatusSet(const std::string& Text);

private:
    int keyNest_ = 0;
};

// Countries: code and name, searched by code.
class TDCznView : public TDBF_View {
public:
    using TDBF_View::TDBF_View;
    void RecordRowAdd(om::TOzBase& Table) override;

protected:
    std::vector<fw::TOmColLiColumn> Columns() const override;
};

// Abbreviations of one level.
class TDShtView : public TDBF_View {
public:
    using TDBF_View::TDBF_View;
    void RecordRowAdd(om::TOzBase& Table) override;

    std::string LevelText = "1";

protected:
    std::vector<fw::TOmColLiColumn> Columns() const override;
};

// The objects of one address level (region to street) under the codes the
// list was opened with. A row's code is the object's joined code; its
// variant, when not "00", is shown after a colon.
class TDLevelView : public TDBF_View {
public:
    TDLevelView(ui::WinControl* Panel, TLevel Level);

    void RecordRowAdd(om::TOzBase& Table) override;
    void LoadStart(om::TOzBase& Table) override;
    void ProgressShow(om::TOzBase& Table) override;

    const TLevel Level;
    std::string AbbrFilter;  // upper case; empty keeps every abbreviation
    TAddressCodes Opened;    // the country and the higher codes
    std::string FileStem;    // classifier folder + level prefix + country: a region's table is FileStem + region + ".dbf"

protected:
    std::vector<fw::TOmColLiColumn> Columns() const override;
    // Below the region level with no region chosen ("00"): the tables of
    // every region that has one, then the table the reader names.
    void ReaderLoad() override;

private:
    int fCode_ = 0, fName_ = 0, fAbbr_ = 0, fIndex_ = 0;
};

}  // namespace yepo08a
