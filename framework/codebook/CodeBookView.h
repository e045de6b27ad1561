// TCodeBookView: the list of a code-book window (the reference books, the
// category book): one row per card, a mark column first whose picture tells
// the card's state, the book's columns, a narrow spacer last. The view owns
// its job, hides its totals header, may restrict itself to the cards valid
// on a date, and runs the five actions of the window's commands, each of
// which leaves its result (item kind and code, or -1 and "") in the owner
// window's ItemKind and ItemCode.
//
// Information cards (rows added as blocked) are painted silver and are never
// chosen, neither by "Да" nor by a double click.
//
// Sorting: one sort arrow at a time, on the column the rows follow. The
// list opens in the book's order (every column sorted at opening takes
// part, leftmost first) with the arrow on the leftmost captioned one of
// them; a click on another caption sorts by that column alone, a click on
// the column with the arrow reverses it. The unnamed sort group always
// sorts ahead of the columns to its right and shows no arrow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lists/OmBVisIt.h"

namespace fw {

// A column of a book that only sorts: its cells show no text and it takes
// no room.
TOmColLiColumn SortOnly(TOmColLiColumn Column);

class TCodeBookView : public TOmBVisIt {
public:
    // Image ids of the list: the sort arrows, then the row pictures.
    enum Picture { pcSortUp, pcSortDown, pcNormal, pcEdit, pcBusy, pcOutside };

    explicit TCodeBookView(ui::WinControl* HostPanel);
    ~TCodeBookView() override;

    // The view takes the job and points it at itself.
    void JobSet(std::unique_ptr<TOmBVisItJobIt> OwnJob);

    std::string DateFilter;  // "YYYYMMDD": only the cards valid then; empty: all
    bool PickMode = true;    // choosing allowed

    // The mark column, Columns (lists/ColumnPresets.h; each is made
    // sortable by a header click, sorted when the list opens as its
    // SortState says) and the spacer, with the wait text shown while they
    // are built.
    void ColumnsBuild(const std::vector<TOmColLiColumn>& Columns);
    // The captioned column that carries the sort arrow, or null.
    TOmColLiItem* SortColumn() const;
    // A click on a column's caption.
    void CaptionClick(ui::HeaderSection& Section);
    // One row: its card, its mark (see CellIconGet), then a value for each
    // of the book's columns in order; Details are kept with the row for the
    // window to show (RowDetails). No row for an empty Code.
    void CardRowAdd(int Kind, const std::string& Code, const std::string& Mark,
                    const std::vector<std::string>& Values, bool Blocked, std::vector<std::string> Details = {});
    // What the row was added with; empty outside the list.
    const std::vector<std::string>& RowDetails(int Row) const;
    // The selected row may be chosen: a card that is not an information card.
    bool SelectedChoosable() const;
    bool RowBlocked(int Row) const;

    // The list again at once, as if another user had changed the book: after
    // the window's own writes through the list's schema (which therefore
    // already knows the book's new stamp) or a change of its filters.
    void ReloadNow();

    // The window's actions.
    void ChooseDo();
    void CardAddDo();
    void ItemEditDo();
    void ItemDeleteDo();
    void ItemUnlockDo();

    // "И" the edit picture, "З" the busy one, "#" outside the date, "_" none,
    // no mark the column's own (the normal picture).
    void CellIconGet(int Key, int Row, int& Icon) override;
    // Silver text on the rows of information cards.
    void CellPaint(ui::Canvas& Canvas, int Key, int Row, const ui::Rect& Rect) override;
    // No column computes its text: sort-only columns show none.
    void CellText(int Key, int Row, const std::string& Default, std::string& Text) override;
    void RowsClear() override;
    void ListDblClick() override;
    bool CanChoose(int Kind) override;
    void ItemFormCreate(int Kind, om::TOmForm*& Form) override;
    void ItemFormFree(int Kind, om::TOmForm*& Form) override;

protected:
    // The card editor of the book, owned by nobody (the view frees it).
    virtual om::TOmForm* EditorCreate() = 0;

private:
    TOmColLiColumn captionFitted(TOmColLiColumn Column) const;
    void arrowShow();
    void resultStore(bool done, int kind, const std::string& code);

    std::unique_ptr<TOmBVisItJobIt> job_;
    std::vector<bool> blocked_;  // by data index
    std::vector<std::vector<std::string>> details_;
};

// The mark of a card's edit state: "И" while someone edits it (its И
// counter), else "З" while it is busy (З), else none.
std::string EditStateMark(const std::string& Editing, const std::string& Busy);

}  // namespace fw
