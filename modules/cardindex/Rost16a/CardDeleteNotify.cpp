/*
 * Tells every loaded module of an instance, in a fixed order, that a card reference is gone, and
 * reports which modules refused. For each module in kOrder that DocLoaded finds, it activates the
 * module through TDocActivation and calls PerformDelete only if activation succeeded. Each outcome
 * is logged, and the file names of refusing modules are collected. The status bar shows each
 * module's file name while it is told and is cleared when the loop's block ends, before any
 * failure box appears.
 */
#include "CardDeleteNotify.h"

#include <array>
#include <vector>

#include "DocActivation.h"
#include "HeadVar.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// CardDeleteOrder returns this same array, so reordering it changes both the telling order and
// what callers see.
constexpr std::array<std::string_view, 24> kOrder = {
    "Gavi09a", "Liro09a", "Ravi09a", "Dalu09a", "Nuvi09a", "Tuvo09a", "Hule09a", "Fimo09a",
    "Wela09a", "Vami09a", "Jeta09a", "Pado09a", "Quen09a", "Mopa08a", "Soda09a", "Jiko09a",
    "Hapa09a", "Mira09a", "Noca09a", "Kemo09a", "Lupe09a",
    // They open the card base themselves.
    "Bena09a", "Belo09a", "Sevi09a"};

// The && skips PerformDelete when activation fails. The activation object stays alive until the
// call returns.
bool moduleTell(const fw::TDllDocModule& dll, const std::string& ref) {
    const TDocActivation activation(dll);
    return activation.Active() && dll.PerformDelete(ref);
}

void DeleteModuleLog(std::string_view module, bool done) {
    // A done outcome is logged at level 1 and a refusal at level 0.
    om::LogWrite(done ? 1 : 0, " " + std::string(module) + (done ? "-модуль = выполнено"_cp : "-модуль = НЕ выполнено"_cp));
}

void failuresShow(const std::vector<std::string>& files) {
    std::string list;
    for (const std::string& file : files) list += file + "\r";
    om::MessageOK("Внимание!"_cp, "\rКарточка удалена, но ссылки на нее\rне удалены в модулях:\r\r"_cp + list, "OK");
}

// The status text, cleared when the round ends however it ends.
struct StatusText {
    ui::StatusBar* bar;
    void show(const std::string& text) const {
        if (bar) bar->setSimpleText(text);
    }
    // The destructor clears the text on every exit from the scope, including an exception.
    ~StatusText() { show({}); }
};

}  // namespace

std::span<const std::string_view> CardDeleteOrder() { return kOrder; }

bool CardDeleteNotify(std::int32_t Id, const std::string& Ref, ui::StatusBar* Status) {
    const THeadVarItem* item = HeadVarItemGet(Id);
    // An unknown instance tells no module and is reported as success.
    if (!item) return true;
    std::vector<std::string> failed;
    {
        // The inner block ends the status text before the failure box is shown.
        StatusText status{Status};
        for (std::string_view module : kOrder) {
            const fw::TDllDocModule* dll = DocLoaded(*item, module);
            // A module that is not loaded is skipped and does not count as a refusal.
            if (!dll) continue;
            status.show(fw::ModuleFileName(module));
            const bool done = moduleTell(*dll, Ref);
            DeleteModuleLog(module, done);
            if (!done) failed.push_back(fw::ModuleFileName(module));
        }
    }
    if (!failed.empty()) failuresShow(failed);
    return failed.empty();
}

}  // namespace rost16a
