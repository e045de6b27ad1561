/*
 * Finds the highest order number over a fixed list of numbering modules. Each module loaded for
 * the instance is asked while a TDocActivation object is held for the question, and both the
 * number so far and the module's answer are logged. A number is taken only when it is larger than
 * the one held. A failure is remembered without stopping the loop, so every loaded module is still
 * asked.
 */
#include "OrderNumMax.h"

#include <array>
#include <string>

#include "DocActivation.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

constexpr std::array<std::string_view, 13> kNumberingModules = {"Liro09a", "Jiko09a", "Ravi09a", "Hapa09a", "Tuvo09a",
                                                     "Mira09a", "Hule09a", "Noca09a", "Fimo09a", "Kemo09a",
                                                     "Wela09a", "Lupe09a", "Quen09a"};

// The module's answer; Number rises to its number only on success. A
// module that cannot be activated has not told its number either.
bool moduleAsk(const fw::TDllDocModule& dll, std::string_view module, std::int32_t& Number) {
    const TDocActivation activation(dll);
    if (!activation.Active()) return false;
    std::int32_t found = 0;
    const bool answered = dll.FindNumMax(found);
    om::LogWrite(0, " " + std::string(module) + "... Было:"_cp + om::IntToText(Number) + " Новое:"_cp +
                        om::IntToText(found));
    // For example, Number 120 and an answer of 118 log "Было:120 Новое:118" and leave Number at
    // 120.
    if (answered && Number < found) Number = found;
    return answered;
}

}  // namespace

std::span<const std::string_view> OrderNumberModules() { return kNumberingModules; }

bool OrderNumMax(const THeadVarItem& Item, std::int32_t& Number) {
    om::LogWrite(0, "Поиск максимального номера приказа..."_cp);
    bool ok = true;
    for (std::string_view module : kNumberingModules)
        if (const fw::TDllDocModule* dll = DocLoaded(Item, module)) ok = moduleAsk(*dll, module, Number) && ok;
    om::LogWrite(0, "Поиск максимального номера приказа завершен: "_cp + (ok ? "Успешно"_cp : "Неудачно"_cp) +
                        " Результат="_cp + om::IntToText(Number));
    return ok;
}

}  // namespace rost16a
