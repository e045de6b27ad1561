// The act's editor alone: the work lines in their list, the totals under
// it, the amount payable followed on every change, the order shown and the
// order saved, and the window's least size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnswerBox.h"
#include "BaseRecords.h"
#include "DocumentEditor.h"
#include "Gavi09a/Act.h"
#include "document/LineList.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

struct Work {
    std::string number, name, sum;
};

class ActEditorTest : public EditorTestOf<gavi09a::Act> {
protected:
    void SetUp() override {
        EditorTestOf::SetUp();
        load({});
    }
    fw::TLineList& works() { return *editor->LinesOf(gavi09a::kWorks); }
    std::string payable() { return text("EditVsego"); }
    // The footer under "Номер п/п" and under "Сумма, руб".
    std::vector<std::string> footer() {
        auto* header = dynamic_cast<ui::HeaderControl*>(editor->findComponent("PanelBOmMasterPanelMainOmColLiHeaderDown"));
        EXPECT_TRUE(header && header->visible());
        return header ? std::vector<std::string>{header->section(1).text(), header->section(3).text()}
                      : std::vector<std::string>{};
    }
    // The line dialog answered with Typed; Seen gets what it opened with.
    static void answerLine(const Work& Typed, Work* Seen = nullptr) {
        ui::testing::onModal([=](ui::Form& f) {
            EXPECT_EQ(f.caption(), "Список работ"_cp);
            auto text = [&](const char* name) -> ui::CustomEdit& {
                return *dynamic_cast<ui::CustomEdit*>(f.findComponent(name));
            };
            if (Seen) *Seen = {text("EditNum1").text(), text("EditName").text(), text("EditSum").text()};
            text("EditNum1").setText(Typed.number);
            text("EditName").setText(Typed.name);
            text("EditSum").setText(Typed.sum);
            EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
            return ui::mrNone;
        });
    }
    void add(const Work& w) {
        answerLine(w);
        works().Add();
    }
    void select(int position) { works().Master().list().PositionSelect(position); }
    // The numbers of the lines as the list shows them.
    std::vector<std::string> shown() {
        std::vector<std::string> numbers;
        for (const fw::Line& line : editor->LinesShown(gavi09a::kWorks)) numbers.push_back(line[0]);
        return numbers;
    }
};

// A new act shows 0 to pay; the advance alone is owed back; every line
// added, changed or removed and every keystroke of the advance recompute
// it from the exact total.
TEST_F(ActEditorTest, AmountPayableFollowsTheAdvanceAndTheLines) {
    EXPECT_EQ(payable(), "0");
    set("EditAvans", "100");
    EXPECT_EQ(payable(), "-100");
    add({"1", "Кладка стены"_cp, "100"});
    EXPECT_EQ(payable(), "0");
    add({"2", "Штукатурка"_cp, "50.5"});
    set("EditAvans", "0,25");
    EXPECT_EQ(footer(), (std::vector<std::string>{"2", "150.5"}));
    EXPECT_EQ(payable(), "150.25");

    select(1);
    answerLine({"2", "Штукатурка"_cp, "1 000,10"});
    works().Edit();
    EXPECT_EQ(footer(), (std::vector<std::string>{"2", "1100.10"}));
    EXPECT_EQ(payable(), "1099.85");

    set("EditAvans", "аванс"_cp);
    EXPECT_EQ(payable(), "");
    set("EditAvans", "0.25");
    for (int i = 0; i < 2; ++i) {
        answerBoxExpect("Внимание!"_cp, "\rУдалить запись о выполненной работе?\r"_cp, "Удалить"_cp);
        select(0);
        works().Delete();
    }
    EXPECT_EQ(footer(), (std::vector<std::string>{"0", ""}));
    EXPECT_EQ(payable(), "-0.25");
}

// The list sorts the numbers as text; the record keeps the order of
// adding; "Добавить" starts from the selected line, trimmed.
TEST_F(ActEditorTest, ShownByNumberAsTextSavedInTheOrderOfAdding) {
    add({"1", "А"_cp, "1"});
    add({"2", "Б"_cp, "2"});
    add({"10", "В"_cp, "10"});
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "10", "2"}));
    EXPECT_EQ(base_records::valuesOf(saved(), "ТН"_cp), (std::vector<std::string>{"1", "2", "10"}));

    select(1);  // "10"
    Work seen;
    answerLine({"10", "В"_cp, "10"}, &seen);
    works().Add();
    EXPECT_EQ(seen.name, "В"_cp);
    EXPECT_EQ(editor->Lines(gavi09a::kWorks).size(), 4u);
}

// The window opens 636 pixels high (580 would show two work lines: it is
// higher by what five lack) and is never lower nor narrower than 480; the
// line dialog never smaller than 400 by 140; both hold their controls at
// that size.
TEST_F(ActEditorTest, LeastSizes) {
    EXPECT_GE(editor->constraints().minWidth, 480);
    EXPECT_EQ(editor->constraints().minHeight, editor->height());
    EXPECT_EQ(editor->clientHeight(), 636);
    EXPECT_EQ(ui::testing::layoutFaults(*editor, {}, true), std::vector<std::string>{});
    for (const char* post : {"EditPredRabJob", "EditRukJob", "EditBuhJob"}) set(post, "ГЛАВНЫЙ БУХГАЛТЕР"_cp);
    EXPECT_EQ(ui::testing::readabilityFaults(*editor), std::vector<std::string>{});
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_GE(f.constraints().minWidth, 400);
        EXPECT_GE(f.constraints().minHeight, 140);
        EXPECT_EQ(ui::testing::layoutFaults(f, {}, true), std::vector<std::string>{});
        return ui::mrCancel;
    });
    works().Add();
    EXPECT_TRUE(editor->Lines(gavi09a::kWorks).empty());
}

// A taller or wider window gives its room to the work lines; the advance,
// the amount payable and the signatories keep to the bottom edge.
TEST_F(ActEditorTest, WorkLinesGrowWithTheWindow) {
    auto* list = dynamic_cast<ui::Control*>(editor->findComponent(gavi09a::kWorks));
    auto* payable = dynamic_cast<ui::Control*>(editor->findComponent("EditVsego"));
    ASSERT_TRUE(list && payable);
    const ui::Rect before = list->boundsRect();
    const int payableGap = editor->clientHeight() - payable->top();
    editor->setClientSize(editor->clientWidth() + 100, editor->clientHeight() + 200);
    EXPECT_EQ(list->boundsRect().height(), before.height() + 200);
    EXPECT_EQ(list->boundsRect().width(), before.width() + 100);
    EXPECT_EQ(editor->clientHeight() - payable->top(), payableGap);
    EXPECT_EQ(ui::testing::layoutFaults(*editor, {}, true), std::vector<std::string>{});
}

}  // namespace
