#include "DesktopShortcut.h"

#include <cstdlib>
#include <fstream>

#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace dero {

namespace {

std::string withoutLnk(std::string Name) {
    // The suffix is compared upper-cased, so "Tool.LNK" and "Tool.lnk" both become "Tool"; a name
    // of exactly ".lnk" becomes empty.
    if (Name.size() >= 4 && om::upperText(Name.substr(Name.size() - 4)) == ".LNK") Name.resize(Name.size() - 4);
    return Name;
}

// Letters, digits and "/-_.~" are kept; every other byte becomes "%" plus two hex digits, so each
// UTF-8 byte of a Cyrillic letter gets its own triple.
std::string percentEncoded(std::string_view Utf8Path) {
    std::string out;
    for (const unsigned char c : Utf8Path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += om::ByteToHex(c, true);
        }
    }
    return out;
}

// A value of one line: control characters would end or break it.
std::string entryValue(std::string_view Text) {
    std::string out;
    for (const char c : om::cp1251ToUtf8(Text)) {
        // A backslash is doubled because desktop entry values treat it as an escape character.
        if (c == '\\') out += "\\\\";
        else out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return out;
}

}  // namespace

std::string ShortcutFolderDefault() {
    // An XDG_DESKTOP_DIR that is set but empty counts as unset.
    if (const char* desktop = std::getenv("XDG_DESKTOP_DIR"); desktop && *desktop)
        return std::string(desktop) + "/";
    const char* home = std::getenv("HOME");
    // Without HOME the result is "/Desktop/".
    return std::string(home ? home : "") + "/Desktop/";
}

bool ShortcutCreate(const std::string& Folder, const std::string& Name, const std::string& Target) {
    const std::string name = withoutLnk(om::StrDeleteChars(Name, om::CharSet("\"")));
    std::ofstream out(Folder + name + ".desktop", std::ios::binary | std::ios::trunc);
    out << "[Desktop Entry]\n"
        << "Type=Link\n"
        << "Name=" << entryValue(name) << "\n"
        << "URL=file://" << percentEncoded(om::cp1251ToUtf8(om::StrDeleteChars(Target, om::CharSet("\"")))) << "\n";
    // The flushed stream's state tells whether the open and the writes succeeded; a folder that
    // does not exist gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace dero
