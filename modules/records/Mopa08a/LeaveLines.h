// The lines of section Б beside the note's description.
#pragma once

#include "document/LineTable.h"

namespace mopa08a {

// The editor's panel that holds the lines' list.
inline constexpr const char* kLeaveTable = "PanelBTable";

// "Добавить": the line that continues Selected (none: an empty line).
fw::Line LeaveContinuing(const fw::LineTable& Table, const fw::Line* Selected);

}  // namespace mopa08a
