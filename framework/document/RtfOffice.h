// The header of a form made in the word processor (PrintOffice): fonts,
// colours, styles, generator, information and document settings, up to
// and with the section's start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "PrintForm.h"

namespace fw {

// The style of the body's paragraphs under that header.
std::string_view RtfOfficeParagraphStyle(OfficeStyles Styles);
// The table style of the body's rows under that header.
std::string_view RtfOfficeTableStyle(OfficeStyles Styles);

// Fixed text of a form: bytes above 127 as \'xx, line breaks as \line, tabs
// as \tab.
std::string RtfFixedText(std::string_view Text);

// The word processor's full font table: the first Faces of Times New Roman,
// Arial and Courier New in code page 1251 as f0 on, and in the eight other
// charsets numbered from Base (Times New Roman from Base, Arial from
// Base + 10, Courier New from Base + 20).
std::string RtfOfficeFontTable(int Base, std::size_t Faces = 3);
// The short font table: the three faces in code page 1251.
std::string RtfFontTable();
// The automatic colour and the first Count of the word processor's colours.
std::string RtfOfficeColourTable(std::size_t Count = 17);
// The section's default outline-numbering levels 1 to 9.
std::string RtfOutlineLevels();

// Lines ending in CR LF.
std::string RtfOfficeHead(const PrintPage& Page, const PrintOffice& Office);

}  // namespace fw
