// RAR extraction for the update service, over libarchive: one archive is
// opened, its entries are read one header at a time, and each is extracted
// into a folder. The results are the codes of the RAR extraction library
// the service was written for. A self-extracting archive (a program stub
// before the archive) is opened like a plain one.
//
// Archives come from outside and are untrusted: an entry is written only
// beneath the target folder (a name that is absolute or holds ".." is
// refused, "\" separating folders as "/" does), only files and folders are
// written (link entries are refused), nothing is written through a link
// found in the target tree, every file is checked against the checksum and
// the size its header states, and a file that fails leaves nothing under its
// name. An archive that ends before its end-of-archive block is damaged,
// also when it ends between two entries; only RAR 1.5 archives, which never
// had that block, may end after their last entry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rar {

inline constexpr int kSuccess = 0;
inline constexpr int kEndArchive = 10;
inline constexpr int kNoMemory = 11;
inline constexpr int kBadData = 12;
inline constexpr int kBadArchive = 13;
inline constexpr int kUnknownFormat = 14;
inline constexpr int kOpenError = 15;
inline constexpr int kCreateError = 16;
inline constexpr int kCloseError = 17;
inline constexpr int kReadError = 18;
inline constexpr int kWriteError = 19;
inline constexpr int kUnknown = 21;

struct EntryHeader {
    // Windows-1251, parts separated by "/". Names without the archive's
    // Unicode flag are read as code page 866, as RAR writes them on Windows.
    std::string fileName;
    bool isFolder = false;
    std::int64_t size = 0;  // unpacked bytes
};

class Archive {
public:
    Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();  // closes

    // kOpenError when the file cannot be read, kBadArchive when it holds no
    // RAR archive.
    int open(std::string_view path);
    bool isOpen() const { return reader_ != nullptr; }
    // The next entry: kSuccess, kEndArchive after the last, or the error
    // that a damaged header gives.
    int readHeader(EntryHeader& header);
    // Writes the entry of the last header beneath `folder`, making the
    // folders of its path. kCreateError for a refused entry.
    int extract(std::string_view folder);
    int close();

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
};

}  // namespace rar
