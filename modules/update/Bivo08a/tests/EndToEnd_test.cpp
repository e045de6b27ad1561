// The whole service as the update host drives it: the download module file
// fetches a package over HTTP from the in-process server, and the install
// module file it starts installs it; the installed files are the archive's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "HttpTestServer.h"
#include "TempFolder.h"
#include "UpdateFixtures.h"
#include "UpdateHost.h"
#include "http/connection.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using Kind = RarEntry::Kind;

namespace {

// Presses the buttons in turn on the next modal window, checking its caption.
void answerWindow(const std::string& caption, std::vector<std::string> buttons) {
    ui::testing::onModal([=](ui::Form& f) {
        EXPECT_EQ(f.caption(), caption);
        for (const std::string& button : buttons) EXPECT_TRUE(ui::testing::press(f, button)) << om::cp1251ToUtf8(button);
        return ui::mrNone;
    });
}

TEST(EndToEnd, ListedPackageIsFetchedAndInstalled) {
    if (!http::systemConnectionState().connected) GTEST_SKIP() << "the module checks for a network first";
    const std::vector<RarEntry> files = {{"bin", "", Kind::Folder}, {"bin\\a.so", "ELF bytes"}, {"b.txt", "text\r\n"}};
    const std::string package = rar4Archive(files);
    const std::string info = rar4Archive({RarEntry("P1.1st", "DATE=20160201\r\nNAME=Package\r\nPATH=Prog\r\nUNRARCMD=x\r\n"),
                                          RarEntry("P1.rtf", "{\\rtf1 About}")});
    HttpTestServer packages({{"/pkg/P1_Inf.rar", HttpAnswer::withLength(200, info)},
                             {"/pkg/P1.rar", HttpAnswer::withLength(200, package)}});
    const std::string line = "|NAME=P1|URL=" + packages.url("/pkg") + "|SIZE2IN=" + std::to_string(info.size()) +
                             "|SIZERAR=" + std::to_string(package.size());
    HttpTestServer lists({{"/upd/PelmoraA.rar", HttpAnswer::withLength(200, listArchive({line}))}});

    TempFolder dir;
    UpdateHostRun r = UpdateHostFolders(dir.path());
    r.Base = lists.url("/upd");
    appWithInstallModule(r.App, OM_INSTALL_MODULE_FILE);
    put(r.App + "Pelmora.set", "A\r\n");

    answerWindow("Загрузка обновлений"_cp, {"Выполнить"_cp, "Выход"_cp});
    answerWindow("Установка обновлений"_cp, {"Выполнить"_cp, "Выход"_cp});
    UpdateHost host(OM_MODULE_FILE);
    EXPECT_TRUE(host.Run(r, upd::exports::PathUrlSet));
    expectEveryBoxAnswered();

    EXPECT_EQ(fileBytes(r.Omsoft + "Prog/bin/a.so"), "ELF bytes");
    EXPECT_EQ(fileBytes(r.Omsoft + "Prog/b.txt"), "text\r\n");
    EXPECT_TRUE(fs::exists(r.Data + "P1._OK"));
    EXPECT_TRUE(fs::exists(r.Source + "P1/P1.1st"));
    EXPECT_FALSE(fs::exists(r.Download + "P1"));
    EXPECT_FALSE(fs::exists(r.Data + "P1")) << "the work folder is removed after the move";
}

}  // namespace
