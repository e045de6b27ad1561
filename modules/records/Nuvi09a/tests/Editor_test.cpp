// The assignment's editor alone: the day buttons of the trip and the
// weekdays of its four dates.
#include <gtest/gtest.h>

#include "DocumentEditor.h"
#include "Nuvi09a/Assignment.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using AssignmentEditorTest = EditorTestOf<nuvi09a::Assignment>;

// "с", "по" and "на" of the trip: its first and last day and its length;
// the travelling days take no part.
TEST_F(AssignmentEditorTest, TripIsADayRow) {
    set("EditDoroga", "2");
    expectDayRow({"ButtonC", "ButtonPo", "ButtonNa", "EditDocDate1", "EditDocDate2", "EditVsegoDay"},
                 "EditNumDocDate");
    EXPECT_EQ(text("EditDoroga"), "2");
}

// A loaded assignment shows the weekday of each of its four dates, and
// "ДД.ММ.ГГГГ" where a date is missing or no date.
TEST_F(AssignmentEditorTest, LoadingShowsTheFourWeekdays) {
    load({{"МД"_cp, "20180305"}, {"КН"_cp, "20180310"}, {"ДД"_cp, "20180318"}});
    EXPECT_EQ(label("LabelNumDocDateInfo"), "Понедельник"_cp);
    EXPECT_EQ(label("LabelDocDate1Info"), "Суббота"_cp);
    EXPECT_EQ(label("LabelDocDate2Info"), "ДД.ММ.ГГГГ"_cp);
    EXPECT_EQ(label("LabelDocDateInfo"), "Воскресенье"_cp);
    set("EditDocDate2", "12.13.2017");
    EXPECT_EQ(label("LabelDocDate2Info"), "ДД.ММ.ГГГГ"_cp);
}

}  // namespace
