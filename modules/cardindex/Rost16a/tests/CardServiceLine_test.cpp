// A service period of the card editor edited in the dialog of the real
// service-period module, as the card-index window loads it, and written
// back into the card.
#include <gtest/gtest.h>

#include <algorithm>

#include "AnswerBox.h"
#include "Rost16a/editor/FormGardCard.h"
#include "TempFolder.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

namespace t = ui::testing;
using om::operator""_cp;

// SetUp loads the real Gumo08a module from OM_BASE_DIR/Corix and starts it for the period
// 20170101; TearDown destroys the form first, then retreats and unloads the module and frees the
// item.
class CardServiceLineTest : public ::testing::Test {
protected:
    TempFolder dir;
    // id is declared before item, so it is initialized first and is valid when the item is looked
    // up.
    std::int32_t id = fw::HeadVarItemNew();
    rost16a::THeadVarItem& item = *rost16a::HeadVarItemGet(id);
    std::unique_ptr<rost16a::TFormGardCard> form;

    void SetUp() override {
        t::reset();
        item.Year = 2017;
        item.SystemFolder = item.YearFolder = dir.path();
        item.Gumo08a = std::make_unique<fw::TDllGumo08a>();
        item.Gumo08a->Candidates = {std::string(OM_BASE_DIR) + "/Corix/Gumo08a.so"};
        // Failing to load or start the module ends the test in SetUp, before any editor is built.
        ASSERT_TRUE(item.Gumo08a->LoadQuiet());
        item.Gumo08a->PathSystemSet(item.SystemFolder);
        item.Gumo08a->PathCorixSet(std::string(OM_BASE_DIR) + "/Corix/");
        item.Gumo08a->PeriodSet("20170101");
        ASSERT_TRUE(item.Gumo08a->Alarm());
    }
    void TearDown() override {
        form.reset();
        item.Gumo08a->Retreat();
        item.Gumo08a->Unload();
        fw::HeadVarItemFree(id);
        // Every queued modal answer must have been used and no modal left unanswered.
        EXPECT_EQ(t::pendingAnswers(), 0);
        EXPECT_TRUE(t::unanswered().empty());
        t::reset();
    }
    // Fills the data and then shows it, the same two steps the card-index window takes to open a
    // card.
    rost16a::TFormGardCard& editor(const om::PropList& card) {
        form = om::CloneFormCreate<rost16a::TFormGardCard>(nullptr, id);
        rost16a::CardFormFill(form->Data, card);
        form->DataShow();
        return *form;
    }
    // The values of Code in the card the editor saves.
    std::vector<std::string> saved(const std::string& Code) {
        // DataTake copies the controls back into Data first; the record starts empty, so only what
        // the editor writes is returned, in record order.
        form->DataTake();
        om::PropList record;
        rost16a::CardRecordFill(form->Data, record, false);
        std::vector<std::string> values;
        for (const om::Prop& p : record.props())
            if (p.name == Code) values.emplace_back(p.value);
        return values;
    }
};

// Returns nullptr when no component has that name or it is not an Edit.
ui::Edit* editOf(ui::Form& f, const char* name) { return dynamic_cast<ui::Edit*>(f.findComponent(name)); }

TEST_F(CardServiceLineTest, LineEditedInTheModulesDialogIsWrittenBack) {
    om::PropList card;
    for (const auto& [code, value] : {std::pair{"С1"_cp, std::string("20170110")}, {"С2"_cp, std::string()},
                                      {"СТ"_cp, "РКС"_cp}, {"ССп"_cp, "ПРОЧ"_cp}})
        card.PropAdd(code, value);
    rost16a::TFormGardCard& f = editor(card);
    // The list's columns come from the module, so finding the special-conditions caption shows the
    // module's columns are in use.
    auto& list = f.ServicePeriods->Master().list();
    std::vector<std::string> captions;
    for (int i = 0; i < list.headerTop()->sectionCount(); ++i) captions.push_back(list.columnAt(i)->Caption);
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Особые условия труда"_cp), captions.end());
    list.PositionSelect(0);
    // The handler is queued before Edit opens the dialog; the dialog shows the stored start as
    // DD.MM.YYYY and the empty end as empty, and pressing the button closes it, so mrNone is
    // returned.
    t::onModal([](ui::Form& dialog) {
        EXPECT_EQ(dialog.caption(), "Стаж"_cp);
        EXPECT_EQ(editOf(dialog, "EditStart")->text(), "10.01.2017");
        EXPECT_EQ(editOf(dialog, "EditFinish")->text(), "");
        EXPECT_EQ(editOf(dialog, "EditTer")->text(), "РКС"_cp);
        editOf(dialog, "EditFinish")->setText("31.03.2017");
        editOf(dialog, "EditSt_M")->setText("7");
        EXPECT_TRUE(t::press(dialog, "Сохранить"_cp));
        return ui::mrNone;
    });
    // After the save, the end date is stored as 20170331, the months field becomes СС1, and ССп,
    // which the dialog never showed, stays unchanged.
    f.ServicePeriods->Edit();
    EXPECT_EQ(saved("С1"_cp), std::vector<std::string>{"20170110"});
    EXPECT_EQ(saved("С2"_cp), std::vector<std::string>{"20170331"});
    EXPECT_EQ(saved("СТ"_cp), std::vector<std::string>{"РКС"_cp});
    EXPECT_EQ(saved("СС1"_cp), std::vector<std::string>{"7"});
    EXPECT_EQ(saved("ССп"_cp), std::vector<std::string>{"ПРОЧ"_cp});

    // Abandoned in the dialog, the line stays as it was.
    t::onModal([](ui::Form& dialog) {
        editOf(dialog, "EditFinish")->setText("30.04.2017");
        EXPECT_TRUE(t::press(dialog, "Отменить"_cp));
        return ui::mrNone;
    });
    // The dialog was cancelled, so the previously saved end date stays.
    f.ServicePeriods->Edit();
    EXPECT_EQ(saved("С2"_cp), std::vector<std::string>{"20170331"});
}

}  // namespace
