// TOmIndUs: the standard index of a record-database file, over the item
// code К and the group code Г.
#pragma once

#include "OmIndx.h"

namespace om {

class TOmIndUs : public TOmIndx {
public:
    TOmIndUs();
    ~TOmIndUs() override = default;

    // Rebuilds every entry from the records after Database's current one;
    // Database is open and positioned at the last system record.
    bool IndxBuild(TOmBase* Database) override;
};

}  // namespace om
