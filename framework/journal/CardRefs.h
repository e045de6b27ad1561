// Where a journal's records name employees' cards (GardDoc.h drops them
// when a card is deleted).
#pragma once

#include <string>
#include <vector>

namespace fw {

// How the log names a record whose references are dropped: by the
// employee's names, or, in a journal whose documents concern no one
// employee, by the document's date, number and comment.
enum class CardRefsLog { Employee, Document };

// The fields in which a journal's records name an employee's card: single
// fields, removed when the card is deleted, and columns of line tables,
// whose values naming the card become "\ \" so that the line stays.
struct CardRefs {
    std::vector<std::string> Single;
    std::vector<std::string> Lines = {};
    CardRefsLog Log = CardRefsLog::Employee;

    bool empty() const { return Single.empty() && Lines.empty(); }
};

}  // namespace fw
