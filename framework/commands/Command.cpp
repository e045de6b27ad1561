/*
 * Binds one handler to any number of menu items, pop-up items, tool buttons and panel buttons, and
 * sends each state change to every bound control. Attaching replaces the control's own onClick.
 * Controls attached before the first EnabledSet keep whatever state they already have.
 */
#include "Command.h"

namespace fw {

void TCommand::menuAttach(ui::MenuItem* item, Shown when, bool keys) {
    item->onClick = [this] { Run(); };
    // The keys flag separates main-menu items, true here through MenuAttach, from pop-up items, so
    // that ShortcutSet can skip the pop-up items.
    menus_.push_back({item, when, keys});
}

void TCommand::MenuAttach(ui::MenuItem* Item, Shown When) { menuAttach(Item, When, true); }

void TCommand::PopupAttach(ui::MenuItem* Item, Shown When) { menuAttach(Item, When, false); }

void TCommand::ToolAttach(ui::ToolButton* Button) {
    Button->onClick = [this] { Run(); };
    tools_.push_back(Button);
}

void TCommand::ButtonAttach(ui::GlyphButton* Button) {
    Button->onClick = [this] { Run(); };
    buttons_.push_back(Button);
}

void TCommand::Run() const {
    // A command built with an empty handler does nothing when run.
    if (handler_) handler_();
}

void TCommand::EnabledSet(bool On) {
    enabled_ = On;
    for (const MenuUse& m : menus_) {
        m.item->setEnabled(On);
        // Items attached with WhileOn are hidden whenever the command is disabled.
        if (m.when == Shown::WhileOn) m.item->setVisible(On);
    }
    for (ui::ToolButton* b : tools_) b->setEnabled(On);
    for (ui::GlyphButton* b : buttons_) b->setEnabled(On);
}

void TCommand::TextSet(const std::string& Text) {
    for (const MenuUse& m : menus_) {
        m.item->setCaption(Text);
        m.item->setHint(Text);
    }
    for (ui::ToolButton* b : tools_) b->setHint(Text);
    for (ui::GlyphButton* b : buttons_) b->setHint(Text);
}

void TCommand::PictureSet(int ImageIndex, const ui::Bitmap& Glyph) {
    for (const MenuUse& m : menus_) m.item->setImageIndex(ImageIndex);
    for (ui::ToolButton* b : tools_) b->setImageIndex(ImageIndex);
    for (ui::GlyphButton* b : buttons_) b->setGlyph(Glyph);
}

void TCommand::ShortcutSet(ui::ShortCut Keys) {
    for (const MenuUse& m : menus_)
        if (m.keys) m.item->setShortCut(Keys);
}

}  // namespace fw
