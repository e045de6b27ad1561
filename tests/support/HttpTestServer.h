// A small HTTP server on 127.0.0.1 for the tests of the update service: one
// thread, an ephemeral port, a fixed answer for each path. It serves one
// connection at a time, at most kMaxRequests of them, and stops by itself
// after kLifetime, so a test that goes wrong cannot hang on it. It records
// the user agent of every request and how often each path was asked.
#pragma once

#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "LoopbackListener.h"

// One scripted reply for a path, built through the static makers below; each maker leaves the
// fields its kind does not use at zero or empty.
struct HttpAnswer {
    enum class Kind {
        WithLength,          // status, Content-Length, the body
        CloseWithoutLength,  // the body, then the connection closes; no length
        ShortThenClose,      // declares the whole body, sends `sent` bytes, closes
        Stall,               // declares the whole body, sends `sent` bytes, then nothing
        Drip,                // declares the whole body, sends one byte every `interval`
        Endless,             // no length; bytes without end until the client leaves
        Redirect,            // 302 to `location`
    };
    Kind kind = Kind::WithLength;
    int status = 200;
    std::string body;
    // Used only by ShortThenClose and Stall: stall("abcdef", 2) declares Content-Length 6 but
    // sends only "ab".
    std::size_t sent = 0;
    std::string location;
    // Used only by Drip, as the pause after each byte.
    std::chrono::milliseconds interval{};

    static HttpAnswer withLength(int status, std::string body) {
        return make(Kind::WithLength, status, std::move(body), 0, "");
    }
    static HttpAnswer withoutLength(std::string body) {
        return make(Kind::CloseWithoutLength, 200, std::move(body), 0, "");
    }
    static HttpAnswer shortThenClose(std::string body, std::size_t sent) {
        return make(Kind::ShortThenClose, 200, std::move(body), sent, "");
    }
    static HttpAnswer stall(std::string body, std::size_t sent) {
        return make(Kind::Stall, 200, std::move(body), sent, "");
    }
    static HttpAnswer drip(std::string body, std::chrono::milliseconds interval) {
        HttpAnswer a = make(Kind::Drip, 200, std::move(body), 0, "");
        a.interval = interval;
        return a;
    }
    static HttpAnswer endless() { return make(Kind::Endless, 200, "", 0, ""); }
    static HttpAnswer redirect(std::string location) { return make(Kind::Redirect, 302, "", 0, std::move(location)); }

private:
    static HttpAnswer make(Kind kind, int status, std::string body, std::size_t sent, std::string location) {
        HttpAnswer a;
        a.kind = kind;
        a.status = status;
        a.body = std::move(body);
        a.sent = sent;
        a.location = std::move(location);
        return a;
    }
};

class HttpTestServer {
public:
    // Passed to the listener together with kLifetime, bounding how many connections and how long
    // the serving thread runs.
    static constexpr int kMaxRequests = 64;
    static constexpr std::chrono::seconds kLifetime{30};
    // How long a Stall answer keeps the connection open when the client does not hang up.
    static constexpr std::chrono::seconds kStallHold{10};
    static constexpr int kSendHold = 5;  // seconds
    // 2^30 bytes, that is 16384 blocks of 64 KiB in endless().
    static constexpr std::int64_t kEndlessMost = std::int64_t{1} << 30;  // bytes, should a client never leave

    // The serving thread starts here, so url() and the counters are usable as soon as construction
    // returns.
    explicit HttpTestServer(std::map<std::string, HttpAnswer> answers) : answers_(std::move(answers)) {
        thread_ = std::thread(
            [this] { listener_.serve(stop_, kMaxRequests, kLifetime, [this](int client) { answer(client); }); });
    }
    ~HttpTestServer() {
        // Also ends drip, endless and holdUntilClientLeaves early, since each checks stop_ on
        // every step.
        stop_ = true;
        thread_.join();
    }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(listener_.port()) + std::string(path);
    }
    // Counts every request by its path, including unknown paths answered with 404, because
    // record() runs before the lookup.
    int hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }
    // A copy in arrival order; a request without a User-Agent line contributes an empty string.
    std::vector<std::string> agents() const {
        std::lock_guard lock(mutex_);
        return agents_;
    }

private:
    std::map<std::string, HttpAnswer> answers_;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, int> hits_;
    std::vector<std::string> agents_;

    // True when data or end of stream is waiting; false on timeout or poll error.
    bool waitReadable(int fd, int ms) const {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, ms) > 0;
    }

    // The request's head, read until its blank line (bounded in size and time).
    std::string requestHead(int client) const {
        std::string head;
        char buffer[1024];
        // Stops at the blank line, at 16384 bytes, after two seconds of silence, or when recv
        // reports end or error, so a silent client cannot hold the thread.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && waitReadable(client, 2000)) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        return head;
    }

    void record(const std::string& head, const std::string& path) {
        std::string agent;
        // The leading CRLF restricts the match to a header line rather than the request line; the
        // name is matched case-sensitively.
        const std::string key = "\r\nUser-Agent: ";
        if (auto at = head.find(key); at != std::string::npos)
            agent = head.substr(at + key.size(), head.find("\r\n", at + key.size()) - at - key.size());
        std::lock_guard lock(mutex_);
        ++hits_[path];
        agents_.push_back(agent);
    }

    static std::string pathOf(const std::string& head) {
        // The text between the first and second space: "GET /v.txt HTTP/1.1" gives "/v.txt"; an
        // empty head yields an empty path.
        const std::size_t from = head.find(' ') + 1;
        return head.substr(from, head.find(' ', from) - from);
    }

    static std::string statusLine(int status) {
        // Codes other than 200, 302 and 404 get the generic reason "Status".
        const char* reason = status == 200 ? "OK" : status == 302 ? "Found" : status == 404 ? "Not Found" : "Status";
        return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    }

    // False when the client left.
    static bool sendAll(int client, std::string_view bytes) {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE; the loop
            // covers partial sends.
            const ssize_t n = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    bool clientLeft(int client, std::chrono::milliseconds wait) const {
        char buffer[256];
        // A timeout returns false after the whole wait, which is what paces drip(); data sent by
        // the client is read and discarded, and also counts as not left.
        return waitReadable(client, static_cast<int>(wait.count())) && recv(client, buffer, sizeof buffer, 0) <= 0;
    }

    void drip(int client, std::string_view body, std::chrono::milliseconds interval) const {
        // One byte, then a wait of interval: a three-byte body at 100 ms takes about 300 ms unless
        // the client leaves.
        for (std::size_t i = 0; i < body.size() && !stop_; ++i)
            if (!sendAll(client, body.substr(i, 1)) || clientLeft(client, interval)) return;
    }

    // A client that stops reading without leaving holds a send at most kSendHold.
    void endless(int client) const {
        const timeval hold{kSendHold, 0};
        // With this timeout a send that cannot progress for kSendHold seconds fails, so sendAll
        // returns false and the loop ends.
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &hold, sizeof hold);
        const std::string block(64 * 1024, 'e');
        for (std::int64_t sent = 0; sent < kEndlessMost && !stop_; sent += std::int64_t(block.size()))
            if (!sendAll(client, block)) return;
    }

    void holdUntilClientLeaves(int client) const {
        const auto end = std::chrono::steady_clock::now() + kStallHold;
        // Polls in 20 ms steps so that a hangup or stop_ is noticed quickly within the kStallHold
        // window.
        while (!stop_ && std::chrono::steady_clock::now() < end)
            if (clientLeft(client, std::chrono::milliseconds{20})) return;
    }

    void answer(int client) {
        const std::string head = requestHead(client);
        const std::string path = pathOf(head);
        // Recorded before the lookup, so hits() and agents() include requests for unknown paths.
        record(head, path);
        auto it = answers_.find(path);
        const HttpAnswer a = it != answers_.end() ? it->second : HttpAnswer::withLength(404, "<html>Not Found</html>");
        // Always the full body length, even for ShortThenClose, Stall and Drip, which send less or
        // send it slowly.
        const std::string length = "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
        const std::string close = "Connection: close\r\n";
        switch (a.kind) {
        case HttpAnswer::Kind::WithLength:
            sendAll(client, statusLine(a.status) + length + close + "\r\n" + a.body);
            break;
        case HttpAnswer::Kind::CloseWithoutLength:
            sendAll(client, statusLine(a.status) + close + "\r\n" + a.body);
            break;
        case HttpAnswer::Kind::ShortThenClose:
            sendAll(client, statusLine(a.status) + length + close + "\r\n" + a.body.substr(0, a.sent));
            break;
        case HttpAnswer::Kind::Stall:
            sendAll(client, statusLine(a.status) + length + close + "\r\n" + a.body.substr(0, a.sent));
            holdUntilClientLeaves(client);
            break;
        case HttpAnswer::Kind::Drip:
            if (sendAll(client, statusLine(a.status) + length + close + "\r\n")) drip(client, a.body, a.interval);
            break;
        case HttpAnswer::Kind::Endless:
            // No Content-Length here, so the client can only tell the end by the connection
            // closing.
            if (sendAll(client, statusLine(a.status) + close + "\r\n")) endless(client);
            break;
        case HttpAnswer::Kind::Redirect:
            // The body is ignored and the length written out as 0, so the client does not wait for
            // content.
            sendAll(client, statusLine(a.status) + "Location: " + a.location + "\r\nContent-Length: 0\r\n" + close + "\r\n");
            break;
        }
    }
};
