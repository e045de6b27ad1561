/*
 * Holds the date test for code-book cards with text bounds and the two look-ups that use it.
 * PeriodCodeFind passes PeriodHolds to the schema's CodeByValueIf as a filter. PeriodLinesGet
 * opens its own TOmBase on the schema's file, reads only four fields per record and hands the base
 * back through BaseFinish.
 */
#include "PeriodBook.h"

#include <algorithm>

#include "strings/OmDate.h"

namespace fw {

bool PeriodHolds(std::string_view Date, std::string_view Start, std::string_view End) {
    if (Date.empty()) return true;
    // With Date "20200315" and Start "20200101", an empty End holds, but End "20200301" fails
    // because it sorts before the date byte by byte.
    return (Start.empty() || Start <= Date) && (End.empty() || End >= Date);
}

bool PeriodBoundValid(std::string_view Bound) {
    if (Bound.empty()) return true;
    // Length and digits are checked first, so "2020-1-1" or a nine-digit text fails before YMDSet
    // decides whether the digits name a day.
    if (Bound.size() != 8 || !std::all_of(Bound.begin(), Bound.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    om::TOmDate date;
    return date.YMDSet(Bound);
}

bool PeriodCodeFind(om::TOmBUseIt& Schema, const TPeriodFields& Bounds, const std::string& Date,
                    const std::string& Field, const std::string& Value, std::string& Code) {
    auto valid = [&](om::TOmBase& record) {
        return PeriodHolds(Date, record.ValueGet(Bounds.Start, ""), record.ValueGet(Bounds.End, ""));
    };
    return Schema.CodeByValueIf(0, Field, Value, valid, Code);
}

bool PeriodLinesGet(om::TOmBUseIt& Schema, const TPeriodFields& Bounds, const std::string& Field,
                    const std::string& Value, std::vector<std::string>& Lines) {
    if (Schema.FileName().empty()) return false;
    om::TOmBase base;
    base.FileNameSet(Schema.FileName());
    if (!base.BaseOpen()) return false;
    const std::string code = Schema.CodeField(0);
    // The '\0'-separated names make the field list for RecordReadPart, so each record loads only
    // the code, Field and both bounds.
    const std::string names = code + '\0' + Field + '\0' + Bounds.Start + '\0' + Bounds.End;
    std::vector<std::string> lines;
    bool read = true;
    // The walk starts at record Schema.SystemCount and reads from the next record on. A failed
    // read sets read to false, and the loop then ends.
    if (base.RecordGo(Schema.SystemCount))
        while (read && base.RecordNext()) {
            read = base.RecordReadPart(names, true);
            if (!read || base.ValueGet(code, "").empty() || base.ValueGet(Field, "") != Value) continue;
            lines.push_back("\t" + base.ValueGet(Bounds.Start, "") + "\t" + base.ValueGet(Bounds.End, ""));
        }
    // BaseFinish runs on every path once the base has opened, before its error state is checked.
    Schema.BaseFinish(base);
    bool found = read && !lines.empty() && base.Error().Ok();
    // Lines keeps its old contents unless a match was found and nothing failed.
    if (found) Lines = std::move(lines);
    return found;
}

}  // namespace fw
