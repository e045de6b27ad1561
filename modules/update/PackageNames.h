// Names that lists and descriptors give (NAME, DELETE, FROM, PATH, LNKNAME)
// become the names of folders and files. They come from the update server
// and are untrusted, so each is checked before it is used: one that could
// lead out of its folder is refused with a log line, never mended.
#pragma once

#include <string_view>

namespace upd {

// A name of one part (NAME, DELETE, LNKNAME): not empty, not "." or "..",
// and without "/", "\", ":" or control characters.
bool PackageNameSafe(std::string_view Name);
// A folder beneath another (FROM, PATH): parts separated by "\" or "/",
// each a safe name; not absolute. A final separator is allowed.
bool RelativeFolderSafe(std::string_view Folder);

// The checks with the log line of a refusal, naming the key.
bool NameAccept(std::string_view Key, std::string_view Name);
bool FolderAccept(std::string_view Key, std::string_view Folder);

}  // namespace upd
