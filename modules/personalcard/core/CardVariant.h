// The personal-card modules (T-2GS(MS), T-2, and the record card T-4) are
// one core with a variant description each: the document description on
// the card base (log prefix, fields, list columns, editor, printed form)
// and the few rules in which the variants differ. Each card module defines
// ThisVariant(); the core makes the plug-in from it.
#pragma once

#include <vector>

#include "document/DocumentModule.h"
#include "journal/GardColumn.h"

namespace personalcard {

// How the look-up exports hand their text back.
enum class LookupRule {
    // Always copied (the result, or the caller's default when nothing was
    // found), cut to the capacity without a word; the capacity lowered to
    // a shorter text's length.
    Cut,
    // The protocol's result-buffer rule: a text longer than the capacity is
    // refused with the log line and the box.
    Box,
};

struct CardVariant {
    fw::DocumentModule Document;
    LookupRule Lookups = LookupRule::Cut;
    // The system modules loaded for each run of the card list window, in
    // this order: the address module and the reference books, or none for
    // a card that shows no coded fields.
    std::vector<fw::GardRunModule> RunModules = {fw::GardRunModule::Yepo08a, fw::GardRunModule::Xano10a};
};

// Defined by each card module.
const CardVariant& ThisVariant();

// The card list of T-2GS(MS): "N" ФН, "Фамилия", "Имя", "Отчество", "Дата
// рождения" ФДр, "ИНН", "СНИЛС" ФПФН, "Документ" ("(" ФМ ") " ФМс " "
// ФМн) and the hidden "Код"; a group shows its name under "Фамилия".
std::vector<fw::GardColumn> CardListColumns();
inline constexpr int kCardNameColumn = 3;
// The card list of T-2: "N" ФН, "Фамилия", "Имя", "Отчество" (plain shares
// of the width), "Дата рождения" ФДр, "ИНН", "Документ", "Год" (the first
// four characters of КАД: under a year filter a card of another year is
// marked by its picture alone) and the hidden "Код" (a group's Г too).
std::vector<fw::GardColumn> EmployeeCardListColumns();

}  // namespace personalcard
