#include "ArchiveFolder.h"

#include <algorithm>
#include <cstdint>

#include "files/OmFile.h"
#include "os/files.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace oldbak {

using om::operator""_cp;

namespace {

constexpr int kStampLength = 6;

// Names of the day without an extension, folders and files alike: a file
// of such a name would block the folder as well.
bool isOfTheDay(const std::string& name, const std::string& stamp) {
    return name.compare(0, stamp.size(), stamp) == 0 && name.find('.') == std::string::npos;
}

std::int64_t sequenceOf(const std::string& name) {
    return om::StrToIntLead(om::StrDropLeft(om::StrBeforeChar(name, '.'), kStampLength));
}

}  // namespace

std::string ArchiveFolderName(const std::string& Folder, const std::string& TodayYMD) {
    const std::string stamp = om::StrDropLeft(TodayYMD, 2);
    std::int64_t highest = 0;
    for (const os::FolderEntry& entry : os::listFolder(Folder)) {
        if (!isOfTheDay(entry.name, stamp)) continue;
        om::LogWrite(0, " Папка \""_cp + entry.name + "\" обнаружена"_cp);
        highest = std::max(highest, sequenceOf(entry.name));
    }
    const std::string sequence = std::to_string(highest + 1);
    return stamp + (sequence.size() < 2 ? "0" : "") + sequence;
}

}  // namespace oldbak
