#include "printers.h"
#include "ui/testing.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

namespace t = ui::testing;

// Buttons, separators and an embedded panel stand side by side in the order
// added, and again after the panel changed its width.
TEST(ToolBar, ControlsStandInLine) {
    ui::Form f;
    f.setClientSize(400, 300);
    auto* bar = f.add<ui::ToolBar>("ToolBar");
    bar->setButtonSize(25, 24);
    ui::ToolButton* first = bar->addButton("First", 0);
    ui::ToolButton* gap = bar->addSeparator("Gap");
    auto* panel = bar->add<ui::Panel>("Panel");
    panel->setBounds(0, 0, 100, 24);
    bar->placeControl(panel);
    ui::ToolButton* last = bar->addButton("Last", 1);

    EXPECT_EQ(bar->boundsRect(), ui::Rect::bounds(0, 0, 400, 28));
    EXPECT_EQ(first->boundsRect(), ui::Rect::bounds(0, 2, 25, 24));
    EXPECT_EQ(gap->boundsRect(), ui::Rect::bounds(25, 2, ui::ToolBar::kSeparatorWidth, 24));
    EXPECT_EQ(panel->left(), 33);
    EXPECT_EQ(last->left(), 133);

    panel->setWidth(200);
    bar->arrange();
    EXPECT_EQ(last->left(), 233);
}

// A disabled button and a separator do nothing when clicked; the picture
// comes from the disabled list while the button is disabled.
TEST(ToolBar, ClicksAndPictures) {
    ui::Form f;
    auto* bar = f.add<ui::ToolBar>("ToolBar");
    ui::ImageList images(nullptr), greyed(nullptr);
    images.add(ui::Bitmap::fromPixels(16, 16, std::vector<ui::Color>(256, ui::clRed)));
    greyed.add(ui::Bitmap::fromPixels(12, 12, std::vector<ui::Color>(144, ui::clGray)));
    bar->setImages(&images);
    bar->setDisabledImages(&greyed);
    ui::ToolButton* button = bar->addButton("Button", 0);
    ui::ToolButton* gap = bar->addSeparator("Gap");
    int clicks = 0;
    button->onClick = gap->onClick = [&] { ++clicks; };

    // The width of the picture drawn tells which list it came from.
    auto drawn = [&] {
        for (const t::DrawOp& op : t::paint(*button))
            if (op.kind == t::DrawOp::Draw) return op.bitmap.width;
        return -1;
    };
    button->click();
    gap->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drawn(), 16);
    button->setEnabled(false);
    button->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drawn(), 12);
    bar->setDisabledImages(nullptr);
    EXPECT_EQ(drawn(), 16);  // without a disabled list, the plain picture
}
