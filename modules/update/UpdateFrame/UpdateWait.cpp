/*
 * Turns transfer events into log lines after LogPrefix and into steps of the window's gauge.
 * ProbeEvents and DownloadEvents bundle these members into InetEvents callbacks that capture this.
 * The window must therefore outlive any transfer that holds them.
 */
#include "UpdateWait.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "files/OmFile.h"
#include "prompt/UserPrompt.h"
#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

namespace {

// The gauge counts in int; the service's files stay far below its limit.
int gaugeValue(std::int64_t value) {
    // Negative values become 0 and values above INT_MAX become INT_MAX; for example, 3000000000
    // becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void TUpdateWait::LogLine(std::string_view text) const { om::LogWrite(0, LogPrefix + std::string(text)); }

void TUpdateWait::NoConnection() const { LogLine("Нет соединения."_cp); }

void TUpdateWait::ConnectionBroken() const { LogLine("Обрыв соединения."_cp); }

void TUpdateWait::ConnectionState(std::uint8_t flags) const {
    char hex[3];
    // Two hex digits plus the terminator fit in three chars, so 10 prints as "0A".
    std::snprintf(hex, sizeof hex, "%02X", flags);
    LogLine("Состояние соединения="_cp + hex + "h");
}

void TUpdateWait::Progress(std::int64_t total, std::int64_t received, std::int64_t chunk) {
    LogLine("Загружено="_cp + std::to_string(chunk) + " байт.  Всего: "_cp + std::to_string(received) + " / " +
            std::to_string(total) + " байт."_cp);
    // The gauge's range is taken from total only while the gauge is not visible. Later totals do
    // not change it.
    if (!GaugeProgress->visible()) ProgressSet(0, gaugeValue(total), 0);
    ProgressStep(gaugeValue(chunk));
    om::LetMessagesRun();
}

void TUpdateWait::ProgressStepPump(std::int64_t delta) {
    ProgressStep(gaugeValue(delta));
    om::LetMessagesRun();
}

InetEvents TUpdateWait::ProbeEvents() {
    InetEvents events;
    events.NoConnection = [this] { NoConnection(); };
    events.ConnectionState = [this](std::uint8_t flags) { ConnectionState(flags); };
    return events;
}

InetEvents TUpdateWait::DownloadEvents() {
    InetEvents events = ProbeEvents();
    events.Broken = [this] { ConnectionBroken(); };
    events.Progress = [this](std::int64_t total, std::int64_t received, std::int64_t chunk) {
        Progress(total, received, chunk);
    };
    return events;
}

std::unique_ptr<TUpdateWait> UpdateWaitCreate() { return om::WaitFormCreate<TUpdateWait>(nullptr); }

}  // namespace upd
