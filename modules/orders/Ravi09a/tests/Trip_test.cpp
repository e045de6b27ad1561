// The business-trip order's editor and record: its day buttons, the
// weekdays shown once an order is loaded, the journal's column "Срок", and
// what a saved order holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "OrderJournalTest.h"
#include "Ravi09a/Trip.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = OrderJournalTest::Props;

class TripEditorTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(ravi09a::Trip(), nullptr)};
    ui::Edit& edit(const char* name) {
        auto* found = dynamic_cast<ui::Edit*>(editor->findComponent(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    void click(const char* button) { dynamic_cast<ui::Control*>(editor->findComponent(button))->click(); }
    std::string label(const char* name) { return dynamic_cast<ui::Label*>(editor->findComponent(name))->caption(); }
};

// "с" copies the order's date as it stands, "по" counts the days from the
// first day, "на" counts them back from the two dates.
TEST_F(TripEditorTest, DayButtonsFillTheTrip) {
    const struct {
        const char *orderDate, *days, *start, *end, *count;
    } cases[] = {
        {"10.04.2024", "5", "10.04.2024", "14.04.2024", "5"},
        {"28.02.2024", "3", "28.02.2024", "01.03.2024", "3"},
        {"10.04.2024", "", "10.04.2024", "10.04.2024", "1"},
        {"", "5", "", "", ""},
    };
    for (const auto& c : cases) {
        edit("EditSroki0").setText("01.01.2024");
        edit("EditNDocDate").setText(c.orderDate);
        edit("EditSrok").setText(c.days);
        click("ButtonSroki");
        click("ButtonSroki1");
        EXPECT_EQ(edit("EditSroki0").text(), c.start) << c.orderDate << "+" << c.days;
        EXPECT_EQ(edit("EditSroki1").text(), c.end) << c.orderDate << "+" << c.days;
        edit("EditSrok").setText("");
        click("ButtonSrok");
        EXPECT_EQ(edit("EditSrok").text(), c.count) << c.orderDate << "+" << c.days;
    }
}

// "на" on an end before the start gives 0; the buttons check nothing
// against each other otherwise.
TEST_F(TripEditorTest, CountNeverBelowZero) {
    edit("EditSroki0").setText("14.04.2024");
    edit("EditSroki1").setText("10.04.2024");
    click("ButtonSrok");
    EXPECT_EQ(edit("EditSrok").text(), "0");
}

// A saved order opens with every weekday label showing its date's weekday
// or "ДД.ММ.ГГГГ", never "___"; "на" is the last stop of the tab key.
TEST_F(TripEditorTest, LoadingShowsEveryWeekday) {
    for (const char* name : {"LabelNDocDateInfo", "LabelSroki0Info", "LabelSroki1Info", "LabelOznDateInfo"})
        EXPECT_EQ(label(name), "___") << name;
    om::TOmBase saved;
    saved.ValueSet("МД"_cp, "20240410");
    saved.ValueSet("А1"_cp, "20240415");
    editor->Load(saved);
    EXPECT_EQ(label("LabelNDocDateInfo"), "Среда"_cp);
    EXPECT_EQ(label("LabelSroki0Info"), "Понедельник"_cp);
    EXPECT_EQ(label("LabelSroki1Info"), "ДД.ММ.ГГГГ"_cp);
    EXPECT_EQ(label("LabelOznDateInfo"), "ДД.ММ.ГГГГ"_cp);
    auto* sheet = dynamic_cast<ui::WinControl*>(editor->findComponent("EditSrok"))->parent();
    const auto order = sheet->tabOrderList();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), editor->findComponent("ButtonSrok"));
}

// The column "Срок": both dates as DD.MM.YYYY joined by "-", an absent or
// invalid date an empty part.
TEST(TripJournal, TermColumnJoinsTheDates) {
    const auto& columns = ravi09a::Trip().Columns;
    auto term = std::find_if(columns.begin(), columns.end(),
                             [](const fw::GardColumn& c) { return c.Column.Caption == "Срок"_cp; });
    ASSERT_NE(term, columns.end());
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
        EXPECT_EQ(term->Read(order), c.shown);
    }
}

using TripTest = OrderJournalTest;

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
    const std::vector<Props> saved = orders("Komn.OmB");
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
