// The windows of the update service on the Qt backend: the download wizard,
// the progress window and the install wizard with a few packages. Their
// pictures go to $OM_PICTURES_DIR when it is set (to look at them), else to
// a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FileBytes.h"
#include "TempFolder.h"
#include "UpdateFrame/DownloadWizard.h"
#include "WizardDriver.h"
#include "dialogs/OmForm.h"
#include "text/cp1251.h"
#include "ui/backend.h"
#include "update/Markers.h"
#include "window/InstallWizard.h"
#include "QtArgs.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

class UpdateWindowsQt : public ::testing::Test {
protected:
    TempFolder temp;
    fs::path pictures;
    // The Qt backend is in use for the test's whole lifetime.
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};

    void SetUp() override {
        const char* dir = std::getenv("OM_PICTURES_DIR");
        // Pictures go to the folder in OM_PICTURES_DIR when it is set, otherwise to the test's
        // temporary folder.
        pictures = dir ? fs::path(dir) : fs::path(temp.path());
    }
    bool save(ui::Form& form, const char* name) {
        // Pending events are handled first, so the form is painted before its picture is taken; a
        // save counts only if the file is not empty.
        ui::application().processMessages();
        const fs::path png = pictures / name;
        return ui::testing::savePicture(form, png.string()) && fs::file_size(png) > 0;
    }
    // A package folder with its descriptor, information text and marker.
    void package(const std::string& folder, const std::string& pkg, const std::string& descriptor,
                 std::string_view marker = {}) {
        fs::create_directories(folder + pkg);
        fileWrite(folder + pkg + "/" + pkg + ".1st", descriptor);
        fileWrite(folder + pkg + "/" + pkg + ".rtf",
                  "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 "_cp + "Исправления в расчете отпусков.\\par "_cp +
                      "Новые формы отчетов.\\par}"_cp);
        // Each package also gets a one-line Pelmora.lst with its name and archive size.
        fileWrite(folder + pkg + "/Pelmora.lst", "|NAME=" + pkg + "|SIZERAR=20480\r\n");
        // The marker is added to the package name, so it makes a file next to the package folder,
        // not inside it.
        if (!marker.empty()) fileWrite(folder + pkg + std::string(marker), "x");
    }
    std::string descriptor(const std::string& date, const std::string& name, int level = 0) {
        // The descriptor lines end in CRLF; the level defaults to 0.
        return "DATE=" + date + "\r\nNAME=" + name + "\r\nAPPNAME=Сотрудия\r\nUPDTLEVEL="_cp + std::to_string(level) +
               "\r\n";
    }
};

TEST_F(UpdateWindowsQt, DownloadWizardAndProgressWindow) {
    const std::string root = temp.path() + "upd/";
    upd::TUpdateItem item;
    auto wait = upd::UpdateWaitCreate();
    // The four folders are In, Download, Source and Data; the packages are put in Download, the
    // folder the download wizard lists.
    upd::TRunContext run{item, {root + "In/", root + "Download/", root + "Source/", root + "Data/"}, *wait, {}, {},
                         true};
    package(run.Folders.Download, "Tamo0301", descriptor("20160301", "Программа: исправления марта"_cp));
    package(run.Folders.Download, "Tamo0402", descriptor("20160402", "Справочники: коды доходов"_cp),
            upd::kMarkerLog);
    package(run.Folders.Download, "Tamo0503", descriptor("20160503", "Отчеты: новые формы"_cp), upd::kMarkerNo);
    upd::TDownloadWizard kind(run, {});
    upd::TFormLord form(nullptr, kind);
    om::applyOmFont(form);
    // "All" is checked before the load, so the packages with a .log marker and a no marker are
    // listed as well.
    form.CheckBoxAll->setChecked(true);
    form.PackagesLoad();
    form.show();
    WizardDriver{form}.select("Tamo0301");
    EXPECT_TRUE(save(form, "download-wizard.png"));
    form.hide();

    wait->show();
    wait->TextSet("\"Tamo0301.rar\" Загрузка..."_cp);
    // The bar is drawn at 40 on a 0 to 100 scale.
    wait->ProgressSet(0, 100, 40);
    EXPECT_TRUE(save(*wait, "progress-window.png"));
    wait->hide();
}

TEST_F(UpdateWindowsQt, InstallWizard) {
    const std::string root = temp.path() + "upd/";
    dero::InstallSetting setting{root + "App/", root + "Source/", root + "Data/", root + "Omsoft/", root + "Desk/",
                                 nullptr};
    for (const std::string& folder : {setting.App, setting.Data}) fs::create_directories(folder);
    package(setting.Source, "Tamo0301", descriptor("20160301", "Программа: исправления марта"_cp));
    package(setting.Source, "Tamo0402", descriptor("20160402", "Справочники: коды доходов"_cp, 1));
    package(setting.Source, "Tamo0503", descriptor("20160503", "Отчеты: новые формы"_cp, 2));
    // The .log file in Data gives Tamo0301 the state of a started install in the picture.
    fileWrite(setting.Data + "Tamo0301.log", "x");
    dero::TInstallWizard kind(setting);
    upd::TFormLord form(nullptr, kind);
    om::applyOmFont(form);
    form.PackagesLoad();
    form.show();
    WizardDriver{form}.select("Tamo0301");
    EXPECT_TRUE(save(form, "install-wizard.png"));
}

}  // namespace
