// One command drives its main-menu item, pop-up item, tool button and panel
// button together.
#include "commands/Command.h"

#include <gtest/gtest.h>

#include "ui/testing.h"

namespace {

// Holds one control of each kind, all attached to a single command. Members initialize in
// declaration order, so the form exists before the controls it makes, and `runs` is counted by the
// command's action.
struct CommandControls {
    ui::Form form;
    ui::MainMenu* menu = form.make<ui::MainMenu>("Menu");
    ui::PopupMenu* popup = form.make<ui::PopupMenu>("Popup");
    ui::MenuItem* item = menu->items().addItem("MenuEdit", "Исправить");
    ui::MenuItem* popupItem = popup->items().addItem("PopupEdit", "Исправить");
    ui::ToolBar* bar = form.add<ui::ToolBar>("Bar");
    ui::ToolButton* tool = bar->addButton("ToolEdit", 3);
    ui::GlyphButton* button = form.add<ui::GlyphButton>("ButtonEdit");
    int runs = 0;
    fw::TCommand command{[this] { ++runs; }};

    CommandControls() {
        // The main-menu item alone is attached with `WhileOn`, so it hides while the command is
        // disabled; the other controls only grey out.
        command.MenuAttach(item, fw::TCommand::Shown::WhileOn);
        command.PopupAttach(popupItem);
        command.ToolAttach(tool);
        command.ButtonAttach(button);
    }
};

TEST(Command, StateReachesEveryControl) {
    CommandControls c;
    c.command.EnabledSet(false);
    EXPECT_FALSE(c.item->enabled() || c.popupItem->enabled() || c.tool->enabled() || c.button->enabled());
    EXPECT_FALSE(c.item->visible());  // shown only while on
    EXPECT_TRUE(c.popupItem->visible());
    c.command.EnabledSet(true);
    EXPECT_TRUE(c.item->enabled() && c.item->visible() && c.popupItem->enabled() && c.tool->enabled() &&
                c.button->enabled());

    // A new text becomes the menu item's caption and the hint of the other three controls.
    c.command.TextSet("Исправить группу");
    EXPECT_EQ(c.item->caption(), "Исправить группу");
    EXPECT_EQ(c.popupItem->hint(), "Исправить группу");
    EXPECT_EQ(c.tool->hint(), "Исправить группу");
    EXPECT_EQ(c.button->hint(), "Исправить группу");
    EXPECT_EQ(c.button->caption(), "");  // a panel button keeps its own caption

    // Sets image index 7 and a 16×16 bitmap, built from 256 olive pixels, which becomes the panel
    // button's glyph.
    c.command.PictureSet(7, ui::Bitmap::fromPixels(16, 16, std::vector<ui::Color>(256, ui::clOlive)));
    EXPECT_EQ(c.item->imageIndex(), 7);
    EXPECT_EQ(c.tool->imageIndex(), 7);
    EXPECT_EQ(c.button->glyph().width(), 16);

    // The shortcut reaches only the main-menu item; the pop-up item's key stays at its default.
    c.command.ShortcutSet({ui::VK_SPACE, {}});
    EXPECT_EQ(c.item->shortCut().key, ui::VK_SPACE);
    EXPECT_EQ(c.popupItem->shortCut().key, ui::Key{});
}

// Each of the four controls runs the command once, so the count reaches 4.
TEST(Command, EveryControlRunsIt) {
    CommandControls c;
    c.item->click();
    c.popupItem->click();
    c.tool->click();
    c.button->click();
    EXPECT_EQ(c.runs, 4);
}

}  // namespace
