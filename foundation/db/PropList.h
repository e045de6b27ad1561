// The property list of one record in memory: ordered (name, value) pairs of
// Windows-1251 text with a cursor, and a column cursor that reads the
// multi-valued fields of a record as a table, row by row.
//
// A record file cannot hold an empty name or value, nor a zero byte inside
// one (a zero byte ends a name or value there), so the list never holds
// them either: a value is cut at its first zero byte and an empty value is
// kept as one blank; a name that would be empty is refused.
//
// A property is two views into text the list keeps itself: a record read
// is one copy of its text, parsed in place, not a string per name and
// value. The views stay good until the list is emptied twice (a record read
// empties it once), and TextStore::kPad readable bytes follow each. A list
// emptied and filled again writes to other text than before, so that
// properties built from views of what it held before go in whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace om {

class TOmBase;

struct Prop {
    std::string_view name;
    std::string_view value;
};

namespace base {

// The list's text: chunks that never move, so that views into them stay
// good when more text comes in or the list is handed on; emptied, they
// keep their room for the next record.
class TextStore {
public:
    // Room for count bytes followed by kPad zero bytes, which a reader may
    // load past the text's end.
    char* room(std::size_t count);
    std::string_view keep(std::string_view text);
    void clear();
    void swap(TextStore& other) noexcept;

    static constexpr std::size_t kPad = 16;

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };
    std::vector<Chunk> chunks_;
    std::size_t current_ = 0;  // the chunk being filled
    std::size_t used_ = 0;     // of it
};

}  // namespace base

class PropList {
public:
    PropList();
    PropList(const PropList&) = delete;
    PropList& operator=(const PropList&) = delete;

    // Cursor and access.
    bool PropClear();  // always false
    bool PropFirst();
    bool PropLast();
    bool PropNext();
    std::string PropName() const;  // empty when there is no cursor
    std::string PropValue() const;
    void PropValueSet(std::string_view Value);
    int PropCount(std::string_view Name) const;
    bool PropFind(std::string_view Name);
    bool PropFindNext(std::string_view Name);
    std::string ValueGet(std::string_view Name, std::string_view Default) const;
    void ValueSet(std::string_view Name, std::string_view Value);
    bool PropAdd(std::string_view Name, std::string_view Value);  // false for an empty name
    // PropAdd for a name and value read from a record file, which are never
    // empty and hold no zero byte.
    void propAppend(std::string_view name, std::string_view value);
    void PropDelete();
    void PropTruncate(std::string_view Name, int N);
    void PropUnique(std::string_view Name) { PropTruncate(Name, 1); }
    void PropSort();
    void PropListTake(PropList& Other);
    void PropListCopy(const PropList& Other);

    // Columns.
    void TabDefine(std::string_view Names);  // zero-byte separated
    void TabAdd(std::string_view Name);
    bool TabFind(std::string_view Name);
    void TabClear();
    bool TabRowFirst();
    bool TabRowNext();
    std::string TabValueGet(std::string_view Name, std::string_view Default) const;

    // The properties in order, for writers and tests.
    std::span<const Prop> props() const { return props_; }
    bool propsEmpty() const { return props_.empty(); }

private:
    friend class TOmBase;
    static constexpr std::size_t kNone = std::size_t(-1);

    struct Column {
        std::string name;
        std::size_t pos;  // kNone: no property in this row
    };

    std::size_t findFrom(std::size_t from, std::string_view name) const;
    void forgetColumnPositions();
    // For the record reader: the list emptied, and room for a record text
    // whose names and values then go in as views into it (propTake).
    char* textRoom(std::size_t count);
    void propTake(std::string_view name, std::string_view value) { props_.push_back({name, value}); }

    base::TextStore& text() { return text_[active_]; }

    std::vector<Prop> props_;
    base::TextStore text_[2];  // the list's text and, emptied, its text before
    int active_ = 0;
    std::size_t cursor_ = kNone;
    std::vector<Column> columns_;
    std::size_t columnCursor_ = 0;
};

inline void PropList::propAppend(std::string_view name, std::string_view value) {
    base::TextStore& store = text();
    props_.push_back({store.keep(name), store.keep(value)});
    cursor_ = props_.size() - 1;
}

// A name of up to seven bytes as one integer of its bytes and its length,
// kLongName for a longer one: readers that look names up compare them in
// one step.
inline constexpr std::uint64_t kLongName = ~std::uint64_t(0);
inline constexpr std::size_t kKeyedName = 7;

inline std::uint64_t nameKey(std::string_view name) {
    if (name.size() > kKeyedName) return kLongName;
    std::uint64_t key = 0;
    std::memcpy(&key, name.data(), name.size());
    return key | std::uint64_t(name.size()) << (8 * kKeyedName);
}

// nameKey of a name of a property list, which TextStore::kPad readable bytes
// always follow: one load instead of a copy of its bytes.
inline std::uint64_t propNameKey(std::string_view name) {
    if (name.size() > kKeyedName) return kLongName;
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, name.data(), sizeof bytes);
    const std::uint64_t mask = name.empty() ? 0 : ~std::uint64_t(0) >> (64 - 8 * name.size());
    return (bytes & mask) | std::uint64_t(name.size()) << (8 * kKeyedName);
}

// What a property may hold: the text up to its first zero byte, one blank
// for an empty value.
std::string_view propName(std::string_view name);
std::string_view propValue(std::string_view value);

}  // namespace om
