// The cards the whole-index check has passed, for its duplicate test: the
// earliest of them that coincides with a card in anything is found by
// look-up, not by comparing the card with each one, so a run stays linear
// in the number of cards.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

#include "CardCheck.h"

namespace rost16a {

class PassedCards {
public:
    // The earliest card passed that has the same names (not all empty), the
    // same taxpayer number (given), the same insurance number (given), the
    // same document (not all empty) or all of these the same; null when
    // none does. Card is passed from then on.
    const StoredCard* Pass(const StoredCard& Card);

private:
    using Firsts = std::unordered_map<std::string, std::size_t>;

    // A card passed stays where it is while more are passed: no copies as
    // the list grows.
    std::deque<StoredCard> cards_;
    Firsts whole_, names_, inn_, snils_, doc_;
};

}  // namespace rost16a
