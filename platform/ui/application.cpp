/*
 * Keeps one shared Application that records the forms, the stack of open modal forms, the active
 * form and the ApplicationEvents listeners. Screen, font, message and main-loop work is passed to
 * whichever backend is current. Forms and ApplicationEvents report their creation and destruction
 * here, so the stored pointers never outlive their objects. The detail part holds the current
 * backend and the live timers. switchBackend moves both of these from the old backend to the new
 * one.
 */
#include "application.h"

#include "form.h"
#include "peer.h"
#include "text/cp1251.h"
#include "timer.h"

#include <algorithm>

namespace ui {

Application& application() {
    // A function-local static is built on first use, and every caller gets this same instance.
    static Application app;
    return app;
}

void Application::setIcon(Bitmap b) {
    icon_ = std::move(b);
    // Only forms that have a peer are re-synced. A form without a peer has no window to update.
    for (Form* f : forms_)
        if (f->peer()) f->peer()->sync(detail::Aspect::Style);
}

void Application::setHint(std::string h) {
    // An unchanged hint returns here, so listeners hear only real changes.
    if (h == hint_) return;
    hint_ = std::move(h);
    notify([](ApplicationEvents& e) {
        if (e.onHint) e.onHint();
    });
}

void Application::notify(const std::function<void(ApplicationEvents&)>& event) {
    auto listeners = listeners_;  // a handler may free its component
    // Each entry from the copy is checked against the live list, so a listener destroyed by an
    // earlier handler is skipped. A listener added during the call is not notified this round.
    for (ApplicationEvents* e : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), e) != listeners_.end()) event(*e);
}

void Application::processMessages() { detail::backend().processMessages(); }

void Application::waitMessages(int maxMs) { detail::backend().waitMessages(std::max(0, maxMs)); }

void Application::run(Form& mainForm) {
    mainForm_ = &mainForm;
    mainForm.show();
    // If showing leaves the form invisible, no loop runs. mainForm_ is cleared once the loop
    // returns.
    if (mainForm.visible()) detail::backend().runMainLoop(mainForm);
    mainForm_ = nullptr;
}

void Application::terminate() {
    if (mainForm_) mainForm_->close();
}

Size Application::screenSize() const { return detail::backend().screenSize(); }

std::vector<std::string> Application::fontNames() const { return detail::backend().fontNames(); }

bool Application::fontInstalled(std::string_view name) const {
    for (const std::string& n : fontNames())
        if (om::compareRu(n, name, true) == 0) return true;
    return false;
}

Size Application::textExtent(const Font& f, std::string_view text) const {
    return detail::backend().textExtent(f, text);
}

void Application::activate(Form* f) {
    if (f == active_ || (f && !f->visible())) return;  // late news of a closed window
    // Show orders rise with each nextShowOrder call, so a lower number means the form was shown
    // before the top modal form.
    if (f && !modal_.empty() && f->showOrder() < modal_.back()->showOrder()) return;
    Form* old = active_;
    // active_ is set before deactivated() runs. That handler may activate another form, so f hears
    // activated() only if it is still active.
    active_ = f;
    if (old) old->deactivated();
    if (f && active_ == f) f->activated();
}

void Application::modalStarted(Form* f) {
    // Listeners run before the push, so during onModalStart topModalForm() still returns the
    // previous modal form.
    notify([f](ApplicationEvents& e) {
        if (e.onModalStart) e.onModalStart(*f);
    });
    modal_.push_back(f);
}

void Application::modalEnded(Form* f) { std::erase(modal_, f); }

void Application::formCreated(Form* f) { forms_.push_back(f); }

void Application::formDestroyed(Form* f) {
    std::erase(forms_, f);
    std::erase(modal_, f);
    if (active_ == f) active_ = nullptr;
    if (mainForm_ == f) mainForm_ = nullptr;
}

bool Application::isForm(const Form* f) const {
    return std::find(forms_.begin(), forms_.end(), f) != forms_.end();
}

ApplicationEvents::ApplicationEvents(Component* owner) : Component(owner) {
    application().listeners_.push_back(this);
}

ApplicationEvents::~ApplicationEvents() { std::erase(application().listeners_, this); }

std::string shortHint(std::string_view hint) {
    return std::string(hint.substr(0, hint.find('|')));
}

std::string longHint(std::string_view hint) {
    auto bar = hint.find('|');
    return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

// ---------------------------------------------------------------------------

namespace detail {

namespace {

Backend* current = nullptr;
std::vector<Timer*>& liveTimers() {
    static std::vector<Timer*> timers;
    return timers;
}

}  // namespace

// With no backend chosen, the headless backend serves every call.
Backend& backend() { return current ? *current : headlessBackend(); }

void switchBackend(Backend* b) {
    Backend& old = backend();
    // The old backend must drop every peer and timer before current changes. Timers then register
    // with the new backend, and only visible forms get new peers.
    for (Form* f : application().forms()) f->destroyPeers();
    for (Timer* t : liveTimers()) old.timerGone(*t);
    current = b;
    for (Timer* t : liveTimers()) backend().timerChanged(*t);
    for (Form* f : application().forms())
        if (f->visible()) {
            f->createPeers();
            if (f->peer()) f->peer()->sync(Aspect::Visible);
        }
}

void timerCreated(Timer* t) { liveTimers().push_back(t); }
void timerDestroyed(Timer* t) { std::erase(liveTimers(), t); }

}  // namespace detail
}  // namespace ui
