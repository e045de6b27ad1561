// The code buttons of the period dialog over the reference-book module:
// each button's book is a code book in the instance's system folder; the
// edit holds the book's code (КК), the picker works with the entry (К)
// valid at the instance's period date.
#pragma once

#include <string>

#include "FormMain.h"
#include "Xano10a.h"

namespace gumo08a {

class TXanoBooks : public gumo::TCodeBooks {
public:
    TXanoBooks(const fw::TDllXano10a& Books, std::string SystemFolder, std::string PeriodDate)
        : books_(Books), systemFolder_(std::move(SystemFolder)), periodDate_(std::move(PeriodDate)) {}

    bool Pick(gumo::CodeButton Button, std::string& Code) override;

private:
    const fw::TDllXano10a& books_;
    std::string systemFolder_;
    std::string periodDate_;
};

}  // namespace gumo08a
