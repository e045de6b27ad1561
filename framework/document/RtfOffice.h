// The header of a form made in the word processor (PrintOffice): fonts,
// colours, styles, generator, information and document settings, up to
// and with the section's start.
#pragma once

#include <string>
#include <string_view>

#include "PrintForm.h"

namespace fw {

// The style of the body's paragraphs under that header.
inline constexpr std::string_view kOfficeParagraphStyle = "\\s15\\fi0";
// The table style of the body's rows under that header.
inline constexpr std::string_view kOfficeTableStyle = "\\ts17";

// Fixed text of a form: bytes above 127 as \'xx, line breaks as \line, tabs
// as \tab.
std::string RtfFixedText(std::string_view Text);

// Lines ending in CR LF.
std::string RtfOfficeHead(const PrintPage& Page, const PrintOffice& Office);

}  // namespace fw
