// TMainUse: the category book: cards with a code, a name, a comment and a
// period of validity, named "категория" in messages.
#pragma once

#include <string>

#include "periods/PeriodBook.h"
#include "db/OmBUseIt.h"

namespace zami {

class TMainUse : public om::TOmBUseIt {
public:
    void SystemRecordFill(om::TOmBase& Base, int N) override;
    std::string ItemWord(int Kind, int Case) override;
    // "КК": "Н", then "\r" and "НК", each in double quotes.
    std::string ItemCaption(int Kind, om::TOmBase& Base) override;
};

// П1 and П2, the bounds of a category's validity.
const fw::TPeriodFields& CategoryPeriod();

}  // namespace zami
