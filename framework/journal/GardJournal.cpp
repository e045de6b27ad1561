#include "GardJournal.h"

#include "strings/OmDate.h"

namespace fw {

GardCellRead GardFieldRead(std::string_view Field) {
    return [field = std::string(Field)](om::TOmBase& Base) { return Base.ValueGet(field, ""); };
}

GardCellRead GardDateRead(std::string_view Field) {
    return [field = std::string(Field)](om::TOmBase& Base) { return om::YMDToDMY(Base.ValueGet(field, "")); };
}

GardCellRead GardPeriodRead(std::string_view First, std::string_view Last) {
    return [first = std::string(First), last = std::string(Last)](om::TOmBase& Base) {
        return om::YMDToDMY(Base.ValueGet(first, "")) + "-" + om::YMDToDMY(Base.ValueGet(last, ""));
    };
}

}  // namespace fw
