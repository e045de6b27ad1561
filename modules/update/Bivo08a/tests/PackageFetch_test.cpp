// The fetch of a package archive against the in-process HTTP server.
#include "Bivo08a/PackageFetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FileBytes.h"
#include "HttpTestServer.h"
#include "TempFolder.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// SetUp makes Download/P1/ and an empty P1.log, the working log that a successful fetch turns into
// P1._OK and a failed one leaves in place.
class PackageFetchTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string download = dir.path() + "Download/";
    http::Options transport;
    // The wait window is owned here; fetch passes the object itself into the TPackageFetch
    // reference.
    std::unique_ptr<upd::TUpdateWait> wait = upd::UpdateWaitCreate();
    upd::TRunMessages messages;

    void SetUp() override {
        fs::create_directories(download + "P1");
        std::ofstream(download + "P1.log") << "";
        transport.connectionCheck = [] { return http::ConnectionState{true, http::kConnectionLan}; };
    }
    bool fetch(const HttpTestServer& server, const std::string& sizeRar) {
        // Aggregate initialisation follows the field order Transport, Download, Wait, Messages.
        // The URL has no trailing "/".
        return upd::PackageFetch({transport, download, *wait, messages}, server.url("/pkg"), "P1", sizeRar);
    }
};

// With no .rar on the server, the .exe is fetched instead. The failed .rar attempt appears only in
// the package log (now P1._OK), not among the run messages.
TEST_F(PackageFetchTest, ExeStandsInForAMissingRar) {
    HttpTestServer server({{"/pkg/P1.exe", HttpAnswer::withLength(200, "MZexe")}});
    EXPECT_TRUE(fetch(server, "5"));
    EXPECT_EQ(fileBytes(download + "P1/P1.exe"), "MZexe");
    EXPECT_TRUE(messages.Lines().empty()) << "the failed .rar attempt leaves no message";
    EXPECT_FALSE(fs::exists(download + "P1.log"));
    const std::string log = fileBytes(download + "P1._OK");
    for (const std::string& part : {"Целевая папка=\""_cp + download + "P1/\"",
                                   "Прием \""_cp + server.url("/pkg/P1.rar") + "\" НЕ выполнен"_cp,
                                   "Прием \""_cp + server.url("/pkg/P1.exe") + "\" выполнен"_cp})
        EXPECT_NE(log.find(part), std::string::npos) << om::cp1251ToUtf8(part);
}

// Three bytes are served against a listed size of 4. The file is removed, P1.log stays unrenamed,
// and a run message reports the failure.
TEST_F(PackageFetchTest, WrongSizeIsDeletedAndLeavesTheLog) {
    HttpTestServer server({{"/pkg/P1.rar", HttpAnswer::withLength(200, "rar")}});
    EXPECT_FALSE(fetch(server, "4"));
    EXPECT_FALSE(fs::exists(download + "P1/P1.rar"));
    EXPECT_TRUE(fs::exists(download + "P1.log"));
    EXPECT_FALSE(fs::exists(download + "P1._OK"));
    EXPECT_FALSE(messages.Lines().empty());
}

// An empty SizeRar accepts the .rar as served, so the .exe is never requested.
TEST_F(PackageFetchTest, RarOfTheListedSizeIsTheFetch) {
    HttpTestServer server({{"/pkg/P1.rar", HttpAnswer::withLength(200, "rar")}});
    EXPECT_TRUE(fetch(server, ""));
    EXPECT_EQ(fileBytes(download + "P1/P1.rar"), "rar");
    EXPECT_EQ(server.hits("/pkg/P1.exe"), 0);
    EXPECT_TRUE(fs::exists(download + "P1._OK"));
}

// A package archive whose size the list leaves out may be larger than a
// list: the cap of unsized bodies does not hold it.
TEST_F(PackageFetchTest, UnlistedSizeIsNotHeldToTheListCap) {
    // The body is sent without a Content-Length and is 1000 bytes over kUnsizedBodyLimit, yet it
    // must arrive whole.
    const std::size_t size = static_cast<std::size_t>(http::kUnsizedBodyLimit) + 1000;
    HttpTestServer server({{"/pkg/P1.rar", HttpAnswer::withoutLength(std::string(size, 'r'))}});
    EXPECT_TRUE(fetch(server, ""));
    EXPECT_EQ(fs::file_size(download + "P1/P1.rar"), size);
}

}  // namespace
