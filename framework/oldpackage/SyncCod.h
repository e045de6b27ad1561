// Sync.cod: the package's own list of its file groups, one record a group.
// A group's file mask is FILENAME joined directly with an extension column
// (FILEEXT for the working tables, FILEARC for the archive); a group takes
// part in a step when the step's column is not empty. A mask never leads
// out of the package's folder: a row whose name or extension holds a
// folder separator or ".." is logged and passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "OldTables.h"

namespace fw {

inline constexpr std::string_view kSyncCod = "Sync.cod";

struct TSyncRow {
    std::string Mask;        // a file-name pattern inside the package's folder
    std::string PartnerExt;  // the other extension of the group, where asked
};

struct TSyncColumns {
    std::string_view Mark;        // the step's column
    std::string_view MaskExt;     // the extension that makes the mask
    std::string_view PartnerExt;  // empty: none
};

// The live rows of the step, in file order. Missing when the folder holds
// no Sync.cod; Failed when it did not open or a record could not be read
// (Rows then holds the rows before it).
OldTableRead SyncRowsRead(const std::string& Folder, const TSyncColumns& Columns, std::vector<TSyncRow>& Rows);

}  // namespace fw
