// The business-trip order's editor and record: its day buttons, the
// weekdays shown once an order is loaded, the journal's column "Срок", and
// what a saved order holds.
#include <gtest/gtest.h>

#include <string>

#include "DocumentEditor.h"
#include "JournalColumn.h"
#include "OrderJournalTest.h"
#include "Ravi09a/Trip.h"
#include "db/OmBase.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = OrderJournalTest::Props;

using TripEditorTest = EditorTestOf<ravi09a::Trip>;

// "с" copies the order's date, "по" counts the days from the first day,
// "на" counts them back from the two dates.
TEST_F(TripEditorTest, TripIsADayRow) {
    expectDayRow({"ButtonSroki", "ButtonSroki1", "ButtonSrok", "EditSroki0", "EditSroki1", "EditSrok"},
                 "EditNDocDate");
}

// A saved order opens with every weekday label showing its date's weekday
// or "ДД.ММ.ГГГГ", never "___"; "на" is the last stop of the tab key.
TEST_F(TripEditorTest, LoadingShowsEveryWeekday) {
    for (const char* name : {"LabelNDocDateInfo", "LabelSroki0Info", "LabelSroki1Info", "LabelOznDateInfo"})
        EXPECT_EQ(label(name), "___") << name;
    load({{"МД"_cp, "20240410"}, {"А1"_cp, "20240415"}});
    EXPECT_EQ(label("LabelNDocDateInfo"), "Среда"_cp);
    EXPECT_EQ(label("LabelSroki0Info"), "Понедельник"_cp);
    EXPECT_EQ(label("LabelSroki1Info"), "ДД.ММ.ГГГГ"_cp);
    EXPECT_EQ(label("LabelOznDateInfo"), "ДД.ММ.ГГГГ"_cp);
    auto* sheet = control<ui::WinControl>("EditSrok").parent();
    const auto order = sheet->tabOrderList();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), editor->findComponent("ButtonSrok"));
}

// The column "Срок": both dates as DD.MM.YYYY joined by "-", an absent or
// invalid date an empty part.
TEST(TripJournal, TermColumnJoinsTheDates) {
    const fw::GardColumn& term = journalColumn(ravi09a::Trip(), "Срок"_cp);
    const struct {
        const char *first, *last, *shown;
    } cases[] = {
        {"20240410", "20240414", "10.04.2024-14.04.2024"},
        {"20240410", nullptr, "10.04.2024-"},
        {nullptr, nullptr, "-"},
        {"20240231", "20240414", "-14.04.2024"},
    };
    for (const auto& c : cases) {
        om::TOmBase order;
        if (c.first) order.ValueSet("А1"_cp, c.first);
        if (c.last) order.ValueSet("А2"_cp, c.last);
        EXPECT_EQ(term.Read(order), c.shown);
    }
}

using TripTest = OrderTestOf<"Komn.OmB">;

// The record holds the common fields, then the trip's own in their order;
// the day count as typed, dates as YYYYMMDD, empty edits nothing.
TEST_F(TripTest, SavedOrderHoldsItsFieldsInOrder) {
    add([](ui::Form& f) {
        EXPECT_TRUE(ui::testing::press(f, "Найти следующий"_cp));
        EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
        EXPECT_EQ(text(f, "EditJob"), "Инженер"_cp);
        set(f, "EditNDocDate", "01.03.2017");
        set(f, "EditDep", " Отдел кадров "_cp);
        set(f, "EditCity", "Россия, Тверь, ООО \"Вектор\""_cp);
        set(f, "EditSrok", "5 дней"_cp);
        set(f, "EditSroki0", "06.03.2017");
        set(f, "EditSroki1", "10.03.2017");
        set(f, "EditCel", "наладка"_cp);
        set(f, "EditOsn", "служебное задание N 3"_cp);
        set(f, "EditOznDate", "02.03.2017");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<Props> saved = orders();
    ASSERT_EQ(saved.size(), 1u);
    const Props expected = withCommonFields("42", {
        {"СП"_cp, "Отдел кадров"_cp},
        {"ДН"_cp, "Инженер"_cp},
        {"Мн"_cp, "Россия, Тверь, ООО \"Вектор\""_cp},
        {"СД"_cp, "5 дней"_cp},
        {"А1"_cp, "20170306"},
        {"А2"_cp, "20170310"},
        {"КЦ"_cp, "наладка"_cp},
        {"КД"_cp, "служебное задание N 3"_cp},
        {"РО"_cp, "20170302"},
    });
    EXPECT_EQ(fieldsOf(saved[0]), expected);
}

}  // namespace
