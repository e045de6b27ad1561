/*
 * Writes a download into a temporary file beside its target and gives it the target's name only
 * when the download is complete. The caller calls Create once, then Write for each chunk, then
 * Place. The object owns the temporary file from construction to destruction, so any exit before a
 * successful Place removes it.
 */
#include "DownloadFile.h"

#include <filesystem>
#include <system_error>

#include "os/files.h"
#include "os/native_name.h"

namespace upd {

namespace {

// Example: "Download/pkg/x.rar" gives "Download/pkg/.x.rar.part"; a name without a separator, such
// as "x.rar", gives ".x.rar.part".
std::string temporaryOf(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t base = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(name.substr(0, base)) + "." + std::string(name.substr(base)) + ".part";
}

}  // namespace

TDownloadFile::TDownloadFile(std::string_view Name) : name_(Name), temporary_(temporaryOf(Name)) {}

TDownloadFile::~TDownloadFile() {
    file_.FileClose();
    // The file is closed before the delete, so the delete does not meet an open file; a Place
    // whose rename failed also ends here.
    if (!placed_ && os::fileExists(temporary_)) os::deleteFile(temporary_);
}

bool TDownloadFile::Create() {
    file_.NameAssign(temporary_);
    file_.FileCreate();
    file_.FileOpen();
    return file_.Error().Ok();
}

bool TDownloadFile::Write(std::string_view Bytes) {
    file_.StrWrite(Bytes);
    return file_.Error().Ok();
}

bool TDownloadFile::Place() {
    file_.FileClose();
    // A failed close means the body may be incomplete on disk, so the rename is not tried.
    if (!file_.Error().Ok()) return false;
    std::error_code ec;
    std::filesystem::rename(os::toNative(temporary_), os::toNative(name_), ec);
    placed_ = !ec;
    return placed_;
}

}  // namespace upd
