// The row dialog of a repeating table, made from the table's description:
// for each edit in tab order a label (or the edit's computing button) and
// the edit, a date edit with its key filter and weekday label; a line's
// pick button in the label place of the first edit it fills that has no
// caption (beside the names it fills), or else above the edits;
// "Сохранить" accepts what stands, nothing is checked. A computed column
// follows its inputs as they change.
#pragma once

#include <string>

#include "LineTable.h"
#include "dialogs/OmForm.h"

namespace fw {

class TFormLine : public om::TOmFormMain {
public:
    TFormLine(const LineTable& Table, const TDllRost16a* CardIndex);

    const LineTable& Table() const { return table_; }

    void LineSet(const Line& Value);
    Line LineGet() const;

    // The stored value of one column as the dialog holds it now, and a
    // stored value shown in its edit (kept, for a column without one).
    std::string Value(Field Code) const;
    void ValueSet(Field Code, const std::string& Stored);

    // The name of the edit of column Index (0-based) when its edit is not
    // named.
    static std::string EditName(std::size_t Index);
    ui::Edit* EditOf(Field Code) const;

    ui::Panel* PanelDown;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;

private:
    int picksCreate(int top);
    int editsCreate(int top);
    void computedWire();
    void inputChanged(Field input);
    void cardPick(const LinePick& pick);

    const LineTable& table_;
    const TDllRost16a* cardIndex_;
    std::vector<std::string> editNames_;  // by column; "" for a column without an edit
    Line kept_;                           // the values of the columns without an edit
    bool loading_ = false;
};

}  // namespace fw
