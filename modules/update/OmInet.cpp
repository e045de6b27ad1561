/*
 * Wraps the platform HTTP request with a connection check and streaming into a download file. Both
 * calls test the connection first and report it through the optional callbacks. The download reads
 * fixed-size chunks and writes each one out. Any failure returns false, and the download file's
 * destructor then removes what was written.
 */
#include "OmInet.h"

#include <array>

#include "DownloadFile.h"

namespace upd {

namespace {

// The connection query first: its flags, then whether to go on.
bool connected(const http::Options& Transport, const InetEvents& Events) {
    // A connection check supplied in the options replaces the system's own, for example to decide
    // the answer without asking the system.
    const http::ConnectionState state = Transport.connectionCheck ? Transport.connectionCheck()
                                                                   : http::systemConnectionState();
    // The flags are reported even when the connection is up, before the decision.
    if (Events.ConnectionState) Events.ConnectionState(state.flags);
    if (state.connected) return true;
    if (Events.NoConnection) Events.NoConnection();
    return false;
}

}  // namespace

bool UrlProbe(const http::Options& Transport, std::string_view Agent, std::string_view Url, const InetEvents& Events) {
    if (!connected(Transport, Events)) return false;
    http::Request request;
    // The probe passes 0 as the expected size.
    return request.open(Transport, Agent, Url, 0);
}

bool UrlDownload(const http::Options& Transport, std::string_view Agent, std::string_view Url,
                 const InetEvents& Events, std::string_view File, std::int64_t ExpectedSize) {
    if (!connected(Transport, Events)) return false;
    http::Request request;
    if (!request.open(Transport, Agent, Url, ExpectedSize)) return false;
    TDownloadFile file(File);
    if (!file.Create()) return false;
    const std::int64_t declared = request.contentLength();
    // Example: with no length declared (negative) and ExpectedSize 5000, the total is 5000; a
    // declared 4800 would win.
    const std::int64_t total = declared >= 0 ? declared : ExpectedSize;
    std::array<char, kReadSize> buffer;
    for (std::int64_t received = 0;;) {
        const std::int64_t chunk = request.read(buffer.data(), buffer.size());
        if (chunk < 0) {
            if (Events.Broken) Events.Broken();
            return false;
        }
        if (!file.Write({buffer.data(), static_cast<std::size_t>(chunk)})) return false;
        received += chunk;
        if (Events.Progress) Events.Progress(total, received, chunk);
        // Progress has already been called for this zero-length read, which gives the final call
        // with Chunk 0. Only then is the file placed.
        if (chunk == 0) return file.Place();
    }
}

}  // namespace upd
