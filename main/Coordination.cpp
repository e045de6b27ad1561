#include "Coordination.h"

#include "TamoVar.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

constexpr int kRetry = 4;
constexpr int kWaitMs = 3000;

// Deletes what ended instances left behind: a stale wait request, stale locks.
void staleFilesClear() {
    HV_YMDWaitSet(false);
    HV_YMDWaitFree(false);
    HV_YMDBlockSet(false);
    HV_YMDBlockFree(false);
}

}  // namespace

bool StartupWait() {
    for (bool first = true;; first = false) {
        if (HV_YMDWaitCount() == 0) return true;
        staleFilesClear();
        const int running = HV_YMDBlockCount();
        if (running == 0 || HV_YMDWaitCount() == 0) return true;
        if (first) om::LogWrite(0, "Ожидание"_cp);
        const std::string text = "\r" + HV_YMDBlockText(running + 1) + "\r" +
                                 "\rОжидание завершения сервисных процедур.\r"_cp + "\rЖдем 3 сек."_cp + "\r";
        if (om::MessageRetryAbortTimed("Внимание!"_cp, text, "Повтор"_cp, "Отмена"_cp, kWaitMs, kRetry) != kRetry)
            return false;
    }
}

bool SoleInstance(const Refusal& Refuse) {
    const int running = HV_YMDBlockCount();
    if (running == 1) return true;
    Refuse("БЛОКИРОВКА"_cp, HV_YMDBlockText(running));
    return false;
}

void ServiceRun(const Refusal& Refuse, const std::function<void()>& Procedure) {
    HV_YMDWaitSet(true);
    struct Release {
        ~Release() { HV_YMDWaitFree(true); }
    } release;
    if (!SoleInstance(Refuse)) return;
    if (HV_YMDWaitHeld())
        Procedure();
    else
        Refuse("СБОЙ УСТАНОВКИ ОЖИДАНИЯ"_cp, "Сбой установки требования ожидания!"_cp);
}

}  // namespace tamo
