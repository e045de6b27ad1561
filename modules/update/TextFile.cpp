/*
 * Splits text into lines and reads whole files into one string. TextFileLines chains the two and
 * leaves Lines unchanged when the read fails.
 */
#include "TextFile.h"

#include <limits>

#include "files/OmFile.h"

namespace upd {

std::vector<std::string> TextLines(std::string_view Text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        const std::size_t end = Text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(Text.substr(start));
            break;
        }
        lines.emplace_back(Text.substr(start, end - start));
        // A CR LF pair is skipped as one break. For example, "a\r\nb\n" gives "a" and "b" with no
        // empty last line, because the loop stops at the end of Text, while "a\n\nb" gives "a",
        // "", "b".
        start = end + (Text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool TextFileRead(std::string_view FileName, std::string& Text) {
    om::TOmFile file;
    file.NameAssign(FileName);
    file.FileOpenRead();
    const std::int64_t size = file.Size();
    // A file larger than the largest int is refused, since StrRead takes an int count.
    if (size > std::numeric_limits<int>::max()) return false;
    Text = file.StrRead(static_cast<int>(size));
    // The outcome is judged only after the read, from the file's open flag and error state, so a
    // failed open and a failed read both give false.
    const bool ok = file.IsOpen() && file.Error().Ok();
    file.FileClose();
    return ok;
}

bool TextFileLines(std::string_view FileName, std::vector<std::string>& Lines) {
    std::string text;
    if (!TextFileRead(FileName, text)) return false;
    Lines = TextLines(text);
    return true;
}

}  // namespace upd
