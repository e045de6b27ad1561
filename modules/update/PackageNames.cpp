/*
 * Checks names and relative folders taken from lists and descriptors, and logs every refusal
 * together with the key it came from. A folder check splits the folder into its parts and applies
 * the name check to each part. The Accept variants combine a check with the log line.
 */
#include "PackageNames.h"

#include <string>

#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

namespace {

// 0x98 is the one byte Windows-1251 leaves unassigned; it reads as a C1
// control character.
bool isControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    // Example: the byte 0x98 and the bytes below the blank are all refused, as is DEL (0x7f).
    return b < 0x20 || b == 0x7f || b == 0x98;
}

// The value as the log shows it: control characters as <hex>.
std::string shown(std::string_view value) {
    std::string out;
    for (char c : value)
        out += isControl(c) ? "<" + om::ByteToHex(static_cast<std::uint8_t>(c), true) + ">" : std::string(1, c);
    return out;
}

bool refuse(std::string_view Key, std::string_view Value) {
    om::LogWrite(0, "Недопустимое значение "_cp + std::string(Key) + "=" + om::StrQuoted(shown(Value)) +
                        " отклонено"_cp);
    return false;
}

}  // namespace

bool PackageNameSafe(std::string_view Name) {
    // "." and ".." are refused because they would name the folder itself or its parent instead of
    // a folder beneath it.
    if (Name.empty() || Name == "." || Name == "..") return false;
    for (char c : Name)
        if (c == '/' || c == '\\' || c == ':' || isControl(c)) return false;
    return true;
}

bool RelativeFolderSafe(std::string_view Folder) {
    if (Folder.empty() || Folder.front() == '/' || Folder.front() == '\\') return false;
    std::size_t start = 0;
    while (start < Folder.size()) {
        // Example: "a/b\c/" is split into "a", "b" and "c"; after the trailing separator start
        // equals the size and the loop ends. "a//b" gives an empty part, which is refused.
        const std::size_t end = std::min(Folder.find_first_of("/\\", start), Folder.size());
        if (!PackageNameSafe(Folder.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

bool NameAccept(std::string_view Key, std::string_view Name) {
    // refuse always returns false, so a refusal logs its line and yields false.
    return PackageNameSafe(Name) || refuse(Key, Name);
}

bool FolderAccept(std::string_view Key, std::string_view Folder) {
    return RelativeFolderSafe(Folder) || refuse(Key, Folder);
}

}  // namespace upd
