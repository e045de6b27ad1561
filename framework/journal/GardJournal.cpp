#include "GardJournal.h"

#include "lists/ColumnPresets.h"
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

GardColumn FieldColumn(TOmColLiColumn Look, std::string_view Field) {
    return {std::move(Look), GardFieldRead(Field), nullptr, {std::string(Field)}};
}

GardColumn DateColumn(TOmColLiColumn Look, std::string_view Field) {
    return {std::move(Look), GardDateRead(Field), nullptr, {std::string(Field)}};
}

GardColumn PeriodColumn(TOmColLiColumn Look, std::string_view First, std::string_view Last) {
    return {std::move(Look), GardPeriodRead(First, Last), nullptr, {std::string(First), std::string(Last)}};
}

GardColumn FillerColumn() { return {ColumnFiller()}; }

}  // namespace fw
