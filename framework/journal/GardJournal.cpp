/*
 * Builds journal column descriptions: readers that take a field's first value from the record the
 * base stands on, and columns whose Make turns the first values of their Fields into cell text.
 * Each such column also gets a Read built from the same Make, so a single record and a list of
 * values read beforehand give the same text.
 */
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

GardColumn FieldsColumn(TOmColLiColumn Look, std::vector<std::string> Fields, GardCellMake Make, GardCellShow Show,
                        GardCellIcon Icon) {
    // Fields and Make are copied into the reader, so it outlives the arguments; the views handed
    // to Make point into values, which lives until Make returns.
    GardCellRead read = [Fields, Make](om::TOmBase& Base) {
        std::vector<std::string> values;
        values.reserve(Fields.size());
        for (const std::string& field : Fields) values.push_back(Base.ValueGet(field, ""));
        const std::vector<std::string_view> first(values.begin(), values.end());
        return Make(first);
    };
    // The order follows GardColumn's members: Column, Read, Show, Fields, Icon, Make, with the
    // flags left false; Fields was already copied into read, so moving it here is fine.
    return {std::move(Look), std::move(read), std::move(Show), std::move(Fields), std::move(Icon), std::move(Make)};
}

GardColumn FieldColumn(TOmColLiColumn Look, Field Code) {
    GardColumn column = FieldsColumn(std::move(Look), {std::string(Code)},
                                     [](std::span<const std::string_view> First) { return std::string(First[0]); });
    column.Plain = true;
    return column;
}

GardColumn DateColumn(TOmColLiColumn Look, Field Code) {
    return FieldsColumn(std::move(Look), {std::string(Code)},
                        [](std::span<const std::string_view> First) { return om::YMDToDMY(First[0]); });
}

GardColumn PeriodColumn(TOmColLiColumn Look, Field First, Field Last) {
    return FieldsColumn(std::move(Look), {std::string(First), std::string(Last)},
                        [](std::span<const std::string_view> Values) {
                            return om::YMDToDMY(Values[0]) + "-" + om::YMDToDMY(Values[1]);
                        });
}

// Only the look is set: without Read the filler stores no values.
GardColumn FillerColumn() { return {ColumnFiller()}; }

}  // namespace fw
