// The contract's editor alone: record to controls and back for the radio
// groups, the kind of contract and the issue date, the lengths of the
// identity document's series and number, and the kind of the document
// shown from the reference books of a running instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "Pado09a/Contract.h"
#include "TempFolder.h"
#include "cards/RunModules.h"
#include "db/OmBase.h"
#include "journal/GardVar.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

using ContractEditorTest = EditorTestOf<pado09a::Contract>;

// Each radio group stores the one chosen flag and removes the others; the
// reasons typed beside the choices stay whatever is chosen.
TEST_F(ContractEditorTest, RadioChoicesStoreTheirFlagOnly) {
    struct Case {
        const char* radio;
        std::vector<std::string> set, unset;
    };
    const std::vector<Case> cases{
        {"RadioButtonBesSroch", {"Д1Нео"_cp}, {"Д1Опр"_cp, "Д1ХР1"_cp}},
        {"RadioButtonSroch", {"Д1Опр"_cp}, {"Д1Нео"_cp, "Д1ХР1"_cp}},
        {"RadioButtonRabota", {"Д1ХР1"_cp}, {"Д1Нео"_cp, "Д1Опр"_cp}},
        {"RadioButtonIsp", {"Д1С"_cp}, {"Д1Без"_cp}},
        {"RadioButtonNepolnWeek", {"Д2НН"_cp}, {"Д2НД"_cp, "Д2ПР"_cp}},
    };
    for (const Case& c : cases) {
        load({{"Д1Нео"_cp, "1"}, {"Д1Без"_cp, "1"}, {"Д2НД"_cp, "1"}, {"Д2ПР"_cp, "1"}});
        set("EditSrochPrich", "сезонная работа"_cp);
        set("EditRabota", "ремонт"_cp);
        control<ui::RadioButton>(c.radio).setChecked(true);
        for (const std::string& field : c.set) EXPECT_EQ(savedValue(field), "1") << c.radio;
        for (const std::string& field : c.unset) EXPECT_EQ(savedValue(field), "-") << c.radio << field;
        EXPECT_EQ(savedValue("Д1ПОп"_cp), "сезонная работа"_cp);
        EXPECT_EQ(savedValue("Д1ХР2"_cp), "ремонт"_cp);
    }
}

// The kind of contract is its item's number plus one; a contract without
// one is main work, "0" and a number outside the list choose nothing,
// which saves as "0".
TEST_F(ContractEditorTest, KindOfContractByItsNumber) {
    struct Case {
        const char* stored;  // none: absent
        int item;
        const char* saved;
    };
    for (const Case& c : std::vector<Case>{{nullptr, 0, "1"}, {"0", -1, "0"}, {"2", 1, "2"}, {"7", -1, "0"}}) {
        if (c.stored)
            load({{"Д1Осн"_cp, c.stored}});
        else
            load({});
        EXPECT_EQ(control<ui::ComboBox>("ComboBoxDogovor").itemIndex(), c.item) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(savedValue("Д1Осн"_cp), c.saved);
    }
}

// An issue date that names no date comes back as it was typed; a valid one
// is stored YYYYMMDD; none is not stored ("-").
TEST_F(ContractEditorTest, IssueDateKeptAsTyped) {
    for (const auto& [typed, stored] : std::vector<std::pair<std::string, std::string>>{
             {"05.03.17", "05.03.17"}, {"05.03.2017", "20170305"}, {"", "-"}}) {
        load({});
        set("EditDocDate", typed);
        const std::string value = savedValue("ФМд"_cp);
        EXPECT_EQ(value, stored);
        load({{"ФМд"_cp, value == "-" ? "" : value}});
        EXPECT_EQ(text("EditDocDate"), typed);
    }
}

// The lengths follow the number; a change of the series alone leaves them.
TEST_F(ContractEditorTest, SeriesAndNumberLengthsFollowTheNumber) {
    load({});
    auto& info = control<ui::Label>("LabelDocNumInfo");
    EXPECT_EQ(info.caption(), "___");
    set("EditDocSer", "45 08");
    set("EditDocNum", "123456");
    EXPECT_EQ(info.caption(), "5 / 6");
    set("EditDocSer", "45 08 9");
    EXPECT_EQ(info.caption(), "5 / 6");
}

// The identity document's fields keep capitals, typed or loaded.
TEST_F(ContractEditorTest, DocumentFieldsInCapitals) {
    load({{"ФМв"_cp, "ОВД района"_cp}});
    EXPECT_EQ(text("EditDocGive"), "ОВД РАЙОНА"_cp);
    set("EditDocSer", "ab"_cp);
    EXPECT_EQ(text("EditDocSer"), "AB"_cp);
}

// The captions that name a field focus it on their accelerator.
TEST_F(ContractEditorTest, CaptionsFocusTheirFields) {
    for (const auto& [label, field] : std::vector<std::pair<const char*, const char*>>{
             {"LabelNum", "EditNum"},
             {"LabelName", "EditOrgName1"},
             {"Label3", "EditRabName1"},
             {"LabelDocNum", "EditDocSer"}})
        EXPECT_EQ(control<ui::Label>(label).focusControl(), editor->findComponent(field)) << label;
}

// Every sheet's rows fit the window as it opens: 480 by 630 (580 would cut
// the memos to one line), no higher or lower, no narrower.
TEST_F(ContractEditorTest, WindowKeepsItsSize) {
    EXPECT_EQ(editor->clientWidth(), 480);
    EXPECT_EQ(editor->clientHeight(), 630);
    EXPECT_EQ(editor->constraints().minHeight, editor->constraints().maxHeight);
    EXPECT_EQ(editor->constraints().minWidth, editor->width());
}

// An instance of the module in this process, on the fixture base, its
// system folder the base tree's with the shipped books.
class ContractKindTest : public ContractEditorTest {
protected:
    void SetUp() override {
        ContractEditorTest::SetUp();
        id = fw::HeadVarItemNew();
        fw::HeadVarTextSet(id, OM_FIXTURE_DIR, &fw::THeadVarItem::PathOmBase);
        fw::HeadVarTextSet(id, OM_BASE_DIR "/", &fw::THeadVarItem::PathSys);
        for (auto field : {&fw::THeadVarItem::PathBD, &fw::THeadVarItem::PathExp})
            fw::HeadVarTextSet(id, dir.path().c_str(), field);
        fw::GardVarItemGet(id)->Year = 2017;
        ASSERT_TRUE(fw::HeadVarAlarm(id));
        editor->SchemaSet(fw::GardSchemaOf(id));
    }
    void TearDown() override {
        editor.reset();
        static_cast<void>(fw::HeadVarRetreat(id));
        fw::HeadVarItemFree(id);
        ContractEditorTest::TearDown();
    }
    std::string shown(const char* code) {
        load(code ? std::vector<std::pair<std::string, std::string>>{{"ФМ"_cp, code}}
                  : std::vector<std::pair<std::string, std::string>>{});
        return text("EditDoc");
    }
    std::int32_t id = -1;
    TempFolder dir;
};

TEST_F(ContractKindTest, KindShownFromTheReferenceBooks) {
    const std::string unloaded = shown("21");
    {
        fw::TRunModules run(fw::GardRunModulesOf(*fw::GardVarItemGet(id), pado09a::Contract().RunModules));
        ASSERT_TRUE(run.Load());
        run.Activate();
        EXPECT_EQ(shown(nullptr), "---=== ОТСУТСТВУЕТ ===---"_cp);
        EXPECT_EQ(shown("99"), "99 - \"\"");
        EXPECT_EQ(shown("21"), "21 - \"ПАСПОРТ ГРАЖДАНИНА РОССИЙСКОЙ ФЕДЕРАЦИИ\""_cp);
    }
    // Without its reference-book module the code alone.
    EXPECT_EQ(unloaded, "21 - \"\"");
    EXPECT_EQ(shown("21"), "21 - \"\"");
}

// The editor opens on "Доку&мент" with the focus on the number, not on
// "Сохранить", which Enter would press at once.
TEST_F(ContractEditorTest, OpensOnTheNumber) {
    editor->PageControl->setActivePage(dynamic_cast<ui::TabSheet*>(editor->findComponent("TabSheet3")));
    editor->onShow();  // the window opens
    editor->onActivate();
    EXPECT_EQ(editor->PageControl->activePage()->caption(), "Доку&мент"_cp);
    EXPECT_EQ(editor->activeControl(), editor->findComponent("EditNum"));
}

}  // namespace
