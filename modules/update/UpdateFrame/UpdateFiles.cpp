/*
 * Wraps std::filesystem and the file class for the run's file steps. Each name is converted to the
 * native form first, and errors become false, no value or an error text instead of exceptions.
 */
#include "UpdateFiles.h"

#include <filesystem>
#include <system_error>

#include "files/OmFile.h"
#include "os/folder_tree.h"
#include "os/native_name.h"
#include "update/Parsers.h"

namespace upd {

namespace fs = std::filesystem;

namespace {

fs::path native(std::string_view name) { return fs::path(os::toNative(name)); }

}  // namespace

std::optional<std::int64_t> FileSizeOf(std::string_view name) {
    std::error_code ec;
    const auto size = fs::file_size(native(name), ec);
    // Any error, such as a missing file, gives no size rather than 0, so SizeMatches then fails.
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

bool FileMove(std::string_view from, std::string_view to) {
    std::error_code ec;
    fs::rename(native(from), native(to), ec);
    return !ec;
}

bool FolderForce(std::string_view folder) {
    std::error_code ec;
    fs::create_directories(native(folder), ec);
    // The result comes from checking the folder afterwards, so a folder that already existed
    // counts as success.
    return FolderExists(folder);
}

bool FolderExists(std::string_view folder) { return os::entryKind(folder) == os::EntryKind::Folder; }

bool FolderRemoveEmpty(std::string_view folder) {
    std::error_code ec;
    // fs::remove returns false for a folder that does not exist. For a non-empty folder it reports
    // an error, so both cases give false.
    return fs::remove(native(folder), ec) && !ec;
}

bool FileWriteNew(std::string_view name, std::string_view content) {
    om::TOmFile file;
    file.NameAssign(name);
    file.FileCreate();
    file.FileOpen();
    file.StrWrite(content);
    file.FileClose();
    return file.Error().Ok();
}

bool FileCopyProgress(std::string_view from, std::string_view to, const std::function<void(std::int64_t)>& step) {
    constexpr int kPiece = 16384;
    om::TOmFile source;
    source.NameAssign(from);
    source.FileOpenRead();
    om::TOmFile target;
    target.NameAssign(to);
    target.FileCreate();
    target.FileOpen();
    // The loop ends on a read that returns nothing, which is the end of the file, or as soon as
    // either file reports an error.
    for (std::string piece; source.Error().Ok() && target.Error().Ok();) {
        piece = source.StrRead(kPiece);
        if (piece.empty()) break;
        target.StrWrite(piece);
        // Step gets each piece's real size, so the last short piece counts exactly. For example,
        // 40,000 bytes give 16,384, 16,384 and 7,232.
        step(static_cast<std::int64_t>(piece.size()));
    }
    const bool ok = source.Error().Ok() && target.Error().Ok();
    source.FileClose();
    target.FileClose();
    std::error_code ec;
    // The date is copied only after both files are closed and only for a good copy. The error code
    // of the setting call decides the final result.
    if (ok) fs::last_write_time(native(to), fs::last_write_time(native(from), ec), ec);
    return ok && !ec;
}

FileProbe FileProbeOf(std::string_view name) {
    std::error_code ec;
    const fs::file_status status = fs::status(native(name), ec);
    // A missing file, or a missing folder on its path, is a plain "does not exist". Any other
    // error is returned with its text.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return {false, ec.message()};
    // Folders and other entries that are not regular files count as not existing.
    return {fs::is_regular_file(status), {}};
}

bool SizeMatches(std::string_view field, std::optional<std::int64_t> size) {
    // No size always fails. Otherwise the field is parsed by SizeOf and compared; for example,
    // field "" with size 5 passes.
    return size && (field.empty() || SizeOf(field) == *size);
}

}  // namespace upd
