/*
 * Keeps a package's .log open for one fetch. The constructor seeks to the end so that earlier text
 * stays, and each line is appended to it. Finish closes the log and, when the archive arrived,
 * renames it to the ._OK marker.
 */
#include "PackageLog.h"

#include "UpdateFiles.h"
#include "update/Markers.h"

namespace upd {

TPackageLog::TPackageLog(const std::string& Download, const std::string& Pkg) : base_(Download + Pkg) {
    file_.NameAssign(base_ + std::string(kMarkerLog));
    file_.FileOpen();
    file_.Seek(file_.Size());
}

void TPackageLog::MarkerAppendTo(std::string_view text) { MarkerAppend(file_, text); }

void TPackageLog::RunLine(TRunMessages& Messages, bool failed, std::string_view text) {
    Messages.Message(failed, text);
    MarkerAppendTo(text);
}

void TPackageLog::Finish(bool loaded) {
    file_.FileClose();
    // The log is closed before the rename. When the rename fails, the .log stays in place under
    // its old name.
    if (loaded) static_cast<void>(FileMove(base_ + std::string(kMarkerLog), base_ + std::string(kMarkerOk)));
}

}  // namespace upd
