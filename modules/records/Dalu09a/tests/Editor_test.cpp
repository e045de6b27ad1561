// The certificate's editor alone: the day buttons of the trip.
#include <gtest/gtest.h>

#include <memory>

#include "Dalu09a/Certificate.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class CertificateEditorTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(dalu09a::Certificate(), nullptr)};
    ui::CustomEdit& edit(const char* name) {
        auto* found = dynamic_cast<ui::CustomEdit*>(editor->findComponent(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    std::string label(const char* name) { return dynamic_cast<ui::Label*>(editor->findComponent(name))->caption(); }
    void click(const char* button) { dynamic_cast<ui::Control*>(editor->findComponent(button))->click(); }
};

// "по": the last day from the first and the day count; an invalid first
// day empties it, a count longer than an integer leaves it as it was.
TEST_F(CertificateEditorTest, EndFromStartAndCount) {
    const struct {
        const char *start, *count, *end;
    } cases[] = {
        {"28.02.2016", "2", "29.02.2016"},
        {"28.02.2017", "2", "01.03.2017"},
        {"10.03.2018", "", "10.03.2018"},
        {"30.12.2018", "3", "01.01.2019"},
        {"10.03.2018", "0", "10.03.2018"},
        {"31.02.2018", "2", ""},
        {"", "2", ""},
        {"10.03.2018", "1234567890123456789012345", "05.05.2018"},
    };
    for (const auto& c : cases) {
        edit("EditDate1").setText(c.start);
        edit("EditKol_vo").setText(c.count);
        edit("EditDate2").setText("05.05.2018");
        click("BitBtn3");
        EXPECT_EQ(edit("EditDate2").text(), c.end) << c.start << " + " << c.count;
    }
}

// "на": the days from the first to the last, both counted, never below 0;
// an invalid date leaves the count as typed.
TEST_F(CertificateEditorTest, CountFromTheTwoDates) {
    const struct {
        const char *start, *end, *count;
    } cases[] = {
        {"10.03.2018", "09.03.2018", "0"},
        {"10.03.2018", "10.03.2018", "1"},
        {"01.01.2018", "31.12.2018", "365"},
        {"31.12.2018", "02.01.2019", "3"},
        {"10.03.2018", "31.02.2018", "7 дней"},
        {"", "10.03.2018", "7 дней"},
    };
    for (const auto& c : cases) {
        edit("EditDate1").setText(c.start);
        edit("EditDate2").setText(c.end);
        edit("EditKol_vo").setText("7 дней"_cp);
        click("BitBtn1");
        EXPECT_EQ(edit("EditKol_vo").text(), om::utf8ToCp1251(c.count)) << c.start << " - " << c.end;
    }
}

// "с" copies the document's date as it stands, also when it is no date.
TEST_F(CertificateEditorTest, StartCopiesTheDocumentDate) {
    for (const char* date : {"05.03.2018", "", "05.03.18"}) {
        edit("EditDate1").setText("01.01.2018");
        edit("EditNumDocDate").setText(date);
        click("BitBtn2");
        EXPECT_EQ(edit("EditDate1").text(), date);
    }
}

// A loaded certificate shows the weekday of each of its dates, or
// "ДД.ММ.ГГГГ" for one it has not.
TEST_F(CertificateEditorTest, LoadingShowsEveryWeekday) {
    om::TOmBase saved;
    saved.ValueSet("МД"_cp, "20180305");
    saved.ValueSet("КН"_cp, "20180310");
    editor->Load(saved);
    EXPECT_EQ(label("LabelNumDocDateInfo"), "Понедельник"_cp);
    EXPECT_EQ(label("LabelDate1Info"), "Суббота"_cp);
    EXPECT_EQ(label("LabelDate2Info"), "ДД.ММ.ГГГГ"_cp);
}

}  // namespace
