// The card editor with a whole card as a real window, over the shipped
// system folder and the reference-book and address modules, saved as a
// picture to look at (build/pictures). Under CTest the Qt backend draws
// offscreen; under Xvfb it draws on that display, and with
// OM_CARD_EDITOR_LIVE set the editor then stays open for a person.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Rost16a/editor/FormGardCard.h"
#include "TempFolder.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

int argc = 1;
char arg0[] = "rost16a_tests";
char* argv[] = {arg0, nullptr};

void settle() {
    for (int i = 0; i < 20; ++i) ui::application().processMessages();
}

[[nodiscard]] bool activate(fw::TCorixDll& dll, const rost16a::THeadVarItem& item) {
    if (!dll.LoadQuiet()) return false;
    dll.PathSystemSet(item.SystemFolder);
    dll.PathARusSet(item.ARusFolder);
    dll.PathCorixSet(item.CorixFolder);
    return dll.Alarm();
}

void wholeCardFill(om::PropList& card) {
    const std::pair<const char*, const char*> fields[] = {
        {"К", "20172"},          {"ФН", "12"},          {"ФФ", "ИВАНОВА"},     {"ФИ", "МАРИЯ"},
        {"ФО", "ПЕТРОВНА"},      {"ФП", "2"},           {"ФИНН", "500100732259"}, {"ФПФН", "112-233-445 95"},
        {"ФДр", "19850314"},     {"ФМ", "21"},          {"ФМс", "45 06"},      {"ФМн", "123456"},
        {"ФМд", "20100520"},     {"ФМв", "ОВД РАЙОНА АРБАТ ГОРОДА МОСКВЫ"}, {"ФС", "1"},
        {"ФСм", "ПАСПОРТ"},      {"ФГ", "643"},         {"РС", "643"},         {"РСН", "РОССИЯ"},
        {"РИ", "119002"},        {"РР", "77"},          {"РРН", "МОСКВА"},     {"РРС", "Г"},
        {"РУ", "0002"},          {"РУН", "АРБАТ"},      {"РУС", "УЛ"},         {"РД", "10"},
        {"РО", "2"},             {"РК", "15"},          {"ЖС", "643"},         {"ЖА", "МОСКВА, АРБАТ, 10-15"},
    };
    for (const auto& [code, value] : fields) card.PropAdd(om::utf8ToCp1251(code), om::utf8ToCp1251(value));
}

TEST(CardEditorPictureTest, WholeCardOverTheShippedModules) {
    ui::BackendScope scope{argc, argv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    TempFolder dir;
    const std::int32_t id = fw::HeadVarItemNew();
    auto& item = *rost16a::HeadVarItemGet(id);
    item.PathOmBase = item.PathSys = std::string(OM_BASE_DIR) + "/";
    item.PathBD = item.PathExp = dir.path();
    item.Year = 2017;
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    ASSERT_TRUE(activate(*item.Xano10a, item));
    ASSERT_TRUE(activate(*item.Yepo08a, item));
    {
        auto editor = om::CloneFormCreate<rost16a::TFormGardCard>(nullptr, id);
        editor->SchemaSet(item.GardUse.get());
        om::PropList card;
        wholeCardFill(card);
        rost16a::CardFormFill(editor->Data, card);
        editor->DataShow();
        editor->setCaption("Карточка физического лица"_cp);
        editor->show();
        settle();
        EXPECT_EQ(editor->EditCitizen->text(), "РОССИЯ"_cp);
        EXPECT_NE(editor->EditDoc->text().find("21 - \"П"_cp), std::string::npos);
        EXPECT_EQ(editor->EditARus->text(), "РОССИЯ, 119002, МОСКВА Г, АРБАТ УЛ, Д. 10, КОРП. 2, КВ. 15"_cp);
        std::filesystem::create_directories(OM_PICTURES_DIR);
        EXPECT_TRUE(ui::testing::savePicture(*editor, OM_PICTURES_DIR "/Rost16a-TFormGardCard.png"));
        EXPECT_EQ(ui::testing::layoutFaults(*editor), std::vector<std::string>{});
        editor->hide();
        if (std::getenv("OM_CARD_EDITOR_LIVE")) editor->showModal();
    }
    EXPECT_TRUE(item.Xano10a->Retreat());
    EXPECT_TRUE(item.Yepo08a->Retreat());
    EXPECT_TRUE(fw::HeadVarRetreat(id));
    fw::HeadVarItemFree(id);
}

}  // namespace
