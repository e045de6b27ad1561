// The leave order's editor: the day buttons of its three leave rows, the
// acquaintance button, the working period in words, and its record.
#include <gtest/gtest.h>

#include <memory>

#include "Hule09a/Leave.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class LeaveEditorTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(hule09a::Leave(), nullptr)};
    ui::Edit& edit(const char* name) {
        auto* found = dynamic_cast<ui::Edit*>(editor->findComponent(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    void click(const char* button) { dynamic_cast<ui::Control*>(editor->findComponent(button))->click(); }
};

// A button acts on its own row only: 28 days from 01.07.2024 end on the
// 28th, and the count comes back from the dates.
TEST_F(LeaveEditorTest, DayButtonsActOnTheirOwnRow) {
    const struct {
        const char *from, *to, *on, *start, *end, *days;
    } rows[] = {
        {"ButtonOsn1", "ButtonJsn2", "ButtonOsn", "EditOsnDocDate1", "EditOsnDocDate2", "EditOsnDoc"},
        {"ButtonDop1", "ButtonDop2", "ButtonDop", "EditDopDocDate1", "EditDopDocDate2", "EditDopDoc"},
        {"ButtonVsego1", "ButtonVsego2", "ButtonVsego", "EditVsegoDocDate1", "EditVsegoDocDate2", "EditVsego"},
    };
    for (const auto& row : rows) {
        SetUp();
        editor.reset(fw::DocumentEditorNew(hule09a::Leave(), nullptr));
        edit("EditDocDate").setText("01.07.2024");
        edit(row.days).setText("28");
        click(row.from);
        click(row.to);
        EXPECT_EQ(edit(row.start).text(), "01.07.2024") << row.from;
        EXPECT_EQ(edit(row.end).text(), "28.07.2024") << row.to;
        edit(row.days).setText("");
        click(row.on);
        EXPECT_EQ(edit(row.days).text(), "28") << row.on;
        for (const auto& other : rows) {
            if (&other == &row) continue;
            for (const char* name : {other.start, other.end, other.days})
                EXPECT_EQ(edit(name).text(), "") << row.on << " touched " << name;
        }
    }
}

// "->" copies the order's date as it stands, an empty one too.
TEST_F(LeaveEditorTest, AcquaintanceTakesTheOrdersDate) {
    for (const char* date : {"04.03.2024", ""}) {
        edit("EditOznDocDate1").setText("01.01.2024");
        edit("EditDocDate").setText(date);
        click("ButtonPri");
        EXPECT_EQ(edit("EditOznDocDate1").text(), date);
    }
}

// No weekday label is refreshed on loading: an empty date keeps "___",
// a loaded date shows its weekday; the head's post and name come back.
TEST_F(LeaveEditorTest, LoadingLeavesEmptyDatesUnlabelled) {
    om::TOmBase saved;
    saved.ValueSet("РД"_cp, "Директор"_cp);
    saved.ValueSet("РП"_cp, "Петров П. П."_cp);
    saved.ValueSet("ОН"_cp, "20240701");
    editor->Load(saved);
    auto label = [&](const char* name) { return dynamic_cast<ui::Label*>(editor->findComponent(name))->caption(); };
    EXPECT_EQ(label(fw::WeekdayLabelOf("EditOsnDocDate1").c_str()), "Понедельник"_cp);
    EXPECT_EQ(label(fw::WeekdayLabelOf("EditOsnDocDate2").c_str()), "___");
    EXPECT_EQ(edit("EditRukJob").text(), "Директор"_cp);
    EXPECT_EQ(edit("EditRukFIO").text(), "Петров П. П."_cp);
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
