// The award order's editor and record: the weekdays shown once an order is
// loaded, the journal's column "Сумма", what a saved order holds, and the
// sum in words.
#include <gtest/gtest.h>

#include <string>

#include "DayLog.h"
#include "DocumentEditor.h"
#include "JournalColumn.h"
#include "OrderJournalTest.h"
#include "TempFolder.h"
#include "Tuvo09a/Award.h"
#include "db/OmBase.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = OrderJournalTest::Props;

using AwardEditorTest = EditorTestOf<tuvo09a::Award>;

// Both weekday labels show a weekday or "ДД.ММ.ГГГГ" once an order is loaded.
TEST_F(AwardEditorTest, LoadingShowsBothWeekdays) {
    EXPECT_EQ(label("LabelPriDateInfo"), "___");
    load({{"МД"_cp, "20240410"}});
    EXPECT_EQ(label("LabelDocDateInfo"), "Среда"_cp);
    EXPECT_EQ(label("LabelPriDateInfo"), "ДД.ММ.ГГГГ"_cp);
}

// The column "Сумма" shows the sum as stored, unformatted, right-aligned.
TEST(AwardJournal, SumColumnShowsTheSumAsStored) {
    const fw::GardColumn& sum = journalColumn(tuvo09a::Award(), "Сумма"_cp);
    EXPECT_EQ(sum.Column.CellAlign, fw::ColAlign::Right);
    for (const char* stored : {"1500,50", "1 500.5", "", "премия 12345678901234"}) {
        om::TOmBase order;
        if (*stored) order.ValueSet("ПС"_cp, om::utf8ToCp1251(stored));
        EXPECT_EQ(sum.Read(order), om::utf8ToCp1251(stored));
    }
}

using AwardTest = OrderTestOf<"Nagr.OmB">;

// The record holds the common fields, then the award's own in their order;
// the sum trimmed but as typed; no sum, no field.
TEST_F(AwardTest, SavedOrdersHoldTheSumAsTyped) {
    const struct {
        const char *number, *typed;
    } cases[] = {{"42", " 1500,50 "}, {"43", ""}};
    for (const auto& c : cases) {
        add([c](ui::Form& f) {
            set(f, "EditNum", c.number);
            EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
            set(f, "EditDocDate", "01.03.2017");
            set(f, "EditMotiv", "за успехи в работе"_cp);
            set(f, "EditVid", "премия"_cp);
            set(f, "EditSum", c.typed);
            set(f, "EditPriDate", "02.03.2017");
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            return ui::mrNone;
        });
    }
    const std::vector<Props> saved = orders();
    ASSERT_EQ(saved.size(), 2u);
    Props expected = withCommonFields("42", {
        {"ДН"_cp, "Инженер"_cp},
        {"ПМ"_cp, "за успехи в работе"_cp},
        {"ПВ"_cp, "премия"_cp},
        {"ПС"_cp, "1500,50"},
        {"РО"_cp, "20170302"},
    });
    EXPECT_EQ(fieldsOf(saved[0]), expected);
    std::erase_if(expected, [](const auto& p) { return p.first == "ПС"_cp; });
    expected[1].second = "43";
    EXPECT_EQ(fieldsOf(saved[1]), expected);
}

// The sum in words of its absolute value, with "," or "." as the point and
// blanks anywhere; an empty sum is zero roubles.
TEST(AwardSumInWords, WordsTheTypedSum) {
    const struct {
        const char* typed;
        const char* words;
    } cases[] = {
        {"1500.5", "Одна тысяча пятьсот рублей 50 копеек"},
        {"2001.01", "Две тысячи один рубль 01 копейка"},
        {"21000", "Двадцать одна тысяча рублей 00 копеек"},
        {"3.14", "Три рубля 14 копеек"},
        {"", "Ноль рублей 00 копеек"},
        {"1500,50", "Одна тысяча пятьсот рублей 50 копеек"},
        {" 1 500,50 ", "Одна тысяча пятьсот рублей 50 копеек"},
        {"-3.14", "Три рубля 14 копеек"},
        {"0,01", "Ноль рублей 01 копейка"},
        // half a kopeck goes away from zero
        {"2.125", "Два рубля 13 копеек"},
        {"0.005", "Ноль рублей 01 копейка"},
        {"1.005", "Один рубль 01 копейка"},
        {"-2.125", "Два рубля 13 копеек"},
    };
    for (const auto& c : cases) EXPECT_EQ(om::cp1251ToUtf8(tuvo09a::SumInWords(c.typed)), c.words) << c.typed;
}

// A sum that is no number is not worded as some other amount: no words,
// and the log says why.
TEST(AwardSumInWords, NoNumberNoWords) {
    TempFolder logs;
    DayLog log(logs.path(), "Tuvo09a: ");
    for (const char* typed : {"abc", "1500 руб.", "1.5e3", "1,500.50"})
        EXPECT_EQ(tuvo09a::SumInWords(om::utf8ToCp1251(typed)), "") << typed;
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(om::cp1251ToUtf8(lines[1]),
              "Tuvo09a: (0) - Сумма поощрения не является числом, прописью не выводится: \"1500 руб.\"");
}

}  // namespace
