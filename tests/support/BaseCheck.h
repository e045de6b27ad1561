// An independent reader of record-database files for tests: it walks the raw
// bytes and says what is wrong with the structure, so that tests check the
// writer against the layout and not against its own reader.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FileBytes.h"

namespace basecheck {

using Props = std::vector<std::pair<std::string, std::string>>;

struct Record {
    std::uint32_t first = 0;
    std::vector<std::uint32_t> blocks;
    Props props;
};

struct Layout {
    int blockSize = 0;
    std::vector<Record> records;
    std::vector<std::uint32_t> freeChain;
    std::string problems;  // empty when consistent
};

using ::fileBytes;

inline std::uint32_t u32(const std::string& b, std::size_t at) {
    auto p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

inline Props parseText(const std::string& text, bool& ended) {
    Props props;
    std::size_t at = 0;
    auto token = [&](std::string& out) {
        std::size_t end = text.find('\0', at);
        if (end == std::string::npos) return false;
        out = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string name, value;
    ended = false;
    while (token(name)) {
        if (name.empty()) {
            ended = true;
            break;
        }
        while (token(value) && !value.empty()) props.emplace_back(name, value);
    }
    return props;
}

// Every block must belong to exactly one record or to the free chain, and
// every link must agree with the link back.
inline Layout walk(const std::string& path) {
    Layout l;
    std::ostringstream bad;
    const std::string b = fileBytes(path);
    if (b.size() < 48 || b.compare(0, 16, "OmBase  19990225") != 0) {
        l.problems = "not a database";
        return l;
    }
    l.blockSize = static_cast<int>(u32(b, 32));
    const std::size_t bs = l.blockSize;
    if ((b.size() - 48) % bs != 0) bad << "area not whole blocks; ";
    const std::uint32_t count = static_cast<std::uint32_t>((b.size() - 48) / bs);
    std::map<std::uint32_t, std::string> owner;
    auto h = [&](std::uint32_t pos, int field) { return u32(b, 48 + pos + 4 * field); };
    auto valid = [&](std::uint32_t pos) { return pos % bs == 0 && pos / bs < count; };
    auto own = [&](std::uint32_t pos, const std::string& who) {
        if (!valid(pos)) {
            bad << who << " at bad position " << pos << "; ";
            return false;
        }
        auto [it, fresh] = owner.emplace(pos, who);
        if (!fresh) bad << "block " << pos << " in " << it->second << " and " << who << "; ";
        return fresh;
    };
    own(0, "system");
    std::uint32_t prev = 0;
    for (std::uint32_t rec = h(0, 2); rec != 0 && bad.str().empty(); rec = h(rec, 2)) {
        Record r;
        r.first = rec;
        std::string who = "record@" + std::to_string(rec);
        if (!own(rec, who)) break;
        if (h(rec, 0) != 0 || h(rec, 1) != prev) bad << who << " back links; ";
        std::string text;
        std::uint32_t before = 0;
        for (std::uint32_t blk = rec; blk != 0; blk = h(blk, 3)) {
            if (blk != rec && !own(blk, who)) break;
            if (blk != rec && (h(blk, 0) != before || h(blk, 1) != 0 || h(blk, 2) != 0)) bad << who << " block links; ";
            r.blocks.push_back(blk);
            text += b.substr(48 + blk + 16, bs - 16);
            before = blk;
        }
        bool ended = false;
        r.props = parseText(text, ended);
        if (!ended) bad << who << " has no end; ";
        // The record's last block holds its end: no empty block after it.
        std::size_t endAt = text.find(std::string(3, '\0'));
        if (endAt != std::string::npos && (text.size() - 1) / (bs - 16) != (endAt + 2) / (bs - 16))
            bad << who << " block count; ";
        l.records.push_back(std::move(r));
        prev = rec;
    }
    std::uint32_t member = 0;
    for (std::uint32_t f = h(0, 3); f != 0 && bad.str().empty(); f = h(f, 3)) {
        if (!own(f, "free")) break;
        if (h(f, 0) != member || h(f, 1) != 0 || h(f, 2) != 0) bad << "free@" << f << " links; ";
        l.freeChain.push_back(f);
        member = f;
    }
    if (bad.str().empty() && owner.size() != count) bad << (count - owner.size()) << " blocks lost; ";
    l.problems = bad.str();
    return l;
}

// An index file (.Omi) as its bytes say: the stored stamp, whether its hold
// byte is set, and its entries, blank ones left out (code and position).
struct Index {
    std::string stamp;
    bool held = false;
    std::vector<std::pair<std::string, std::uint32_t>> entries;
};

inline Index index(const std::string& path) {
    Index index;
    const std::string bytes = fileBytes(path);
    if (bytes.size() < 32) return index;
    index.stamp = bytes.substr(24, 6);
    index.held = bytes[31] != '\0';
    const std::uint32_t keyWidth = u32(bytes, 16), valueWidth = u32(bytes, 20);
    const std::size_t entry = std::size_t(keyWidth) + valueWidth + 16;
    for (std::size_t at = 32; at + entry <= bytes.size(); at += entry) {
        if (bytes[at] == '\0') continue;  // blank
        std::string value = bytes.substr(at + keyWidth, valueWidth);
        index.entries.emplace_back(value.substr(0, value.find('\0')), u32(bytes, at + keyWidth + valueWidth));
    }
    return index;
}

}  // namespace basecheck
