// The card editor with a whole card as a real window, over the shipped
// system folder and the reference-book and address modules, saved as a
// picture to look at (build/pictures). Under CTest the Qt backend draws
// offscreen; under Xvfb it draws on that display, and with
// OM_CARD_EDITOR_LIVE set the editor then stays open for a person. The
// printed card list's dialog is pictured the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Rost16a/editor/FormCtgrCard.h"
#include "Rost16a/editor/FormFIOCard.h"
#include "Rost16a/editor/FormGardCard.h"
#include "Rost16a/editor/FormInvCard.h"
#include "Rost16a/editor/FormNBFvCard.h"
#include "Rost16a/editor/FormStatus.h"
#include "Rost16a/editor/FormUvedCard.h"
#include "Rost16a/print/FormPrnList.h"
#include "TempFolder.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "QtArgs.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;

// Pumps the UI message loop a fixed twenty times, so that showing, tab switches and resizes are
// laid out and painted before a picture is taken or the layout is checked.
void settle() {
    for (int i = 0; i < 20; ++i) ui::application().processMessages();
}

// Builds OM_PICTURES_DIR/Rost16a-<name>.png and creates the folder first so that savePicture can
// write there. For example, "TFormGardCard" gives OM_PICTURES_DIR/Rost16a-TFormGardCard.png.
std::string picturePath(const std::string& name) {
    std::filesystem::create_directories(OM_PICTURES_DIR);
    return std::string(OM_PICTURES_DIR) + "/Rost16a-" + name + ".png";
}

// Every drop-down list the form shows, opened as the person opens it,
// shows its items whole: the tax statuses, the kinds of notice...
void dropDownsWhole(const ui::Component& owner) {
    // Recurses through every owned component, so combo boxes inside panels and tab sheets are
    // reached as well as the form's direct children.
    for (ui::Component* c : owner.components()) {
        // Only combos that are showing are opened. Those on a hidden tab are skipped, which is why
        // the tab loops call this again after each switch.
        if (auto* combo = dynamic_cast<ui::ComboBox*>(c); combo && combo->showing()) {
            // droppedDownCut lists the items that do not fit when the list is dropped down; the
            // combo's name tells which list failed.
            EXPECT_EQ(ui::testing::droppedDownCut(*combo), std::vector<std::string>{}) << combo->name();
        }
        dropDownsWhole(*c);
    }
}

// Shows the form as it stands, saves its picture and checks its layout and
// its drop-down lists.
void pictured(ui::Form& form) {
    // Show first and settle before saving, since a hidden form has nothing laid out to picture.
    // The picture file is named by the form's class name.
    form.show();
    settle();
    EXPECT_TRUE(ui::testing::savePicture(form, picturePath(form.className())));
    EXPECT_EQ(ui::testing::layoutFaults(form), std::vector<std::string>{}) << form.className();
    dropDownsWhole(form);
    form.hide();
}

// Each dialog with a row's values, as the card editor opens it.
void dialogsPictured(std::int32_t id) {
    // Each dialog is made for the same instance id with no owner. Its values are set on the
    // controls, and its own ...Show method refreshes the dependent display before the picture is
    // taken.
    auto category = om::CloneFormCreate<rost16a::TFormCtgrCard>(nullptr, id);
    category->EditInvDate1->setText("01.01.2017");
    // The field code and value go in through ValueSet, and CategoryShow then shows them.
    category->ValueSet("ПКа"_fld, "1");
    category->CategoryShow();
    pictured(*category);
    auto status = om::CloneFormCreate<rost16a::TFormStatus>(nullptr, id);
    status->EditInvDate1->setText("01.01.2017");
    // Index 3 picks the fourth tax status, so the picture shows a chosen status rather than the
    // first.
    status->ComboBoxStatus->setItemIndex(3);
    status->StatusShow();
    pictured(*status);
    auto contribution = om::CloneFormCreate<rost16a::TFormNBFvCard>(nullptr, id);
    contribution->EditDate1->setText("01.01.2017");
    // Non-ASCII values pass through _cp so they reach the dialog in cp1251, as the card's values
    // are stored.
    contribution->ValueSet("фВк"_fld, "НР"_cp);
    contribution->NBFvKodShow();
    pictured(*contribution);
    auto certificate = om::CloneFormCreate<rost16a::TFormInvCard>(nullptr, id);
    certificate->EditInvNum->setText("МСЭ-2011 1234567"_cp);
    pictured(*certificate);
    auto notice = om::CloneFormCreate<rost16a::TFormUvedCard>(nullptr, id);
    // Index 2 picks the third kind of notice; KindShow then updates the controls that depend on
    // it.
    notice->ComboBox1->setItemIndex(2);
    notice->KindShow();
    pictured(*notice);
    auto names = om::CloneFormCreate<rost16a::TFormFIOCard>(nullptr, id);
    names->setCaption("ФИО для ФНС..."_cp);
    names->LabelTop->setCaption("ФИО для ФНС заполняется только в случае отличия!"_cp);
    pictured(*names);
}

// Every other tab of the editor as it shows the whole card, and every tab
// at the editor's least size, where its lists, fields and notes still read
// whole.
void tabsPictured(rost16a::TFormGardCard& editor) {
    // The main tab is left out here because it was already pictured as the editor opened.
    for (ui::TabSheet* tab : {editor.TabSheetStatus, editor.TabSheetFNS, editor.TabSheetPFR, editor.TabSheetNBF,
                              editor.TabSheetStaj, editor.TabSheetInv, editor.TabSheetSpecial}) {
        editor.PageControl->setActivePage(tab);
        settle();
        EXPECT_TRUE(ui::testing::savePicture(editor, picturePath("TFormGardCard-" + tab->name())));
        EXPECT_EQ(ui::testing::layoutFaults(editor), std::vector<std::string>{}) << tab->name();
        dropDownsWhole(editor);
    }
    // The designed bounds are kept so the editor can be put back at its full size at the end.
    const ui::Rect designed = editor.boundsRect();
    // Shrinks to the minimum width and height from the form's constraints while keeping its
    // top-left corner.
    editor.setBounds(designed.left, designed.top, editor.constraints().minWidth, editor.constraints().minHeight);
    for (ui::TabSheet* tab : {editor.TabSheetMain, editor.TabSheetStatus, editor.TabSheetFNS, editor.TabSheetPFR,
                              editor.TabSheetNBF, editor.TabSheetStaj, editor.TabSheetInv, editor.TabSheetSpecial}) {
        editor.PageControl->setActivePage(tab);
        settle();
        EXPECT_TRUE(ui::testing::savePicture(editor, picturePath("TFormGardCard-least-" + tab->name())));
        // At the least size the check is readabilityFaults rather than layoutFaults.
        EXPECT_EQ(ui::testing::readabilityFaults(editor), std::vector<std::string>{}) << tab->name();
    }
    // Back on the main tab after the others, nothing has moved onto another
    // and the widest fields still end at one right edge.
    editor.PageControl->setActivePage(editor.TabSheetMain);
    settle();
    EXPECT_EQ(ui::testing::layoutFaults(editor), std::vector<std::string>{});
    // Right edge is left plus width; a field at left 100 with width 300 ends at 400.
    auto right = [](const ui::Control* c) { return c->left() + c->width(); };
    // The casts give the initializer list one element type, ui::Control*, because the three edits
    // are members of possibly different control types.
    for (const ui::Control* c : {static_cast<ui::Control*>(editor.EditDocGive), static_cast<ui::Control*>(editor.EditARus),
                                 static_cast<ui::Control*>(editor.EditAOther)})
        EXPECT_EQ(right(c), right(editor.EditStatusDoc)) << c->name();
    // Restores the designed bounds saved above.
    editor.setBounds(designed.left, designed.top, designed.width(), designed.height());
}

// Loads the module without messages and gives up at once if it cannot be found. Otherwise it hands
// over the instance's system, ARus and Corix folders and then raises the module with Alarm, whose
// result is returned.
[[nodiscard]] bool activate(fw::TCorixDll& dll, const rost16a::THeadVarItem& item) {
    if (!dll.LoadQuiet()) return false;
    dll.PathSystemSet(item.SystemFolder);
    dll.PathARusSet(item.ARusFolder);
    dll.PathCorixSet(item.CorixFolder);
    return dll.Alarm();
}

// The codes and values are written here in UTF-8 and converted to cp1251 for the property list.
// Codes that occur twice are simply added again in order, giving two rows each: ФС1/ФС2/ФСк and
// УВЕт/УВЕф/УВЕн/УВЕд. Dates are YYYYMMDD, so "19850314" is 14.03.1985.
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
        {"ФС1", "20170101"},     {"ФС2", "20170531"},   {"ФСк", "1"},          {"ФС1", "20170601"},
        {"ФС2", ""},             {"ФСк", "7"},          {"УВЕт", "1"},         {"УВЕф", "7701"},
        {"УВЕн", "12"},          {"УВЕд", "20170110"},  {"УВЕт", "3"},         {"УВЕф", "7703"},
        {"УВЕн", "9"},           {"УВЕд", "20170120"},  {"ПТел", "8-495-123-45-67"}, {"ПМПН", "МОСКВА"},
        {"ПМСН", "РОССИЯ"},      {"ПРС", "643"},        {"ПРСН", "РОССИЯ"},    {"ПРИ", "119002"},
        {"ПРУН", "АРБАТ"},       {"ПРУС", "УЛ"},        {"ПРД", "12"},         {"фВ1", "20170101"},
        {"фВ2", ""},             {"фВк", "НР"},         {"фВп", "1"},          {"фВм", "2"},
        {"фВс", "3"},            {"ДН", "БУХГАЛТЕР"},   {"ДД", "20170110"},    {"С1", "20170110"},
        {"С2", ""},              {"СТ", "РКС"},         {"СО", ""},            {"СС", ""},
        {"СС1", ""},             {"СС2", ""},           {"ССп", ""},           {"СД", ""},
        {"СД1", ""},             {"СД2", ""},           {"СДс", ""},           {"СДк", ""},
        {"ИН", "МСЭ-2011 1234567"}, {"ИД", "20160105"}, {"ИГ", "2"},           {"ИДН", "20160101"},
        {"ИДК", "20170101"},     {"иН", "МСЭ-2011 1234567"}, {"иД", "20160105"}, {"иГ", "2"},
        {"иДН", "20160101"},     {"иДК", "20170101"},   {"ЫВУ", "1"},
    };
    for (const auto& [code, value] : fields) card.PropAdd(om::utf8ToCp1251(code), om::utf8ToCp1251(value));
}

TEST(CardEditorPictureTest, WholeCardOverTheShippedModules) {
    // Asserts that the Qt backend was really chosen, since pictures and the live editor depend on
    // it.
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    TempFolder dir;
    // A fresh instance is set up with the shipped base as both its base and system root. The
    // temporary folder serves as its database and export folder.
    const std::int32_t id = fw::HeadVarItemNew();
    auto& item = *rost16a::HeadVarItemGet(id);
    item.PathOmBase = item.PathSys = std::string(OM_BASE_DIR) + "/";
    item.PathBD = item.PathExp = dir.path();
    item.Year = 2017;
    // The instance is raised before the reference-book and address modules are activated with its
    // folders.
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    ASSERT_TRUE(activate(*item.Xano10a, item));
    ASSERT_TRUE(activate(*item.Yepo08a, item));
    {
        // The editor lives only in this block, so it is destroyed before the dialogs are made and
        // before the modules are retreated.
        auto editor = om::CloneFormCreate<rost16a::TFormGardCard>(nullptr, id);
        // The schema pointer stays owned by the instance's GardUse.
        editor->SchemaSet(item.GardUse.get());
        om::PropList card;
        wholeCardFill(card);
        // The card goes into the editor's Data first; DataShow then moves Data into the controls,
        // so the order matters.
        rost16a::CardFormFill(editor->Data, card);
        editor->DataShow();
        editor->setCaption("Карточка физического лица"_cp);
        editor->show();
        settle();
        EXPECT_EQ(editor->EditCitizen->text(), "РОССИЯ"_cp);
        EXPECT_NE(editor->EditDoc->text().find("21 - \"П"_cp), std::string::npos);
        // Composed from the address fields РСН, РИ, РРН with РРС, РУН with РУС, РД, РО and РК of
        // the card filled above.
        EXPECT_EQ(editor->EditARus->text(), "РОССИЯ, 119002, МОСКВА Г, АРБАТ УЛ, Д. 10, КОРП. 2, КВ. 15"_cp);
        EXPECT_TRUE(ui::testing::savePicture(*editor, picturePath("TFormGardCard")));
        EXPECT_EQ(ui::testing::layoutFaults(*editor), std::vector<std::string>{});
        // The special tab's address comes from the card's ПР fields: РОССИЯ, index 119002, АРБАТ
        // УЛ, house 12.
        EXPECT_EQ(editor->EditSpecialPFARus->text(), "РОССИЯ, 119002, АРБАТ УЛ, Д. 12"_cp);
        tabsPictured(*editor);
        editor->hide();
        // showModal blocks until the person closes the editor, so this runs only when the variable
        // is set.
        if (std::getenv("OM_CARD_EDITOR_LIVE")) editor->showModal();
    }
    dialogsPictured(id);
    // The modules are retreated before the instance itself, and the instance's id is freed last.
    EXPECT_TRUE(item.Xano10a->Retreat());
    EXPECT_TRUE(item.Yepo08a->Retreat());
    EXPECT_TRUE(fw::HeadVarRetreat(id));
    fw::HeadVarItemFree(id);
}

// The printed card list's dialog, with some columns ticked.
TEST(CardEditorPictureTest, PrintedListDialog) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    // Builds the dialog for the printed card list with -1 as its argument.
    auto dialog = rost16a::PrnListCreate(-1);
    // Ticks columns 0, 2, 3 and 9, then gives column 9 a width of 12.
    for (std::size_t i : {0u, 2u, 3u, 9u}) dialog->Columns[i].Box->setChecked(true);
    dialog->Columns[9].Width->setText("12");
    pictured(*dialog);
}

}  // namespace
