/*
 * Makes the benchmark's card files: fixed property names and deterministic values, so every run
 * and every benchmark sees the same cards. cardFill puts the code and 39 more properties into a
 * base's pending property list, and cardFileWrite appends one record per card after a single
 * system record. fileReadWhole and fileWriteWhole time a plain sequential read or write of a file,
 * the limit any reader or writer can reach. tempFolder makes one folder per process, on its first
 * call.
 */
#include "CardFile.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "text/cp1251.h"

using om::operator""_cp;

namespace bench {

const std::string& codeName() {
    static const std::string name = "К"_cp;
    return name;
}

const std::vector<std::string>& fieldNames() {
    static const std::vector<std::string> names = [] {
        const std::string letters = "АБВГДЕЖЗИЛМНОПРСТУФХЦЧШЭЮЯ"_cp;
        std::vector<std::string> out;
        // Names are letter pairs: the first is letter i, the second letter (i*7+3), both modulo
        // the letter count. So i=0 pairs letters 0 and 3.
        for (int i = 0; static_cast<int>(out.size()) < kCardFields - 1; ++i)
            out.push_back(std::string{letters[i % letters.size()], letters[(i * 7 + 3) % letters.size()]});
        return out;
    }();
    return names;
}

// The offset keeps every code the same length: card 5 gives "1000005".
std::string codeOf(int card) { return std::to_string(1000000 + card); }

std::string valueOf(int card, int field) {
    static const std::vector<std::string> words = {"Иванов"_cp, "Петрова"_cp, "улица"_cp, "Садовая"_cp,
                                                   "отдел"_cp,  "кадров"_cp,  "инженер"_cp, "20180619",
                                                   "Москва"_cp, "приказ"_cp};
    std::string v;
    // Each value has 1 to 3 words. Card 1, field 1: 1+(2%3)=3 words, at indexes (31+7+w)%10, which
    // are 8, 9, 0.
    for (int w = 0; w < 1 + (card + field) % 3; ++w)
        v += (w ? " " : "") + words[(card * 31 + field * 7 + w) % words.size()];
    return v;
}

void cardFill(om::TOmBase& base, int card) {
    base.PropClear();
    base.PropAdd(codeName(), codeOf(card));
    for (int f = 0; f < kCardFields - 1; ++f) base.PropAdd(fieldNames()[f], valueOf(card, f));
}

std::size_t fileReadWhole(const std::string& path) {
    static std::vector<char> piece(1 << 20);
    std::ifstream in(path, std::ios::binary);
    std::size_t bytes = 0;
    while (in.read(piece.data(), std::streamsize(piece.size())) || in.gcount() > 0) bytes += std::size_t(in.gcount());
    return bytes;
}

bool fileWriteWhole(const std::string& path, std::string_view bytes) {
    // Removed rather than cut to nothing: the file system would start
    // writing a file rewritten over its old self to the disk on its close.
    std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

const std::string& tempFolder() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "om-bench-XXXXXX").string();
        // mkdtemp writes the random name into pattern in place, so it needs a writable buffer.
        return std::string(mkdtemp(pattern.data())) + "/";
    }();
    return dir;
}

bool cardFileWrite(const std::string& path, int cards) {
    om::TOmBase base;
    base.FileNameSet(path);
    if (!base.BaseCreate() || !base.BaseOpen()) return false;
    base.PropClear();
    base.PropAdd("system", "1");  // a record holds one property at least
    bool ok = base.RecordAppend();
    // The loop stops at the first failed append, but the base is still closed below.
    for (int card = 0; ok && card < cards; ++card) {
        cardFill(base, card);
        ok = base.RecordAppend();
    }
    // BaseClose comes first, so it runs even when ok is false.
    return base.BaseClose() && ok;
}

}  // namespace bench
