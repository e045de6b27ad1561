/*
 * Tests the rost16a helpers that read a combo box item as a code and a name. The code is the text
 * before the item's first dash and the name is the text after it, both trimmed. An index outside
 * the items gives the default passed in. The fixture fills four cp1251 items before each test;
 * selection, code lookup and the trimming cases all run against those items.
 */
#include "Rost16a/Combo.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

using om::operator""_cp;

namespace {

class ComboTest : public ::testing::Test {
protected:
    ui::ComboBox combo{nullptr};

    void SetUp() override {
        // Item 1 has extra blanks around both parts, and the name itself contains a dash. "3" has
        // no dash. "27-1 - Север" has a dash with no spaces around it, which comes before the
        // spaced one.
        combo.items().assign({"1 - Работает"_cp, " 2 -  В отпуске - по уходу "_cp, "3", "27-1 - Север"_cp});
    }
};

}  // namespace

TEST_F(ComboTest, CodeIsBeforeTheFirstDashAndNameAfterIt) {
    struct Case {
        int index;
        const char *code, *name;
    };
    const Case cases[] = {
        {0, "1", "Работает"},
        {1, "2", "В отпуске - по уходу"},
        {2, "3", ""},         // no dash: no name
        {3, "27", "1 - Север"},  // the first dash decides
        {-1, "?", "?"},       // nothing selected: the default
        {4, "?", "?"},        // past the last item: the default
    };
    for (const Case& c : cases) {
        std::string code, name;
        rost16a::ComboItemCode(combo, c.index, "?", code);
        rost16a::ComboItemName(combo, c.index, "?", name);
        // The helpers return the item's own cp1251 bytes, so the UTF-8 literals of the table are
        // converted before comparing.
        EXPECT_EQ(code, om::utf8ToCp1251(c.code)) << c.index;
        EXPECT_EQ(name, om::utf8ToCp1251(c.name)) << c.index;
    }
}

TEST_F(ComboTest, TheSelectedItemAndTheIndexOfACode) {
    std::string code, name;
    // No item is selected yet, so the default "-" comes back.
    rost16a::ComboCodeGet(combo, "-", code);
    EXPECT_EQ(code, "-");
    combo.setItemIndex(1);
    rost16a::ComboCodeGet(combo, "-", code);
    rost16a::ComboNameGet(combo, "-", name);
    EXPECT_EQ(code, "2");
    EXPECT_EQ(name, "В отпуске - по уходу"_cp);
    EXPECT_EQ(rost16a::ComboIndexOfCode(combo, "3"), 2);
    EXPECT_EQ(rost16a::ComboIndexOfCode(combo, "27"), 3);
    // No item has the code "4", so the lookup gives -1.
    EXPECT_EQ(rost16a::ComboIndexOfCode(combo, "4"), -1);
}
