// The leave order's editor: the day buttons of its three leave rows, the
// acquaintance button, the working period in words, and its record.
#include <gtest/gtest.h>

#include <string>

#include "DocumentEditor.h"
#include "Hule09a/Leave.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using LeaveEditorTest = EditorTestOf<hule09a::Leave>;

// Each of the three leave rows is a day row of its own: its buttons touch
// no other row's edits.
TEST_F(LeaveEditorTest, DayButtonsActOnTheirOwnRow) {
    const fw::DayRow rows[] = {
        {"ButtonOsn1", "ButtonJsn2", "ButtonOsn", "EditOsnDocDate1", "EditOsnDocDate2", "EditOsnDoc"},
        {"ButtonDop1", "ButtonDop2", "ButtonDop", "EditDopDocDate1", "EditDopDocDate2", "EditDopDoc"},
        {"ButtonVsego1", "ButtonVsego2", "ButtonVsego", "EditVsegoDocDate1", "EditVsegoDocDate2", "EditVsego"},
    };
    for (const fw::DayRow& row : rows) {
        reopen();
        expectDayRow(row, "EditDocDate");
        for (const fw::DayRow& other : rows) {
            if (&other == &row) continue;
            for (const std::string& name : {other.StartEdit, other.EndEdit, other.CountEdit})
                EXPECT_EQ(text(name), "") << row.ToButton << " touched " << name;
        }
    }
}

// "->" copies the order's date as it stands, an empty one too.
TEST_F(LeaveEditorTest, AcquaintanceTakesTheOrdersDate) {
    for (const char* date : {"04.03.2024", ""}) {
        set("EditOznDocDate1", "01.01.2024");
        set("EditDocDate", date);
        click("ButtonPri");
        EXPECT_EQ(text("EditOznDocDate1"), date);
    }
}

// No weekday label is refreshed on loading: an empty date keeps "___",
// a loaded date shows its weekday; the head's post and name come back.
TEST_F(LeaveEditorTest, LoadingLeavesEmptyDatesUnlabelled) {
    load({{"РД"_cp, "Директор"_cp}, {"РП"_cp, "Петров П. П."_cp}, {"ОН"_cp, "20240701"}});
    EXPECT_EQ(label(fw::WeekdayLabelOf("EditOsnDocDate1")), "Понедельник"_cp);
    EXPECT_EQ(label(fw::WeekdayLabelOf("EditOsnDocDate2")), "___");
    EXPECT_EQ(text("EditRukJob"), "Директор"_cp);
    EXPECT_EQ(text("EditRukFIO"), "Петров П. П."_cp);
}

// The common row ОН takes the leave's caption in its own place; the record
// keeps the head's post before his name.
TEST(LeaveModule, SharedCodeIsRecaptionedInPlace) {
    const fw::DocumentModule& module = hule09a::Leave();
    int seen = 0;
    std::size_t place = 0;
    for (std::size_t i = 0; i < module.Dictionary.size(); ++i)
        if (module.Dictionary[i].Code.code() == "ОН"_cp) {
            ++seen;
            place = i;
            EXPECT_EQ(module.Dictionary[i].Caption, "Отпуск (начало)"_cp);
        }
    EXPECT_EQ(seen, 1);
    ASSERT_LT(place + 1, module.Dictionary.size());
    EXPECT_EQ(module.Dictionary[place + 1].Code.code(), "ОКПО"_cp);
    auto at = [&](const std::string& code) {
        for (std::size_t i = 0; i < module.Bindings.size(); ++i)
            if (module.Bindings[i].Code.code() == code) return i;
        return module.Bindings.size();
    };
    EXPECT_LT(at("РД"_cp), at("РП"_cp));
}

// The working period in words: a date that is not a valid DD.MM.YYYY of
// ten characters gives nothing, while its " г." stays.
TEST(LeaveWorkingPeriod, EachValidDateInWords) {
    const struct {
        const char *start, *end;
        std::string words;
    } cases[] = {
        {"01.07.2023", "30.06.2024", "с \"01\" Июля 2023 г.  по \"30\" Июня 2024 г."_cp},
        {"01.07.2023", "", "с \"01\" Июля 2023 г. г."_cp},
        {"", "30.06.2024", "г.  по \"30\" Июня 2024 г."_cp},
        {"", "", "г. г."_cp},
        {"1.07.2023", "31.06.2024", "г. г."_cp},
        {"01.12.2023", "29.02.2024", "с \"01\" Декабря 2023 г.  по \"29\" Февраля 2024 г."_cp},
    };
    for (const auto& c : cases) EXPECT_EQ(hule09a::WorkingPeriod(c.start, c.end), c.words) << c.start << "-" << c.end;
}

}  // namespace
