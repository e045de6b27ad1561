// TCommand: one command of a window (add, edit, delete, choose ...) and
// every control that runs it: its main-menu item, its pop-up item, its
// tool button and its panel button. The command holds the handler and the
// state; what it is told (enabled, text, picture, shortcut) reaches every
// control at once, each in its own way:
//   enabled   every control; a menu item attached as HiddenWhenOff is also
//             shown only while the command is on
//   text      the menu items' caption and hint, the buttons' hint
//   picture   the menu items' and tool button's image index, the panel
//             button's glyph
//   shortcut  the main-menu item (a pop-up item shows none)
// Clicking any of them runs the handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace fw {

class TCommand {
public:
    explicit TCommand(std::function<void()> Handler) : handler_(std::move(Handler)) {}
    TCommand(const TCommand&) = delete;
    TCommand& operator=(const TCommand&) = delete;

    enum class Shown { Always, WhileOn };
    void MenuAttach(ui::MenuItem* Item, Shown When = Shown::Always);
    void PopupAttach(ui::MenuItem* Item, Shown When = Shown::Always);
    void ToolAttach(ui::ToolButton* Button);
    void ButtonAttach(ui::GlyphButton* Button);

    void Run() const;

    void EnabledSet(bool On);
    bool Enabled() const { return enabled_; }
    void TextSet(const std::string& Text);
    void PictureSet(int ImageIndex, const ui::Bitmap& Glyph);
    void ShortcutSet(ui::ShortCut Keys);

private:
    struct MenuUse {
        ui::MenuItem* item;
        Shown when;
        bool keys;
    };
    void menuAttach(ui::MenuItem* item, Shown when, bool keys);

    std::function<void()> handler_;
    bool enabled_ = true;
    std::vector<MenuUse> menus_;
    std::vector<ui::ToolButton*> tools_;
    std::vector<ui::GlyphButton*> buttons_;
};

}  // namespace fw
