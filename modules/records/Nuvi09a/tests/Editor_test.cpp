// The assignment's editor alone: the day buttons of the trip and the
// weekdays of its four dates.
#include <gtest/gtest.h>

#include <memory>

#include "Nuvi09a/Assignment.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class AssignmentEditorTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(nuvi09a::Assignment(), nullptr)};
    ui::CustomEdit& edit(const char* name) {
        auto* found = dynamic_cast<ui::CustomEdit*>(editor->findComponent(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    std::string label(const char* name) { return dynamic_cast<ui::Label*>(editor->findComponent(name))->caption(); }
    void click(const char* button) { dynamic_cast<ui::Control*>(editor->findComponent(button))->click(); }
};

// "по": the first day plus the length less one; no length, 0 or 1 give
// the first day; an invalid first day empties the last. The travelling
// days take no part.
TEST_F(AssignmentEditorTest, LastDayFromFirstAndLength) {
    const struct {
        const char *start, *days, *end;
    } cases[] = {
        {"30.12.2017", "5", "03.01.2018"}, {"30.12.2017", "1", "30.12.2017"}, {"30.12.2017", "0", "30.12.2017"},
        {"30.12.2017", "", "30.12.2017"},  {"12.13.2017", "5", ""},           {"", "5", ""},
    };
    for (const auto& c : cases) {
        edit("EditDocDate1").setText(c.start);
        edit("EditVsegoDay").setText(c.days);
        edit("EditDoroga").setText("2");
        edit("EditDocDate2").setText("05.05.2018");
        click("ButtonPo");
        EXPECT_EQ(edit("EditDocDate2").text(), c.end) << c.start << " + " << c.days;
    }
}

// "на": the days from first to last, both counted, never below 0; a date
// not written DD.MM.YYYY leaves the length as it was.
TEST_F(AssignmentEditorTest, LengthFromTheTwoDates) {
    const struct {
        const char *start, *end, *days;
    } cases[] = {
        {"28.02.2016", "01.03.2016", "3"},
        {"01.03.2016", "28.02.2016", "0"},
        {"28.02.2016", "1.3.2016", "7"},
        {"", "01.03.2016", "7"},
    };
    for (const auto& c : cases) {
        edit("EditDocDate1").setText(c.start);
        edit("EditDocDate2").setText(c.end);
        edit("EditVsegoDay").setText("7");
        click("ButtonNa");
        EXPECT_EQ(edit("EditVsegoDay").text(), c.days) << c.start << " - " << c.end;
    }
}

// "с" takes the document's date as it stands, an empty one too.
TEST_F(AssignmentEditorTest, FirstDayIsTheDocumentsDate) {
    for (const char* date : {"05.03.2018", ""}) {
        edit("EditDocDate1").setText("01.01.2018");
        edit("EditNumDocDate").setText(date);
        click("ButtonC");
        EXPECT_EQ(edit("EditDocDate1").text(), date);
    }
}

// A loaded assignment shows the weekday of each of its four dates, and
// "ДД.ММ.ГГГГ" where a date is missing or no date.
TEST_F(AssignmentEditorTest, LoadingShowsTheFourWeekdays) {
    om::TOmBase saved;
    saved.ValueSet("МД"_cp, "20180305");
    saved.ValueSet("КН"_cp, "20180310");
    saved.ValueSet("ДД"_cp, "20180318");
    editor->Load(saved);
    EXPECT_EQ(label("LabelNumDocDateInfo"), "Понедельник"_cp);
    EXPECT_EQ(label("LabelDocDate1Info"), "Суббота"_cp);
    EXPECT_EQ(label("LabelDocDate2Info"), "ДД.ММ.ГГГГ"_cp);
    EXPECT_EQ(label("LabelDocDateInfo"), "Воскресенье"_cp);
    edit("EditDocDate2").setText("12.13.2017");
    EXPECT_EQ(label("LabelDocDate2Info"), "ДД.ММ.ГГГГ"_cp);
}

}  // namespace
