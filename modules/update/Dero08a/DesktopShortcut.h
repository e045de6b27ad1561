// The shortcut a package asks for: a desktop entry of type Link in the
// shortcut folder (the user's desktop), which opens the installed file.
#pragma once

#include <string>

namespace dero {

// The folder shortcuts go to: $XDG_DESKTOP_DIR, else $HOME/Desktop/.
std::string ShortcutFolderDefault();

// Writes Folder + Name + ".desktop" (a final ".lnk" of Name is dropped, and
// double quotes are removed from the name); Target is a full path. True
// when it was written.
bool ShortcutCreate(const std::string& Folder, const std::string& Name, const std::string& Target);

}  // namespace dero
