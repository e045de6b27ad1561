#include "update/OmInet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "HttpTestServer.h"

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
        {"/tofile", HttpAnswer::redirect("file:///etc/passwd")},
    }};
    Recorder r;
};

}  // namespace

// The body in reads of at most 16384 bytes, each reported with the declared
// total, ending with a read of 0 bytes.
TEST_F(Inet, DownloadReadsInPiecesAndEndsWithAnEmptyRead) {
    std::string content = "stale";
    EXPECT_TRUE(upd::UrlDownload(online(), upd::kUserAgent, server.url("/Pelmora_A.rar"), r.events(), content, 0));
    EXPECT_EQ(content, kBig);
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

TEST_F(Inet, AnswersOfTheServer) {
    struct Case {
        std::string path;
        std::int64_t expected;
        bool ok;
        std::string content;
        std::vector<std::string> calls;
    } cases[] = {
        {"/nolen", 123, true, "unsized", {"state 2", "progress 123 7 7", "progress 123 7 0"}},  // total falls back
        {"/empty", 0, true, "", {"state 2", "progress 0 0 0"}},
        {"/missing", 0, false, "", {"state 2"}},  // a 404 page is no file
        {"/short", 10, false, "0123", {"state 2", "progress 10 4 4", "broken"}},
        {"/slow", 10, false, "012", {"state 2", "progress 10 3 3", "broken"}},
        {"/tofile", 0, false, "", {"state 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Recorder rec;
        std::string content;
        EXPECT_EQ(upd::UrlDownload(online(), upd::kUserAgent, server.url(c.path), rec.events(), content, c.expected),
                  c.ok);
        EXPECT_EQ(content, c.content);
        EXPECT_EQ(rec.calls, c.calls);
    }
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
    std::string content = "stale";
    EXPECT_FALSE(upd::UrlProbe(offline, upd::kUserAgent, server.url("/Pelmora_A.rar"), r.events()));
    EXPECT_FALSE(upd::UrlDownload(offline, upd::kUserAgent, server.url("/Pelmora_A.rar"), r.events(), content, 0));
    EXPECT_EQ(content, "");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"state 0", "none", "state 0", "none"}));
    EXPECT_EQ(server.hits("/Pelmora_A.rar"), 0);
    // Callbacks left empty are simply not called.
    EXPECT_TRUE(upd::UrlDownload(online(), upd::kUserAgent, server.url("/Pelmora_A.rar"), {}, content, 0));
    EXPECT_EQ(content, kBig);
}
