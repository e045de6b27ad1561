/*
 * Checks the period-row helpers: DayRowEnd gives the last day of a count of days from a start
 * date, DayRowCount gives the days from start to end with both ends counted, and DayRowActions
 * makes the "с", "по" and "на" buttons fill the start, end and count of a one-row editor. That
 * editor is built from the module fw::ThisDocument returns, defined at the end of the file, which
 * the fixture passes to DocumentEditorNew.
 */
#include "OrderFrame/DayButtons.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Dates are DD.MM.YYYY, and 01.03.2024 with a count of 14 ends on 14.03.2024. A count that is 0,
// empty, negative or has no leading digits leaves the end on the start, while "3 дня" counts its
// leading 3. A start that is not a full valid date gives an empty end.
TEST(DayButtons, EndIsTheLastDayOfTheCount) {
    struct Case {
        const char* start;
        const char* count;
        const char* end;
    } cases[] = {
        {"01.03.2024", "14", "14.03.2024"}, {"01.03.2024", "1", "01.03.2024"}, {"01.03.2024", "0", "01.03.2024"},
        {"01.03.2024", "", "01.03.2024"},   {"01.03.2024", "-3", "01.03.2024"}, {"01.03.2024", "дни", "01.03.2024"},
        {"01.03.2024", "3 дня", "03.03.2024"}, {"28.02.2024", "2", "29.02.2024"}, {"31.12.2023", "2", "01.01.2024"},
        {"32.03.2024", "14", ""},            {"", "14", ""},                      {"1.3.2024", "14", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(orders::DayRowEnd(c.start, c.count), c.end) << c.start << " + " << c.count;
}

// Both ends count, so 28.02 to 01.03 is 3 days in 2024 and 2 in 2023. An end before the start
// gives "0", and an empty or invalid date gives no count at all.
TEST(DayButtons, CountIsTheDaysFromStartToEnd) {
    struct Case {
        const char* start;
        const char* end;
        std::optional<std::string> count;
    } cases[] = {
        {"01.03.2024", "14.03.2024", "14"}, {"28.02.2024", "01.03.2024", "3"},  {"28.02.2023", "01.03.2023", "2"},
        {"14.03.2024", "01.03.2024", "0"},  {"01.03.2024", "01.03.2024", "1"},  {"31.12.2023", "01.01.2024", "2"},
        {"01.03.2024", "", std::nullopt},   {"30.02.2024", "14.03.2024", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(orders::DayRowCount(c.start, c.end), c.count) << c.start << " - " << c.end;
}

}  // namespace

#include <memory>

#include "document/FormDocument.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using enum fw::EditorControlKind;

// An editor of one period row: the order's date, start, end and count.
fw::DocumentModule periodEditor() {
    fw::DocumentModule module;
    module.Name = "Peri09a";
    module.Editor.Rows = {{{DateEdit, "EditDocDate", 90}},
                          {{Button, "ButtonFrom", 20, "с"_cp},
                           {DateEdit, "EditStart", 90},
                           {Button, "ButtonTo", 20, "по"_cp},
                           {DateEdit, "EditEnd", 90},
                           {Button, "ButtonOn", 20, "на"_cp},
                           {Edit, "EditDays", 40}}};
    // The three button names come first, then the start, end and count edits, in that order.
    // EditDocDate is the edit "с" copies into the start.
    module.Actions = orders::DayRowActions(
        {"ButtonFrom", "ButtonTo", "ButtonOn", "EditStart", "EditEnd", "EditDays"}, "EditDocDate");
    return module;
}

class DayRowTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(fw::ThisDocument(), nullptr)};
    // Assumes the named control exists and is a ui::Edit.
    ui::Edit& edit(const char* name) { return *dynamic_cast<ui::Edit*>(editor->findComponent(name)); }
    void press(const std::string& caption) { ASSERT_TRUE(ui::testing::press(*editor, caption)) << caption; }
};

// With the order dated 01.03.2024 and a count of 14, "с" fills the start and "по" gives the end
// 14.03.2024. Setting the end to 31.03.2024 then makes "на" give 31.
TEST_F(DayRowTest, ButtonsFillTheRow) {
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

// "с" copies the order's date as it stands; "на" keeps the count when a
// date is not valid; "по" from a start that is not a date empties the end.
TEST_F(DayRowTest, InvalidDatesLeaveTheCountAndEmptyTheEnd) {
    edit("EditDocDate").setText("01.03.20");
    edit("EditDays").setText("5");
    edit("EditEnd").setText("10.03.2024");
    press("с"_cp);
    EXPECT_EQ(edit("EditStart").text(), "01.03.20");
    press("на"_cp);
    EXPECT_EQ(edit("EditDays").text(), "5");
    press("по"_cp);
    EXPECT_EQ(edit("EditEnd").text(), "");
}

}  // namespace

// The plug-in glue that the framework's instance registry asks for.
const fw::DocumentModule& fw::ThisDocument() {
    // Built once, so every editor in these tests is made from this one module.
    static const DocumentModule module = periodEditor();
    return module;
}
