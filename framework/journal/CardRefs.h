// Where a journal's records name employees' cards (GardDoc.h drops them
// when a card is deleted).
#pragma once

#include <string>
#include <vector>

namespace fw {

// The fields in which a journal's records name an employee's card: single
// fields, removed when the card is deleted, and columns of line tables,
// whose values naming the card become "\ \" so that the line stays.
struct CardRefs {
    std::vector<std::string> Single;
    std::vector<std::string> Lines = {};

    bool empty() const { return Single.empty() && Lines.empty(); }
};

}  // namespace fw
