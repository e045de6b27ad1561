/*
 * Starts the program. It records the arguments, converted from UTF-8 to cp1251, and the program
 * and current folders, then sets the application's title and icon. It then links both document
 * windows to the main window and runs that window until it closes.
 */
#include "Program.h"

#include <filesystem>

#include "Docums.h"
#include "Lord.h"
#include "Pictures.h"
#include "TamoVar.h"
#include "os/native_name.h"
#include "text/cp1251.h"
#include "ui/ui.h"

namespace tamo {

using om::operator""_cp;

namespace {

void startTake(int argc, char** argv) {
    TStart& start = Start();
    for (int i = 1; i < argc; ++i) start.Args.push_back(om::utf8ToCp1251(argv[i]));
    std::error_code ec;
    // /proc/self/exe links to the running executable, and its parent is the program folder; on
    // failure the error code is set and the folder comes out empty.
    start.ProgramFolder = os::fromNative(std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string());
    start.CurrentFolder = os::fromNative(std::filesystem::current_path(ec).string());
}

ui::Bitmap appIcon() {
    ui::Bitmap icon = ui::Bitmap::fromBytes(std::string(AppIconBmp()));
    // Olive pixels of the icon become transparent.
    icon.setTransparent(true, ui::clOlive);
    return icon;
}

}  // namespace

int Run(int argc, char** argv) {
    startTake(argc, argv);
    ui::application().setTitle("Сотрудия"_cp);
    ui::application().setIcon(appIcon());
    TFormLord lord;
    TFormDocums docums;
    TFormDocumsA documsA;
    lord.Docums = &docums;
    lord.DocumsA = &documsA;
    // Ready is asked before the loop, but the window runs either way; its answer alone picks the
    // exit code, 0 or 1.
    const bool started = lord.Ready();
    ui::application().run(lord);
    return started ? 0 : 1;
}

}  // namespace tamo
