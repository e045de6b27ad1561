#include "os/hyphenation.h"

#include <hyphen.h>
#include <iconv.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "text/cp1251.h"

namespace os {

namespace {

using Patterns = std::unique_ptr<HyphenDict, void (*)(HyphenDict*)>;

Patterns loadPatterns() { return Patterns(hnj_hyphen_load(kHyphenationPatterns), hnj_hyphen_free); }

// Word in the patterns' encoding, letter for letter; empty when a letter
// has no byte of its own there.
std::string encoded(const std::string& word, const std::string& encoding) {
    const iconv_t cd = iconv_open(encoding.c_str(), "CP1251");
    if (cd == iconv_t(-1)) return {};
    std::string in = word, out(word.size(), '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t left = in.size(), room = out.size();
    const bool whole = iconv(cd, &from, &left, &to, &room) != std::size_t(-1) && left == 0 && room == 0;
    iconv_close(cd);
    return whole ? out : std::string();
}

}  // namespace

std::vector<std::size_t> hyphenationPoints(std::string_view Word) {
    static std::mutex mutex;
    static const Patterns patterns = loadPatterns();
    std::vector<std::size_t> points;
    if (!patterns || Word.size() < 2 * kHyphenationLeastPart) return points;
    for (char c : Word)
        if (!om::isLetter(c)) return points;
    // The encoding is the one the file's first line names ("KOI8-R").
    const std::string word = encoded(om::lowerText(Word), patterns->cset);
    if (word.size() != Word.size()) return points;
    std::string hyphens(word.size() + 5, '\0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    {
        const std::lock_guard lock(mutex);
        const int least = int(kHyphenationLeastPart);
        if (hnj_hyphen_hyphenate3(patterns.get(), word.data(), int(word.size()), hyphens.data(), nullptr, &rep, &pos,
                                  &cut, least, least, least, least) != 0)
            return points;
    }
    // The Russian patterns replace no letters; a replacement's arrays are
    // the caller's to free all the same.
    if (rep) {
        for (std::size_t i = 0; i < word.size(); ++i) std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    // hyphens[i] odd: a break after letter i.
    for (std::size_t i = kHyphenationLeastPart - 1; i + kHyphenationLeastPart < word.size(); ++i)
        if (hyphens[i] & 1) points.push_back(i + 1);
    return points;
}

}  // namespace os
