// The download module's HTTP: a probe that only opens a URL, and a download
// that reads a URL in reads of at most kReadSize bytes, each written to the
// file it goes to as it arrives (the body is never held in memory whole, so
// an archive of any size fits). Both report through optional callbacks,
// which the callers bind to the progress window. The transport (platform
// http) refuses anything but a 2xx answer over http or https, caps the body
// at the expected size plus a margin (with no size expected, at what a list
// can hold), and breaks a transfer that stalls or drips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "http/request.h"

namespace upd {

inline constexpr std::string_view kUserAgent = "Pelmora (2015.11.11)";
inline constexpr std::size_t kReadSize = 16384;

// Each may be left empty.
struct InetEvents {
    std::function<void()> NoConnection;
    std::function<void(std::uint8_t Flags)> ConnectionState;
    std::function<void()> Broken;
    // After every read; the last call of a complete download has Chunk 0.
    std::function<void(std::int64_t Total, std::int64_t Received, std::int64_t Chunk)> Progress;
};

// True when Url could be opened.
bool UrlProbe(const http::Options& Transport, std::string_view Agent, std::string_view Url, const InetEvents& Events);

// True when Url was read to its end into the file File (made anew). The
// body goes to a temporary file beside it (DownloadFile.h), which takes the
// name only when the body is complete: a download that breaks, or whose
// file cannot be written, leaves nothing under the name. The total reported
// is the length the server declares, else ExpectedSize (0 when unknown).
bool UrlDownload(const http::Options& Transport, std::string_view Agent, std::string_view Url,
                 const InetEvents& Events, std::string_view File, std::int64_t ExpectedSize);

}  // namespace upd
