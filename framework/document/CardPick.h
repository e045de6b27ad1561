// Picking an employee's card through the card index (its card chooser) and
// reading the picked card's data with its look-ups: the editor's pick
// buttons and the card column of a list document's lines use it alike.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fields/Field.h"

namespace fw {

class TDllRost16a;

enum class CardDatum {
    Reference,  // the card reference itself
    TabNumber,
    Surname,
    Name,
    Patronymic,
    FullName,   // surname, name and patronymic joined by blanks
    ShortName,  // surname and initials: "Иванов П. С."
    Job,
};

// The surname and the initials of the names there are: "Иванов П. С.",
// "Иванов П.", "Иванов".
std::string ShortNameOf(const std::string& Surname, const std::string& Name, const std::string& Patronymic);

// The datum of card reference G; empty where the card index cannot tell.
std::string CardDatumOf(const TDllRost16a& CardIndex, const std::string& G, CardDatum Datum);

// A button of the editor that picks a card: the reference goes to the
// editor's kept value Ref, each datum to the edit named beside it. Raised:
// the card index is raised (Alarm) for the pick and lowered (Retreat) after
// it however it ends; a card index that cannot be raised makes the button
// do nothing. MissingShown: a card index that is not loaded shows its
// missing-module box before anything else, and the button does no more.
struct CardPick {
    std::string Button;
    Field Ref;
    std::vector<std::pair<CardDatum, std::string>> Fills;
    bool Raised = false;
    bool MissingShown = false;
};

// The card chooser, starting at G: the picked reference in G and true, or
// false with G unchanged (cancelled, or no card index).
bool CardChoose(const TDllRost16a* CardIndex, std::string& G);

}  // namespace fw
