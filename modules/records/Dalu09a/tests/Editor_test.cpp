// The certificate's editor alone: the day buttons of the trip and the
// weekdays of a loaded certificate.
#include <gtest/gtest.h>

#include "Dalu09a/Certificate.h"
#include "DocumentEditor.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using CertificateEditorTest = EditorTestOf<dalu09a::Certificate>;

// "с", "по" and "на" of the trip: its first and last day and day count.
TEST_F(CertificateEditorTest, TripIsADayRow) {
    expectDayRow({"BitBtn2", "BitBtn3", "BitBtn1", "EditDate1", "EditDate2", "EditKol_vo"}, "EditNumDocDate");
}

// A loaded certificate shows the weekday of each of its dates, or
// "ДД.ММ.ГГГГ" for one it has not.
TEST_F(CertificateEditorTest, LoadingShowsEveryWeekday) {
    load({{"МД"_cp, "20180305"}, {"КН"_cp, "20180310"}});
    EXPECT_EQ(label("LabelNumDocDateInfo"), "Понедельник"_cp);
    EXPECT_EQ(label("LabelDate1Info"), "Суббота"_cp);
    EXPECT_EQ(label("LabelDate2Info"), "ДД.ММ.ГГГГ"_cp);
}

// Each caption that explains an edit stands under it, from its left edge.
TEST_F(CertificateEditorTest, CaptionsStandUnderTheirEdits) {
    const struct {
        const char *edit, *label, *caption;
    } cases[] = {
        {"EditDep", "LabelDepUnder", "структурное подразделение"},
        {"EditJob", "LabelJobUnder", "должность (специальность, профессия)"},
        {"EditVid", "LabelVidUnder", "место назначения (страна, город, организация)"},
        {"EditCel", "LabelCelUnder", "цель командировки"},
        {"EditDoc", "LabelDocUnder", "наименование, номер"},
        {"EditRukJob", "LabelRukJobUnder", "должность"},
        {"EditRukFIO", "LabelRukFIOUnder", "расшифровка подписи"},
    };
    for (const auto& c : cases) {
        const auto& edit = control<ui::Edit>(c.edit);
        const auto& under = control<ui::Label>(c.label);
        EXPECT_EQ(under.caption(), om::utf8ToCp1251(c.caption)) << c.label;
        EXPECT_EQ(under.left(), edit.left()) << c.label;
        EXPECT_GE(under.top(), edit.top() + edit.height()) << c.label;
        EXPECT_LT(under.top(), edit.top() + edit.height() + 16) << c.label;  // the next line
    }
}

}  // namespace
