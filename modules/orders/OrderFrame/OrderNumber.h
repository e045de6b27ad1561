// "Найти следующий": orders of every kind share one sequence of numbers per
// year, kept in no counter: the card index gathers the highest number over
// the order journals of its year, and the next order takes it plus one.
#pragma once

#include "document/FormDocument.h"

namespace orders {

// The editor's number becomes the next number; it stays as it is when the
// card index cannot tell (not loaded, or a journal unreadable).
void OrderNumberNext(fw::TFormDocument& Editor);

}  // namespace orders
