// The few file steps of a run that the file unit does not have: a size, a
// move, a folder with its parents, a file written anew in one piece.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace upd {

std::optional<std::int64_t> FileSizeOf(std::string_view name);  // none when it cannot be read
bool FileMove(std::string_view from, std::string_view to);
bool FolderForce(std::string_view folder);  // missing parents are made too
bool FolderExists(std::string_view folder);
bool FolderRemoveEmpty(std::string_view folder);  // false also for one that is not empty
bool FileWriteNew(std::string_view name, std::string_view content);

// Copies From to To (made anew) in pieces of 16,384 bytes, telling Step the
// size of each piece, and gives the copy From's date. From is opened with
// all sharing denied. True when neither file failed.
bool FileCopyProgress(std::string_view from, std::string_view to, const std::function<void(std::int64_t)>& step);

// Whether a file exists, or the text of the error that kept the check from
// telling (a device that is not ready, a share that cannot be reached).
struct FileProbe {
    bool Exists = false;
    std::string Error;
};
FileProbe FileProbeOf(std::string_view name);

// A size field's check: an empty field accepts any size.
bool SizeMatches(std::string_view field, std::optional<std::int64_t> size);

}  // namespace upd
