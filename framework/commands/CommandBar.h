// The tool bars of the picker windows (the code-book windows, the archive
// year picker): flat buttons with small pictures of their commands, greyed
// while a command is off, the command's text shown as the hint. The same
// pictures stand beside the captions of the windows' panel buttons.
#pragma once

#include <string>

#include "ui/bitmap.h"

namespace ui {
class Form;
class GlyphButton;
class ToolBar;
class ToolButton;
class WinControl;
}  // namespace ui

namespace fw {

// The pictures in the order of the bars' image indices.
enum class CommandPicture { Cancel, Choose, Add, Edit, Delete, Unlock, Import };

// 16 x 16, transparent olive; Greyed: the picture of a disabled command.
ui::Bitmap CommandPictureGet(CommandPicture Which, bool Greyed = false);

// A tool bar named Name at the top of the form, with image lists (owned by
// the form) of every picture and of its greyed twin.
ui::ToolBar* CommandBarMake(ui::Form& Form, const char* Name);
// A button at the right end of the bar; Caption names it for the person
// reading the code and the tests, Hint is what the mouse shows.
ui::ToolButton* CommandButtonAdd(ui::ToolBar& Bar, const std::string& Name, CommandPicture Picture,
                                 const std::string& Caption, const std::string& Hint);

// A button on Parent with Glyph left of its caption, as the panel buttons
// of the journal and picker windows have; the caller places it.
ui::GlyphButton* GlyphButtonAdd(ui::WinControl& Parent, const std::string& Name, const std::string& Caption,
                                ui::Bitmap Glyph);

}  // namespace fw
