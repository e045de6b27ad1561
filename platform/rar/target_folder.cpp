/*
 * Keeps one descriptor for the folder being written into, which descend swaps for a subfolder's. A
 * file is written as a PendingFile in this order: create a random temporary name, write, set the
 * time, close, then place renames it. PendingFile uses the folder's current descriptor in place
 * and in its destructor, so the folder must outlive it and must not descend while it is pending.
 */
#include "target_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "os/native_name.h"

namespace rar {

namespace {

constexpr int kTemporaryAttempts = 16;

// Twelve hex digits from the low 48 bits of one draw of a generator seeded once per process.
std::string temporaryName() {
    static std::mt19937_64 random{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string name = ".~rar-";
    for (std::uint64_t bits = random(), i = 0; i < 12; ++i, bits >>= 4) name += digits[bits & 15];
    return name;
}

}  // namespace

TargetFolder::~TargetFolder() {
    if (fd_ >= 0) ::close(fd_);
}

bool TargetFolder::open(std::string_view path) {
    fd_ = ::open(os::toNative(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd_ >= 0;
}

bool TargetFolder::descend(std::string_view name) {
    const std::string native = os::toNative(name);
    // A folder already there is entered. O_NOFOLLOW refuses a link and O_DIRECTORY anything but a
    // folder, and on failure the current folder is kept.
    if (mkdirat(fd_, native.c_str(), 0777) != 0 && errno != EEXIST) return false;
    const int sub = openat(fd_, native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0) return false;
    ::close(fd_);
    fd_ = sub;
    return true;
}

bool TargetFolder::mayPlaceFile(std::string_view name) const {
    struct stat s {};
    // A missing name may be placed; a link, a folder or any other kind may not, and neither may a
    // name whose stat fails for another reason.
    if (fstatat(fd_, os::toNative(name).c_str(), &s, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    return S_ISREG(s.st_mode);
}

PendingFile::~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!placed_ && !temporary_.empty()) unlinkat(folder_.fd(), temporary_.c_str(), 0);
}

bool PendingFile::create() {
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary_ = temporaryName();
        fd_ = openat(folder_.fd(), temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) return true;
        if (errno != EEXIST) break;
    }
    temporary_.clear();
    return false;
}

bool PendingFile::write(const void* data, std::size_t count) {
    const char* p = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t n = ::write(fd_, p, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool PendingFile::setModified(std::time_t moment) {
    const timespec times[2] = {{0, UTIME_OMIT}, {moment, 0}};
    return futimens(fd_, times) == 0;
}

bool PendingFile::close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

bool PendingFile::place(std::string_view name) {
    placed_ = renameat(folder_.fd(), temporary_.c_str(), folder_.fd(), os::toNative(name).c_str()) == 0;
    return placed_;
}

}  // namespace rar
