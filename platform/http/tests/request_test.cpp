#include "http/request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "HttpTestServer.h"
#include "TempFolder.h"
#include "TlsTestServer.h"

namespace {

using namespace std::chrono_literals;

http::Options testOptions() {
    http::Options o;
    o.connectTimeout = 5s;
    o.slowWindow = 3s;  // what the stalling answer waits for; ample for the others
    return o;
}

struct Outcome {
    bool opened = false;
    int status = 0;
    std::int64_t length = -1;
    std::string body;
    bool broke = false;
};

Outcome fetch(const std::string& url, const http::Options& options, std::int64_t expectedSize = 0) {
    Outcome out;
    http::Request request;
    out.opened = request.open(options, "Agent/1", url, expectedSize);
    out.status = request.status();
    if (!out.opened) return out;
    out.length = request.contentLength();
    char buffer[4096];
    for (std::int64_t n; (n = request.read(buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            out.broke = true;
            break;
        }
        out.body.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace

// What comes back from the server decides: a whole 2xx body is read, any
// other status is refused before the body, and a body that breaks off, stalls
// or outgrows its limit ends in a failed read after the bytes that came.
TEST(Request, AnswersOfTheServer) {
    const std::string big(40000, 'b');
    HttpTestServer server({
        {"/len", HttpAnswer::withLength(200, big)},
        {"/nolen", HttpAnswer::withoutLength("unsized")},
        {"/empty", HttpAnswer::withLength(200, "")},
        {"/404", HttpAnswer::withLength(404, "<html>missing</html>")},
        {"/500", HttpAnswer::withLength(500, "error")},
        {"/short", HttpAnswer::shortThenClose("0123456789", 4)},
        {"/slow", HttpAnswer::stall("0123456789", 3)},
        {"/moved", HttpAnswer::redirect("/len")},
        {"/tofile", HttpAnswer::redirect("file:///etc/passwd")},
    });
    struct Case {
        std::string path;
        bool opened;
        int status;
        std::int64_t length;
        std::string body;
        bool broke;
    } cases[] = {
        {"/len", true, 200, 40000, big, false},
        {"/nolen", true, 200, -1, "unsized", false},
        {"/empty", true, 200, 0, "", false},
        {"/404", false, 404, -1, "", false},
        {"/500", false, 500, -1, "", false},
        {"/short", true, 200, 10, "0123", true},
        {"/slow", true, 200, 10, "012", true},
        {"/moved", true, 200, 40000, big, false},
        {"/tofile", false, 302, -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome o = fetch(server.url(c.path), testOptions());
        EXPECT_EQ(o.opened, c.opened);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.length, c.length);
        EXPECT_EQ(o.body, c.body);
        EXPECT_EQ(o.broke, c.broke);
    }
    EXPECT_EQ(server.hits("/len"), 2);  // once itself, once through the redirect
    EXPECT_EQ(server.hits("/moved"), 1);
}

TEST(Request, OnlyHttpAndHttpsAreSpoken) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "dict://127.0.0.1/x", "/etc/passwd", ""}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(fetch(url, testOptions()).opened);
    }
}

// The body may exceed the expected size by the margin only; with no size
// expected the hard limit holds. A declared length over the limit is refused
// at once, an undeclared one when the bytes pass it.
TEST(Request, BodyIsCappedAtItsLimit) {
    HttpTestServer server({
        {"/sized", HttpAnswer::withLength(200, std::string(100, 's'))},
        {"/unsized", HttpAnswer::withoutLength(std::string(100, 'u'))},
    });
    http::Options o = testOptions();
    o.bodyMargin = 10;
    o.bodyHardLimit = 95;  // below the bodies, so only an expected size lets them through
    struct Case {
        std::string path;
        std::int64_t expected;
        bool opened;
        bool broke;
        std::size_t received;
    } cases[] = {
        {"/sized", 90, true, false, 100},    // within 90 + 10
        {"/sized", 89, false, false, 0},     // declared 100 > 89 + 10
        {"/sized", 0, false, false, 0},      // declared 100 > hard limit 95
        {"/unsized", 90, true, false, 100},
        {"/unsized", 80, true, true, 0},     // passes 80 + 10 while arriving
        {"/unsized", 0, true, true, 0},
        {"/sized", std::numeric_limits<std::int64_t>::max(), true, false, 100},  // the margin does not overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.expected));
        const Outcome out = fetch(server.url(c.path), o, c.expected);
        EXPECT_EQ(out.opened, c.opened);
        EXPECT_EQ(out.broke, c.broke);
        if (!c.broke) {
            EXPECT_EQ(out.body.size(), c.received);
        }
    }
}

// A transfer below the floor over a window breaks, one above it goes on; a
// request that expects no size breaks at its deadline, one that expects a
// size has none.
TEST(Request, SlowTransfersBreak) {
    const std::string body(60, 'd');
    HttpTestServer server({
        {"/steady", HttpAnswer::drip(body, 10ms)},  // 100 bytes a second
        {"/drip", HttpAnswer::drip(body, 200ms)},   // 5 bytes a second
    });
    http::Options o = testOptions();
    o.slowFloor = 20;
    o.slowWindow = 500ms;
    o.unsizedDeadline = 0ms;
    http::Options bounded = o;
    bounded.unsizedDeadline = 300ms;
    struct Case {
        const char* what;
        std::string path;
        const http::Options& options;
        std::int64_t expected;
        bool broke;
    } cases[] = {
        {"above the floor", "/steady", o, 0, false},
        {"below the floor", "/drip", o, 0, true},
        {"past the deadline", "/steady", bounded, 0, true},
        {"a size expected: no deadline", "/steady", bounded, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = fetch(server.url(c.path), c.options, c.expected);
        EXPECT_TRUE(out.opened);
        EXPECT_EQ(out.broke, c.broke);
        EXPECT_EQ(out.body.size() < body.size(), c.broke);
    }
}

// A body of no expected size, which a list fetch has, is cut at the limit
// for unsized bodies: an endless server cannot fill the memory.
TEST(Request, EndlessBodyIsCut) {
    HttpTestServer server({{"/endless", HttpAnswer::endless()}});
    const Outcome out = fetch(server.url("/endless"), testOptions());
    EXPECT_TRUE(out.opened);
    EXPECT_TRUE(out.broke);
    EXPECT_LE(out.body.size(), http::kUnsizedBodyLimit);
    EXPECT_GT(out.body.size(), http::kUnsizedBodyLimit / 2);
}

TEST(Request, CertificatesAreChecked) {
    TempFolder dir;
    TlsTestServer right("IP:127.0.0.1");
    TlsTestServer wrongHost("DNS:other.example");
    const std::string rightPem = dir.path() + "right.pem", wrongPem = dir.path() + "wrong.pem";
    ASSERT_TRUE(right.writeCertificate(rightPem));
    ASSERT_TRUE(wrongHost.writeCertificate(wrongPem));
    http::Options system = testOptions(), trustRight = testOptions(), trustWrong = testOptions();
    trustRight.caBundle = rightPem;
    trustWrong.caBundle = wrongPem;

    EXPECT_FALSE(fetch(right.url("/x"), system).opened);  // self-signed: not trusted
    EXPECT_FALSE(fetch(wrongHost.url("/x"), trustWrong).opened);  // trusted, but for another host
    const Outcome trusted = fetch(right.url("/x"), trustRight);
    EXPECT_TRUE(trusted.opened);
    EXPECT_EQ(trusted.body, TlsTestServer::kBody);
    EXPECT_EQ(right.requests(), 1);  // the untrusted attempt never sent its request
    EXPECT_EQ(wrongHost.requests(), 0);
}
