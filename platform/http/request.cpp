/*
 * Streams an HTTP or HTTPS body through libcurl's multi interface on the calling thread. open
 * configures a Transfer and steps it until the final headers arrive or it ends, then accepts only
 * a 2xx status. read steps until body bytes are pending and copies them out. The callbacks only
 * append to Transfer's buffer and counters, while Pace ends a transfer that falls below the byte
 * floor or passes its deadline. close, or a new open, frees the curl handles.
 */
#include "request.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>

namespace http {

namespace {

// A comma list as CURLOPT_PROTOCOLS_STR takes it; configure uses it both for the first URL and for
// every redirect.
constexpr std::string_view kWebSchemes = "http,https";
constexpr int kPollMs = 100;

// curl_global_init must run once before other curl use and is not thread-safe, so call_once guards
// it.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only the text is lowered, so the prefix must be given in lower case: "Location:" matches
// "location:".
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::int64_t Options::bodyLimit(std::int64_t expectedSize) const {
    // Zero or negative means the size is unknown and the hard limit applies; otherwise the size
    // plus the margin, held at the int64 maximum (1000 with a margin of 4096 gives 5096).
    if (expectedSize <= 0) return bodyHardLimit;
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    return expectedSize > most - bodyMargin ? most : expectedSize + bodyMargin;
}

namespace {

using Clock = std::chrono::steady_clock;

// Whether a transfer keeps up: the bytes of each window against the floor,
// and the time against the deadline.
struct Pace {
    std::int64_t arrived = 0;  // header and body bytes so far
    std::int64_t windowNeed = 0;
    Clock::duration window{};
    Clock::time_point windowEnd{};
    std::int64_t arrivedAtWindowStart = 0;
    std::optional<Clock::time_point> deadline;

    void start(const Options& options, bool unsized, Clock::time_point now) {
        window = options.slowWindow;
        // The bytes one window must bring: a floor of 1000 and a window count of 5000 give
        // 1000*5000/1000 = 5000.
        windowNeed = options.slowFloor * options.slowWindow.count() / 1000;
        windowEnd = now + window;
        // A deadline is set only for a body of unknown size and only when the option is positive.
        if (unsized && options.unsizedDeadline.count() > 0) deadline = now + options.unsizedDeadline;
    }

    // Between window ends only the deadline can fail. At a window end the bytes that arrived,
    // headers included, are compared with windowNeed, and a new window then starts from now and
    // the current count.
    bool keeps(Clock::time_point now) {
        if (deadline && now >= *deadline) return false;
        if (now < windowEnd) return true;
        if (arrived - arrivedAtWindowStart < windowNeed) return false;
        windowEnd = now + window;
        arrivedAtWindowStart = arrived;
        return true;
    }
};

}  // namespace

// One transfer on a multi handle, driven from the calling thread: the
// callbacks only collect, and each wait is a poll of at most kPollMs.
struct Request::Transfer {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::string pending;  // body bytes received and not yet read
    // read takes bytes from pending starting here, and both are reset once everything has been
    // read.
    std::size_t pendingAt = 0;
    std::int64_t received = 0;
    std::int64_t limit = 0;
    bool overLimit = false;
    bool finalHeaders = false;
    bool redirectAnnounced = false;
    bool done = false;
    CURLcode result = CURLE_OK;
    Pace pace;

    ~Transfer() {
        // The easy handle is removed from the multi handle before either is cleaned up.
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }

    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
        static_cast<Transfer*>(self)->headerLine({data, size * count});
        return size * count;
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        return static_cast<Transfer*>(self)->body({data, size * count});
    }

    // Every response in a redirect chain begins with an "HTTP/" line, which clears
    // redirectAnnounced, and a Location header sets it. At the blank line ending a block, the
    // block is final when its code is at least 200 and it is not a 3xx with Location: 100 is
    // skipped, 302 with Location is followed, 304 without one is final.
    void headerLine(std::string_view line) {
        pace.arrived += static_cast<std::int64_t>(line.size());
        if (startsWithNoCase(line, "http/")) redirectAnnounced = false;
        if (startsWithNoCase(line, "location:")) redirectAnnounced = true;
        if (line != "\r\n" && line != "\n") return;
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        // An informational answer or a redirect that will be followed is not
        // the answer the caller waits for.
        const bool followed = code >= 300 && code < 400 && redirectAnnounced;
        if (code >= 200 && !followed) finalHeaders = true;
    }

    std::size_t body(std::string_view bytes) {
        pace.arrived += static_cast<std::int64_t>(bytes.size());
        // Any body byte means the headers are over.
        finalHeaders = true;
        received += static_cast<std::int64_t>(bytes.size());
        // received counts every body byte of the transfer; returning fewer bytes than given makes
        // curl abort the transfer, and overLimit later makes read answer -1.
        if (received > limit) {
            overLimit = true;
            return 0;  // ends the transfer with an error
        }
        pending.append(bytes);
        return bytes.size();
    }

    void step() {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            finish(CURLE_RECV_ERROR);
            return;
        }
        if (running == 0) {
            int left = 0;
            CURLMsg* message = curl_multi_info_read(multi, &left);
            // A stop without a done message is treated as a receive error.
            finish(message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_RECV_ERROR);
            return;
        }
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
        // Pace is checked only after a poll, so time limits are kept to within about kPollMs.
        if (!pace.keeps(Clock::now())) finish(CURLE_OPERATION_TIMEDOUT);
    }

    void finish(CURLcode code) {
        done = true;
        result = code;
    }

    bool configure(const Options& options, std::string_view agent, std::string_view url) {
        const std::string urlText(url), agentText(agent), schemes(kWebSchemes);
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, urlText.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, schemes.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, schemes.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_USERAGENT, agentText.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeout.count())) ==
                       CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        if (!options.caBundle.empty())
            ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, options.caBundle.c_str()) == CURLE_OK;
        // curl rejects a declared Content-Length above the limit with CURLE_FILESIZE_EXCEEDED
        // before any body arrives; open checks for that, and body() covers bodies sent without a
        // declared size.
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, this) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
        return ok;
    }
};

Request::Request() = default;
Request::~Request() = default;

bool Request::open(const Options& options, std::string_view agent, std::string_view url, std::int64_t expectedSize) {
    // A second open drops the previous transfer and its handles first.
    close();
    status_ = 0;
    globalInit();
    transfer_ = std::make_unique<Transfer>();
    Transfer& t = *transfer_;
    t.limit = options.bodyLimit(expectedSize);
    // An expected size of zero or less marks the body as unsized for the deadline.
    t.pace.start(options, expectedSize <= 0, Clock::now());
    t.easy = curl_easy_init();
    t.multi = curl_multi_init();
    if (!t.easy || !t.multi || !t.configure(options, agent, url) || curl_multi_add_handle(t.multi, t.easy) != CURLM_OK) {
        close();
        return false;
    }
    while (!t.finalHeaders && !t.done) t.step();
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    // status_ is set before any close, so a refused answer keeps its response code.
    status_ = static_cast<int>(code);
    // A transfer stopped for a declared size over the limit is refused even when its status is
    // 2xx.
    const bool declaredTooLong = t.done && t.result == CURLE_FILESIZE_EXCEEDED;
    if (status_ < 200 || status_ > 299 || declaredTooLong) {
        close();
        return false;
    }
    return true;
}

std::int64_t Request::contentLength() const {
    if (!transfer_) return -1;
    curl_off_t length = -1;
    // -1 when there is no transfer, or when curl reports no known length.
    if (curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) return -1;
    return length;
}

std::int64_t Request::read(char* buffer, std::size_t count) {
    if (!transfer_) return -1;
    Transfer& t = *transfer_;
    while (t.pendingAt == t.pending.size() && !t.done) t.step();
    const std::size_t available = t.pending.size() - t.pendingAt;
    if (available > 0) {
        const std::size_t n = std::min(count, available);
        std::memcpy(buffer, t.pending.data() + t.pendingAt, n);
        t.pendingAt += n;
        if (t.pendingAt == t.pending.size()) {
            t.pending.clear();
            t.pendingAt = 0;
        }
        return static_cast<std::int64_t>(n);
    }
    // 0 marks a clean end of the body; -1 covers a curl error, a timeout from Pace, or a body over
    // the limit.
    return t.result == CURLE_OK && !t.overLimit ? 0 : -1;
}

void Request::close() { transfer_.reset(); }

}  // namespace http
