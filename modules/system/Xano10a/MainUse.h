// TMainUse: a period-coded code book (income kinds, deduction kinds, tax
// rates, classifiers, category books): cards with a code of the book's own,
// a name, a comment, a period of validity, a sort group, the rate letters
// and deduction codes of the income-tax books, and a mark that forbids
// choosing an information card.
#pragma once

#include <string>

#include "db/OmBUseIt.h"

namespace xano {

class TMainUse : public om::TOmBUseIt {
public:
    void SystemRecordFill(om::TOmBase& Base, int N) override;
    // "КК": "Н", then "\r" and "НК", each in double quotes.
    std::string ItemCaption(int Kind, om::TOmBase& Base) override;
};

}  // namespace xano
