// The transfer order's editor and record: what it loads and shows, what it
// saves and in which order, with the fixture card index (card 12, Иванов
// Пётр Сергеевич, Инженер, and 41 as the highest order number of the year).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DocumentEditor.h"
#include "Fimo09a/Transfer.h"
#include "OrderJournalTest.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = OrderJournalTest::Props;

using TransferEditorTest = EditorTestOf<fimo09a::Transfer>;

// A saved order without the amendment's date: the order's, the transfer's
// and the acquaintance labels show their dates or "ДД.ММ.ГГГГ" at once;
// the amendment's label waits for its edit to change.
TEST_F(TransferEditorTest, LoadingShowsTheWeekdaysButTheAmendments) {
    load({{"МД"_cp, "20240301"}, {"ДН"_cp, "20240304"}, {"ПДп"_cp, "Инженер"_cp}});
    const std::pair<const char*, std::string> expected[] = {
        {"LabelDocDateInfo", "Пятница"_cp},     {"LabelDocDate1Info", "Понедельник"_cp},
        {"LabelDocDate2Info", "ДД.ММ.ГГГГ"_cp}, {"LabelOznInfo", "ДД.ММ.ГГГГ"_cp},
        {"LabelDogDMYInfo", "___"}};
    for (const auto& [name, shown] : expected) EXPECT_EQ(label(name), shown) << name;
    EXPECT_EQ(text("EditJob"), "Инженер"_cp);
}

using TransferTest = OrderTestOf<"Pere.OmB">;

// The employee pick fills the previous post only; the record holds the
// common fields, then the order's own in their order; an empty edit (the
// end of a permanent transfer) stores nothing.
TEST_F(TransferTest, SavedOrderHoldsItsFieldsInOrder) {
    add([](ui::Form& f) {
        EXPECT_TRUE(ui::testing::press(f, "Найти следующий"_cp));
        EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
        for (const char* untouched : {"EditDep", "EditDep1", "EditJob1", "EditOklad", "EditNad"})
            EXPECT_EQ(text(f, untouched), "") << untouched;
        set(f, "EditDocDate", "01.03.2017");
        set(f, "EditDocDate1", "06.03.2017");
        set(f, "EditVid", " постоянно "_cp);
        set(f, "EditDep1", "Цех 2"_cp);
        set(f, "EditOklad", "15 000,50");
        set(f, "EditDogNum", "7");
        set(f, "EditDogDMY", "03.03.2017");
        set(f, "EditOzn", "06.03.2017");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<Props> saved = orders();
    ASSERT_EQ(saved.size(), 1u);
    const Props own = fieldsOf(saved[0]);
    const Props expected = withCommonFields("42", {
        {"ДН"_cp, "20170306"},
        {"ПВ"_cp, "постоянно"_cp},
        {"ПДп"_cp, "Инженер"_cp},
        {"ПСн"_cp, "Цех 2"_cp},
        {"ТС"_cp, "15 000,50"},
        {"По"_cp, "7"},
        {"ДО"_cp, "20170303"},
        {"ДП"_cp, "20170306"},
    });
    EXPECT_EQ(own, expected);
}

}  // namespace
