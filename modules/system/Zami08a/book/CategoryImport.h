// The import of the classifier table CATEGORY.MOD of the system folder into
// the category book: every live record becomes a category through the
// job layer's automatic add. A book that already holds categories is only
// added to after a second question, and a record whose code, name and
// period equal those of a category in the book is skipped, so importing
// the same table twice adds nothing the second time.
#pragma once

#include <string>

#include "db/OmBUseIt.h"
#include "lists/OmBVisIt.h"

namespace zami {

// The table's file name in the system folder.
inline constexpr std::string_view kImportTable = "CATEGORY.MOD";

// Asks, imports and answers how many categories were added. View is the
// list the new cards appear in (it may be null); it finds them through its
// change check.
int CategoryImport(om::TOmBUseIt& Schema, fw::TOmBVisIt* View, const std::string& SystemFolder);

}  // namespace zami
