// The package list of the wizards: the state as its icon in column 0, the
// package name in a column that never shows, the level "!" (install wizard
// only), the release date, the title and an empty strip; a row with a
// priority level is painted yellow while it is not selected.
#pragma once

#include <functional>

#include "lists/OmColLi.h"
#include "update/PackageState.h"

namespace upd {

class TWizardView : public fw::TOmColLi {
public:
    enum Column { State = 0, Pkg = 1 };

    TWizardView(ui::WinControl* HostPanel, bool LevelColumn);

    int DateColumn() const { return levelColumn_ ? 3 : 2; }
    int TitleColumn() const { return DateColumn() + 1; }
    int LevelColumn() const { return levelColumn_ ? 2 : -1; }

    PackageState StateOf(int Row) const;
    void StateSet(int Row, PackageState Value);
    int LevelOf(int Row) const;

    void CellIconGet(int Key, int Row, int& Icon) override;
    void CellText(int Key, int Row, const std::string& Default, std::string& Text) override;
    void ListDrawItem(ui::Canvas& Canvas, int Index, const ui::Rect& Rect, ui::OwnerDrawState State) override;
    void ListKeyDown(ui::Key& Key, ui::ShiftState Shift) override;

    // The Ins and Del keys of the list.
    std::function<void()> OnIns;
    std::function<void()> OnSkip;

private:
    bool levelColumn_;
};

// The background of a row that is not selected: none for level 0, light
// yellow for 1, yellow above.
inline constexpr ui::Color kRowLightYellow = ui::rgb(0xFF, 0xFF, 0xC0);
ui::Color RowBackgroundOf(int Level, ui::Color Plain);

}  // namespace upd
