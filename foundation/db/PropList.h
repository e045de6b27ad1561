// The property list of one record in memory: ordered (name, value) pairs of
// Windows-1251 text with a cursor, and a column cursor that reads the
// multi-valued fields of a record as a table, row by row.
//
// A record file cannot hold an empty name or value, nor a zero byte inside
// one (a zero byte ends a name or value there), so the list never holds
// them either: a value is cut at its first zero byte and an empty value is
// kept as one blank; a name that would be empty is refused.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace om {

struct Prop {
    std::string name;
    std::string value;
};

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
    const std::list<Prop>& props() const { return list_; }
    bool propsEmpty() const { return list_.empty(); }

private:
    using Iter = std::list<Prop>::iterator;
    using ConstIter = std::list<Prop>::const_iterator;

    struct Column {
        std::string name;
        Iter pos;  // list_.end(): no property in this row
    };

    Iter findFrom(Iter from, std::string_view name);
    ConstIter findFrom(ConstIter from, std::string_view name) const;
    void recycle(Iter first, Iter last);
    void forgetColumnPositions();

    std::list<Prop> list_;
    std::list<Prop> pool_;  // spare nodes, so reading records allocates little
    Iter cursor_;
    std::vector<Column> columns_;
    std::size_t columnCursor_ = 0;
};

// What a property may hold: the text up to its first zero byte, one blank
// for an empty value.
std::string_view propName(std::string_view name);
std::string_view propValue(std::string_view value);

}  // namespace om
