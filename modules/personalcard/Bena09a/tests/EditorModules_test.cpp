// The HR officer's pick of the T-2 editor on an instance: without the card
// index loaded it shows the missing-module box first and changes nothing;
// with it, it picks through the card index as T-2GS(MS)'s does.
#include <gtest/gtest.h>

#include <memory>

#include "../../tests/CardFixture.h"
#include "AnswerBox.h"
#include "HeadlessTest.h"
#include "TempFolder.h"
#include "document/FormDocument.h"
#include "journal/GardVar.h"
#include "personalcard/CardVariant.h"
#include "strings/OmSys.h"
#include "ui/testing.h"

namespace {

using namespace card_test;

const fw::DocumentModule& card() { return personalcard::ThisVariant().Document; }

class OfficerPickTest : public HeadlessTest {
protected:
    TempFolder dir;
    TempFolder empty;
    std::int32_t id = -1;
    std::unique_ptr<fw::TFormDocument> editor;

    // The officer's instance on the base folder Base; the editor open on a
    // card that names him.
    void start(const std::string& Base) {
        id = officerInstance(Base, dir.path());
        editor.reset(fw::DocumentEditorNew(card(), nullptr));
        editor->InstanceId = id;
        editor->SchemaSet(fw::GardSchemaOf(id));
        om::TOmBase record;
        const Props card = {{"КР"_cp, "\\ \\20170001"}, {"КАР"_cp, "СТАРАЯ"_cp}, {"КАИ"_cp, "ПРЕЖНЯЯ"_cp}};
        for (const auto& [name, value] : card) record.PropAdd(name, value);
        editor->Load(record);
    }
    void TearDown() override {
        editor.reset();
        if (id >= 0) {
            static_cast<void>(fw::HeadVarRetreat(id));
            fw::HeadVarItemFree(id);
        }
        HeadlessTest::TearDown();
    }
    void pick() { dynamic_cast<ui::Control&>(*editor->findComponent("ButtonKadr")).click(); }
    std::string text(const char* Edit) const {
        return dynamic_cast<ui::CustomEdit*>(editor->findComponent(Edit))->text();
    }
    void expectUnchanged() {
        EXPECT_EQ(editor->Kept("КР"_cp), "\\ \\20170001");
        EXPECT_EQ(text("EditKadrJob"), "СТАРАЯ"_cp);
        EXPECT_EQ(text("EditKadrFIO"), "ПРЕЖНЯЯ"_cp);
    }
};

TEST_F(OfficerPickTest, MissingCardIndexShowsItsBox) {
    start(empty.path());
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    pick();
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_NE(seen.text.find("\"Rost16a.so\""), std::string::npos) << om::cp1251ToUtf8(seen.text);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"Отмена"_cp});
    expectUnchanged();
    EXPECT_EQ(ui::testing::unanswered(), std::vector<std::string>{});
}

// The card index loaded: no box, its chooser; a cancelled choice changes
// nothing, a made one sets the officer.
TEST_F(OfficerPickTest, LoadedCardIndexPicks) {
    start(std::string(OM_BASE_DIR) + "/");
    ui::testing::onModal([](ui::Form& picker) {
        EXPECT_NE(picker.caption(), "Внимание!"_cp);
        return ui::mrCancel;
    });
    pick();
    expectUnchanged();
    ui::testing::onModal([](ui::Form& picker) {
        if (auto* choose = dynamic_cast<ui::Control*>(picker.findComponent("BitBtnOK"))) choose->click();
        return ui::mrNone;
    });
    pick();
    EXPECT_EQ(om::StrLastField(editor->Kept("КР"_cp)), "20170001");
    EXPECT_EQ(text("EditKadrFIO"), "КАДРОВА ОЛЬГА ИВАНОВНА"_cp);
    EXPECT_EQ(text("EditKadrJob"), "ИНСПЕКТОР"_cp);
    EXPECT_EQ(ui::testing::unanswered(), std::vector<std::string>{});
}

}  // namespace
