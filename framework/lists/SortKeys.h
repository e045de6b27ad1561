// The distinct sort keys of one list column and the ranks of values among
// them. A key is built from a cell value by the column's data kind:
//   0 text                 Russian alphabetical order (om::compareRu)
//   1 right-aligned text   as 0, after padding the shorter text with blanks
//                          on the left
//   2 date DD.MM.YYYY      its key YYYY.MM.DD
//   3 integer              by value (StrToIntLead)
//   4 decimal number       by value ("," or "." as the point, blanks ignored)
//   5 money                by value (StrToMoney)
// Numbers of equal value share one key, whatever their spelling. Keys of
// texts differ by letter case; ranks and the quick search compare them
// without regard to case unless asked to. Other kinds sort as text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ColumnKinds.h"
#include "strings/Decimal.h"
#include "strings/OmSys.h"

namespace fw {

class SortKeys {
public:
    explicit SortKeys(ColData dataKind) : dataKind_(dataKind) {}

    ColData dataKind() const { return dataKind_; }
    void add(std::string_view value);
    void clear();

    int count() const;
    // The i-th key as the quick search sees it: the text, the date as
    // YYYY.MM.DD, the number written plainly (decimals with the column's
    // widest fraction, money with two decimals).
    std::string text(int i) const;

    // The place of the value's key: the index of the first key equal to it,
    // or where it would stand (at most count() - 1).
    int rankOf(std::string_view value, bool caseSensitive) const;
    // The first key the typed text matches (the quick search), or -1.
    int match(std::string_view typed, bool caseSensitive) const;

private:
    struct Key {
        std::string text;
        om::Decimal number;  // kinds 3 to 5
        int fraction = 0;        // kind 4: decimals as written
    };

    Key keyOf(std::string_view value) const;
    int compare(const Key& a, const Key& b, bool ignoreCase) const;
    bool matches(const std::string& key, std::string_view typed, bool caseSensitive) const;
    // Adds the pending keys to the sorted ones.
    void settle() const;

    ColData dataKind_;
    mutable std::vector<Key> keys_;     // sorted, no two equal
    mutable std::vector<Key> pending_;  // added since the last settle
    mutable int widestFraction_ = 0;    // kind 4
    // Every value added, as written: a column repeats its values, and the
    // key of a value added before is there already.
    std::unordered_set<std::string, om::TextHash, std::equal_to<>> added_;
    // The ranks asked for since the keys last changed, by value, without
    // and with regard to case: a sort asks for each row's, and the rows of
    // a column repeat their values.
    mutable std::unordered_map<std::string, int, om::TextHash, std::equal_to<>> ranks_[2];
};

// Digits of the highest rank of n keys: the width of a rank in a sort key.
int rankDigits(int n);
// The rank written with at least `digits` digits, zero-padded.
std::string rankText(int rank, int digits);
// The same appended to out, for a rank not negative: list items are built
// of ranks for every row of a sort.
void rankAppend(std::string& out, int rank, int digits);

}  // namespace fw
