/*
 * Builds the picker windows' command tool bars and glyph buttons. CommandPictureGet maps each
 * CommandPicture onto a GardPicture. CommandBarMake fills a normal and a greyed image list in
 * CommandPicture order, so a button's image index is simply its enum value. CommandBarMake must
 * therefore run before CommandButtonAdd, whose buttons index the lists it attaches.
 */
#include "CommandBar.h"

#include <utility>

#include "GardPictures.h"
#include "ui/ui.h"

namespace fw {

namespace {

constexpr int kButtonWidth = 25, kButtonHeight = 24;
// Holds only while Import stays the last enumerator: with Import at 6 this gives 7 pictures,
// indices 0 to 6.
constexpr int kPictureCount = int(CommandPicture::Import) + 1;

}  // namespace

ui::Bitmap CommandPictureGet(CommandPicture Which, bool Greyed) {
    switch (Which) {
    case CommandPicture::Cancel: return GardPictureGet(GardPicture::Cancel, Greyed);
    case CommandPicture::Choose: return GardPictureGet(GardPicture::Choose, Greyed);
    case CommandPicture::Add: return GardPictureGet(GardPicture::ItemAdd, Greyed);
    case CommandPicture::Edit: return GardPictureGet(GardPicture::ItemEdit, Greyed);
    case CommandPicture::Delete: return GardPictureGet(GardPicture::ItemDelete, Greyed);
    case CommandPicture::Unlock: return GardPictureGet(GardPicture::ItemUnlock, Greyed);
    // Import leaves the switch and takes the return below, as would any value outside the
    // enumerators.
    case CommandPicture::Import: break;
    }
    return GardPictureGet(GardPicture::Import, Greyed);
}

ui::ToolBar* CommandBarMake(ui::Form& Form, const char* Name) {
    auto* images = Form.make<ui::ImageList>(std::string(Name) + "Images");
    auto* greyed = Form.make<ui::ImageList>(std::string(Name) + "ImagesD");
    // Picture i goes to index i of both lists, which CommandButtonAdd relies on when it passes
    // int(Picture) as the image index.
    for (int i = 0; i < kPictureCount; ++i) {
        images->add(CommandPictureGet(CommandPicture(i)));
        greyed->add(CommandPictureGet(CommandPicture(i), true));
    }
    auto* bar = Form.add<ui::ToolBar>(Name);
    bar->setButtonSize(kButtonWidth, kButtonHeight);
    bar->setImages(images);
    bar->setDisabledImages(greyed);
    return bar;
}

ui::ToolButton* CommandButtonAdd(ui::ToolBar& Bar, const std::string& Name, CommandPicture Picture,
                                 const std::string& Caption, const std::string& Hint) {
    // For example, CommandPicture::Edit is 3, so the button shows image 3 of the bar's lists, or
    // of the greyed list while disabled.
    ui::ToolButton* b = Bar.addButton(Name, int(Picture));
    b->setCaption(Caption);
    b->setHint(Hint);
    return b;
}

ui::GlyphButton* GlyphButtonAdd(ui::WinControl& Parent, const std::string& Name, const std::string& Caption,
                                ui::Bitmap Glyph) {
    auto* b = Parent.add<ui::GlyphButton>(Name);
    b->setCaption(Caption);
    b->setGlyph(std::move(Glyph));
    return b;
}

}  // namespace fw
