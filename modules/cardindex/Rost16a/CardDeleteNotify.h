// Who is told that a card was deleted, so that no module keeps a reference
// to a card that is gone: the document and journal modules, then the three
// personal-card modules, which keep their own fields in the card base. They
// are told only once the card's record is removed and the card base is
// closed again, so a module that opens the card base itself finds it free.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/ui.h"

namespace rost16a {

// The modules in the order they are told.
std::span<const std::string_view> CardDeleteOrder();

// Tells each module of instance Id that is loaded: its Alarm, PerformDelete
// with the card reference Ref and its Retreat, with the module's file name
// in Status meanwhile (none: no status text). Each outcome is logged; the
// modules that refused (Alarm or PerformDelete) are named together in one
// box. False when any refused.
bool CardDeleteNotify(std::int32_t Id, const std::string& Ref, ui::StatusBar* Status);

}  // namespace rost16a
