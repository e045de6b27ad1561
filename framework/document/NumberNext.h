// "Найти следующий" of a document editor: the number edit (the control of
// МН) gets the highest number of the description's source plus one; it
// keeps its text when the source cannot tell (no journal to read, the
// card index not loaded, a journal unreadable). The button is disabled
// while the search runs.
#pragma once

#include "DocumentSwitches.h"

namespace fw {

class TFormDocument;

void DocumentNumberNext(TFormDocument& Editor, const NumberFinder& Finder);

}  // namespace fw
