// The text of an RTF file as a plain read-only view shows it: paragraph and
// line breaks as "\n", tabs and table cells as "\t", the header groups
// (fonts, colours, styles, information, pictures) and "\*" destinations
// left out, \'xx as its byte and \uN as its Windows-1251 character. Any
// input is read to its end: unbalanced braces, cut-off control words and
// text that is no RTF at all give what text they hold, never a failure.
#pragma once

#include <string>
#include <string_view>

namespace om {

std::string RtfPlainText(std::string_view Rtf);

}  // namespace om
