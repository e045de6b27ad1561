// TNBFvUse: the tariff book of the insurance funds: per payer category a
// tariff code, its names and its period of validity; the funds' rates ride
// along outside the dictionary.
#pragma once

#include <string>

#include "db/OmBUseIt.h"

namespace xano {

class TNBFvUse : public om::TOmBUseIt {
public:
    void SystemRecordFill(om::TOmBase& Base, int N) override;
    // The forms of "код".
    std::string ItemWord(int Kind, int Case) override;
    // "КОД" : "НАЗ", each in double quotes.
    std::string ItemCaption(int Kind, om::TOmBase& Base) override;
};

}  // namespace xano
