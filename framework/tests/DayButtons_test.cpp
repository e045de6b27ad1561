// The day buttons of a period row: "с", "по" and "на" on an editor of one
// row, and the dates they compute.
#include "document/DayButtons.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/FormDocument.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using enum fw::EditorControlKind;

TEST(DayButtons, EndIsTheLastDayOfTheCount) {
    struct Case {
        const char* start;
        const char* count;
        std::optional<std::string> end;
    } cases[] = {
        {"01.03.2024", "14", "14.03.2024"}, {"01.03.2024", "1", "01.03.2024"}, {"01.03.2024", "0", "01.03.2024"},
        {"01.03.2024", "", "01.03.2024"},   {"01.03.2024", "-3", "01.03.2024"}, {"01.03.2024", "дни", "01.03.2024"},
        {"01.03.2024", "3 дня", "03.03.2024"}, {"28.02.2024", "2", "29.02.2024"}, {"31.12.2023", "2", "01.01.2024"},
        {"32.03.2024", "14", std::nullopt},  {"", "14", std::nullopt},            {"1.3.2024", "14", std::nullopt},
        {"01.03.2024", "1234567890123456789012345", std::nullopt}, {"01.03.2024", "2147483648", std::nullopt},
        {"28.02.2016", "2", "29.02.2016"},   {"28.02.2017", "2", "01.03.2017"},   {"30.12.2018", "3", "01.01.2019"},
        {"30.12.2017", "5", "03.01.2018"},   {"20.12.2016", "14 дней", "02.01.2017"},
        {"10.04.2024", "5", "14.04.2024"},   {"28.02.2024", "3", "01.03.2024"},
        {"31.02.2018", "2", std::nullopt},   {"12.13.2017", "5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::DayRowEnd(c.start, om::utf8ToCp1251(c.count)), c.end) << c.start << " + " << c.count;
}

TEST(DayButtons, CountIsTheDaysFromStartToEnd) {
    struct Case {
        const char* start;
        const char* end;
        std::optional<std::string> count;
    } cases[] = {
        {"01.03.2024", "14.03.2024", "14"}, {"28.02.2024", "01.03.2024", "3"},  {"28.02.2023", "01.03.2023", "2"},
        {"14.03.2024", "01.03.2024", "0"},  {"01.03.2024", "01.03.2024", "1"},  {"31.12.2023", "01.01.2024", "2"},
        {"01.03.2024", "", std::nullopt},   {"30.02.2024", "14.03.2024", std::nullopt},
        {"10.03.2018", "09.03.2018", "0"},  {"01.01.2018", "31.12.2018", "365"}, {"31.12.2018", "02.01.2019", "3"},
        {"28.02.2016", "01.03.2016", "3"},  {"10.04.2024", "14.04.2024", "5"},  {"14.04.2024", "10.04.2024", "0"},
        {"10.03.2018", "31.02.2018", std::nullopt}, {"", "10.03.2018", std::nullopt},
        {"28.02.2016", "1.3.2016", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::DayRowCount(c.start, c.end), c.count) << c.start << " - " << c.end;
}

// An editor of one period row: the document's date, start, end and count.
fw::DocumentModule periodEditor(fw::DayEndOfNoStart endOfNoStart) {
    fw::DocumentModule module;
    module.Name = "Peri09a";
    module.Editor.Rows = {{{DateEdit, "EditDocDate", 90}},
                          {{Button, "ButtonFrom", 20, "с"_cp},
                           {DateEdit, "EditStart", 90},
                           {Button, "ButtonTo", 20, "по"_cp},
                           {DateEdit, "EditEnd", 90},
                           {Button, "ButtonOn", 20, "на"_cp},
                           {Edit, "EditDays", 40}}};
    module.Actions = fw::DayRowActions(
        {"ButtonFrom", "ButtonTo", "ButtonOn", "EditStart", "EditEnd", "EditDays", endOfNoStart}, "EditDocDate");
    return module;
}

class DayRowTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void open(fw::DayEndOfNoStart endOfNoStart) {
        editor.reset();  // wired to the module it is given
        module = periodEditor(endOfNoStart);
        editor.reset(fw::DocumentEditorNew(module, nullptr));
    }
    ui::Edit& edit(const char* name) { return *dynamic_cast<ui::Edit*>(editor->findComponent(name)); }
    void press(const std::string& caption) { ASSERT_TRUE(ui::testing::press(*editor, caption)) << caption; }

    fw::DocumentModule module;
    std::unique_ptr<fw::TFormDocument> editor;
};

TEST_F(DayRowTest, ButtonsFillTheRow) {
    open(fw::DayEndOfNoStart::Emptied);
    edit("EditDocDate").setText("01.03.2024");
    edit("EditDays").setText("14");
    press("с"_cp);
    EXPECT_EQ(edit("EditStart").text(), "01.03.2024");
    press("по"_cp);
    EXPECT_EQ(edit("EditEnd").text(), "14.03.2024");
    edit("EditEnd").setText("31.03.2024");
    press("на"_cp);
    EXPECT_EQ(edit("EditDays").text(), "31");
}

// "с" copies the document's date as it stands; "на" keeps the count when a
// date is not valid; "по" from a start that is not a date empties the end
// or leaves it, as the row says.
TEST_F(DayRowTest, InvalidDatesLeaveTheCountAndEmptyOrKeepTheEnd) {
    for (auto [endOfNoStart, end] : {std::pair{fw::DayEndOfNoStart::Emptied, ""},
                                     std::pair{fw::DayEndOfNoStart::Kept, "10.03.2024"}}) {
        open(endOfNoStart);
        edit("EditDocDate").setText("01.03.20");
        edit("EditDays").setText("5");
        edit("EditEnd").setText("10.03.2024");
        press("с"_cp);
        EXPECT_EQ(edit("EditStart").text(), "01.03.20");
        press("на"_cp);
        EXPECT_EQ(edit("EditDays").text(), "5");
        press("по"_cp);
        EXPECT_EQ(edit("EditEnd").text(), end);
    }
}

// "по" on the editor: a computed end replaces the end; a start that is no
// date empties it or leaves it, as the row says; a valid start with a count
// too large leaves it in either row.
TEST_F(DayRowTest, ToSetsEmptiesOrKeepsTheEnd) {
    using enum fw::DayEndOfNoStart;
    const struct {
        fw::DayEndOfNoStart row;
        const char *start, *count, *end;
    } cases[] = {
        {Emptied, "28.02.2017", "2", "01.03.2017"}, {Kept, "28.02.2017", "2", "01.03.2017"},
        {Emptied, "31.02.2018", "2", ""},           {Kept, "31.02.2018", "2", "05.05.2018"},
        {Emptied, "", "2", ""},                     {Kept, "", "2", "05.05.2018"},
        {Emptied, "12.13.2017", "5", ""},           {Kept, "12.13.2017", "5", "05.05.2018"},
        {Emptied, "10.03.2018", "1234567890123456789012345", "05.05.2018"},
        {Kept, "10.03.2018", "1234567890123456789012345", "05.05.2018"},
    };
    for (const auto& c : cases) {
        open(c.row);
        edit("EditStart").setText(c.start);
        edit("EditDays").setText(c.count);
        edit("EditEnd").setText("05.05.2018");
        press("по"_cp);
        EXPECT_EQ(edit("EditEnd").text(), c.end) << c.start << " + " << c.count;
    }
}

// "на" on the editor: a computed count replaces what was typed; a date that
// is not DD.MM.YYYY leaves it. "с" copies the document's date, valid or not.
TEST_F(DayRowTest, OnCountsOrKeepsAndFromCopies) {
    open(fw::DayEndOfNoStart::Emptied);
    const struct {
        const char *start, *end, *count;
    } cases[] = {
        {"10.03.2018", "09.03.2018", "0"},       {"31.12.2018", "02.01.2019", "3"},
        {"10.03.2018", "31.02.2018", "7 дней"},  {"", "10.03.2018", "7 дней"},
        {"28.02.2016", "1.3.2016", "7 дней"},
    };
    for (const auto& c : cases) {
        edit("EditStart").setText(c.start);
        edit("EditEnd").setText(c.end);
        edit("EditDays").setText("7 дней"_cp);
        press("на"_cp);
        EXPECT_EQ(edit("EditDays").text(), om::utf8ToCp1251(c.count)) << c.start << " - " << c.end;
    }
    for (const char* date : {"05.03.2018", "", "05.03.18"}) {
        edit("EditDocDate").setText(date);
        edit("EditStart").setText("01.01.2018");
        press("с"_cp);
        EXPECT_EQ(edit("EditStart").text(), date);
    }
}

// A row without one of its buttons gets no action for it: an action of no
// button names no control of the editor.
TEST(DayRowActions, NoActionForAButtonTheRowLacks) {
    using Names = std::vector<std::string>;
    const struct {
        const char *from, *to, *on;
        Names buttons;
    } cases[] = {
        {"ButtonFrom", "ButtonTo", "ButtonOn", {"ButtonFrom", "ButtonTo", "ButtonOn"}},
        {"ButtonFrom", "ButtonTo", "", {"ButtonFrom", "ButtonTo"}},
        {"", "ButtonTo", "ButtonOn", {"ButtonTo", "ButtonOn"}},
        {"", "", "", {}},
    };
    for (const auto& c : cases) {
        Names buttons;
        for (const fw::EditorAction& action :
             fw::DayRowActions({c.from, c.to, c.on, "EditStart", "EditEnd", "EditDays"}, "EditDocDate"))
            buttons.push_back(action.Button);
        EXPECT_EQ(buttons, c.buttons) << c.from << "/" << c.to << "/" << c.on;
    }
}

// A copy button of its own: the date as it stands, also one that is no
// date; a button whose edits the editor lacks does nothing.
TEST(DateCopyAction, CopiesTheTextAsItStands) {
    ui::testing::reset();
    fw::DocumentModule module;
    module.Name = "Peri09a";
    module.Editor.Rows = {{{DateEdit, "EditDocDate", 90}, {Button, "ButtonOrder", 20, "от"_cp}, {DateEdit, "EditOrder", 90}},
                          {{Button, "ButtonLost", 20, "х"_cp}}};
    module.Actions = {fw::DateCopyAction("ButtonOrder", "EditDocDate", "EditOrder"),
                      fw::DateCopyAction("ButtonLost", "EditDocDate", "EditNone")};
    const std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(module, nullptr)};
    auto& date = *dynamic_cast<ui::Edit*>(editor->findComponent("EditDocDate"));
    auto& order = *dynamic_cast<ui::Edit*>(editor->findComponent("EditOrder"));
    for (const char* text : {"15.03.2017", "31.02.2017", ""}) {
        date.setText(text);
        ASSERT_TRUE(ui::testing::press(*editor, "от"_cp));
        EXPECT_EQ(order.text(), text);
    }
    EXPECT_TRUE(ui::testing::press(*editor, "х"_cp));
    EXPECT_EQ(order.text(), "");
}

}  // namespace
