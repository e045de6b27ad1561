#include "journal/GardCard.h"

#include "GardFixture.h"
#include "bindings/Rost16a.h"

using namespace gard_test;

namespace {

class GardCardTest : public JournalTest {};

TEST_F(GardCardTest, NextNumberFollowsTheHighestOrStartsAtOne) {
    ui::Form form;
    auto* button = form.add<ui::Button>("ButtonNum");
    auto* number = form.add<ui::Edit>("EditNum");
    fw::NextNumberPropose(*button, *number, schema);  // no journal yet
    EXPECT_EQ(number->text(), "1");
    create();
    append({{{"К"_cp, "1"}, {"МН"_cp, "40"}}, {{"К"_cp, "2"}, {"МН"_cp, "7/к"_cp}}});
    fw::NextNumberPropose(*button, *number, schema);
    EXPECT_EQ(number->text(), "41");
    EXPECT_TRUE(button->enabled());
}

TEST(GardDocHead, WrittenTrimmedWithTheYearAndReadBackForTheEditor) {
    om::TOmBase record;
    fw::DocHeadWrite(record, {" 12 ", "05.03.2018", "\\ \\12", "0012 ", "Иванов"_cp, " Пётр"_cp, "Сергеевич"_cp});
    EXPECT_EQ(record.ValueGet("МГ"_cpv, ""), "2018");
    EXPECT_EQ(record.ValueGet("МН"_cpv, ""), "12");
    EXPECT_EQ(record.ValueGet("МД"_cpv, ""), "20180305");
    EXPECT_EQ(record.ValueGet("ФН"_cpv, ""), "0012");
    EXPECT_EQ(record.ValueGet("ФИ"_cpv, ""), "Пётр"_cp);
    const fw::GardDocHead head = fw::DocHeadRead(record);
    EXPECT_EQ(head.Date, "05.03.2018");
    EXPECT_EQ(head.G, "\\ \\12");
    EXPECT_EQ(head.Patronymic, "Сергеевич"_cp);
}

}  // namespace

namespace {

// The employee picker takes the picked card's reference, number and names
// from the card index and leaves the document's own head alone; nothing
// picked changes nothing.
TEST(GardDocHead, EmployeePickedInTheCardIndex) {
    ui::testing::reset();
    TempFolder dir;
    fw::TDllRost16a rost;
    base_test::cardIndexStart(rost, dir.path());
    fw::GardDocHead head{"7", "01.03.2017", "", "", "", "", ""};
    ASSERT_TRUE(fw::DocHeadEmployeePick(head, rost));
    EXPECT_EQ(head.G, "\\ \\12");
    EXPECT_EQ(head.TabNumber + " " + head.Surname + " " + head.Name + " " + head.Patronymic,
              "0012 Иванов Пётр Сергеевич"_cp);
    EXPECT_EQ(head.Number + " " + head.Date, "7 01.03.2017");
    rost.Retreat();  // the card index no longer answers
    EXPECT_FALSE(fw::DocHeadEmployeePick(head, rost));
    EXPECT_EQ(head.G, "\\ \\12");
    EXPECT_EQ(head.Surname, "Иванов"_cp);
    EXPECT_TRUE(ui::testing::unanswered().empty());
}

}  // namespace
