/*
 * Holds the distinct sort keys of one column, built lazily. add queues a key for each new
 * spelling. The first later call to count, text, rankOf or match merges the queue into the sorted
 * vector: it sorts stably and drops equal keys. rankOf caches ranks per spelling in two maps, one
 * without and one with regard to case; both are emptied whenever new keys merge in. rankText and
 * rankAppend write ranks as zero-padded digits of one width, so the written ranks compare as texts
 * in numeric order.
 */
#include "SortKeys.h"

#include "strings/Decimal.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

#include <algorithm>
#include <compare>

namespace fw {

namespace {

bool isNumberKind(ColData kind) {
    return kind == ColData::Integer || kind == ColData::Decimal || kind == ColData::Money;
}

std::string_view part(std::string_view s, std::size_t from, std::size_t length) {
    // The view is empty when from is past the end; substr trims a length that runs over.
    return from < s.size() ? s.substr(from, length) : std::string_view();
}

// DD.MM.YYYY -> YYYY.MM.DD, whatever stands at those places.
std::string dateKey(std::string_view v) {
    // For "01.02.2023" the parts are "2023", ".02." and "01", giving "2023.02.01".
    return std::string(part(v, 6, 4)) + std::string(part(v, 2, 4)) + std::string(part(v, 0, 2));
}

int compareRightAligned(const std::string& a, const std::string& b, bool ignoreCase) {
    if (a.size() == b.size()) return om::compareRu(a, b, ignoreCase);
    std::size_t n = std::max(a.size(), b.size());
    // The shorter text is padded with blanks on the left: "9" and "10" compare as " 9" and "10".
    return om::compareRu(std::string(n - a.size(), ' ') + a, std::string(n - b.size(), ' ') + b, ignoreCase);
}

bool startsWith(std::string_view text, std::string_view prefix, bool caseSensitive) {
    if (prefix.size() > text.size()) return false;
    text = text.substr(0, prefix.size());
    return caseSensitive ? text == prefix : om::upperText(text) == om::upperText(prefix);
}

// A date typed so far (DD.MM.YYYY) against a key YYYY.MM.DD: the day, the
// month with its points and the year each begin their part of the key.
bool dateMatches(std::string_view key, std::string_view typed) {
    // Key "2023.02.01", typed "01.0": "01" begins "01", ".02." begins ".0", and the year part
    // typed is empty, so the key matches.
    return part(key, 8, 2).starts_with(part(typed, 0, 2)) &&
           part(key, 4, 4).starts_with(part(typed, 2, 4)) &&
           part(key, 0, 4).starts_with(part(typed, 6, 4));
}

std::string withFraction(const std::string& text, int fraction, int width) {
    // "1.5" with fraction 1 and width 3 becomes "1.500"; "12" with fraction 0 and width 2 becomes
    // "12.00".
    if (width <= fraction) return text;
    return text + (fraction == 0 ? "." : "") + std::string(std::size_t(width - fraction), '0');
}

}  // namespace

SortKeys::Key SortKeys::keyOf(std::string_view value) const {
    Key k;
    switch (dataKind_) {
    case ColData::Date: k.text = dateKey(value); break;
    case ColData::Integer: {
        int n = om::StrToIntLead(value);
        // The text is rewritten from the parsed integer, so "007" gets the key text "7".
        k.text = om::IntToText(n);
        k.number = om::DecimalOf(k.text);
        break;
    }
    case ColData::Decimal:
        if (std::optional<om::Decimal> d = om::parseAmount(value)) {
            k.fraction = d->scale();
            k.text = d->text(k.fraction);
            k.number = *d;
        } else {
            k.text.assign(1, '0');  // no number: counts as nought
        }
        break;
    case ColData::Money:
        // Money leaves fraction at 0.
        k.number = om::MoneyOf(value);
        k.text = om::MoneyText(k.number);
        break;
    default: k.text = std::string(value); break;
    }
    return k;
}

int SortKeys::compare(const Key& a, const Key& b, bool ignoreCase) const {
    if (isNumberKind(dataKind_)) {
        // Numbers compare by value only, so "1" and "1.0" are equal keys.
        std::strong_ordering o = a.number <=> b.number;
        return o < 0 ? -1 : o > 0 ? 1 : 0;
    }
    if (dataKind_ == ColData::RightText) return compareRightAligned(a.text, b.text, ignoreCase);
    return om::compareRu(a.text, b.text, ignoreCase);
}

// Of equal keys the first one added stays: a value added again changes
// nothing.
void SortKeys::add(std::string_view value) {
    // added_ holds spellings, so "1" and "1.0" both queue; settle's unique keeps one of them.
    if (added_.find(value) != added_.end()) return;
    added_.emplace(value);
    pending_.push_back(keyOf(value));
}

void SortKeys::clear() {
    added_.clear();
    for (auto& ranks : ranks_) ranks.clear();
    keys_.clear();
    pending_.clear();
    widestFraction_ = 0;
}

// A merge shifts positions, which is why cached ranks are dropped. compare runs with case kept, so
// texts differing only in case stay separate keys.
void SortKeys::settle() const {
    if (pending_.empty()) return;
    for (auto& ranks : ranks_) ranks.clear();
    keys_.insert(keys_.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_.clear();
    // Stable, so that of equal numbers the first spelling added stays.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [this](const Key& a, const Key& b) { return compare(a, b, false) < 0; });
    // unique keeps the first of each run of equals; after the stable sort, that is the one added
    // earliest.
    auto last = std::unique(keys_.begin(), keys_.end(),
                            [this](const Key& a, const Key& b) { return compare(a, b, false) == 0; });
    keys_.erase(last, keys_.end());
    // widestFraction_ only grows until clear: for keys "1.5" and "2.25" it is 2, and text shows
    // "1.50".
    for (const Key& k : keys_) widestFraction_ = std::max(widestFraction_, k.fraction);
}

int SortKeys::count() const {
    settle();
    return int(keys_.size());
}

std::string SortKeys::text(int i) const {
    settle();
    // i must lie in [0, count()).
    const Key& k = keys_[std::size_t(i)];
    return dataKind_ == ColData::Decimal ? withFraction(k.text, k.fraction, widestFraction_) : k.text;
}

int SortKeys::rankOf(std::string_view value, bool caseSensitive) const {
    settle();
    auto& ranks = ranks_[caseSensitive ? 1 : 0];
    // The cache is keyed by spelling, so repeated cell values cost one lookup.
    if (auto known = ranks.find(value); known != ranks.end()) return known->second;
    Key k = keyOf(value);
    auto at = std::lower_bound(keys_.begin(), keys_.end(), k, [&](const Key& a, const Key& b) {
        return compare(a, b, !caseSensitive) < 0;
    });
    // For keys 1, 5 and 9: value 6 ranks 2, value 0 ranks 0, and value 10 lands at 3, clamped to
    // 2. With no keys, every value ranks 0.
    const int rank = std::min(int(at - keys_.begin()), std::max(0, int(keys_.size()) - 1));
    ranks.emplace(value, rank);
    return rank;
}

int SortKeys::match(std::string_view typed, bool caseSensitive) const {
    // The scan runs in key order, so the smallest matching key wins; count settles only on its
    // first call.
    for (int i = 0; i < count(); ++i)
        if (matches(text(i), typed, caseSensitive)) return i;
    return -1;
}

bool SortKeys::matches(const std::string& key, std::string_view typed, bool caseSensitive) const {
    switch (dataKind_) {
    case ColData::RightText: return startsWith(om::StrTrim(key), typed, caseSensitive);
    case ColData::Date: return dateMatches(key, typed);
    case ColData::Integer:
    case ColData::Decimal:
    // Numbers match their trimmed key text as typed, with case playing no part; dates ignore
    // caseSensitive.
    case ColData::Money: return om::StrTrim(key).starts_with(typed);
    default: return startsWith(key, typed, caseSensitive);
    }
}

// n = 10 gives the highest rank 9, so 1 digit; n = 11 gives 10, so 2 digits; n = 0 gives 1.
int rankDigits(int n) { return int(std::to_string(std::max(0, n - 1)).size()); }

std::string rankText(int rank, int digits) {
    // A negative rank goes through IntToText and StrPadLeft, because rankAppend's digit loop is
    // for ranks not negative.
    if (rank < 0) return om::StrPadLeft(om::IntToText(rank), '0', digits);
    std::string text;
    rankAppend(text, rank, digits);
    return text;
}

void rankAppend(std::string& out, int rank, int digits) {
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* at = end;
    // Digits are written from the right end of the buffer, then zeros pad to `digits`, capped at
    // 32: rank 7 with 3 digits gives "007".
    do {
        *--at = char('0' + rank % 10);
        rank /= 10;
    } while (rank > 0);
    while (end - at < std::min(digits, int(sizeof buffer))) *--at = '0';
    out.append(at, end);
}

}  // namespace fw
