// The code buttons of the period dialog over the reference-book module:
// each button's book is a code book in the instance's system folder; the
// edit holds the book's code (КК), the picker works with the entry (К)
// valid at the instance's period date.
#pragma once

#include <string>

#include "Gumo08a/period/FormMain.h"
#include "bindings/Xano10a.h"

namespace gumo08a {

class TXanoBooks : public gumo::TBoundBooks<fw::TDllXano10a> {
public:
    using TBoundBooks::TBoundBooks;
    bool Pick(gumo::CodeButton Button, std::string& Code) override;
};

}  // namespace gumo08a
