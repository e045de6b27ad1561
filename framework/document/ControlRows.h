// Makes the controls of the card editor and its dialogs on one host, in
// rows: a caption column on the left, fields after it, the widest fields
// reaching the host's right margin. Controls are made in the order the
// caller asks for them, which is their tab order; everything typed into an
// edit is upper case.
#pragma once

#include <initializer_list>
#include <string>

#include "ui/ui.h"

namespace fw {

class ControlRows {
public:
    // Right: the right edge of the widest fields; First: the top of the
    // first row.
    ControlRows(ui::WinControl* Host, int Right, int First = 8) : host_(Host), right_(Right), first_(First) {}

    static constexpr int kRowHeight = 28;
    int Top(int Row) const { return first_ + Row * kRowHeight; }
    int Right() const { return right_; }

    // Width 0: up to the right edge, which it then follows.
    ui::Edit* Edit(const char* Name, const std::string& Hint, int Row, int Left, int Width = 0);
    // A grey display the user does not type into, up to the right edge.
    ui::Edit* Display(const char* Name, const std::string& Hint, int Row, int Left);
    // A caption whose "&" focuses Field.
    // A grey word-wrapped text of that height, up to the right edge.
    ui::Memo* MemoDisplay(const char* Name, int Row, int Left, int Height);
    ui::Label* Caption(const char* Name, const std::string& Text, int Row, int Left, ui::WinControl* Field);
    // A note on the row of Beside, as wide as its text.
    ui::Label* Note(const char* Name, const char* First, int Left, const ui::Control& Beside);
    ui::Button* Button(const char* Name, const std::string& Text, const std::string& Hint, int Row, int Left,
                       int Width);
    ui::GlyphButton* GlyphButton(const char* Name, const std::string& Text, const std::string& Hint, int Row,
                                 int Left, int Width);
    // A drop-down list without free text, the first item selected.
    ui::ComboBox* Combo(const char* Name, std::initializer_list<std::string> Items, int Row, int Left, int Width);

private:
    template <class B>
    B* button(const char* Name, const std::string& Text, const std::string& Hint, int Row, int Left, int Width);

    ui::WinControl* host_;
    int right_;
    int first_;
};

}  // namespace fw
