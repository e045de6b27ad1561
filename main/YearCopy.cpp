/*
 * Lists what one year folder hands on to the next, 23 databases and 4 marker files, and copies
 * them in order. YearCopy copies each database through BaseCopyRecords and then each marker
 * through FileCopyPlain, stopping at the first false result. A file that is missing from the
 * source folder is skipped and counts as success. YearBasesWouldReplace is the check a caller can
 * make before copying, and it copies nothing itself.
 */
#include "YearCopy.h"

#include <array>

#include "db/OmBase.h"
#include "files/OmFile.h"
#include "os/files.h"

namespace tamo {

namespace {

// 2 + 13 document journals + 8 list journals = 23 entries.
constexpr std::array<std::string_view, 23> kBases = {
    "Init.OmB", "Main.OmB",
    // journals of the document modules
    "ZOtp.OmB", "Prin.OmB", "Pere.OmB", "Otps.OmB", "Uvol.OmB", "Komn.OmB", "Nagr.OmB", "ActR.OmB", "KomU.OmB",
    "KomZ.OmB", "ZUvl.OmB", "Trud.OmB", "Graf.OmB",
    // journals of the list modules
    "KomA.OmB", "NagA.OmB", "OtpA.OmB", "PerA.OmB", "PriA.OmB", "RegV.OmB", "UvlA.OmB", "Stat.OmB"};

// The card index's conversion markers.
constexpr std::array<std::string_view, 4> kMarkers = {"Modify00._OK", "Modify01._OK", "Modify02._OK",
                                                      "Modify03._OK"};

}  // namespace

std::span<const std::string_view> YearBases() { return kBases; }

bool BaseCopyRecords(const std::string& SourceFolder, std::string_view FileName, const std::string& TargetFolder) {
    const std::string name(FileName);
    om::TOmBase source;
    source.FileNameSet(SourceFolder + name);
    // A missing source returns true before any open, so the target folder is left as it was.
    if (!source.FileExists()) return true;
    if (!source.BaseOpen()) return false;
    const bool copied = source.BaseCopyTo(TargetFolder + name);
    // The base is closed even after a failed copy, and the result is true only if both the copy
    // and the close succeeded.
    const bool closed = source.BaseClose();
    return copied && closed;
}

bool FileCopyPlain(const std::string& SourceFolder, std::string_view FileName, const std::string& TargetFolder) {
    om::TOmFile source;
    source.FileNameSet(SourceFolder + std::string(FileName));
    if (!source.FileExists()) return true;
    int targetFlags = 0;
    // Any flag that CopyTo sets counts as a failure, even when CopyTo itself returns true.
    return source.CopyTo(TargetFolder + std::string(FileName), targetFlags) && targetFlags == 0;
}

bool YearCopy(const std::string& SourceFolder, const std::string& TargetFolder) {
    for (std::string_view base : kBases)
        if (!BaseCopyRecords(SourceFolder, base, TargetFolder)) return false;
    for (std::string_view marker : kMarkers)
        if (!FileCopyPlain(SourceFolder, marker, TargetFolder)) return false;
    return true;
}

// True as soon as one listed base exists in both folders. An empty list, or one with no base in
// both folders, gives false.
bool YearBasesWouldReplace(const std::string& SourceFolder, const std::string& TargetFolder,
                           std::span<const std::string_view> Bases) {
    for (std::string_view base : Bases)
        if (os::fileExists(SourceFolder + std::string(base)) && os::fileExists(TargetFolder + std::string(base)))
            return true;
    return false;
}

}  // namespace tamo
