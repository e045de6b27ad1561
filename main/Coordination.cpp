#include "Coordination.h"

#include <algorithm>

#include "TamoVar.h"
#include "dialogs/FormOmMsg.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

constexpr int kRetry = 4;
constexpr int kWaitSeconds = 3;

// Deletes what ended instances left behind: a stale wait request, stale locks.
void staleFilesClear() {
    HV_YMDWaitSet(false);
    HV_YMDWaitFree(false);
    HV_YMDBlockSet(false);
    HV_YMDBlockFree(false);
}

// Whether this instance may start: no other running instance holds the wait
// request (a stale one is cleared on the way). Running: the instances that
// run, while it may not.
bool waitOver(int& Running) {
    if (HV_YMDWaitCount() == 0) return true;
    staleFilesClear();
    Running = HV_YMDBlockCount();
    return Running == 0 || HV_YMDWaitCount() == 0;
}

std::string waitText(int Running, int Seconds) {
    return "\r" + HV_YMDBlockText(Running + 1) + "\r" + "\rОжидание завершения сервисных процедур.\r"_cp +
           "\rЖдем "_cp + om::IntToText(Seconds) + " сек."_cp + "\r";
}

// The box of the start-up wait stays one box: it counts the seconds down in
// its text, looks again at the end and closes by itself with "Повтор" once
// the wait is over. Shown again every few seconds it would take the focus
// each time from the window of the instance being waited for, whose question
// it would cover in the middle of the screen; so it stands below the middle.
class WaitCountdown {
public:
    explicit WaitCountdown(int Running) : running_(Running) {
        events_.onModalStart = [this](ui::Form& f) {
            if (!box_) boxTake(dynamic_cast<om::TFormOmMsg*>(&f));
        };
        tick_.setInterval(1000);
        tick_.setEnabled(false);
        tick_.onTimer = [this] { tick(); };
    }

    std::string Text() const { return waitText(running_, seconds_); }

private:
    void boxTake(om::TFormOmMsg* box) {
        if (!box) return;
        box_ = box;
        const ui::Size screen = ui::application().screenSize();
        const int top = std::min(screen.height / 2 + screen.height / 6, screen.height - box->height());
        box->setBounds(box->left(), std::max(0, top), box->width(), box->height());
        box->onHide = [this] {
            tick_.setEnabled(false);
            box_ = nullptr;
        };
        tick_.setEnabled(true);
    }

    void tick() {
        if (--seconds_ <= 0) {
            if (waitOver(running_)) {
                box_->setModalResult(kRetry);
                return;
            }
            seconds_ = kWaitSeconds;
        }
        box_->Label1->setCaption(Text());
    }

    int running_;
    int seconds_ = kWaitSeconds;
    om::TFormOmMsg* box_ = nullptr;
    ui::ApplicationEvents events_{nullptr};
    ui::Timer tick_{nullptr};
};

}  // namespace

bool StartupWait() {
    for (bool first = true;; first = false) {
        int running = 0;
        if (waitOver(running)) return true;
        if (first) om::LogWrite(0, "Ожидание"_cp);
        WaitCountdown countdown(running);
        if (om::MessageRetryAbort("Внимание!"_cp, countdown.Text(), "Повтор"_cp, "Отмена"_cp) != kRetry) return false;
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
