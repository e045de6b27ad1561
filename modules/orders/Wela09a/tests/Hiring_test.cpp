// The hiring order through its plug-in file as the main program drives it,
// with the fixture card index (card 12, Иванов Пётр Сергеевич, Инженер,
// and 41 as the highest order number of the year).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "OrderJournalTest.h"
#include "Wela09a/Hiring.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = OrderJournalTest::Props;

using HiringTest = OrderTestOf<"Prin.OmB">;

// Picks, the next common number and typed fields make the record: the
// common fields in their order, then the order's own; an empty edit
// stores nothing.
TEST_F(HiringTest, SavedOrderHoldsItsFieldsInOrder) {
    add([](ui::Form& f) {
        EXPECT_TRUE(ui::testing::press(f, "Найти следующий"_cp));
        EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
        EXPECT_EQ(text(f, "EditJob"), "Инженер"_cp);
        EXPECT_EQ(text(f, "EditDep"), "");
        EXPECT_TRUE(ui::testing::press(f, "3. Руководитель"_cp));
        set(f, "EditDocDate", "01.03.2017");
        set(f, "EditDate1", "06.03.2017");
        set(f, "EditDep", " Отдел кадров "_cp);
        set(f, "EditOkl", "15 000");
        set(f, "EditNumDoc", "");
        set(f, "EditNumDocDate", "03.03.2017");
        set(f, "EditDate", "31.02.2017");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    const std::vector<Props> saved = orders();
    ASSERT_EQ(saved.size(), 1u);
    const Props own = fieldsOf(saved[0]);
    const Props expected = withCommonFields("42", {
        {"РК"_cp, "\\ \\12"},
        {"РП"_cp, "Иванов Пётр Сергеевич"_cp},
        {"РД"_cp, "Инженер"_cp},
        {"Д1"_cp, "20170306"},
        {"СП"_cp, "Отдел кадров"_cp},
        {"ПР"_cp, "Инженер"_cp},
        {"ОР"_cp, "15 000"},
        {"ДД"_cp, "20170303"},
    });
    EXPECT_EQ(own, expected);
    EXPECT_EQ(saved[0].front().first, "К"_cp);
}

// An order dated outside the journal's year is refused and the editor stays
// open with what was typed.
TEST_F(HiringTest, OrderOfAnotherYearIsRefused) {
    std::string refusal;
    add([&](ui::Form& f) {
        set(f, "EditDocDate", "31.12.2016");
        ui::testing::onModal([&](ui::Form& box) {
            refusal = om::cp1251ToUtf8(box.caption()) + ":" + om::cp1251ToUtf8(ui::testing::formTexts(box).at(1));
            return ui::mrOk;
        });
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        EXPECT_EQ(text(f, "EditDocDate"), "31.12.2016");
        return ui::mrCancel;
    });
    EXPECT_EQ(refusal, "Внимание!:\rГод не может отличаться от 2017!\r");
    EXPECT_TRUE(orders().empty());
}

using HiringEditorTest = EditorTestOf<wela09a::Hiring>;

// Each time the editor becomes active the number is the active control
// and every weekday label shows its date's weekday, or "ДД.ММ.ГГГГ".
TEST_F(HiringEditorTest, ActivationShowsEveryWeekday) {
    const char* labels[] = {"LabelDocDateInfo", "LabelDate1Info", "LabelDate2Info", "LabelNumDocDateInfo",
                            "LabelDateInfo"};
    for (const char* name : labels) EXPECT_EQ(label(name), "___") << name;
    set("EditDate1", "04.03.2024");
    editor->onShow();  // the window opens
    editor->onActivate();
    for (const char* name : labels)
        EXPECT_EQ(label(name), std::string(name) == "LabelDate1Info" ? "Понедельник"_cp : "ДД.ММ.ГГГГ"_cp) << name;
    EXPECT_EQ(editor->activeControl(), editor->findComponent("EditNum"));
}

}  // namespace
