/*
 * Finds the RAR signature, behind an executable stub if there is one, then walks the block headers
 * of the RAR 1.5-4 or RAR 5 layout from just past it, collecting each file entry's unpacked size
 * and stated checksum and marking an archive that ends early. archiveStart gives the offset that
 * archiveLayout takes as start, and archiveLayout picks walk4 or walk5 by the signature found
 * there. Every read is a pread at an absolute position, so the descriptor's offset is left alone.
 */
#include "layout.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace rar {

namespace {

constexpr std::string_view kSignature4{"Rar!\x1a\x07\x00", 7};
constexpr std::string_view kSignature5{"Rar!\x1a\x07\x01\x00", 8};
constexpr std::size_t kMaxEntries = 1 << 20;
constexpr std::uint64_t kMaxHeader5 = 2 << 20;  // RAR 5 headers are at most 2 MB

// RAR 1.5-4 block types and flags.
constexpr std::uint8_t kMainHead4 = 0x73, kFileHead4 = 0x74, kEndHead4 = 0x7b;
constexpr std::uint16_t kEncryptedHeaders4 = 0x0080, kLongBlock4 = 0x8000, kLargeFile4 = 0x0100;
constexpr std::uint16_t kSplit4 = 0x0003, kFolderBits4 = 0x00e0;
constexpr std::size_t kFileHeadSize4 = 32, kLargeFileHeadSize4 = 40;
// RAR 1.5, the first of these layouts, wrote no end-of-archive block; its
// entries need version 1.5 (15) to extract. An archive with an entry that
// needs a later version is held to the block, so that one cut between two
// entries is not taken for a whole one.
constexpr std::uint8_t kVersion15 = 15;

// RAR 5 header types and flags.
constexpr std::uint64_t kMainHead5 = 1, kFileHead5 = 2, kCryptHead5 = 4, kEndHead5 = 5;
constexpr std::uint64_t kHasExtra5 = 0x1, kHasData5 = 0x2, kSplit5 = 0x18;
constexpr std::uint64_t kFolder5 = 0x1, kHasTime5 = 0x2, kHasCrc5 = 0x4;

// A short read counts as a failure, so a read past the end of the file fails rather than leaving
// stale bytes in buffer; negative positions are refused.
bool readAt(int fd, std::int64_t position, void* buffer, std::size_t count) {
    return position >= 0 && pread(fd, buffer, count, position) == static_cast<ssize_t>(count);
}

// Little-endian value of the first `bytes` bytes, at most four: bytes 34 12 give 0x1234.
std::uint32_t le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// A cursor over one RAR 5 header.
struct Fields {
    const unsigned char* p;
    const unsigned char* end;
    bool ok = true;

    // Reads a variable-length integer, seven bits per byte with the low bits first, while a set
    // top bit says more follow: 85 01 gives 5 + (1 << 7) = 133. Running out of bytes, or going
    // past ten bytes, sets ok to false and returns 0.
    std::uint64_t vint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64 && p < end; shift += 7) {
            const unsigned char b = *p++;
            v |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        ok = false;
        return 0;
    }
    std::uint32_t u32() {
        if (end - p < 4) {
            ok = false;
            return 0;
        }
        p += 4;
        return le(p - 4, 4);
    }
};

bool signatureAt(const unsigned char* p, std::string_view signature) {
    return std::memcmp(p, signature.data(), signature.size()) == 0;
}

// A signature inside a stub counts only with a main header behind it.
bool archiveFollows(const unsigned char* p, const unsigned char* end) {
    // RAR 4 puts the main header's type byte after the seven signature bytes and a two-byte
    // checksum. RAR 5 puts the size field after the eight signature bytes and a four-byte
    // checksum, with the type after that.
    if (end - p >= 10 && signatureAt(p, kSignature4)) return p[9] == kMainHead4;
    if (end - p < 16 || !signatureAt(p, kSignature5)) return false;
    Fields f{p + 12, end};
    f.vint();  // header size
    return f.vint() == kMainHead5 && f.ok;
}

// Walks the blocks from position to the end of the archive; a block that the
// file cannot hold, or a file that ends where the end block should follow,
// marks the archive truncated.
void walk4(int fd, std::int64_t position, std::int64_t fileSize, ArchiveLayout& layout) {
    std::vector<EntryChecksum>& entries = layout.entries;
    std::array<unsigned char, kLargeFileHeadSize4> h{};
    // Cleared by the first entry that needs a version other than 1.5.
    bool version15 = true;  // every entry so far is of RAR 1.5
    while (entries.size() < kMaxEntries) {
        // Ending exactly at the file's end without the end block is accepted only with at least
        // one entry, every one of which needs version 1.5.
        if (position == fileSize) {
            layout.truncated = entries.empty() || !version15;
            return;
        }
        if (!readAt(fd, position, h.data(), 7)) {
            layout.truncated = true;
            return;
        }
        const std::uint8_t type = h[2];
        const std::uint16_t flags = le(&h[3], 2), size = le(&h[5], 2);
        // A malformed size, the end block or encrypted headers stop the walk without marking
        // truncation.
        if (size < 7 || type == kEndHead4 || (type == kMainHead4 && (flags & kEncryptedHeaders4))) return;
        std::uint64_t data = 0;
        if (type == kFileHead4) {
            const std::size_t fixed = (flags & kLargeFile4) ? kLargeFileHeadSize4 : kFileHeadSize4;
            if (size < fixed) return;
            if (!readAt(fd, position, h.data(), fixed)) {
                layout.truncated = true;
                return;
            }
            data = le(&h[7], 4);
            std::uint64_t unpacked = le(&h[11], 4);
            if (flags & kLargeFile4) {
                data |= std::uint64_t(le(&h[32], 4)) << 32;
                unpacked |= std::uint64_t(le(&h[36], 4)) << 32;
            }
            version15 = version15 && h[24] == kVersion15;
            const bool folder = (flags & kFolderBits4) == kFolderBits4;
            const bool checked = !folder && !(flags & kSplit4);
            entries.push_back({static_cast<std::int64_t>(unpacked), checked ? std::optional(le(&h[16], 4)) : std::nullopt});
        } else if (flags & kLongBlock4) {
            if (!readAt(fd, position + 7, &h[7], 4)) {
                layout.truncated = true;
                return;
            }
            data = le(&h[7], 4);
        }
        if (size + data > std::uint64_t(fileSize - position)) {
            layout.truncated = true;
            return;
        }
        position += static_cast<std::int64_t>(size + data);
    }
}

// As walk4; RAR 5 archives always end with the end header.
void walk5(int fd, std::int64_t position, std::int64_t fileSize, ArchiveLayout& layout) {
    std::vector<EntryChecksum>& entries = layout.entries;
    std::vector<unsigned char> header;
    while (entries.size() < kMaxEntries) {
        if (position == fileSize) {
            layout.truncated = true;
            return;
        }
        unsigned char prefix[7];  // the checksum and up to three bytes of size
        if (!readAt(fd, position, prefix, sizeof prefix)) {
            layout.truncated = true;
            return;
        }
        // The size counts the header bytes after its own field, so body lies past the four-byte
        // checksum and the size's one to three bytes.
        Fields sizeField{prefix + 4, prefix + sizeof prefix};
        const std::uint64_t size = sizeField.vint();
        // A size field longer than the prefix holds, a zero size or a header over kMaxHeader5
        // stops the walk without marking truncation.
        if (!sizeField.ok || size == 0 || size > kMaxHeader5) return;
        const std::int64_t body = position + (sizeField.p - prefix);
        header.resize(size);
        if (!readAt(fd, body, header.data(), header.size())) {
            layout.truncated = true;
            return;
        }
        Fields f{header.data(), header.data() + header.size()};
        const std::uint64_t type = f.vint(), flags = f.vint();
        if (flags & kHasExtra5) f.vint();
        const std::uint64_t data = (flags & kHasData5) ? f.vint() : 0;
        if (!f.ok || type == kCryptHead5 || type == kEndHead5) return;
        if (type == kFileHead5) {
            // File flags, unpacked size and attributes come first, then the modification time and
            // the checksum, each present only when its file flag is set.
            const std::uint64_t fileFlags = f.vint(), unpacked = f.vint();
            f.vint();  // attributes
            if (fileFlags & kHasTime5) f.u32();
            const std::optional<std::uint32_t> crc = (fileFlags & kHasCrc5) ? std::optional(f.u32()) : std::nullopt;
            if (!f.ok) return;
            const bool checked = !(fileFlags & kFolder5) && !(flags & kSplit5);
            entries.push_back({static_cast<std::int64_t>(unpacked), checked ? crc : std::nullopt});
        }
        // The whole header was read from body, so size is at most fileSize - body and the
        // subtraction cannot wrap; comparing this way keeps a huge data size out of a sum.
        if (data > std::uint64_t(fileSize - body) - size) {
            layout.truncated = true;
            return;
        }
        position = body + static_cast<std::int64_t>(size + data);
    }
}

}  // namespace

std::int64_t archiveStart(int fd) {
    unsigned char head[8]{};
    if (!readAt(fd, 0, head, sizeof head)) return 0;
    const bool executable = std::memcmp(head, "MZ", 2) == 0 || std::memcmp(head, "\x7f" "ELF", 4) == 0;
    if (!executable) return 0;
    std::vector<unsigned char> stub(static_cast<std::size_t>(kStubLimit));
    const ssize_t got = pread(fd, stub.data(), stub.size(), 0);
    if (got <= 0) return 0;
    const unsigned char* begin = stub.data();
    const unsigned char* end = begin + got;
    const std::string_view common = kSignature4.substr(0, 6);
    // Searches for the six bytes that both signatures begin with, and moves one byte on past any
    // match that has no main header behind it, so a stray signature in the stub is skipped.
    for (const unsigned char* p = begin; (p = std::search(p, end, common.begin(), common.end())) != end; ++p)
        if (archiveFollows(p, end)) return p - begin;
    return 0;
}

ArchiveLayout archiveLayout(int fd, std::int64_t start) {
    ArchiveLayout layout;
    struct stat s {};
    unsigned char signature[8]{};
    // A failed fstat, a start where the file holds no eight bytes, or neither signature there
    // gives an empty layout that is not marked truncated.
    if (fstat(fd, &s) != 0 || !readAt(fd, start, signature, sizeof signature)) return layout;
    if (signatureAt(signature, kSignature5))
        walk5(fd, start + static_cast<std::int64_t>(kSignature5.size()), s.st_size, layout);
    else if (signatureAt(signature, kSignature4))
        walk4(fd, start + static_cast<std::int64_t>(kSignature4.size()), s.st_size, layout);
    return layout;
}

}  // namespace rar
