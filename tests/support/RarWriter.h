// RAR archives for the tests, written here because no RAR writer ships with
// the system: the store method only, in the RAR 1.5-4 layout (7-byte block
// headers with 16-bit header checksums) and the RAR 5 layout (variable-length
// fields, 32-bit header checksums). The output was checked with two other
// readers (bsdtar and lsar) while this writer was made.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct RarEntry {
    enum class Kind { File, Folder, Symlink };
    std::string name;  // the bytes stored: code page 866 for RAR 4, UTF-8 for RAR 5
    std::string data;  // a file's bytes, a link's target
    Kind kind = Kind::File;
    std::optional<std::uint32_t> crc;  // stored instead of the right checksum
    std::optional<std::uint64_t> size;  // stated as the unpacked size instead of the data's

    RarEntry(std::string name, std::string data, Kind kind = Kind::File,
             std::optional<std::uint32_t> crc = std::nullopt, std::optional<std::uint64_t> size = std::nullopt)
        : name(std::move(name)), data(std::move(data)), kind(kind), crc(crc), size(size) {}
};

namespace rarwriter {

inline std::uint32_t crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline std::string le(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline std::string vint(std::uint64_t value) {
    std::string out;
    do {
        unsigned char b = value & 0x7F;
        value >>= 7;
        out += static_cast<char>(value ? b | 0x80 : b);
    } while (value);
    return out;
}

inline std::uint32_t checksumOf(const RarEntry& e) { return e.crc.value_or(crc32(e.data)); }

// RAR 1.5-4: a block is CRC16, type, flags, size and the fields.
inline std::string block4(int type, int flags, const std::string& fields) {
    const std::string rest = le(type, 1) + le(flags, 2) + le(7 + fields.size(), 2) + fields;
    return le(crc32(rest) & 0xFFFF, 2) + rest;
}

// unpackVersion: the RAR version needed to extract, 20 for 2.0.
inline std::string file4(const RarEntry& e, int unpackVersion) {
    constexpr int kLongBlock = 0x8000, kFolder = 0x00E0, kLarge = 0x0100;
    constexpr int kWin32 = 2, kUnix = 3;
    const bool folder = e.kind == RarEntry::Kind::Folder, link = e.kind == RarEntry::Kind::Symlink;
    const std::uint32_t attributes = folder ? 0x10 : link ? 0120777 : 0x20;
    const std::uint64_t unpacked = e.size.value_or(e.data.size());
    const bool large = unpacked > 0xFFFFFFFFu;
    const std::string fields = le(e.data.size(), 4) + le(unpacked, 4) + le(link ? kUnix : kWin32, 1) +
                               le(checksumOf(e), 4) + le(0x4A210000, 4) + le(unpackVersion, 1) + le(0x30, 1) +
                               le(e.name.size(), 2) + le(attributes, 4) +
                               (large ? le(0, 4) + le(unpacked >> 32, 4) : "") + e.name;
    return block4(0x74, kLongBlock | (folder ? kFolder : 0) | (large ? kLarge : 0), fields) + e.data;
}

// RAR 5: a header is CRC32, size, then type, flags, the optional sizes and
// the fields.
inline std::string header5(int type, const std::string& fields, const std::string& extra = "",
                           std::optional<std::size_t> dataSize = std::nullopt) {
    const int flags = (extra.empty() ? 0 : 0x1) | (dataSize ? 0x2 : 0);
    std::string body = vint(type) + vint(flags);
    if (!extra.empty()) body += vint(extra.size());
    if (dataSize) body += vint(*dataSize);
    body += fields + extra;
    const std::string sized = vint(body.size()) + body;
    return le(crc32(sized), 4) + sized;
}

inline std::string file5(const RarEntry& e) {
    constexpr int kFolder = 0x1, kHasCrc = 0x4;
    constexpr int kWindows = 0, kUnix = 1;
    const bool folder = e.kind == RarEntry::Kind::Folder, link = e.kind == RarEntry::Kind::Symlink;
    std::string extra;
    std::string data = e.data;
    if (link) {
        const std::string record = vint(5) + vint(1) + vint(0) + vint(e.data.size()) + e.data;
        extra = vint(record.size()) + record;
        data.clear();
    }
    const std::uint32_t attributes = folder ? 0x10 : link ? 0120777 : 0x20;
    const std::string fields = vint(kHasCrc | (folder ? kFolder : 0)) + vint(e.size.value_or(data.size())) + vint(attributes) +
                               le(e.crc.value_or(crc32(data)), 4) + vint(0) + vint(link ? kUnix : kWindows) +
                               vint(e.name.size()) + e.name;
    return header5(2, fields, extra, data.size()) + data;
}

}  // namespace rarwriter

inline std::string rar4Archive(const std::vector<RarEntry>& entries, int unpackVersion = 20) {
    std::string out("Rar!\x1a\x07\x00", 7);
    out += rarwriter::block4(0x73, 0, rarwriter::le(0, 2) + rarwriter::le(0, 4));
    for (const RarEntry& e : entries) out += rarwriter::file4(e, unpackVersion);
    return out + rarwriter::block4(0x7B, 0x4000, "");
}

inline std::string rar5Archive(const std::vector<RarEntry>& entries) {
    std::string out("Rar!\x1a\x07\x01\x00", 8);
    out += rarwriter::header5(1, rarwriter::vint(0));
    for (const RarEntry& e : entries) out += rarwriter::file5(e);
    return out + rarwriter::header5(5, rarwriter::vint(0));
}

// The stand-in for a self-extracting program: "MZ" and filler up to `size`.
inline std::string executableStub(std::size_t size) {
    std::string stub(size, '\xCC');
    stub[0] = 'M';
    stub[1] = 'Z';
    return stub;
}
