// TDocpUse: a category-type book, whose cards carry a full name besides the
// name.
#pragma once

#include <string>

#include "db/OmBUseIt.h"

namespace xano {

class TDocpUse : public om::TOmBUseIt {
public:
    void SystemRecordFill(om::TOmBase& Base, int N) override;
    // "КК": "Н", "Нп" and "НК" on three lines, each in double quotes.
    std::string ItemCaption(int Kind, om::TOmBase& Base) override;
};

}  // namespace xano
