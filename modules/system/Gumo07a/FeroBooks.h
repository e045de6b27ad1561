// The code buttons of the older period dialog over the dBase code-book
// module: each button's book is a dated book in the system folder, and the
// edit holds the book's code itself.
#pragma once

#include <string>

#include "Gumo08a/period/FormMain.h"
#include "bindings/Fero07a.h"

namespace gumo07a {

class TFeroBooks : public gumo::TBoundBooks<fw::TDllFero07a> {
public:
    using TBoundBooks::TBoundBooks;
    bool Pick(gumo::CodeButton Button, std::string& Code) override;
};

}  // namespace gumo07a
