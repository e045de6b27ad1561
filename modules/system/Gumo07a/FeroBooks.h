// The code buttons of the older period dialog over the dBase code-book
// module: each button's book is a dated book in the system folder, and the
// edit holds the book's code itself.
#pragma once

#include <string>

#include "Fero07a.h"
#include "FormMain.h"

namespace gumo07a {

class TFeroBooks : public gumo::TCodeBooks {
public:
    TFeroBooks(const fw::TDllFero07a& Books, std::string SystemFolder, std::string PeriodDate)
        : books_(Books), systemFolder_(std::move(SystemFolder)), periodDate_(std::move(PeriodDate)) {}

    bool Pick(gumo::CodeButton Button, std::string& Code) override;

private:
    const fw::TDllFero07a& books_;
    std::string systemFolder_;
    std::string periodDate_;
};

}  // namespace gumo07a
