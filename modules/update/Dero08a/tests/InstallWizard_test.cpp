// The install wizard's window on a temporary update tree: the rules of a
// priority level, its yellow rows, re-install, the stop of a run by a
// package, and the module file's run.
#include "window/InstallWizard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "RarWriter.h"
#include "TempFolder.h"
#include "UpdateHost.h"
#include "WizardDriver.h"
#include "text/cp1251.h"
#include "update/Markers.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using S = upd::PackageState;

namespace {

// A launcher that does nothing, so a package that names a file to open after it installs opens
// nothing during the tests.
struct NoOpener : dero::Launcher {
    void Open(const std::string&) override {}
};

class InstallWizardTest : public ::testing::Test {
protected:
    TempFolder dir;
    NoOpener opener;
    // setting must be declared before kind, because members are initialized in declaration order
    // and kind is built from setting; Desk is not among the folders SetUp creates.
    dero::InstallSetting setting{dir.path() + "App/", dir.path() + "Upd/Source/", dir.path() + "Data/",
                                 dir.path() + "Omsoft/", dir.path() + "Desk/", &opener};
    dero::TInstallWizard kind{setting};
    std::unique_ptr<upd::TFormLord> form;

    void SetUp() override {
        for (const std::string& folder : {setting.App, setting.Source, setting.Data, setting.Omsoft})
            fs::create_directories(folder);
    }
    void TearDown() override {
        // The form is destroyed before the test UI state is reset, so no window is left over when
        // ui::testing::reset runs.
        form.reset();
        ui::testing::reset();
    }
    // Source/<pkg>/ with its archive of one file <pkg>.txt and its
    // descriptor; dates follow the names.
    void package(const std::string& pkg, const std::string& more = {}) {
        fs::create_directories(setting.Source + pkg);
        fileWrite(setting.Source + pkg + "/" + pkg + ".rar", rar4Archive({RarEntry(pkg + ".txt", pkg)}));
        fileWrite(setting.Source + pkg + "/" + pkg + ".1st",
                  "DATE=2016030" + std::to_string(pkg[0] - 'A' + 1) + "\r\nNAME=Пакет "_cp + pkg + "\r\n" + more);
    }
    bool installed(const std::string& pkg) const { return fs::exists(setting.Omsoft + pkg + ".txt"); }
    WizardDriver open(bool all = false) {
        // The form is kept in the fixture rather than handed back, so it lives on until TearDown
        // while the returned driver works on it.
        form = WizardOpen(kind, all);
        return {*form};
    }
    // The colour the list fills the package's row with.
    ui::Color rowFill(WizardDriver& wizard, const std::string& pkg) {
        ui::ListBox& list = *form->View().listBox();
        const ui::Rect rect = list.itemRect(wizard.positionOf(pkg));
        // Returns the colour of the first FillRect whose top edge matches the row's rectangle; if
        // no such fill is painted, the test fails and 0 is returned.
        for (const ui::testing::DrawOp& op : ui::testing::paint(list))
            if (op.kind == ui::testing::DrawOp::FillRect && op.rect.top == rect.top) return op.color;
        ADD_FAILURE() << "row of " << pkg << " not painted";
        return 0;
    }
};

TEST_F(InstallWizardTest, APriorityPackageCannotBePostponedOrRejected) {
    package("A");
    package("B", "UPDTLEVEL=1\r\n");
    package("C", "UPDTLEVEL=2\r\n");
    WizardDriver wizard = open();
    wizard.select("C");
    // C has level 2, so the Ins button falls through to "Пропустить" with the hint "must be
    // installed", Skip is disabled and the level field turns yellow.
    EXPECT_EQ(form->BitBtnIns->caption(), "Пропустить"_cp);
    EXPECT_EQ(form->BitBtnIns->hint(), "Обновление должно быть установлено"_cp);
    EXPECT_FALSE(form->BitBtnSkip->enabled());
    EXPECT_EQ(form->EditThird->text(), "2");
    EXPECT_EQ(form->EditThird->color(), ui::clYellow);
    for (ui::Key key : {ui::VK_INSERT, ui::VK_DELETE}) {
        wizard.select("C");
        wizard.key(key);
        EXPECT_EQ(wizard.stateOf("C"), S::ToDo);
    }
    wizard.select("A");
    EXPECT_EQ(form->EditThird->color(), ui::clBtnFace);
    EXPECT_EQ(form->BitBtnIns->caption(), "Отложить"_cp);
    // A has level 0, so Insert postpones it.
    wizard.key(ui::VK_INSERT);
    EXPECT_EQ(wizard.stateOf("A"), S::Postpone);
    wizard.select("A");
    // Level 1 fills the row light yellow and level 2 fills it yellow; A's row is checked while it
    // is selected.
    EXPECT_EQ(rowFill(wizard, "B"), upd::kRowLightYellow);
    EXPECT_EQ(rowFill(wizard, "C"), ui::clYellow);
    EXPECT_NE(rowFill(wizard, "A"), ui::clYellow) << "a selected row keeps the selection's colour";
    EXPECT_EQ(wizard.layoutFaults(), "");
}

TEST_F(InstallWizardTest, ReinstallMakesAnInstalledPackageNewAgain) {
    package("A");
    upd::MarkerWrite(setting.Data + "A._OK", "x");
    WizardDriver wizard = open();
    // An OK marker hides A from the active list, so it only shows up as Done once "all" is
    // checked.
    EXPECT_TRUE(wizard.pkgs().empty());
    form->CheckBoxAll->setChecked(true);
    wizard.select("A");
    EXPECT_EQ(wizard.stateOf("A"), S::Done);
    ASSERT_TRUE(form->BitBtnRe->visible());
    answerBoxExpect("Внимание"_cp, "Подготовить обновление \"Пакет A\""_cp, "Установить"_cp);
    // The re-install button asks first; the expected box is answered with "Установить", and only
    // then is A's OK marker removed.
    ASSERT_TRUE(ui::testing::click(*form->BitBtnRe));
    expectEveryBoxAnswered();
    EXPECT_FALSE(fs::exists(setting.Data + "A._OK"));
    form->CheckBoxAll->setChecked(false);
    EXPECT_EQ(wizard.pkgs(), std::vector<std::string>{"A"});
    EXPECT_EQ(wizard.stateOf("A"), S::ToDo);
}

TEST_F(InstallWizardTest, DeletingAPriorityPackageAsksFirst) {
    package("A", "UPDTLEVEL=1\r\n");
    WizardDriver wizard = open();
    wizard.select("A");
    // A priority package brings up two boxes: the priority warning, answered "Продолжить", and
    // then the delete question, answered "Удалить".
    answerBoxExpect("Внимание"_cp, "ПРИОРИТЕТНОЕ ОБНОВЛЕНИЕ!"_cp, "Продолжить"_cp);
    answerBoxExpect("Внимание"_cp, "загрузить (и установить) заново."_cp, "Удалить"_cp);
    answerBox("Да / Удалить"_cp);
    ASSERT_TRUE(ui::testing::press(*form, "Удалить"_cp));
    expectEveryBoxAnswered();
    // Deleting removes the package's whole folder from Source, so the list is empty afterwards.
    EXPECT_FALSE(fs::exists(setting.Source + "A"));
    EXPECT_TRUE(wizard.pkgs().empty());
}

TEST_F(InstallWizardTest, APackageThatClosesEndsTheRunAndTheWindow) {
    package("A");
    package("B", "UPDTCLOSE=1\r\nUPDTCLOSEMSG=|Перезапустите программу\r\n"_cp);
    package("C");
    // The wizard runs as a modal form; the handler presses "Выполнить" so that the run starts
    // without any user input.
    ui::testing::onModal([](ui::Form& f) {
        ui::testing::press(f, "Выполнить"_cp);
        return ui::mrNone;
    });
    // B's UPDTCLOSEMSG text after the '|' shows up in the closing box, and the run stops before C.
    answerBoxExpect("Внимание!"_cp, "Перезапустите программу"_cp, "Продолжить"_cp);
    dero::InstallWizardRun(setting, 0);
    expectEveryBoxAnswered();
    EXPECT_TRUE(installed("A"));
    EXPECT_TRUE(installed("B"));
    EXPECT_FALSE(installed("C"));
}

TEST(InstallModuleFile, EmptySourceOpensAnEmptyWizardAndAnswersOne) {
    TempFolder dir;
    // Builds a whole update tree with no packages and runs the installer through the module file,
    // the same way the update host loads it.
    const UpdateHostRun r = UpdateHostFolders(dir.path());
    bool okEnabled = true;
    std::string caption;
    ui::testing::onModal([&](ui::Form& f) {
        caption = f.caption();
        // The OK button is looked up by name; with nothing to install it is expected to be
        // disabled.
        if (auto* ok = dynamic_cast<ui::Button*>(f.findComponent("BitBtnOK"))) okEnabled = ok->enabled();
        ui::testing::press(f, "Выход"_cp);
        return ui::mrNone;
    });
    UpdateHost host(OM_MODULE_FILE);
    // Leaving an empty wizard with "Выход" makes RunInstall return 1.
    EXPECT_EQ(host.RunInstall(r), 1);
    EXPECT_EQ(caption, "Установка обновлений"_cp);
    EXPECT_FALSE(okEnabled);
    expectEveryBoxAnswered();
    std::string log;
    // The log folder may hold several files, so all of them are joined before the search.
    for (const auto& entry : fs::directory_iterator(r.Log)) log += fileBytes(entry.path().string());
    EXPECT_NE(log.find("Dero08a: (0) ....................Версия=20151111"_cp), std::string::npos) << log;
    EXPECT_NE(log.find("Пакетов: всего=0; отклоненных=0; активных=0"_cp), std::string::npos) << log;
}

}  // namespace
