// Small text files of the update service (lists, descriptors, SetOK._go)
// read as lines. Lines end with CR LF, a lone CR or a lone LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace upd {

std::vector<std::string> TextLines(std::string_view Text);

// The whole file, opened for reading with sharing denied; false when it
// cannot be read.
bool TextFileRead(std::string_view FileName, std::string& Text);
bool TextFileLines(std::string_view FileName, std::vector<std::string>& Lines);

}  // namespace upd
