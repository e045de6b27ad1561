/*
 * Reads the rows of one step from Sync.cod. The file is found in the folder and opened through
 * OldTableRun, and OldRecordsVisit walks its records. A record is kept only when it is live, its
 * step column is set and both parts of its mask pass OldNamePartSafe.
 */
#include "SyncCod.h"

#include "OldPackageFolder.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// Both the mask and the partner extension are checked. A failing row is logged at level 0 and
// dropped, but the walk goes on.
bool rowSafe(const TSyncRow& row) {
    if (OldNamePartSafe(row.Mask) && OldNamePartSafe(row.PartnerExt)) return true;
    const std::string partner = row.PartnerExt.empty() ? std::string() : " (" + row.PartnerExt + ")";
    om::LogWrite(0, "  Маска "_cp + om::StrQuoted(row.Mask) + partner +
                        " выходит за папку \"Rostum\": строка Sync.cod пропущена"_cp);
    return false;
}

}  // namespace

OldTableRead SyncRowsRead(const std::string& Folder, const TSyncColumns& Columns, std::vector<TSyncRow>& Rows) {
    // Cleared first so Rows holds only this call's rows, even when the answer is Missing.
    Rows.clear();
    const std::string path = OldPackageFilePath(Folder, kSyncCod);
    if (path.empty()) return OldTableRead::Missing;
    const bool read = OldTableRun(path, [&](om::TOzBase& sync) {
        return OldRecordsVisit(sync, [&](int) {
            // Answering true keeps the walk going: deleted and unmarked records are skipped, not
            // treated as a stop.
            if (!OldRecordLive(sync) || sync.ValueGetByName(Columns.Mark).empty()) return true;
            TSyncRow row{sync.ValueGetByName("FILENAME") + sync.ValueGetByName(Columns.MaskExt),
                         Columns.PartnerExt.empty() ? std::string() : sync.ValueGetByName(Columns.PartnerExt)};
            if (rowSafe(row)) Rows.push_back(std::move(row));
            return true;
        });
    });
    // Failed covers both a table that did not open and a walk that stopped partway.
    return read ? OldTableRead::Done : OldTableRead::Failed;
}

}  // namespace fw
