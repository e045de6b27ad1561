/*
 * Tests PropList, a name/value list with a cursor, together with the record text built from its
 * properties, the reader that parses such text, name keys and NameTable. Each test fills a list
 * through `fill`, runs one group of operations, and checks the whole contents through `dump` and
 * the cursor through PropName and PropValue. Cursor checks come right after the call that moved
 * the cursor, because later calls can move it again.
 */
#include "db/PropList.h"

#include <gtest/gtest.h>

#include "db/BaseFormat.h"
#include "db/NameTable.h"

using namespace om;

namespace {

// Clears the list first, so one list can be filled again within a test; pairs are added in the
// given order.
void fill(PropList& l, std::initializer_list<std::pair<const char*, const char*>> props) {
    l.PropClear();
    for (auto& [n, v] : props) l.PropAdd(n, v);
}

// Writes each pair in list order as name=value followed by ';', so {A,1},{B,2} gives "A=1;B=2;"
// and an empty list gives "".
std::string dump(const PropList& l) {
    std::string out;
    for (const auto& p : l.props()) out += std::string(p.name) + "=" + std::string(p.value) + ";";
    return out;
}

}  // namespace

// The cursor was moved before sorting, yet after sorting it reads the first pair, A=1. In the
// second case X,X,Y,X,Z,Y,X sorts to X1 X2 X4 X7 Y3 Y6 Z5: names in order of first appearance,
// values in their old order.
TEST(PropList, SortGroupsByFirstAppearanceKeepingValueOrder) {
    PropList l;
    fill(l, {{"A", "1"}, {"B", "2"}, {"A", "3"}, {"C", "4"}, {"B", "5"}});
    l.PropNext();
    l.PropSort();
    EXPECT_EQ(dump(l), "A=1;A=3;B=2;B=5;C=4;");
    EXPECT_EQ(l.PropName(), "A");
    EXPECT_EQ(l.PropValue(), "1");

    fill(l, {{"X", "1"}, {"X", "2"}, {"Y", "3"}, {"X", "4"}, {"Z", "5"}, {"Y", "6"}, {"X", "7"}});
    l.PropSort();
    EXPECT_EQ(dump(l), "X=1;X=2;X=4;X=7;Y=3;Y=6;Z=5;");
}

// An empty value is stored as one blank, and a zero byte ends the text it is in. A name that is
// empty, or that starts with a zero byte, is refused, so the list ends with only A and B.
TEST(PropList, EmptyValuesAreOneBlankAndZeroBytesEndAText) {
    PropList l;
    EXPECT_TRUE(l.PropAdd("A", ""));
    EXPECT_EQ(l.PropValue(), " ");
    l.PropAdd("B", std::string("x\0y", 3));
    EXPECT_EQ(l.PropValue(), "x");
    l.PropValueSet("");
    EXPECT_EQ(l.PropValue(), " ");
    EXPECT_FALSE(l.PropAdd("", "v"));
    EXPECT_FALSE(l.PropAdd(std::string("\0N", 2), "v"));
    EXPECT_EQ(dump(l), "A= ;B= ;");
}

// Only the first N is touched: an empty value deletes it and a nonempty one replaces it. An absent
// name with an empty value changes nothing, and with a value it is appended at the end.
TEST(PropList, ValueSetReplacesDeletesOrAppendsTheFirstOnly) {
    PropList l;
    fill(l, {{"N", "1"}, {"K", "a"}, {"N", "2"}, {"N", "3"}});
    l.ValueSet("N", "");
    EXPECT_EQ(dump(l), "K=a;N=2;N=3;");
    l.ValueSet("N", "9");
    EXPECT_EQ(dump(l), "K=a;N=9;N=3;");
    l.ValueSet("Q", "");
    EXPECT_EQ(dump(l), "K=a;N=9;N=3;");
    l.ValueSet("Q", "new");
    EXPECT_EQ(dump(l), "K=a;N=9;N=3;Q=new;");
    EXPECT_EQ(l.ValueGet("N", "d"), "9");
    EXPECT_EQ(l.ValueGet("W", "d"), "d");
    EXPECT_EQ(l.PropCount("N"), 2);
}

// Searches start after the cursor, and a failed search leaves the cursor where it was. Deleting
// moves the cursor to the next pair (A=3 gives C) or, at the front, to the new first pair (B).
TEST(PropList, CursorFindAndDelete) {
    PropList l;
    EXPECT_FALSE(l.PropFirst());
    EXPECT_FALSE(l.PropLast());
    EXPECT_FALSE(l.PropNext());
    fill(l, {{"A", "1"}, {"B", "2"}, {"A", "3"}, {"C", "4"}});
    EXPECT_TRUE(l.PropFind("B"));
    EXPECT_FALSE(l.PropFind("Z"));  // cursor stays on B
    EXPECT_TRUE(l.PropFindNext("A"));
    EXPECT_EQ(l.PropValue(), "3");
    EXPECT_FALSE(l.PropFindNext("A"));
    EXPECT_EQ(l.PropValue(), "3");
    l.PropDelete();
    EXPECT_EQ(l.PropName(), "C");
    EXPECT_TRUE(l.PropLast());
    EXPECT_FALSE(l.PropNext());
    EXPECT_EQ(l.PropName(), "C");
    l.PropFirst();
    l.PropDelete();
    EXPECT_EQ(l.PropName(), "B");
    EXPECT_EQ(dump(l), "B=2;C=4;");
    EXPECT_FALSE(l.PropClear());
    EXPECT_TRUE(l.propsEmpty());
}

// With the cursor on P=3, keeping two P's removes that pair and leaves the cursor on a P. Keeping
// none moves the cursor to A.
TEST(PropList, TruncateKeepsTheFirstN) {
    PropList l;
    fill(l, {{"P", "1"}, {"A", "x"}, {"P", "2"}, {"P", "3"}});
    l.PropLast();
    l.PropTruncate("P", 2);
    EXPECT_EQ(dump(l), "P=1;A=x;P=2;");
    EXPECT_EQ(l.PropName(), "P");
    l.PropTruncate("P", 0);
    EXPECT_EQ(dump(l), "A=x;");
    EXPECT_EQ(l.PropName(), "A");
    fill(l, {{"P", "1"}, {"P", "2"}});
    l.PropUnique("P");
    EXPECT_EQ(dump(l), "P=1;");
}

// Take moves both the pairs and the cursor and leaves the source empty. Copy also keeps the
// cursor, but its values are separate, so changing c leaves b as it was.
TEST(PropList, TakeMovesAndCopyDuplicatesWithCursor) {
    PropList a, b;
    fill(a, {{"K", "1"}, {"N", "x"}});
    a.PropFirst();
    a.PropNext();
    b.PropListTake(a);
    EXPECT_TRUE(a.propsEmpty());
    EXPECT_EQ(b.PropName(), "N");
    EXPECT_EQ(dump(b), "K=1;N=x;");

    PropList c;
    c.PropListCopy(b);
    EXPECT_EQ(dump(c), "K=1;N=x;");
    EXPECT_EQ(c.PropName(), "N");
    c.PropValueSet("changed");
    EXPECT_EQ(b.PropValue(), "x");
}

// Columns are listed as names separated by zero bytes. Row k holds the kth value of each column,
// and there are as many rows as the longest column (B has three). A missing value gives the
// default. A column with no values at all, like Z, gives no rows.
TEST(PropList, TableRowsFollowTheKthValueOfEachColumn) {
    PropList l;
    fill(l, {{"A", "a1"}, {"B", "b1"}, {"A", "a2"}, {"B", "b2"}, {"B", "b3"}, {"K", "k"}});
    l.PropLast();
    l.TabDefine(std::string("A\0\0B\0C", 6));
    ASSERT_TRUE(l.TabRowFirst());
    EXPECT_EQ(l.PropName(), "K");  // the property cursor is untouched
    std::string rows;
    do {
        rows += l.TabValueGet("A", "-") + l.TabValueGet("B", "-") + l.TabValueGet("C", "-") + "|";
    } while (l.TabRowNext());
    EXPECT_EQ(rows, "a1b1-|a2b2-|-b3-|");
    EXPECT_EQ(l.TabValueGet("Q", "d"), "d");
    EXPECT_TRUE(l.TabFind("C"));
    EXPECT_FALSE(l.TabFind("Q"));

    l.TabClear();
    l.TabAdd("Z");
    EXPECT_FALSE(l.TabRowFirst());
}

// Bytes: "A\0" "1\0" "2\0" "\0" is 7, "B\0 \0\0" is 5, and "A\0" "3\0\0\0" is 6, for 18 in all.
// Each run ends with an extra zero and the record with one more. The empty value is written as a
// blank.
TEST(RecordText, GroupsRunsAndEndsWithThreeZeroBytes) {
    PropList l;
    fill(l, {{"A", "1"}, {"A", "2"}, {"B", ""}, {"A", "3"}});
    EXPECT_EQ(base::recordText(l.props()), std::string("A\0" "1\0" "2\0\0" "B\0 \0\0" "A\0" "3\0\0\0", 18));
    l.PropClear();
    EXPECT_EQ(base::recordText(l.props()), std::string(1, '\0'));
}

TEST(RecordText, ReaderJoinsPiecesAndStopsAtATruncatedText) {
    struct Pieces {
        std::vector<std::string> items;
        std::size_t next = 0;
        // Appends the next piece to the reader's text and returns false once every piece has been
        // given.
        static bool more(void* self, std::string& text) {
            auto& p = *static_cast<Pieces*>(self);
            if (p.next == p.items.size()) return false;
            text += p.items[p.next++];
            return true;
        }
    };
    // The pieces split "v1" across a boundary, and the final "x" never gets its closing zero, so
    // NB yields no value and the reader reports truncation.
    Pieces pieces{{std::string("NA\0v", 4), std::string("1\0v2\0\0NB\0", 9), std::string("x", 1)}};
    std::string text;
    base::RecordTextReader r(text, &Pieces::more, &pieces);
    std::string_view name, value;
    std::string got;
    while (r.name(name)) {
        got += std::string(name) + ":";
        while (r.value(value)) got += std::string(value) + ",";
    }
    EXPECT_EQ(got, "NA:v1,v2,NB:");
    EXPECT_TRUE(r.truncated());
}

// A list rebuilt from views of what it held (emptied once in between) gets
// every name and value whole, also when they no longer fit where they were.
TEST(PropList, RebuiltFromItsOwnViewsAfterOneClear) {
    PropList l;
    l.PropAdd("A", std::string(300, 'a'));
    l.PropAdd("B", "b");
    l.PropAdd("C", std::string(5000, 'c'));
    // These Prop copies hold views into the list's own storage, so the re-adds below read from
    // memory that the list itself manages.
    std::vector<Prop> before(l.props().begin(), l.props().end());
    const std::string expected = dump(l);
    l.PropClear();
    for (const Prop& p : before) l.PropAdd(p.name, p.value);
    // The large value forces growth after the re-adds; the prefix check shows that the re-added
    // texts survived it whole.
    l.PropAdd("D", std::string(10000, 'd'));
    EXPECT_EQ(dump(l).substr(0, expected.size()), expected);
    PropList other;
    other.PropListTake(l);
    EXPECT_EQ(dump(other).substr(0, expected.size()), expected);
}

// The one-load key of a list's name is the key of its bytes.
TEST(PropList, NameKeysOfListNamesAreTheKeysOfTheirBytes) {
    PropList l;
    // The names include Cyrillic ones as multi-byte cp1251 text, and names of seven and eight
    // bytes on either side of the length where nameKey returns kLongName.
    for (const char* name : {"A", "ФИ", "ДАТА", "ABCDEFG", "ABCDEFGH", "LONGER NAME"}) l.PropAdd(name, "v");
    for (const Prop& p : l.props()) EXPECT_EQ(propNameKey(p.name), nameKey(p.name)) << p.name;
    EXPECT_NE(nameKey("AB"), nameKey(std::string_view("AB\0", 3)));
    EXPECT_EQ(nameKey("ABCDEFGH"), kLongName);
}

// Names keep their numbers as the table grows, long names included; a name
// given again keeps its first number, and a prefix is another name.
TEST(NameTable, NumbersNamesOnceAndFindsThemAfterGrowth) {
    NameTable t;
    std::vector<std::string> names;
    // Every seventh name is long; add must number them 0 to 99 in order of first addition.
    for (int i = 0; i < 100; ++i) names.push_back(i % 7 == 0 ? "LONG NAME " + std::to_string(i) : "N" + std::to_string(i));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(t.add(names[i]), int(i));
    EXPECT_EQ(t.add("N5"), 5);
    EXPECT_EQ(t.count(), 100);
    PropList l;
    for (const std::string& n : names) l.PropAdd(n, "v");
    int i = 0;
    for (const Prop& p : l.props()) {
        EXPECT_EQ(t.find(p.name), i) << p.name;
        EXPECT_EQ(t.findFollowed(p.name), i++) << p.name;
    }
    for (const char* absent : {"N", "N100", "LONG NAME", "LONG NAME 1"}) EXPECT_EQ(t.find(absent), -1) << absent;
}
