/*
 * Builds each control on the host given to the constructor, puts it on a row through Top (first_
 * plus 28 for each row) and returns it so the caller can wire it. Controls that reach the right
 * margin span from their Left to right_. Display and MemoDisplay make grey, read-only controls
 * that are skipped by Tab. Edit forces upper case. Caption and Note are moved up or down to line
 * up with the control they label.
 */
#include "ControlRows.h"

namespace fw {

ui::Edit* ControlRows::Edit(const char* Name, const std::string& Hint, int Row, int Left, int Width) {
    auto* edit = host_->add<ui::Edit>(Name);
    // A Width of 0 or less runs to the right margin: Left 100 with right_ 400 gives a 300-wide
    // edit. It is anchored right as well, so it grows and shrinks with the host.
    edit->setBounds(Left, Top(Row), Width > 0 ? Width : right_ - Left, 21);
    if (Width <= 0) edit->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    edit->setHint(Hint);
    edit->setCharCase(ui::ecUpperCase);
    return edit;
}

ui::Edit* ControlRows::Display(const char* Name, const std::string& Hint, int Row, int Left) {
    ui::Edit* edit = Edit(Name, Hint, Row, Left);
    edit->setReadOnly(true);
    edit->setColor(ui::clBtnFace);
    edit->setTabStop(false);
    return edit;
}

ui::Memo* ControlRows::MemoDisplay(const char* Name, int Row, int Left, int Height) {
    auto* memo = host_->add<ui::Memo>(Name);
    memo->setBounds(Left, Top(Row), right_ - Left, Height);
    memo->setReadOnly(true);
    memo->setWordWrap(true);
    memo->setColor(ui::clBtnFace);
    memo->setTabStop(false);
    return memo;
}

ui::Label* ControlRows::Caption(const char* Name, const std::string& Text, int Row, int Left,
                                ui::WinControl* Field) {
    auto* label = host_->add<ui::Label>(Name);
    // The width of 10 is only a starting value: auto-size fits the label to its caption, and
    // centreOn then places it at the middle of Field's height.
    label->setBounds(Left, Top(Row), 10, 17);
    label->setAutoSize(true);
    label->setCaption(Text);
    label->setFocusControl(Field);
    label->centreOn(*Field);
    return label;
}

ui::Label* ControlRows::Note(const char* Name, const char* First, int Left, const ui::Control& Beside) {
    auto* label = host_->add<ui::Label>(Name);
    label->setBounds(Left, Beside.top(), right_ - Left, 17);
    // It sizes itself to its text: kept to the right edge too, it would
    // shrink to nothing as a narrower window takes its margin.
    label->setCaption(First);
    // It takes Beside's top first, then is centred on Beside so its text lines up with that
    // control.
    label->centreOn(Beside);
    return label;
}

template <class B>
B* ControlRows::button(const char* Name, const std::string& Text, const std::string& Hint, int Row, int Left,
                       int Width) {
    auto* button = host_->add<B>(Name);
    // Placed two pixels above the row's top and 25 high, so a button stands a little taller than
    // the 21-high edits on its row and is centred on them.
    button->setBounds(Left, Top(Row) - 2, Width, 25);
    button->setCaption(Text);
    button->setHint(Hint);
    return button;
}

ui::Button* ControlRows::Button(const char* Name, const std::string& Text, const std::string& Hint, int Row,
                                int Left, int Width) {
    return button<ui::Button>(Name, Text, Hint, Row, Left, Width);
}

ui::GlyphButton* ControlRows::GlyphButton(const char* Name, const std::string& Text, const std::string& Hint,
                                          int Row, int Left, int Width) {
    return button<ui::GlyphButton>(Name, Text, Hint, Row, Left, Width);
}

ui::ComboBox* ControlRows::Combo(const char* Name, std::initializer_list<std::string> Items, int Row, int Left,
                                 int Width) {
    auto* combo = host_->add<ui::ComboBox>(Name);
    combo->setStyle(ui::csDropDownList);
    combo->setBounds(Left, Top(Row), Width, 21);
    for (const std::string& item : Items) combo->items().add(item);
    // The drop-down-list style allows no typed text, so the combo shows one of Items, starting
    // with the first.
    combo->setItemIndex(0);
    return combo;
}

}  // namespace fw
