// The dismissal order's type: how the two radio buttons load, enable their
// edits, save ПТ with every contract field, show in the journal and print.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Quen09a/Dismissal.h"
#include "RtfCells.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "document/RtfWriter.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = std::vector<std::pair<std::string, std::string>>;

class DismissalTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }

    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(quen09a::Dismissal(), nullptr)};
    om::TOmBase record;

    template <class C>
    C& control(const char* name) {
        auto* c = dynamic_cast<C*>(editor->findComponent(name));
        EXPECT_TRUE(c) << name;
        return *c;
    }
    void set(const char* name, const std::string& text) { control<ui::Edit>(name).setText(text); }
    void load(const Props& props) {
        record.PropClear();
        for (const auto& [name, value] : props) record.PropAdd(name, value);
        editor->Load(record);
    }
    bool checked(const char* name) { return control<ui::RadioButton>(name).checked(); }
    bool enabled(const char* name) { return control<ui::Control>(name).enabled(); }
    // Contract number, termination date, dismissal date: enabled or not.
    std::vector<bool> editsEnabled() {
        return {enabled("EditDogovorDateNum"), enabled("EditPriDMY"), enabled("EditUvolit")};
    }
    Props saved() {
        record.PropClear();
        editor->Fill(record);
        Props own;
        for (bool on = record.PropFirst(); on; on = record.PropNext())
            for (const char* code : {"Б2", "ПТ", "ТН", "ТД", "УД"})
                if (record.PropName() == om::utf8ToCp1251(code)) own.emplace_back(record.PropName(), record.PropValue());
        return own;
    }
    RtfTables printed() {
        editor->Take();
        return rtfTables(fw::RtfDocument(quen09a::Dismissal().Print, *editor));
    }
};

// The stored type chooses the button by its leading number; none is the
// contract's end, as in a new order.
TEST_F(DismissalTest, StoredTypeChoosesTheButton) {
    struct Case {
        const char* type;
        bool dismisses;
    } cases[] = {{nullptr, false}, {"0", false}, {"1", true}, {"2", true}, {"12ab", true}, {"x", false}};
    for (const Case& c : cases) {
        load(c.type ? Props{{"ПТ"_cp, c.type}} : Props{});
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
    control<ui::RadioButton>("RadioButtonUvolit").click();
    EXPECT_FALSE(checked("RadioButtonPre"));
    EXPECT_EQ(editsEnabled(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(control<ui::Edit>("EditDogovorDateNum").text(), " 12 ");
    EXPECT_EQ(saved(), (Props{{"ПТ"_cp, "1"}, {"ТН"_cp, "12"}, {"ТД"_cp, "20240531"}, {"УД"_cp, "20240603"}}));
    control<ui::RadioButton>("RadioButtonPre").click();
    EXPECT_EQ(editsEnabled(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(saved(), (Props{{"ПТ"_cp, "0"}, {"ТН"_cp, "12"}, {"ТД"_cp, "20240531"}, {"УД"_cp, "20240603"}}));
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
        const RtfTables t = printed();
        ASSERT_TRUE(t.Balanced);
        ASSERT_GE(t.Rows.size(), 11u);
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[8][0].Text), "Прекратить действие трудового договора от");
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[8][1].Bold), c.contractCell) << c.type;
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[9][0].Text), "уволить");
        EXPECT_EQ(t.Rows[9][1].Bold, c.dismissalCell) << c.type;
        EXPECT_EQ(om::cp1251ToUtf8(t.Rows[10][1].Text), "(ненужное зачеркнуть)");
    }
    load({});
    EXPECT_EQ(printed().Rows[8][1].Text, " от "_cp);
}

// The later forms' header with the T-8 template's information and margin.
TEST_F(DismissalTest, HeaderIsTheTemplates) {
    const std::string text = fw::RtfDocument(quen09a::Dismissal().Print, *editor);
    for (const char* word : {"\\adeflang1025\\adeff0", "\\margr1247",
                             "{\\creatim\\yr2009\\mo3\\dy4\\hr19\\min14}{\\revtim\\yr2009\\mo3\\dy4\\hr19\\min18}"
                             "{\\version4}{\\edmins2}{\\nofpages1}{\\nofwords172}{\\nofchars985}",
                             "\\'d2-8}", "{\\*\\xmlnstbl "})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
