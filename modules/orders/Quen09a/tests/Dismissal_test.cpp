// The dismissal order's type: how the two radio buttons load, enable their
// edits, save ПТ with every contract field, show in the journal and print.
#include <gtest/gtest.h>

#include <vector>

#include "DocumentEditor.h"
#include "Quen09a/Dismissal.h"
#include "RtfCells.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
using Fields = DocumentEditorTest::Fields;

class DismissalTest : public EditorTestOf<quen09a::Dismissal> {
protected:
    // Contract number, termination date, dismissal date: enabled or not.
    std::vector<bool> editsEnabled() {
        return {enabled("EditDogovorDateNum"), enabled("EditPriDMY"), enabled("EditUvolit")};
    }
    // The saved fields of the type and its edits, in order.
    Fields savedType() {
        Fields own;
        for (const auto& [name, value] : saved())
            for (const char* code : {"Б2", "ПТ", "ТН", "ТД", "УД"})
                if (name == om::utf8ToCp1251(code)) own.emplace_back(name, value);
        return own;
    }
    RtfTables printedTables() { return rtfTables(printed()); }
};

// The stored type chooses the button by its leading number; none is the
// contract's end, as in a new order.
TEST_F(DismissalTest, StoredTypeChoosesTheButton) {
    struct Case {
        const char* type;
        bool dismisses;
    } cases[] = {{nullptr, false}, {"0", false}, {"1", true}, {"2", true}, {"12ab", true}, {"x", false}};
    for (const Case& c : cases) {
        load(c.type ? Fields{{"ПТ"_cp, c.type}} : Fields{});
        EXPECT_EQ(checked("RadioButtonUvolit"), c.dismisses) << (c.type ? c.type : "none");
        EXPECT_EQ(checked("RadioButtonPre"), !c.dismisses) << (c.type ? c.type : "none");
        EXPECT_EQ(editsEnabled(), (std::vector<bool>{!c.dismisses, !c.dismisses, c.dismisses}));
    }
}

// Choosing "Уволить" disables the contract's edits without clearing them,
// and the saved order keeps them with ПТ 1; back to the contract, ПТ 0.
TEST_F(DismissalTest, ChoiceKeepsTheOtherTypesFields) {
    load({});
    set("EditDogovorDateNum", " 12 ");
    set("EditPriDMY", "31.05.2024");
    set("EditUvolit", "03.06.2024");
    click("RadioButtonUvolit");
    EXPECT_FALSE(checked("RadioButtonPre"));
    EXPECT_EQ(editsEnabled(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(text("EditDogovorDateNum"), " 12 ");
    EXPECT_EQ(savedType(), (Fields{{"ПТ"_cp, "1"}, {"ТН"_cp, "12"}, {"ТД"_cp, "20240531"}, {"УД"_cp, "20240603"}}));
    click("RadioButtonPre");
    EXPECT_EQ(editsEnabled(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(savedType(), (Fields{{"ПТ"_cp, "0"}, {"ТН"_cp, "12"}, {"ТД"_cp, "20240531"}, {"УД"_cp, "20240603"}}));
}

TEST(DismissalContent, ShowsTheChosenType) {
    struct Case {
        const char* type;
        const char* contract;
        const char* end;
        const char* dismissed;
        const char* shown;
    } cases[] = {
        {"0", "12", "20240531", "20240603", "Расторгнуть договор N12 от 31.05.2024"},
        {"", "", "", "", "Расторгнуть договор N от "},
        {"0", "7", "20240231", "", "Расторгнуть договор N7 от "},
        {"1", "12", "20240531", "20240603", "Уволить 03.06.2024"},
        {"2", "", "", "", "Уволить "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(om::cp1251ToUtf8(quen09a::DismissalContent(c.type, c.contract, c.end, c.dismissed)), c.shown)
            << c.shown;
}

// Only the chosen type's value is printed; both captions always are.
TEST_F(DismissalTest, PrintsOnlyTheChosenValue) {
    struct Case {
        const char* type;
        const char* contractCell;
        const char* dismissalCell;
    } cases[] = {{"0", "12 от 31.05.2024", ""}, {"2", "", "03.06.2024"}};
    for (const Case& c : cases) {
        load({{"ПТ"_cp, c.type}, {"ТН"_cp, "12"}, {"ТД"_cp, "20240531"}, {"УД"_cp, "20240603"}});
        const RtfTables t = printedTables();
        ASSERT_TRUE(t.Balanced);
        ASSERT_GE(t.Rows.size(), 11u);
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[8][0].Text), "Прекратить действие трудового договора от");
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[8][1].Bold), c.contractCell) << c.type;
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[9][0].Text), "уволить");
        EXPECT_EQ(t.Rows[9][1].Bold, c.dismissalCell) << c.type;
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[10][1].Text), "(ненужное зачеркнуть)");
    }
    load({});
    EXPECT_EQ(printedTables().Rows[8][1].Text, " от "_cp);
}

// The later forms' header with the T-8 template's information and margin.
TEST_F(DismissalTest, HeaderIsTheTemplates) {
    const std::string rtf = printed();
    for (const char* word : {"\\adeflang1025\\adeff0", "\\margr1247",
                             "{\\creatim\\yr2009\\mo3\\dy4\\hr19\\min14}{\\revtim\\yr2009\\mo3\\dy4\\hr19\\min18}"
                             "{\\version4}{\\edmins2}{\\nofpages1}{\\nofwords172}{\\nofchars985}",
                             "\\'d2-8}", "{\\*\\xmlnstbl "})
        EXPECT_NE(rtf.find(word), std::string::npos) << word;
}

}  // namespace
