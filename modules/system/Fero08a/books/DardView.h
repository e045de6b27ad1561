// The lists of the pick windows: the rows of one reader with a parallel
// list of row codes, reloaded by a 1000 ms timer when the book's file
// changes on disk, keeping the selection. In choice mode a double click or
// the window's choose button picks the selected row's code.
#pragma once

#include <string>
#include <vector>

#include "DardUse.h"
#include "dialogs/OmForm.h"
#include "lists/OmColLi.h"

namespace fero {

class TDardView : public fw::TOmColLi {
public:
    // The list in Panel, for the window Owner (its buttons, status line and
    // modal result). Destroy the view before the window.
    TDardView(ui::WinControl* Panel, om::TOmFormMain* Owner);
    ~TDardView() override;

    void ListDblClick() override;
    void ListClick() override;

    virtual void ColumnsSetup();
    virtual void Reload(bool ShowWait);
    virtual void TimerCheck();
    virtual bool HasSelection();
    virtual void Choose();
    using fw::TOmColLi::RowAdd;
    virtual void RowAdd(om::TOzBase& Table);  // the reader's record event

    // Selects the first row of Code; none when no row has it.
    void CodeSelect(const std::string& Code);
    ui::Timer* timer() const { return timer_; }

    TDardUse* Reader = nullptr;
    std::vector<std::string> Codes;  // one per row, by data index
    bool Loading = false;
    bool ChoiceMode = false;

protected:
    // A column between the row-icon column and the filler.
    struct Column {
        std::string Caption;
        int Weight = 0;       // share of the free width
        std::string Sample;   // and never narrower than this text
        fw::ColData DataKind = fw::ColData::Text;
        fw::ColSortState SortState = fw::ColSortState::Off;
    };
    virtual std::vector<Column> Columns() const;
    virtual std::vector<std::string> Cells(const om::TOzBase& Table) const;
    virtual bool RowFits(const om::TOzBase&) { return true; }
    // The quick search: its column (0 the icon column) and texts, or none.
    struct Search {
        int Column = -1;
        std::string PanelHint, EditHint;
    };
    virtual Search SearchGet() const { return {}; }

    om::TOmFormMain* owner_;

private:
    ui::Timer* timer_;
};

class TCOD_View : public TDardView {
public:
    using TDardView::TDardView;

protected:
    std::vector<Column> Columns() const override;
    std::vector<std::string> Cells(const om::TOzBase& Table) const override;
    Search SearchGet() const override;
};

class TCDocView : public TCOD_View {
    using TCOD_View::TCOD_View;
};
class TCStsView : public TCOD_View {
    using TCOD_View::TCOD_View;
};

// Countries are found by name.
class TCCznView : public TCOD_View {
public:
    using TCOD_View::TCOD_View;

protected:
    std::vector<Column> Columns() const override;
    Search SearchGet() const override;
};

class TMOD_View : public TCOD_View {
public:
    using TCOD_View::TCOD_View;
    virtual bool DateFits(const om::TOzBase& Table, const std::string& Start, const std::string& Finish);

    std::string Date;  // D: rows are the records valid at it

protected:
    bool RowFits(const om::TOzBase& Table) override;
};

class TMDayView : public TMOD_View {
    using TMOD_View::TMOD_View;
};
class TMTerView : public TMOD_View {
    using TMOD_View::TMOD_View;
};
class TMLenView : public TMOD_View {
    using TMOD_View::TMOD_View;
};
class TMCndView : public TMOD_View {
    using TMOD_View::TMOD_View;
};
class TMLngView : public TMOD_View {
    using TMOD_View::TMOD_View;
};

// Income and deduction kinds show their tax attribute.
class TMProView : public TMOD_View {
public:
    using TMOD_View::TMOD_View;

protected:
    std::vector<Column> Columns() const override;
    std::vector<std::string> Cells(const om::TOzBase& Table) const override;
};
class TMDedView : public TMProView {
    using TMProView::TMProView;
};

}  // namespace fero
