/*
 * Reads RAR and RAR5 archives through libarchive, feeding it from a descriptor at the offset
 * archiveStart reports, so the library sees only the archive. open builds a Reader that records
 * that start, the size and a walk of the headers, then opens the library over the read, skip and
 * seek callbacks. readHeader advances one entry and counts it. extract checks the entry's path and
 * type, descends the target folder and hands file data to writeFile, which streams it into a
 * pending file and checks size and CRC-32 before placing it. Each public call switches the thread
 * to a UTF-8 locale for its duration.
 */
#include "archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "entry_path.h"
#include "layout.h"
#include "os/native_name.h"
#include "target_folder.h"
#include "text/cp1251.h"

namespace rar {

namespace {

// This is the size of each read from the file and of each chunk of unpacked data.
constexpr std::size_t kBlockSize = 64 * 1024;

// libarchive converts names into the calling thread's locale; inside this
// layer that is UTF-8 whatever the process has set.
class Utf8Names {
public:
    // uselocale returns the thread's previous locale, which the destructor restores, so the switch
    // lasts only as long as the object.
    Utf8Names() : previous_(uselocale(utf8())) {}
    ~Utf8Names() { uselocale(previous_); }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t previous_;

    static locale_t utf8() {
        // The locale is created once and never freed; if C.UTF-8 is unavailable, the global locale
        // is used instead.
        static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return locale ? locale : LC_GLOBAL_LOCALE;
    }
};

// libarchive reports damaged data as EILSEQ (or its own -1) and passes the
// system's errors through.
int failureOf(struct archive* a) {
    const int e = archive_errno(a);
    if (e == ENOMEM) return kNoMemory;
    // A positive system error other than EILSEQ and EINVAL counts as a read failure; those two,
    // zero and libarchive's own negative codes count as damaged data.
    if (e > 0 && e != EILSEQ && e != EINVAL) return kReadError;
    return kBadData;
}

std::string nameOf(struct archive_entry* entry) {
    const char* utf8 = archive_entry_pathname_utf8(entry);
    // A null name becomes empty.
    std::string name = om::utf8ToCp1251(utf8 ? utf8 : "");
    // Backslashes become "/" so that a Windows-style path splits into parts the same way.
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

}  // namespace

// The open archive: a file read from where its archive starts, and the
// libarchive reader over it.
struct Archive::Reader {
    int fd = -1;
    // This is the archive's offset in the file; every read adds it, so offset 0 is the archive's
    // start.
    std::int64_t start = 0;
    std::int64_t size = 0;  // of the archive, from start
    // This position is relative to start and is moved by all three callbacks.
    std::int64_t position = 0;
    struct archive* library = nullptr;
    struct archive_entry* entry = nullptr;
    EntryHeader header;
    ArchiveLayout layout;
    // This counts the headers read, so entries - 1 indexes the current entry in layout.entries.
    std::size_t entries = 0;
    std::vector<char> input = std::vector<char>(kBlockSize);  // libarchive reads out of it
    std::vector<char> output = std::vector<char>(kBlockSize);

    ~Reader() {
        if (library) archive_read_free(library);
        if (fd >= 0) ::close(fd);
    }

    static la_ssize_t onRead(struct archive*, void* self, const void** buffer) {
        Reader& r = *static_cast<Reader*>(self);
        // pread at an explicit offset leaves the descriptor's own position alone; 0 ends the data
        // and -1 is passed on as failure.
        const ssize_t n = pread(r.fd, r.input.data(), r.input.size(), r.start + r.position);
        if (n > 0) r.position += n;
        *buffer = r.input.data();
        return n;
    }

    static la_int64_t onSkip(struct archive*, void* self, la_int64_t request) {
        Reader& r = *static_cast<Reader*>(self);
        // A skip never goes backward or past the end: with size 100 and position 90, a request for
        // 50 skips 10.
        const std::int64_t skipped = std::clamp<std::int64_t>(request, 0, r.size - r.position);
        r.position += skipped;
        return skipped;
    }

    static la_int64_t onSeek(struct archive*, void* self, la_int64_t offset, int whence) {
        Reader& r = *static_cast<Reader*>(self);
        const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r.position : r.size;
        // A target before the archive's start is refused; a target past the end is accepted, and
        // the next pread there returns 0.
        if (base + offset < 0) return ARCHIVE_FATAL;
        r.position = base + offset;
        return r.position;
    }

    int openLibrary() {
        library = archive_read_new();
        if (!library) return kNoMemory;
        archive_read_support_format_rar(library);
        archive_read_support_format_rar5(library);
        archive_read_set_format_option(library, "rar", "hdrcharset", "CP866");
        archive_read_set_read_callback(library, &Reader::onRead);
        archive_read_set_skip_callback(library, &Reader::onSkip);
        archive_read_set_seek_callback(library, &Reader::onSeek);
        // The callback data is set before open1, because opening already calls onRead.
        archive_read_set_callback_data(library, this);
        if (archive_read_open1(library) == ARCHIVE_OK) return kSuccess;
        // Any failure other than out of memory means the file holds no readable RAR archive.
        return archive_errno(library) == ENOMEM ? kNoMemory : kBadArchive;
    }

    // The checksum the header of the current entry states, when the walk
    // of the headers agrees with the library on this entry.
    std::optional<std::uint32_t> statedChecksum() const {
        const std::size_t index = entries - 1;
        const std::vector<EntryChecksum>& checksums = layout.entries;
        // This gives nothing when the walk found fewer entries or a different size, and then the
        // CRC check is skipped instead of failing.
        if (index >= checksums.size() || checksums[index].size != header.size) return std::nullopt;
        return checksums[index].crc;
    }

    int writeFile(TargetFolder& folder, const std::string& name) {
        if (!folder.mayPlaceFile(name)) return kCreateError;
        // The data is written to a pending file and placed under name only at the end, after every
        // check has passed.
        PendingFile file(folder);
        if (!file.create()) return kCreateError;
        // crc32(0, nullptr, 0) gives zlib's initial CRC value.
        uLong crc = crc32(0, nullptr, 0);
        std::int64_t written = 0;
        for (;;) {
            const la_ssize_t n = archive_read_data(library, output.data(), output.size());
            // A read of 0 marks the end of the entry's data.
            if (n == 0) break;
            if (n < 0) return failureOf(library);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(output.data()), static_cast<uInt>(n));
            if (!file.write(output.data(), static_cast<std::size_t>(n))) return kWriteError;
            written += n;
        }
        // The library ends a stored entry after its packed bytes, whatever
        // size the header states.
        if (archive_entry_size_is_set(entry) && written != header.size) return kBadData;
        // The CRC is compared only after all the data has been read, since it covers the whole
        // file.
        const std::optional<std::uint32_t> stated = statedChecksum();
        if (stated && *stated != crc) return kBadData;
        if (archive_entry_mtime_is_set(entry)) file.setModified(archive_entry_mtime(entry));
        if (!file.close()) return kCloseError;
        return file.place(name) ? kSuccess : kCreateError;
    }
};

Archive::Archive() = default;
// The destructor closes the archive, which frees the library reader and the descriptor.
Archive::~Archive() { close(); }

int Archive::open(std::string_view path) {
    // Any archive already open is closed first, even if this open then fails.
    close();
    Utf8Names names;
    auto reader = std::make_unique<Reader>();
    reader->fd = ::open(os::toNative(path).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat s {};
    // Only a regular file is accepted; on a failed return the local reader is destroyed, which
    // closes its descriptor.
    if (reader->fd < 0 || fstat(reader->fd, &s) != 0 || !S_ISREG(s.st_mode)) return kOpenError;
    reader->start = archiveStart(reader->fd);
    // The size is counted from the archive's start, so a stub before it is excluded.
    reader->size = s.st_size - reader->start;
    reader->layout = archiveLayout(reader->fd, reader->start);
    const int code = reader->openLibrary();
    // reader_ is set only on success, so isOpen stays false after any failure.
    if (code == kSuccess) reader_ = std::move(reader);
    return code;
}

int Archive::readHeader(EntryHeader& header) {
    if (!reader_) return kUnknown;
    Utf8Names names;
    Reader& r = *reader_;
    const int code = archive_read_next_header(r.library, &r.entry);
    // The library's end is still damage when the header walk found the archive truncated.
    if (code == ARCHIVE_EOF) return r.layout.truncated ? kBadData : kEndArchive;
    // ARCHIVE_WARN passes as success; only worse codes fail.
    if (code < ARCHIVE_WARN) return failureOf(r.library);
    ++r.entries;
    // The size is 0 when the header states none.
    r.header = {nameOf(r.entry), archive_entry_filetype(r.entry) == AE_IFDIR,
                archive_entry_size_is_set(r.entry) ? archive_entry_size(r.entry) : 0};
    header = r.header;
    return kSuccess;
}

int Archive::extract(std::string_view folder) {
    if (!reader_ || !reader_->entry) return kUnknown;
    Utf8Names names;
    Reader& r = *reader_;
    const mode_t type = archive_entry_filetype(r.entry);
    const std::optional<std::vector<std::string>> parts = entryPathParts(r.header.fileName);
    // Only regular files and folders that are not hard links are written; every other entry type
    // is refused.
    const bool plain = (type == AE_IFREG || type == AE_IFDIR) && !archive_entry_hardlink(r.entry);
    TargetFolder target;
    if (!parts || !plain || !target.open(folder)) return kCreateError;
    const std::size_t folders = r.header.isFolder ? parts->size() : parts->size() - 1;
    for (std::size_t i = 0; i < folders; ++i)
        if (!target.descend((*parts)[i])) return kCreateError;
    // A folder entry is complete once its folders exist.
    return r.header.isFolder ? kSuccess : r.writeFile(target, parts->back());
}

int Archive::close() {
    if (!reader_) return kSuccess;
    Utf8Names names;
    // The reader is dropped whatever archive_read_close reports, so the Archive is closed
    // afterwards even on kCloseError.
    const int code = archive_read_close(reader_->library) == ARCHIVE_OK ? kSuccess : kCloseError;
    reader_.reset();
    return code;
}

}  // namespace rar
