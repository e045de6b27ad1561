// The download run against the in-process HTTP server and temporary
// folders, up to the install module (a stand-in that records its calls).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "Bivo08a/DownloadSource.h"
#include "FileBytes.h"
#include "HttpTestServer.h"
#include "TempFolder.h"
#include "UpdateFrame/UpdateModule.h"
#include "UpdateFixtures.h"
#include "UpdateLog.h"
#include "WizardDriver.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using namespace std::chrono_literals;

// The test binary defines upd::ThisModule itself and names the module Bivo08a. The function-local
// static is built once, so every call returns the same object.
const upd::TUpdateModule& upd::ThisModule() {
    static const TUpdateModule module{.Name = "Bivo08a"};
    return module;
}

namespace {

// Builds a RAR4 description archive holding <pkg>.1st and <pkg>.rtf. The tests serve it as
// /pkg/<pkg>_Inf.rar, and after unpacking they look for <pkg>.1st in Download/<pkg>/.
std::string infoArchive(const std::string& pkg) {
    return rar4Archive({RarEntry(pkg + ".1st", "DATE=01.02.2015\r\nNAME=Update\r\n"),
                                   RarEntry(pkg + ".rtf", "{\\rtf1 Info}")});
}

// Matches a whole log line exactly, not a part of one, so each expected entry must carry its full
// prefix and quotes.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::ranges::find(lines, line) != lines.end();
}

class DownloadRun : public ::testing::Test {
protected:
    TempFolder dir;
    upd::TUpdateItem item;
    std::string record = dir.path() + "install.txt";
    http::Options transport;

    void SetUp() override {
        // Forces the transport's connection check to report a LAN connection, so the run does not
        // depend on the test machine's network.
        transport.connectionCheck = [] { return http::ConnectionState{true, http::kConnectionLan}; };
        item.App = dir.path() + "App/";
        appWithInstallStandIn(item.App);
        // Walks the four folder fields through pointers to members. Each field is set to the
        // temporary path plus its name, and the folder is created before the run looks for it.
        for (auto [field, name] : {std::pair{&upd::TUpdateItem::In, "In/"}, {&upd::TUpdateItem::Download, "Download/"},
                                   {&upd::TUpdateItem::Source, "Source/"}, {&upd::TUpdateItem::Data, "Data/"}}) {
            item.*field = dir.path() + name;
            fs::create_directories(item.*field);
        }
        // Overwrites any earlier value (third argument 1). TearDown unsets it and resets the UI
        // test hooks, so modal handlers and queued answers do not leak into the next test.
        setenv("DERO_STANDIN_LOG", record.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DERO_STANDIN_LOG");
        ui::testing::reset();
    }

    // Base is set here because a server's URL is known only once the server exists. The fixture's
    // transport is copied into the source at call time, so a test that changes transport before
    // calling run is heard.
    bool run(const HttpTestServer& server, const std::vector<std::string>& sets) {
        item.Base = server.url("/upd");  // without its "/"
        upd::TDownloadSource source;
        source.Transport = transport;
        return upd::UpdateRun(item, sets, source);
    }
    bool installed() const { return fs::exists(record) && fileBytes(record).find("Execute(") != std::string::npos; }
    // With the default empty size2In, the SIZE2IN field is present but empty. The URL ends at /pkg
    // with no "/", and the run must add one before the package name.
    std::string packageLine(const HttpTestServer& server, const std::string& pkg, const std::string& size2In = "") {
        return "|NAME=" + pkg + "|URL=" + server.url("/pkg") + "|SIZE2IN=" + size2In;
    }
};

// The same line is listed in sets A and B. The log shows it added once and reported once as a
// duplicate, the wizard offers P1 once, and the description is fetched once. Its own list line
// lands in Download/P1/Pelmora.lst, and its In copy is gone after unpacking. The wizard is
// cancelled, yet the run still succeeds and starts the install.
TEST_F(DownloadRun, RepeatedLineOfTwoSetsGivesOnePackage) {
    HttpTestServer server({{"/pkg/P1_Inf.rar", HttpAnswer::withLength(200, infoArchive("P1"))}});
    const std::string line = packageLine(server, "P1");
    HttpTestServer both({{"/upd/PelmoraA.rar", HttpAnswer::withLength(200, listArchive({line}))},
                         {"/upd/PelmoraB.rar", HttpAnswer::withLength(200, listArchive({line}))}});
    UpdateLog log;
    std::vector<std::string> listed;
    // Reads the wizard's package names from the modal form, then closes it with mrCancel.
    ui::testing::onModal([&listed](ui::Form& f) {
        listed = WizardDriver{dynamic_cast<upd::TFormLord&>(f)}.pkgs();
        return ui::mrCancel;
    });
    EXPECT_TRUE(run(both, {"A", "B"}));
    EXPECT_EQ(listed, std::vector<std::string>{"P1"}) << "the wizard offers the package once";
    const auto lines = log.lines();
    EXPECT_TRUE(contains(lines, " + \"" + line + "\""));
    EXPECT_TRUE(contains(lines, " ДУБЛЬ: \""_cp + line + "\""));
    EXPECT_EQ(server.hits("/pkg/P1_Inf.rar"), 1) << "the URL gets its \"/\"";
    EXPECT_EQ(fileBytes(item.Download + "P1/Pelmora.lst"), upd::OwnListLine(*upd::ListLinesParse({line}).begin()));
    EXPECT_TRUE(fs::exists(item.Download + "P1/P1.1st"));
    EXPECT_FALSE(fs::exists(item.In + "P1_Inf.rar"));
    EXPECT_TRUE(installed());
}

// The package server has no routes, so P1's description fails both to arrive and to load. Set Z
// has no list at all; its search failure is dropped from the final box, while P1's two failures
// stay in it.
TEST_F(DownloadRun, MissingSetDropsOnlyItsSearchMessage) {
    HttpTestServer server({});
    const std::string line = packageLine(server, "P1");  // its description is missing too
    HttpTestServer lists({{"/upd/PelmoraA.rar", HttpAnswer::withLength(200, listArchive({line}))}});
    SeenBox seen;
    // SeenBox captures the caption and text of the box that this answer closes.
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(run(lists, {"A", "Z"}));
    EXPECT_EQ(seen.caption, "Все сообщения..."_cp);
    const std::string url = server.url("/pkg/P1_Inf.rar");
    // The text is converted from CP1251 to UTF-8 only so that a failure prints readably.
    EXPECT_EQ(seen.text.find("PelmoraZ"), std::string::npos) << om::cp1251ToUtf8(seen.text);
    EXPECT_NE(seen.text.find("Прием \""_cp + url + "\" НЕ выполнен"_cp), std::string::npos);
    EXPECT_NE(seen.text.find("Загрузка \""_cp + url + "\" НЕ выполнена"_cp), std::string::npos);
    EXPECT_FALSE(installed());
}

// When every set's list is missing, the search failure itself is kept in the final box and the run
// fails.
TEST_F(DownloadRun, NoListAtAllFailsWithEveryMessage) {
    HttpTestServer lists({});
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(run(lists, {"A"}));
    EXPECT_NE(seen.text.find("Поиск \""_cp + lists.url("/upd/PelmoraA.rar") + "\" НЕ выполнен"_cp), std::string::npos);
    EXPECT_FALSE(installed());
}

// A list comes with no expected size, so its fetch has a deadline: a server
// that sends it slowly enough to keep above the floor cannot hold the run.
TEST_F(DownloadRun, ListFetchHasADeadline) {
    // slowFloor 1 keeps the slow-rate check from ending the dripping transfer, so only the 300 ms
    // unsized deadline can stop it. In/ stays empty, which shows that no partial list is kept.
    HttpTestServer lists({{"/upd/PelmoraA.rar", HttpAnswer::drip(listArchive({"|NAME=P1|URL=x"}), 20ms)}});
    transport.slowFloor = 1;
    transport.unsizedDeadline = 300ms;
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(run(lists, {"A"}));
    EXPECT_NE(seen.text.find("Прием \""_cp + lists.url("/upd/PelmoraA.rar") + "\" НЕ выполнен"_cp), std::string::npos)
        << om::cp1251ToUtf8(seen.text);
    EXPECT_TRUE(fs::is_empty(item.In));
    EXPECT_FALSE(installed());
}

// A DELETE line for P2 comes before P2's own line. The package line is rejected with a log entry,
// P2._X_ markers are written into both Download/ and Data/, and the description URL is never
// requested.
TEST_F(DownloadRun, DeletedPackageLineIsRejected) {
    HttpTestServer server({{"/pkg/P2_Inf.rar", HttpAnswer::withLength(200, infoArchive("P2"))}});
    HttpTestServer lists(
        {{"/upd/PelmoraA.rar", HttpAnswer::withLength(200, listArchive({"|DELETE=P2", packageLine(server, "P2")}))}});
    UpdateLog log;
    answerBox("Выход"_cp);
    EXPECT_TRUE(run(lists, {"A"}));
    EXPECT_TRUE(contains(log.lines(), "УСТАРЕВШЕЕ \"P2\" ОТКЛОНЕНО"_cp));
    EXPECT_TRUE(fs::exists(item.Download + "P2._X_"));
    EXPECT_TRUE(fs::exists(item.Data + "P2._X_"));
    EXPECT_EQ(server.hits("/pkg/P2_Inf.rar"), 0);
}

// A description already in In/ whose size equals SIZE2IN is used as it is: the server gets zero
// hits, yet the archive is still unpacked into Download/P1/.
TEST_F(DownloadRun, DescriptionOfTheRightSizeInInIsNotFetchedAgain) {
    const std::string archive = infoArchive("P1");
    HttpTestServer server({{"/pkg/P1_Inf.rar", HttpAnswer::withLength(200, archive)}});
    const std::string line = packageLine(server, "P1", std::to_string(archive.size()));
    HttpTestServer lists({{"/upd/PelmoraA.rar", HttpAnswer::withLength(200, listArchive({line}))}});
    put(item.In + "P1_Inf.rar", archive);
    answerBox("Выход"_cp);
    EXPECT_TRUE(run(lists, {"A"}));
    EXPECT_EQ(server.hits("/pkg/P1_Inf.rar"), 0);
    EXPECT_TRUE(fs::exists(item.Download + "P1/P1.1st"));
}

// SIZE2IN is one byte more than the served archive. The downloaded copy is deleted from In/, no
// Pelmora.lst is written for P1, and the run fails.
TEST_F(DownloadRun, WrongSizeDescriptionIsDeletedAndFails) {
    const std::string archive = infoArchive("P1");
    HttpTestServer server({{"/pkg/P1_Inf.rar", HttpAnswer::withLength(200, archive)}});
    const std::string line = packageLine(server, "P1", std::to_string(archive.size() + 1));
    HttpTestServer lists({{"/upd/PelmoraA.rar", HttpAnswer::withLength(200, listArchive({line}))}});
    answerBox("Отмена"_cp);
    EXPECT_FALSE(run(lists, {"A"}));
    EXPECT_FALSE(fs::exists(item.In + "P1_Inf.rar"));
    EXPECT_FALSE(fs::exists(item.Download + "P1/Pelmora.lst"));
}

// Packages finished earlier (a ._OK marker plus a folder) are moved to Source/ without their
// Pelmora.lst. Their Download folder and marker are removed and the install starts, with no
// message box at all.
TEST_F(DownloadRun, EarlierFetchesAreMovedToSourceAndInstalled) {
    for (const std::string pkg : {"P3", "Pkg.v2"}) {  // a dotted name keeps its dot
        put(item.Download + pkg + "._OK");
        put(item.Download + pkg + "/" + pkg + ".1st", "NAME=x\r\n");
        put(item.Download + pkg + "/" + pkg + ".rar", "rar");
        put(item.Download + pkg + "/Pelmora.lst", "|NAME=" + pkg + "\r\n");
    }
    HttpTestServer lists({{"/upd/PelmoraA.rar", HttpAnswer::withLength(200, listArchive({"|NAME=P3|URL=x"}))}});
    answerBox("Выход"_cp);  // the wizard: nothing more to fetch
    EXPECT_TRUE(run(lists, {"A"}));
    for (const std::string pkg : {"P3", "Pkg.v2"}) {
        EXPECT_EQ(fileBytes(item.Source + pkg + "/" + pkg + ".rar"), "rar") << pkg;
        EXPECT_TRUE(fs::exists(item.Source + pkg + "/" + pkg + ".1st")) << pkg;
        EXPECT_FALSE(fs::exists(item.Source + pkg + "/Pelmora.lst")) << pkg;
        EXPECT_FALSE(fs::exists(item.Download + pkg)) << pkg;
        EXPECT_FALSE(fs::exists(item.Download + pkg + "._OK")) << pkg;
    }
    EXPECT_TRUE(installed());
    EXPECT_TRUE(ui::testing::unanswered().empty()) << "no message, no box";
}

// A ._OK marker whose folder is missing gives a failure message naming the folder. The marker is
// kept and the install is not started. The first answer closes the wizard; the second closes the
// message box.
TEST_F(DownloadRun, FetchedPackageWithoutFolderKeepsTheInstallFromStarting) {
    put(item.Download + "P4._OK");
    HttpTestServer lists({{"/upd/PelmoraA.rar", HttpAnswer::withLength(200, listArchive({"; empty"}))}});
    SeenBox seen;
    answerBox("Выход"_cp);
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(run(lists, {"A"}));
    EXPECT_NE(seen.text.find("Папки \"P4\" нет в \""_cp + item.Download + "\""), std::string::npos)
        << om::cp1251ToUtf8(seen.text);
    EXPECT_TRUE(fs::exists(item.Download + "P4._OK"));
    EXPECT_FALSE(installed());
}

}  // namespace
