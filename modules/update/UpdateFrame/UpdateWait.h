// The progress window of a run: the system's wait window in the update
// service's font, which also writes the steps of a transfer to the log
// (each line after the log prefix) and serves as the transfer's callbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/Wait.h"
#include "update/OmInet.h"

namespace upd {

class TUpdateWait : public om::TFormWait {
public:
    using om::TFormWait::TFormWait;

    std::string LogPrefix = " ";

    void LogLine(std::string_view text) const;
    void NoConnection() const;
    void ConnectionBroken() const;
    void ConnectionState(std::uint8_t flags) const;
    void Progress(std::int64_t total, std::int64_t received, std::int64_t chunk);
    // The copy's callback: a step, then the message loop.
    void ProgressStepPump(std::int64_t delta);

    // The probe gets the first two, a download all four.
    InetEvents ProbeEvents();
    InetEvents DownloadEvents();
};

std::unique_ptr<TUpdateWait> UpdateWaitCreate();

}  // namespace upd
