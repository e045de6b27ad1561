// What this layer reads of a RAR file itself, beside the library that
// unpacks it: where the archive begins, the checksum each file entry's
// header states, and whether the file ends early. The library finds an
// archive behind a self-extracting program's stub only within a narrow
// window, reads stored entries without checking their checksums, and ends
// an archive cut off between entries without an error; these are done here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rar {

// How far into an executable the archive is looked for.
inline constexpr std::int64_t kStubLimit = std::int64_t{4} << 20;

// The offset of the RAR signature: 0 for a RAR file; for an executable
// (a file beginning with "MZ" or ELF's magic) the first signature within
// kStubLimit that a main archive header follows; else 0, which the reader
// then refuses as no archive.
std::int64_t archiveStart(int fd);

struct EntryChecksum {
    std::int64_t size = 0;             // unpacked bytes, as the header states
    std::optional<std::uint32_t> crc;  // none for folders, split or unchecked entries
};

struct ArchiveLayout {
    std::vector<EntryChecksum> entries;  // the file entries in their order
    // A header or its data reaches past the end of the file, or the file
    // ends before the end-of-archive block (which only RAR 1.5 archives
    // lack). The library takes an archive that ends early between entries
    // for a complete one.
    bool truncated = false;
};

// The archive at `start` (RAR 1.5-4 and RAR 5 layouts). The walk stops at
// the end of the archive, at encrypted headers or at a header it cannot read.
ArchiveLayout archiveLayout(int fd, std::int64_t start);

}  // namespace rar
