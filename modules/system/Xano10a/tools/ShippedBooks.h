// The reference books that the system folder of a new installation holds:
// small sets of real codes, so that the pickers work from the first run,
// and the routine that writes them.
#pragma once

#include <string>
#include <string_view>
#include <memory>
#include <utility>
#include <vector>

#include "Xano10a/BookKinds.h"
#include "db/BookWrite.h"

namespace xano {

using om::TCardFields;

struct TShippedBook {
    std::string_view File;           // "Profit.OmB"
    BookKind Kind;                   // the schema that keeps it
    std::vector<TCardFields> Cards;  // in the order they are added; empty values are left out
};

const std::vector<TShippedBook>& ShippedBooks();

// A new schema object of that kind.
std::unique_ptr<om::TOmBUseIt> BookSchemaNew(BookKind Kind);

// Writes the book File afresh: the field dictionary of that kind, then each
// card with a new item code К. False, with the reason in Problem, when a
// card's period bound is not a date or the book cannot be written.
bool BookWrite(const std::string& File, BookKind Kind, const std::vector<TCardFields>& Cards, std::string& Problem);

// Writes every shipped book into Folder (ending with "/") by BookWrite.
bool ShippedBooksWrite(const std::string& Folder, std::string& Problem);

}  // namespace xano
