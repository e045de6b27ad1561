// The transfer order's editor and record: what it loads and shows, what it
// saves and in which order, with the fixture card index (card 12, Иванов
// Пётр Сергеевич, Инженер, and 41 as the highest order number of the year).
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Fimo09a/Transfer.h"
#include "TempFolder.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "host/DllDocum.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = std::vector<std::pair<std::string, std::string>>;

std::string textOf(ui::Component* control) {
    if (auto* edit = dynamic_cast<ui::CustomEdit*>(control)) return edit->text();
    if (auto* label = dynamic_cast<ui::Label*>(control)) return label->caption();
    return "?";
}

// A saved order without the amendment's date: the order's, the transfer's
// and the acquaintance labels show their dates or "ДД.ММ.ГГГГ" at once;
// the amendment's label waits for its edit to change.
TEST(TransferEditor, LoadingShowsTheWeekdaysButTheAmendments) {
    ui::testing::reset();
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(fimo09a::Transfer(), nullptr));
    om::TOmBase saved;
    saved.ValueSet("МД"_cp, "20240301");
    saved.ValueSet("ДН"_cp, "20240304");
    saved.ValueSet("ПДп"_cp, "Инженер"_cp);
    editor->Load(saved);
    const std::pair<const char*, std::string> expected[] = {
        {"LabelDocDateInfo", "Пятница"_cp},     {"LabelDocDate1Info", "Понедельник"_cp},
        {"LabelDocDate2Info", "ДД.ММ.ГГГГ"_cp}, {"LabelOznInfo", "ДД.ММ.ГГГГ"_cp},
        {"LabelDogDMYInfo", "___"},             {"EditJob", "Инженер"_cp}};
    for (const auto& [name, shown] : expected) EXPECT_EQ(textOf(editor->findComponent(name)), shown) << name;
}

class TransferTest : public ::testing::Test {
protected:
    TempFolder dir;
    fw::TDllDocum doc;

    void SetUp() override {
        ui::testing::reset();
        doc.Candidates = {OM_MODULE_FILE};
        ASSERT_TRUE(doc.LoadQuiet());
        doc.PathOmBaseSet(OM_FIXTURE_DIR);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (doc.*set)(dir.path());
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
    }
    void TearDown() override {
        doc.Retreat();
        doc.Unload();
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }
    static void set(ui::Form& f, const char* control, const std::string& text) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(f.findComponent(control));
        ASSERT_TRUE(edit) << control;
        edit->setText(text);
    }
    // The properties of the journal's orders, in file order.
    std::vector<Props> orders() {
        std::vector<Props> all;
        om::TOmBase b;
        b.FileNameSet(dir.path() + "Tamo/Data/2017/Pere.OmB");
        EXPECT_TRUE(b.BaseOpen());
        if (b.RecordGo(1))
            while (b.RecordNext() && b.RecordRead()) {
                if (b.ValueGet("К"_cp, "").empty()) continue;
                Props props;
                for (bool on = b.PropFirst(); on; on = b.PropNext()) props.emplace_back(b.PropName(), b.PropValue());
                all.push_back(props);
            }
        b.BaseClose();
        return all;
    }
};

// The employee pick fills the previous post only; the record holds the
// common fields, then the order's own in their order; an empty edit (the
// end of a permanent transfer) stores nothing.
TEST_F(TransferTest, SavedOrderHoldsItsFieldsInOrder) {
    ui::testing::onModal([](ui::Form& f) {
        if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"))) add->click();
        return ui::mrCancel;
    });
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_TRUE(ui::testing::press(f, "Найти следующий"_cp));
        EXPECT_TRUE(ui::testing::press(f, "2. Фамилия"_cp));
        for (const char* untouched : {"EditDep", "EditDep1", "EditJob1", "EditOklad", "EditNad"})
            EXPECT_EQ(textOf(f.findComponent(untouched)), "") << untouched;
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
    ASSERT_TRUE(doc.Execute("", "", 2017));
    const std::vector<Props> saved = orders();
    ASSERT_EQ(saved.size(), 1u);
    Props own(saved[0].begin(), saved[0].end());
    std::erase_if(own, [](const auto& p) { return p.first == "К"_cp || p.first == "П"_cp || p.first == "З"_cp; });
    const Props expected{{"МГ"_cp, "2017"},          {"МН"_cp, "42"},
                         {"МД"_cp, "20170301"},      {"ФК"_cp, "\\ \\12"},
                         {"ФН"_cp, "0012"},          {"ФФ"_cp, "Иванов"_cp},
                         {"ФИ"_cp, "Пётр"_cp},       {"ФО"_cp, "Сергеевич"_cp},
                         {"ДН"_cp, "20170306"},      {"ПВ"_cp, "постоянно"_cp},
                         {"ПДп"_cp, "Инженер"_cp},   {"ПСн"_cp, "Цех 2"_cp},
                         {"ТС"_cp, "15 000,50"},     {"По"_cp, "7"},
                         {"ДО"_cp, "20170303"},      {"ДП"_cp, "20170306"}};
    EXPECT_EQ(own, expected);
}

}  // namespace
