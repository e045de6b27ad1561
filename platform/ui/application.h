// The application: one per process, shared by the host and every plug-in.
#pragma once

#include "bitmap.h"
#include "component.h"
#include "types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;

class Application {
public:
    const std::string& title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }
    const Bitmap& icon() const { return icon_; }
    void setIcon(Bitmap b);

    // The long part of the hint under the mouse (the text after "|", or the
    // whole hint); every ApplicationEvents hears the change.
    const std::string& hint() const { return hint_; }
    void setHint(std::string h);

    // Lets pending window messages and due timers run; handlers may call it
    // again. Headless, each call lets the virtual clock run one pump step
    // (ui::testing::setPumpStep, 1 ms unless changed), so that a loop that
    // waits for a timer ends.
    void processMessages();
    // The blocking form, for a loop that waits for something a message or a
    // timer brings: sleeps until the next message or timer, at most maxMs,
    // then lets them run like processMessages. Headless, the virtual clock
    // jumps to the next due timer (or by maxMs when none falls due sooner).
    void waitMessages(int maxMs);
    // Shows the main form and runs until it is closed.
    void run(Form& mainForm);
    void terminate();
    Form* mainForm() const { return mainForm_; }
    Form* activeForm() const { return active_; }
    // The innermost open modal form, or null.
    Form* topModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
    const std::vector<Form*>& forms() const { return forms_; }

    Size screenSize() const;
    int screenWidth() const { return screenSize().width; }
    int screenHeight() const { return screenSize().height; }
    // Installed font families, and the names of the original fonts the
    // backend maps onto them ("Microsoft Sans Serif", "MS Sans Serif",
    // "Arial", "Times New Roman").
    std::vector<std::string> fontNames() const;
    bool fontInstalled(std::string_view name) const;
    Size textExtent(const Font& f, std::string_view text) const;

    // Model bookkeeping. A form behind an open modal form cannot become
    // active (a backend may report its window late).
    void activate(Form* f);
    void modalStarted(Form* f);
    void modalEnded(Form* f);
    std::uint64_t nextShowOrder() { return ++shows_; }
    void formCreated(Form* f);
    void formDestroyed(Form* f);
    bool isForm(const Form* f) const;

private:
    friend class ApplicationEvents;
    void notify(const std::function<void(class ApplicationEvents&)>& event);
    std::string title_;
    Bitmap icon_;
    std::string hint_;
    Form* mainForm_ = nullptr;
    Form* active_ = nullptr;
    std::vector<Form*> forms_;
    std::vector<Form*> modal_;
    std::uint64_t shows_ = 0;
    std::vector<class ApplicationEvents*> listeners_;
};

Application& application();

// Application-wide events for a form that wants them (a status bar that
// shows the current hint).
class ApplicationEvents : public Component {
public:
    explicit ApplicationEvents(Component* owner);
    ~ApplicationEvents() override;
    std::function<void()> onHint;
    // A modal form is about to show, whoever opened it (a window that only
    // bridges the start-up gives way to a question).
    std::function<void(Form&)> onModalStart;
};

// The hint's short part (before "|"), shown in a tooltip, and its long part.
std::string shortHint(std::string_view hint);
std::string longHint(std::string_view hint);

}  // namespace ui
