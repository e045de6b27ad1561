#include "GardJournal.h"

#include "lists/ColumnPresets.h"
#include "strings/OmDate.h"

namespace fw {

GardCellRead GardFieldRead(Field Code) {
    return [field = std::string(Code)](om::TOmBase& Base) { return Base.ValueGet(field, ""); };
}

GardCellRead GardDateRead(Field Code) {
    return [field = std::string(Code)](om::TOmBase& Base) { return om::YMDToDMY(Base.ValueGet(field, "")); };
}

GardCellRead GardPeriodRead(Field First, Field Last) {
    return [first = std::string(First), last = std::string(Last)](om::TOmBase& Base) {
        return om::YMDToDMY(Base.ValueGet(first, "")) + "-" + om::YMDToDMY(Base.ValueGet(last, ""));
    };
}

GardColumn FieldColumn(TOmColLiColumn Look, Field Code) {
    return {std::move(Look), GardFieldRead(Code), nullptr, {std::string(Code)}};
}

GardColumn DateColumn(TOmColLiColumn Look, Field Code) {
    return {std::move(Look), GardDateRead(Code), nullptr, {std::string(Code)}};
}

GardColumn PeriodColumn(TOmColLiColumn Look, Field First, Field Last) {
    return {std::move(Look), GardPeriodRead(First, Last), nullptr, {std::string(First), std::string(Last)}};
}

GardColumn FillerColumn() { return {ColumnFiller()}; }

}  // namespace fw
