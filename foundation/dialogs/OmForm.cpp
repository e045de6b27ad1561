/*
 * Implements the window bases and the system font choice that the wait window also uses.
 * TOmFormMain applies that font, listens to application hints through its own ApplicationEvents
 * component, and writes them into a single-panel status bar. OpeningActivate ties a flag set on
 * each show to the first activation after it.
 */
#include "OmForm.h"

#include <string_view>
#include <utility>

#include "text/cp1251.h"

namespace om {

namespace {

constexpr int kCyrillicCharset = 204;
constexpr int kDefaultCharset = 1;

// The installed font of that name, as the system spells it, or empty.
std::string installedFont(std::string_view name) {
    // Matching goes through compareRu with true as its third argument. The name returned is the
    // one from the system's list, so setFont gets it as the system spells it.
    for (const std::string& installed : ui::application().fontNames())
        if (compareRu(installed, name, true) == 0) return installed;
    return {};
}

}  // namespace

void applyOmFont(ui::Form& form) {
    for (std::string_view name : {"Microsoft Sans Serif", "MS Sans Serif", "Arial"}) {
        std::string installed = installedFont(name);
        if (installed.empty()) continue;
        // Starts from the form's current font, so attributes not set here stay as they were.
        ui::Font f = form.font();
        f.name = installed;
        f.size = 8;
        f.bold = true;
        f.charset = kCyrillicCharset;
        form.setFont(f);
        // Reading the font back tells whether the Cyrillic set took. If it did not, the same font
        // is set again with kDefaultCharset.
        if (form.font().charset != kCyrillicCharset) {
            f.charset = kDefaultCharset;
            form.setFont(f);
        }
        // Only the first installed name in the list is applied.
        return;
    }
}

TOmForm::TOmForm(ui::Component* Owner) : ui::Form(Owner) {}

TOmFormMain::TOmFormMain(ui::Component* Owner) : TOmForm(Owner) {
    applyOmFont(*this);
    ApplicationEventsOm = make<ui::ApplicationEvents>("ApplicationEventsOm");
    ApplicationEventsOm->onHint = [this] { ApplicationHint(); };
    StatusBarOm = add<ui::StatusBar>("StatusBarOm");
    StatusBarOm->setSimplePanel(true);
}

bool TOmFormMain::IsActive() const { return active(); }

void TOmFormMain::ApplicationHint() {
    if (IsActive()) StatusBarOm->setSimpleText(ui::application().hint());
}

void OpeningActivate(ui::Form& Form, std::function<void()> Opening) {
    // Both handlers share the flag through a shared_ptr, so it lives as long as either lambda
    // does.
    auto opening = std::make_shared<bool>(false);
    Form.onShow = [opening] { *opening = true; };
    Form.onActivate = [opening, Opening = std::move(Opening)] {
        // std::exchange clears the flag as it reads it. Only the activation right after onShow
        // runs Opening; later activations find false. An empty Opening still clears the flag.
        if (std::exchange(*opening, false) && Opening) Opening();
    };
}

}  // namespace om
