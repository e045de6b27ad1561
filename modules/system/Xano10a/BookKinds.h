// The three kinds of reference book the module keeps, and the fields that
// bound a card's validity in each: what the books share with the tool that
// writes the shipped ones.
#pragma once

#include "periods/PeriodBook.h"

namespace xano {

enum class BookKind { Main, Docp, NBFv };

// The fields that bound a card's validity in that kind of book.
const fw::TPeriodFields& BookPeriod(BookKind Kind);

}  // namespace xano
