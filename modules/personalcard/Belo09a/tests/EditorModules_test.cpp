// The card editor of T-2GS(MS) on an instance over the build's base tree:
// the document kind by the shipped reference books, the citizenship by the
// address module, and the HR officer picked through the real card index.
#include <gtest/gtest.h>

#include <memory>

#include "../../tests/CardFixture.h"
#include "HeadlessTest.h"
#include "TempFolder.h"
#include "document/FormDocument.h"
#include "journal/GardVar.h"
#include "personalcard/CardVariant.h"
#include "strings/OmSys.h"
#include "ui/testing.h"

namespace {

using namespace card_test;
using fw::operator""_fld;

const fw::DocumentModule& card() { return personalcard::ThisVariant().Document; }

[[nodiscard]] bool activate(fw::TCorixDll& Dll, const fw::TGardVarItem& Item) {
    if (!Dll.LoadQuiet()) return false;
    Dll.PathSystemSet(Item.SystemFolder);
    Dll.PathARusSet(Item.ARusFolder);
    Dll.PathCorixSet(Item.CorixFolder);
    return Dll.Alarm();
}

class CardEditorModulesTest : public HeadlessTest {
protected:
    TempFolder dir;
    std::int32_t id = -1;
    fw::TGardVarItem* item = nullptr;
    std::unique_ptr<fw::TFormDocument> editor;

    // Instance 0 of 2017 on the build's base tree, the card base holding
    // the officer's card; Books: the reference books and the address
    // module loaded as the card list's run loads them.
    void start(bool Books) {
        id = officerInstance(std::string(OM_BASE_DIR) + "/", dir.path());
        item = fw::GardVarItemGet(id);
        if (Books) {
            ASSERT_TRUE(activate(*item->Xano10a, *item));
            ASSERT_TRUE(activate(*item->Yepo08a, *item));
        }
        editor.reset(fw::DocumentEditorNew(card(), nullptr));
        editor->InstanceId = id;
        editor->SchemaSet(fw::GardSchemaOf(id));
    }
    void TearDown() override {
        editor.reset();
        if (item && item->Xano10a->IsLoaded()) static_cast<void>(item->Xano10a->Retreat());
        if (item && item->Yepo08a->IsLoaded()) static_cast<void>(item->Yepo08a->Retreat());
        if (id >= 0) {
            static_cast<void>(fw::HeadVarRetreat(id));
            fw::HeadVarItemFree(id);
        }
        HeadlessTest::TearDown();
    }
    void load(const Props& Stored) {
        om::TOmBase record;
        for (const auto& [name, value] : Stored) record.PropAdd(name, value);
        editor->Load(record);
    }
    std::string text(const char* Edit) const {
        return dynamic_cast<ui::CustomEdit*>(editor->findComponent(Edit))->text();
    }
};

TEST_F(CardEditorModulesTest, DisplaysByTheShippedModules) {
    start(true);
    struct Case {
        std::string kind, country;
        std::string doc, citizen;
    } cases[] = {
        {"", "643", "---=== ОТСУТСТВУЕТ ===---"_cp, "РОССИЯ"_cp},
        {"21", "999", "21 - \"ПАСПОРТ ГРАЖДАНИНА РОССИЙСКОЙ ФЕДЕРАЦИИ\""_cp, ""},
        {"98", "", "98 - \"\"", ""},
    };
    for (const Case& c : cases) {
        load({{"ФМ"_cp, c.kind}, {"ФГ"_cp, c.country}, {"ЖС"_cp, c.country}});
        EXPECT_EQ(text("EditDoc"), c.doc) << c.kind;
        EXPECT_EQ(text("EditCitizen"), c.citizen) << c.country;
        EXPECT_EQ(text("EditAOtherCountry"), c.citizen) << c.country;
    }
}

// The reference books not loaded: the code and an empty name, no message.
TEST_F(CardEditorModulesTest, DocumentKindWithoutTheReferenceBooks) {
    start(false);
    load({{"ФМ"_cp, "21"}, {"ФГ"_cp, "643"}});
    EXPECT_EQ(text("EditDoc"), "21 - \"\"");
    EXPECT_EQ(text("EditCitizen"), "");
    EXPECT_EQ(ui::testing::unanswered(), std::vector<std::string>{});
}

TEST_F(CardEditorModulesTest, OfficerPickedThroughTheCardIndex) {
    start(false);
    load({{"КР"_cp, "\\ \\20170001"}, {"КАР"_cp, "СТАРАЯ"_cp}, {"КАИ"_cp, "ПРЕЖНЯЯ"_cp}});
    auto* button = dynamic_cast<ui::Control*>(editor->findComponent("ButtonKadr"));
    ASSERT_TRUE(button);

    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    button->click();
    EXPECT_EQ(editor->Kept("КР"_cp), "\\ \\20170001");
    EXPECT_EQ(text("EditKadrJob"), "СТАРАЯ"_cp);
    EXPECT_EQ(text("EditKadrFIO"), "ПРЕЖНЯЯ"_cp);

    ui::testing::onModal([](ui::Form& picker) {
        auto* choose = dynamic_cast<ui::Control*>(picker.findComponent("BitBtnOK"));
        EXPECT_TRUE(choose && choose->enabled());
        if (choose) choose->click();
        return ui::mrNone;
    });
    button->click();
    EXPECT_EQ(om::StrLastField(editor->Kept("КР"_cp)), "20170001");
    EXPECT_EQ(text("EditKadrFIO"), "КАДРОВА ОЛЬГА ИВАНОВНА"_cp);
    EXPECT_EQ(text("EditKadrJob"), "ИНСПЕКТОР"_cp);
    EXPECT_EQ(ui::testing::unanswered(), std::vector<std::string>{});
}

}  // namespace
