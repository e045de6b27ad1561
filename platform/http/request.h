// One HTTP GET whose body is read in pieces, the way the update service
// fetches lists and archives. Everything that comes back is untrusted: only
// http and https are spoken, for the request and for every redirect; an
// answer other than 2xx is a failure; certificates are checked; and the body
// is cut off at a limit (the expected size plus a margin, or a hard limit
// when no size is expected), so a server cannot fill the memory. A server
// that stalls or drips breaks the transfer, and one that expects no size
// has a deadline, so a server cannot hold the caller forever either.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "connection.h"

namespace http {

// The most body bytes a request takes when it expects no size: what a list
// can sensibly hold. A package archive whose size its list leaves out may
// be larger: its fetch sets kUnsizedArchiveLimit instead.
inline constexpr std::int64_t kUnsizedBodyLimit = std::int64_t{16} << 20;
inline constexpr std::int64_t kUnsizedArchiveLimit = std::int64_t{1} << 30;

struct Options {
    ConnectionCheck connectionCheck = systemConnectionState;
    std::chrono::seconds connectTimeout{30};
    // A transfer that receives fewer than slowFloor bytes a second over a
    // slowWindow is broken: a server that stalls or sends a drip. Each
    // window that passes starts the next.
    std::int64_t slowFloor = 1024;
    std::chrono::milliseconds slowWindow{std::chrono::seconds{60}};
    // The most a request that expects no size (a list) may take in all,
    // from its open to the end of its body; zero: no limit. A request of an
    // expected size has none, since an archive may take long on a slow line.
    std::chrono::milliseconds unsizedDeadline{std::chrono::minutes{5}};
    int maxRedirects = 10;
    // A PEM file of the certificates to trust; empty: the system's.
    std::string caBundle;
    // The body may be this much longer than the size the caller expects;
    // with no size expected it may not pass the hard limit.
    std::int64_t bodyMargin = 64 * 1024;
    std::int64_t bodyHardLimit = kUnsizedBodyLimit;

    // The most body bytes accepted for a file of expectedSize (0: unknown).
    std::int64_t bodyLimit(std::int64_t expectedSize) const;
};

class Request {
public:
    Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request();  // closes

    // Sends the request and waits for the headers of the final answer. False
    // when the server cannot be reached or the transfer fails before the
    // body, when a redirect leads to another scheme, when the answer is not
    // 2xx, or when it declares a body longer than the limit.
    bool open(const Options& options, std::string_view agent, std::string_view url, std::int64_t expectedSize);
    // The status of the final answer to the last open; 0 when none came.
    int status() const { return status_; }
    // The length the answer declares, or -1 when it declares none.
    std::int64_t contentLength() const;
    // Up to count bytes of the body, waiting for at least one; 0 at its
    // end; -1 when the transfer broke (the connection was lost, stalled or
    // went below the floor, the deadline passed, the body grew past the
    // limit or ended before its declared length).
    // Bytes that arrived before a break are handed out first.
    std::int64_t read(char* buffer, std::size_t count);
    void close();

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
    int status_ = 0;
};

}  // namespace http
