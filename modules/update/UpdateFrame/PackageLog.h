// The working log Download/<pkg>.log of a package archive's fetch: open
// for appending while the fetch runs, renamed to <pkg>._OK when the
// archive arrived.
#pragma once

#include <string>
#include <string_view>

#include "RunMessages.h"
#include "files/OmFile.h"

namespace upd {

class TPackageLog {
public:
    TPackageLog(const std::string& Download, const std::string& Pkg);
    ~TPackageLog() { file_.FileClose(); }
    TPackageLog(const TPackageLog&) = delete;
    TPackageLog& operator=(const TPackageLog&) = delete;

    void Line(std::string_view text) { MarkerAppendTo(text); }
    // A step's outcome: into the module's log and this log, and into the
    // messages when it failed.
    void RunLine(TRunMessages& Messages, bool failed, std::string_view text);
    // Closes the log; a fetched archive turns it into the ._OK marker.
    void Finish(bool loaded);

private:
    void MarkerAppendTo(std::string_view text);

    std::string base_;
    om::TOmFile file_;
};

}  // namespace upd
