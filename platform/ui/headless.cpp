// The headless backend: no windows. Modal forms are answered by the scripted
// answerer of ui::testing, timers run on a virtual clock.
#include "application.h"
#include "canvas.h"
#include "form.h"
#include "menus.h"
#include "peer.h"
#include "testing.h"
#include "text/cp1251.h"
#include "timer.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace ui {

namespace {

using testing::Answer;

// The names the headless screen reports until a test sets others; reset restores them.
std::vector<std::string> defaultFontNames() {
    return {"Microsoft Sans Serif", "MS Sans Serif", "Arial", "Times New Roman",
            "Liberation Sans", "Liberation Serif", "DejaVu Sans"};
}

class Headless final : public detail::Backend {
public:
    // Queued answers are used once each, in order; the standing answer takes over when the queue
    // is empty.
    std::deque<Answer> answers;
    Answer standing;
    std::vector<std::string> unanswered;
    std::int64_t now = 0;
    int pumpStep = 1;
    Size screen{1024, 768};
    std::vector<std::string> fonts = defaultFontNames();
    PopupMenu* lastPopup = nullptr;
    Point lastPopupPoint;

    // A queued answer that leaves the result at mrNone lets the loop try the next one. The
    // standing answer gets one try, so a form that it does not close ends the wait instead of
    // spinning. An unanswered form returns false.
    bool waitModal(Form& f) override {
        while (f.modalResult() == mrNone) {
            bool queued = !answers.empty();
            if (!queued && !standing) return unanswer(f);
            Answer a = queued ? std::move(answers.front()) : standing;
            if (queued) answers.pop_front();
            int r = a(f);
            if (r != mrNone) f.setModalResult(r);
            if (!queued && f.modalResult() == mrNone) return unanswer(f);
        }
        return true;
    }

    // An answer with a non-mrNone result closes the form. A form that the standing answer leaves
    // visible is reported and hidden, and the loop ends.
    void runMainLoop(Form& f) override {
        while (f.visible()) {
            bool queued = !answers.empty();
            if (!queued && !standing) {
                unanswer(f);
                f.hide();
                return;
            }
            Answer a = queued ? std::move(answers.front()) : standing;
            if (queued) answers.pop_front();
            if (a(f) != mrNone) f.close();
            if (!queued && f.visible()) {
                unanswer(f);
                f.hide();
            }
        }
    }

    // Each pump moves the virtual clock by pumpStep ms, so a loop that only pumps still fires
    // timers; a step of 0 freezes the clock.
    void processMessages() override { advance(pumpStep); }

    void waitMessages(int maxMs) override {
        // The wait ends at maxMs or at the earliest due timer, whichever comes first; an overdue
        // timer gives a wait of 0.
        std::int64_t until = now + maxMs;
        for (const Scheduled& s : timers) until = std::min(until, s.due);
        advance(static_cast<int>(std::max<std::int64_t>(until - now, 0)));
    }

    void timerChanged(Timer& t) override {
        // Re-registering drops the old entry. A running timer is due one interval from now, and
        // the sequence number breaks ties in registration order.
        timerGone(t);
        if (t.running()) timers.push_back({&t, now + t.interval(), ++sequence});
    }

    void timerGone(Timer& t) override {
        std::erase_if(timers, [&](const Scheduled& s) { return s.timer == &t; });
    }

    void advance(int ms) {
        // With one 100 ms timer registered at 0, advance(250) fires it at 100 and 200 and leaves
        // now at 250. A negative ms counts as 0.
        std::int64_t target = now + std::max(0, ms);
        for (;;) {
            auto due = std::min_element(timers.begin(), timers.end(),
                                        [](const Scheduled& a, const Scheduled& b) {
                                            return a.due != b.due ? a.due < b.due : a.order < b.order;
                                        });
            if (due == timers.end() || due->due > target) break;
            Timer* t = due->timer;
            // The clock moves forward only, so an overdue timer does not wind it back.
            now = std::max(now, due->due);
            // The next due time is set before fire. The search then starts afresh, since fire may
            // add or erase entries and invalidate this iterator.
            due->due += t->interval();
            t->fire();  // may change or free timers, open forms, advance again
        }
        now = std::max(now, target);
    }

    void restartClock() {
        // Registered timers are kept, each due one interval after the new zero.
        now = 0;
        for (Scheduled& s : timers) s.due = s.timer->interval();
    }

    Size textExtent(const Font& f, std::string_view text) override {
        return headlessTextExtent(f, text);
    }
    Size screenSize() override { return screen; }

    // By the model's geometry: each parent's position, then the form's
    // position and frame.
    Point clientToScreen(const Control& c, Point p) override {
        const Control* at = &c;
        for (; at && !dynamic_cast<const Form*>(at); at = at->parent()) {
            p.x += at->left();
            p.y += at->top();
        }
        // With the form at (100, 50) and a frame of 8 by 30, a control at (10, 5) maps its point
        // (0, 0) to (114, 81).
        if (auto* f = dynamic_cast<const Form*>(at)) {
            Size frame = f->frameSize();
            p.x += f->left() + frame.width / 2;
            p.y += f->top() + frame.height - frame.width / 2;
        }
        return p;
    }
    std::vector<std::string> fontNames() override { return fonts; }

    void popup(PopupMenu& m, Point p) override {
        // Nothing is shown; the menu and point are only kept for testing::lastPopup and
        // lastPopupPoint.
        lastPopup = &m;
        lastPopupPoint = p;
    }

    // With no window there is nothing to capture, so saving reports failure.
    bool savePicture(Form&, const std::string&) override { return false; }

private:
    struct Scheduled {
        Timer* timer;
        std::int64_t due;
        // The registration sequence, for ordering timers that fall due at the same time.
        std::uint64_t order;
    };
    std::vector<Scheduled> timers;
    std::uint64_t sequence = 0;

    bool unanswer(const Form& f) {
        // The class name and caption go into testing::unanswered as they are; only the copy
        // printed to stderr is converted from CP1251 to UTF-8.
        std::string what = f.className() + " \"" + f.caption() + "\"";
        std::fprintf(stderr, "ui: unanswered modal form %s: closed with mrCancel\n",
                     om::cp1251ToUtf8(what).c_str());
        unanswered.push_back(std::move(what));
        return false;
    }
};

Headless& headless() {
    // One backend for the whole process, created on first use.
    static Headless h;
    return h;
}

}  // namespace

detail::Backend& detail::headlessBackend() { return headless(); }

namespace testing {

void onModal(Answer a) { headless().answers.push_back(std::move(a)); }
// Replaces any earlier standing answer; queued answers still come first.
void onEveryModal(Answer a) { headless().standing = std::move(a); }
int pendingAnswers() { return int(headless().answers.size()); }
const std::vector<std::string>& unanswered() { return headless().unanswered; }

void reset() {
    Headless& h = headless();
    h.answers.clear();
    // Registered timers survive a reset; only their due times restart through restartClock.
    h.standing = nullptr;
    h.unanswered.clear();
    h.lastPopup = nullptr;
    h.lastPopupPoint = {};
    h.pumpStep = 1;
    h.screen = {1024, 768};
    h.fonts = defaultFontNames();
    h.restartClock();
}

std::int64_t now() { return headless().now; }
void advance(int ms) { headless().advance(ms); }
// A negative step becomes 0, which stops the clock.
void setPumpStep(int ms) { headless().pumpStep = std::max(0, ms); }
void setScreenSize(Size s) { headless().screen = s; }
void setFontNames(std::vector<std::string> names) { headless().fonts = std::move(names); }
PopupMenu* lastPopup() { return headless().lastPopup; }
Point lastPopupPoint() { return headless().lastPopupPoint; }

}  // namespace testing
}  // namespace ui
