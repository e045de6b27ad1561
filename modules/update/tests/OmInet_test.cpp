#include "update/OmInet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "HttpTestServer.h"
#include "TempFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Every callback as a line: "state 02", "none", "broken", "progress T R C".
struct Recorder {
    std::vector<std::string> calls;

    upd::InetEvents events() {
        upd::InetEvents e;
        e.NoConnection = [this] { calls.push_back("none"); };
        e.ConnectionState = [this](std::uint8_t flags) { calls.push_back("state " + std::to_string(flags)); };
        e.Broken = [this] { calls.push_back("broken"); };
        e.Progress = [this](std::int64_t total, std::int64_t received, std::int64_t chunk) {
            calls.push_back("progress " + std::to_string(total) + " " + std::to_string(received) + " " +
                            std::to_string(chunk));
        };
        return e;
    }
};

http::Options online() {
    http::Options o;
    o.connectionCheck = [] { return http::ConnectionState{true, http::kConnectionLan}; };
    o.connectTimeout = 5s;
    o.slowWindow = 3s;
    return o;
}

const std::string kBig(40000, 'z');

class Inet : public ::testing::Test {
protected:
    HttpTestServer server{{
        {"/Pelmora_A.rar", HttpAnswer::withLength(200, kBig)},
        {"/nolen", HttpAnswer::withoutLength("unsized")},
        {"/empty", HttpAnswer::withLength(200, "")},
        {"/short", HttpAnswer::shortThenClose("0123456789", 4)},
        {"/slow", HttpAnswer::stall("0123456789", 3)},
        {"/drip", HttpAnswer::drip("0123456789", 100ms)},
        {"/endless", HttpAnswer::endless()},
        {"/tofile", HttpAnswer::redirect("file:///etc/passwd")},
    }};
    Recorder r;
    TempFolder dir;
    std::string file = dir.path() + "Pelmora_A.rar";
    std::string partial = dir.path() + ".Pelmora_A.rar.part";

    // Only the file itself may be left in the folder, never its temporary file.
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
        return names;
    }
};

}  // namespace

// The body in reads of at most 16384 bytes, each reported with the declared
// total and written to the temporary file before the next read, ending with a
// read of 0 bytes; the file takes its name only then.
TEST_F(Inet, DownloadReadsInPiecesAndEndsWithAnEmptyRead) {
    fileWrite(file, "stale");
    upd::InetEvents events = r.events();
    std::vector<std::string> onDisk;  // at each piece: the temporary file's size, the file's bytes
    events.Progress = [&, record = events.Progress](std::int64_t total, std::int64_t received, std::int64_t chunk) {
        record(total, received, chunk);
        onDisk.push_back(std::to_string(fs::file_size(partial) - received) + " " + fileBytes(file));
    };
    EXPECT_TRUE(upd::UrlDownload(online(), upd::kUserAgent, server.url("/Pelmora_A.rar"), events, file, 0));
    EXPECT_TRUE(fileBytes(file) == kBig);
    EXPECT_EQ(folder(), std::vector<std::string>{"Pelmora_A.rar"});
    EXPECT_EQ(onDisk, std::vector<std::string>(onDisk.size(), "0 stale"));
    ASSERT_GE(r.calls.size(), 5u);  // the state, at least three pieces, the empty read
    EXPECT_EQ(r.calls.front(), "state 2");
    EXPECT_EQ(r.calls.back(), "progress 40000 40000 0");
    std::int64_t received = 0;
    for (std::size_t i = 1; i + 1 < r.calls.size(); ++i) {
        long long total = 0, got = 0, chunk = 0;
        ASSERT_EQ(std::sscanf(r.calls[i].c_str(), "progress %lld %lld %lld", &total, &got, &chunk), 3) << r.calls[i];
        EXPECT_EQ(total, 40000);
        EXPECT_GT(chunk, 0);
        EXPECT_LE(chunk, 16384);
        received += chunk;
        EXPECT_EQ(got, received);
    }
}

// A download that fails leaves nothing under the name, and an older file of
// that name as it was.
TEST_F(Inet, AnswersOfTheServer) {
    http::Options unsizedBounded = online(), shortWindow = online();
    unsizedBounded.unsizedDeadline = 300ms;
    shortWindow.slowWindow = 500ms;
    struct Case {
        std::string path;
        std::int64_t expected;
        bool ok;
        std::string content;
        std::vector<std::string> calls;
        http::Options transport = online();
    } cases[] = {
        {"/nolen", 123, true, "unsized", {"state 2", "progress 123 7 7", "progress 123 7 0"}},  // total falls back
        {"/empty", 0, true, "", {"state 2", "progress 0 0 0"}},
        {"/missing", 0, false, "", {"state 2"}},  // a 404 page is no file
        {"/short", 10, false, "", {"state 2", "progress 10 4 4", "broken"}},
        {"/slow", 10, false, "", {"state 2", "progress 10 3 3", "broken"}, shortWindow},
        {"/tofile", 0, false, "", {"state 2"}},
        {"/drip", 0, false, "", {}, unsizedBounded},  // a list fetch passes its deadline
    };
    for (const Case& c : cases)
        for (bool older : {false, true}) {
            SCOPED_TRACE(c.path + (older ? " over an older file" : ""));
            fs::remove(file);
            if (older) fileWrite(file, "older");
            Recorder rec;
            const bool ok = upd::UrlDownload(c.transport, upd::kUserAgent, server.url(c.path), rec.events(), file,
                                             c.expected);
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(fileBytes(file), c.ok ? c.content : older ? "older" : "");
            EXPECT_EQ(folder(), c.ok || older ? std::vector<std::string>{"Pelmora_A.rar"} : std::vector<std::string>{});
            if (c.calls.empty()) {
                EXPECT_EQ(rec.calls.back(), "broken");
            } else {
                EXPECT_EQ(rec.calls, c.calls);
            }
        }
}

// With no size expected (a list), an endless body is cut at the limit of
// unsized bodies; it never passed through the memory whole, and nothing of
// it stays.
TEST_F(Inet, EndlessBodyIsCutAtTheUnsizedLimit) {
    upd::InetEvents events = r.events();
    std::int64_t most = 0;
    events.Progress = [&](std::int64_t, std::int64_t received, std::int64_t) { most = received; };
    EXPECT_FALSE(upd::UrlDownload(online(), upd::kUserAgent, server.url("/endless"), events, file, 0));
    EXPECT_LE(most, http::kUnsizedBodyLimit);
    EXPECT_GT(most, http::kUnsizedBodyLimit / 2);
    EXPECT_EQ(r.calls.back(), "broken");
    EXPECT_EQ(folder(), std::vector<std::string>{});
}

TEST_F(Inet, ProbeOpensWithoutReading) {
    EXPECT_TRUE(upd::UrlProbe(online(), upd::kUserAgent, server.url("/Pelmora_A.rar"), r.events()));
    EXPECT_FALSE(upd::UrlProbe(online(), upd::kUserAgent, server.url("/Pelmora_B.rar"), r.events()));
    EXPECT_FALSE(upd::UrlProbe(online(), upd::kUserAgent, server.url("/tofile"), r.events()));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"state 2", "state 2", "state 2"}));
    EXPECT_EQ(server.hits("/Pelmora_A.rar"), 1);
    EXPECT_EQ(server.hits("/Pelmora_B.rar"), 1);
    EXPECT_EQ(server.hits("/tofile"), 1);
    EXPECT_EQ(server.agents(), std::vector<std::string>(3, "Pelmora (2015.11.11)"));
}

// Without a connection no request is made: the state, then NoConnection.
TEST_F(Inet, NoConnection) {
    http::Options offline = online();
    offline.connectionCheck = [] { return http::ConnectionState{false, 0}; };
    EXPECT_FALSE(upd::UrlProbe(offline, upd::kUserAgent, server.url("/Pelmora_A.rar"), r.events()));
    EXPECT_FALSE(upd::UrlDownload(offline, upd::kUserAgent, server.url("/Pelmora_A.rar"), r.events(), file, 0));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"state 0", "none", "state 0", "none"}));
    EXPECT_EQ(server.hits("/Pelmora_A.rar"), 0);
    // Callbacks left empty are simply not called.
    EXPECT_TRUE(upd::UrlDownload(online(), upd::kUserAgent, server.url("/Pelmora_A.rar"), {}, file, 0));
    EXPECT_TRUE(fileBytes(file) == kBig);
}
