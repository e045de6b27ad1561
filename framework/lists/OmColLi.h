// TOmColLi: the system's multi-column list, which every list of every window
// is or derives from. It is built at run time inside a host panel: a scroll
// box holding a main panel with the caption header on top, the totals header
// below and an owner-drawn list box between them, a sort gauge while
// sorting, and a quick-search line at the bottom of the host panel.
//
// Data lives column by column: each column keeps its values by the row's
// data index (0 for the first row added). The list box holds one item per
// row, "\" + sort key + "\" + data index, and its own sorting of those items
// is the display order; a row's position changes with sorting, its data
// index does not. The sort key joins the row's ranks in the sorted columns
// (see SortKeys), so that any mix of columns and directions is one
// comparison of item texts.
//
// Virtual operations with an event beside them call the event instead when
// it is assigned: descendants override, owners assign. Every event's first
// argument is the list.
#pragma once

#include "CellValues.h"
#include "ColumnKinds.h"
#include "OmColLiColumn.h"
#include "SortKeys.h"
#include "dialogs/OmImg.h"
#include "ui/ui.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// One column of the chain, in display order.
struct TOmColLiItem : TOmColLiColumn {
    int WidthCalc = 0;                // a shared column widened to its least width
    // The distinct keys of a sortable column. Values are taken in only when
    // a sort or the quick search asks (SortedKeys): a list filled and never
    // sorted by the column builds none.
    mutable std::optional<SortKeys> Keys;
    mutable std::size_t KeysTaken = 0;  // Values[0 .. KeysTaken) are in Keys
    CellValues Values;                  // by data index, when ValueKind is not 0
    ui::HeaderSection* SectionTop = nullptr;
    ui::HeaderSection* SectionDown = nullptr;

    bool Sortable() const { return SortKind != ColSort::None; }
    bool StoresValues() const { return ValueKind != ColValues::None; }
    // The keys with every value stored so far; a sortable column only.
    const SortKeys& SortedKeys() const;
};

class TOmColLi {
public:
    // Builds the components in HostPanel, owned by the panel's owner and
    // named after the panel. Destroy the list before that owner.
    explicit TOmColLi(ui::WinControl* HostPanel);
    virtual ~TOmColLi();  // Done
    TOmColLi(const TOmColLi&) = delete;
    TOmColLi& operator=(const TOmColLi&) = delete;

    // Components.
    ui::WinControl* hostPanel() const { return host_; }
    ui::ScrollBox* scrollBox() const { return scrollBox_; }
    ui::Panel* panelMain() const { return panelMain_; }
    ui::HeaderControl* headerTop() const { return headerTop_; }
    ui::HeaderControl* headerDown() const { return headerDown_; }
    // Hide and disable a header row for good: the captions of a list the
    // user must not re-sort; the totals of a list where no column has any,
    // whose empty strip would only look like a broken scroll bar.
    void CaptionsHide() { headerHide(*headerTop_); }
    void TotalsHide() { headerHide(*headerDown_); }
    // The totals row of a list whose owner shows them.
    void TotalsShow();
    ui::Panel* panelSearch() const { return panelSearch_; }
    ui::Label* labelSearch() const { return labelSearch_; }
    ui::Edit* editSearch() const { return editSearch_; }
    ui::Panel* panelSort() const { return panelSort_; }
    ui::Gauge* gaugeSort() const { return gaugeSort_; }
    ui::ListBox* listBox() const { return listBox_; }
    // The owner registers here the bitmaps its columns name by image id.
    om::TOmImageList& imageList() { return imageList_; }

    // Columns. A view's set-up: TextShow("Ожидайте..."); BeginUpdate;
    // ColumnsClear; ColumnNew from the last column to the first, each taking
    // the previous result as Next; setColumns(the first); HeadersBuild;
    // ColumnsWidthCalc; EndUpdate.
    void ColumnsClear();
    TOmColLiItem* ColumnNew(const TOmColLiColumn& Column);
    void setColumns(TOmColLiItem* first) {
        columns_ = first;
        lastColumn_ = nullptr;
    }
    TOmColLiItem* columns() const { return columns_; }
    TOmColLiItem* columnOf(int key) const;   // by Key; null for none
    TOmColLiItem* columnAt(int index) const;  // the index-th from the left
    void HeadersBuild();
    void ColumnsWidthCalc();
    // The whole set-up above in one update, with Columns left to right (the
    // first one's Key numbers them all); the wait text shows meanwhile.
    void ColumnsMake(const std::vector<TOmColLiColumn>& Columns);

    // Rows and cells (Key: column number; Row: data index). Fill a row with
    // CellAdd for each column that stores values and one RowAdd, in either
    // order; end the filling with RowsSort. The data indexes of the rows are
    // always 0 .. rowCount() - 1, whatever the order shown.
    void RowAdd();
    void CellAdd(int Key, std::string_view Value);
    std::string CellGet(int Key, int Row, const std::string& Default = {}) const;
    void CellSet(int Key, int Row, const std::string& Value);
    void RowDelete(int Position);
    void TotalsUpdate();
    int rowCount() const { return listBox_->count() + (gathered_ ? *gathered_ : 0); }
    // Between these two, rows added are counted and given to the list box
    // in one step: a list box grown row by row copies its items at every
    // growth. Nothing may ask for positions meanwhile (a reload's filling).
    void RowsGather();
    void RowsGathered();

    // Positions (places in the list box) and selection.
    int RowOf(int Position) const;
    int RowAt(int Position) const;
    int PositionSelected() const;
    int RowSelected() const { return RowAt(PositionSelected()); }
    void PositionSet(int Position);
    void PositionSelect(int Position);
    void RowSelect(int Row);
    void ClickNotify() { DoListClick(); }
    void ListBoxClick() { DoListClick(); }
    void DoListClick();
    // Paints Text over the list until its next repaint (removes the
    // selection; the items stay).
    void TextShow(const std::string& Text);
    bool textShown() const;

    // Counted update brackets: no painting, headers disabled, one repaint at
    // the end. UpdateBracket ends its bracket whatever happens inside.
    void BeginUpdate();
    void EndUpdate();
    class UpdateBracket {
    public:
        explicit UpdateBracket(TOmColLi& list) : list_(list) { list_.BeginUpdate(); }
        ~UpdateBracket() { list_.EndUpdate(); }
        UpdateBracket(const UpdateBracket&) = delete;
        UpdateBracket& operator=(const UpdateBracket&) = delete;

    private:
        TOmColLi& list_;
    };
    bool updating() const { return updateCount_ > 0; }
    bool paintSuppressed() const { return paintLock_ > 0; }

    // Sorting and quick search.
    void SectionClick(ui::HeaderSection& Section);
    std::string RowSortKey(int Row) const;
    void SearchColumnSet(int N);
    bool SearchPossible() const { return searchEnable_ > 0 && searchColumn(); }
    TOmColLiItem* searchColumn() const { return columnAt(searchColumnNo_); }
    bool SearchActive() const { return searchNest_ > 0; }
    // Selects the first row whose value in the search column begins with
    // typed (ignoring case), by the column's sort order; none when no row
    // does. What SearchChange does with the search line's text, for owners
    // with a search line of their own.
    void SearchSelect(const std::string& typed);

    // Virtual operations.
    virtual void CellPaint(ui::Canvas& Canvas, int Key, int Row, const ui::Rect& Rect);
    virtual void CellIconGet(int Key, int Row, int& Icon);
    virtual void CaptionByCode(const std::string& Code, std::string& Caption);
    virtual void RowsClear();
    virtual void CellText(int Key, int Row, const std::string& Default, std::string& Text);
    virtual void RowsSort();
    virtual void RowDraw(ui::Canvas& Canvas, const std::string& ItemText, const ui::Rect& Rect);
    virtual void PanelResize();
    virtual void ScrollBoxResize();
    virtual void HeaderSectionResize(ui::HeaderControl& Header, ui::HeaderSection& Section);
    virtual void ListDrawItem(ui::Canvas& Canvas, int Index, const ui::Rect& Rect, ui::OwnerDrawState State);
    virtual void ListDblClick() {}
    virtual void ListEnter();
    virtual void ListExit();
    virtual void ListKeyPress(char& Key);
    virtual void ListKeyDown(ui::Key& /*Key*/, ui::ShiftState /*Shift*/) {}
    virtual void ListClick();
    virtual void RowClick(int /*Row*/) {}
    virtual void PositionClick(int Position);
    virtual void RowEnter(int /*Row*/) {}
    virtual void PositionEnter(int Position);
    virtual void RowExit(int /*Row*/) {}
    virtual void PositionExit(int Position);
    virtual void SearchEnable();
    virtual void SearchDisable();
    virtual void SearchStart(const std::string& Text);
    virtual void SearchStop();
    virtual void SearchCaptionSet(const std::string& PanelHint, const std::string& LabelText,
                                  const std::string& EditHint);
    virtual void SearchEnter() {}
    virtual void SearchEnd() {}
    virtual void SearchKeyPress(char& Key);
    virtual void SearchChange();

    // Events: when assigned, called instead of the operation of that name.
    std::function<void(TOmColLi&, int Key, int Row, int& Icon)> OnCellIconGet;  // inside CellIconGet
    std::function<void(TOmColLi&)> OnListClick;
    std::function<void(TOmColLi&, int Row)> OnRowClick;
    std::function<void(TOmColLi&, int Position)> OnPositionClick;
    std::function<void(TOmColLi&, int Row)> OnRowEnter;
    std::function<void(TOmColLi&, int Position)> OnPositionEnter;
    std::function<void(TOmColLi&, int Row)> OnRowExit;
    std::function<void(TOmColLi&, int Position)> OnPositionExit;
    std::function<void(TOmColLi&)> OnSearchEnter;
    std::function<void(TOmColLi&)> OnSearchEnd;
    std::function<void(TOmColLi&, char& Key)> OnSearchKeyPress;
    std::function<void(TOmColLi&)> OnSearchChange;

protected:
    // Descendants compare text keys with letter case (off by default).
    void setSortCaseSensitive(bool on) { sortCaseSensitive_ = on; }
    // Called after each item of a loop over the rows (or the records behind
    // them): the message loop runs a few times a second, not per item.
    void keepAlive() const { pump_(); }

    // The chains: the event when assigned, else the operation.
    void doRowClick(int row);
    void doPositionClick(int position);
    void doRowEnter(int row);
    void doPositionEnter(int position);
    void doRowExit(int row);
    void doPositionExit(int position);
    void doSearchEnter();
    void doSearchEnd();
    void doSearchKeyPress(char& key);
    void doSearchChange();

private:
    template <class T>
    T* makeControl(ui::WinControl* parent, const char* suffix);
    void buildSearchLine();
    void wireEvents();
    int textWidth(std::string_view text) const;
    void fitMainPanel();
    void repaint();
    void headerSectionDraw(ui::Canvas& canvas, bool totals, ui::HeaderSection& section, const ui::Rect& rect);
    void gaugeStep();
    void gaugeFlush();
    int rowRank(const TOmColLiItem& Column, int Row) const;
    int searchOffset() const;
    static void headerHide(ui::HeaderControl& header);

    ui::WinControl* host_;
    bool panelResizeTaken_ = false;
    ui::ScrollBox* scrollBox_ = nullptr;
    ui::Panel* panelMain_ = nullptr;
    ui::HeaderControl* headerTop_ = nullptr;
    ui::HeaderControl* headerDown_ = nullptr;
    ui::Panel* panelSearch_ = nullptr;
    ui::Label* labelSearch_ = nullptr;
    ui::Edit* editSearch_ = nullptr;
    ui::Panel* panelSort_ = nullptr;
    ui::Gauge* gaugeSort_ = nullptr;
    ui::ListBox* listBox_ = nullptr;
    ui::Panel* panelWait_ = nullptr;  // the text of TextShow
    om::TOmImageList imageList_;

    std::vector<std::unique_ptr<TOmColLiItem>> made_;  // every column record
    // The column columnOf found last: a row's cells come column after column.
    mutable TOmColLiItem* lastColumn_ = nullptr;
    TOmColLiItem* columns_ = nullptr;

    int updateCount_ = 0;
    int paintLock_ = 0;
    int headerDisable_ = 0;
    int searchEnable_ = 0;
    int searchNest_ = 0;
    int searchColumnNo_ = -1;
    bool sortCaseSensitive_ = false;
    mutable ui::PacedPump pump_;
    static constexpr int kGaugeBatch = 64;
    int gaugeOwed_ = 0;  // rows passed that the gauge has not been told of
    std::optional<int> gathered_;  // the rows added since RowsGather
};

}  // namespace fw
