// The row dialog of a repeating table, made from the table's columns: a
// label and an edit per shown column ("EditColumn<n>", n counting the
// table's columns from 1), date edits with their key filter and weekday
// label, and for a list document the button "BitBtnCard" that picks the
// line's card and fills the columns taken from the card. "Сохранить"
// accepts what stands; nothing is checked.
#pragma once

#include <string>

#include "LineTable.h"
#include "dialogs/OmForm.h"

namespace fw {

class TFormLine : public om::TOmFormMain {
public:
    TFormLine(const LineTable& Table, const TDllRost16a* CardIndex);

    void LineSet(const Line& Value);
    Line LineGet() const;

    // The name of the edit of column Index (0-based).
    static std::string EditName(std::size_t Index);

    ui::Panel* PanelDown;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;
    ui::Button* BitBtnCard = nullptr;

private:
    void cardPick();
    ui::Edit* editOf(std::size_t index) const;

    const LineTable& table_;
    const TDllRost16a* cardIndex_;
    Line kept_;  // the values of the columns without an edit
};

}  // namespace fw
