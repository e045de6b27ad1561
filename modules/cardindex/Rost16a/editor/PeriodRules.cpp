#include "PeriodRules.h"

#include <numeric>

#include "Rost16a/CardRecord.h"
#include "bindings/Gumo08a.h"
#include "document/LineTable.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

constexpr const char* kPeriodOpenEnd = "99999999";

std::string yearStart(int Year) { return om::IntToText(Year) + "0101"; }

// The day after Bound when d has reached it; an empty or invalid bound
// leaves d as it is.
void passBound(std::string& d, const std::string& Bound) {
    if (Bound.empty() || d > Bound) return;
    if (std::string next = om::YMDAddDays(Bound, 1, ""); !next.empty()) d = next;
}

std::string shown(const std::string& Date) { return om::YMDToDMYPlain(Date); }

// " \"code\"" after a period of a coded list, closing with Tail.
std::string coded(const PeriodWords& Words, const std::string& Code, const char* Tail) {
    return Words.Coded ? " \"" + Code + "\"" + Tail : std::string(Tail);
}

}  // namespace

std::string PeriodStartOrYearStart(const std::string& Start, int Year) {
    return Start.empty() ? yearStart(Year) : Start;
}

std::string PeriodEndOrOpen(const std::string& End) { return End.empty() ? kPeriodOpenEnd : End; }

bool PeriodsOverlap(const PeriodBounds& New, const PeriodBounds& Existing, int Year) {
    const std::string ns = PeriodStartOrYearStart(New.Start, Year), ne = PeriodEndOrOpen(New.End);
    const std::string xs = PeriodStartOrYearStart(Existing.Start, Year), xe = PeriodEndOrOpen(Existing.End);
    auto within = [](const std::string& d, const std::string& from, const std::string& to) {
        return from <= d && d <= to;
    };
    return within(ns, xs, xe) || within(ne, xs, xe) || within(xs, ns, ne) || within(xe, ns, ne);
}

std::string PeriodDefaultStart(const std::vector<PeriodBounds>& Periods, int Year) {
    std::string d = yearStart(Year);
    for (const PeriodBounds& p : Periods) {
        passBound(d, p.End);
        passBound(d, p.Start);
    }
    return d;
}

std::string PeriodClosingDay(const PeriodBounds& New, int Year) {
    const std::string start = PeriodStartOrYearStart(New.Start, Year);
    const std::string before = om::YMDSubDays(start, 1, "");
    return before.empty() ? start : before;
}

bool PeriodClosable(const PeriodBounds& Existing, const std::string& Closing) {
    return Existing.End.empty() && Existing.Start <= Closing;
}

std::string PeriodOpenText(const PeriodWords& Words, const PeriodShown& Open, const std::string& Closing) {
    const std::string start = shown(Open.Bounds.Start);
    // "???" "?)" apart: "??)" would read as a trigraph.
    return Words.OpenFound + start + "-??.??.???" "?)" + coded(Words, Open.Code, ".\r") +
           "\rОткрытый период нужно закрыть!\r"_cp + "\r\"Выполнить\" - открытый период будет ЗАКРЫТ:"_cp + "\r(" +
           start + "-" + shown(Closing) + ")" + coded(Words, Open.Code, ".\r") +
           "\r\"Вернуться\" - период останется без изменений,"_cp +
           "\rбудет осуществлен возврат к редактированию периода."_cp + "\r";
}

std::string PeriodOverlapText(const PeriodWords& Words, const PeriodShown& Existing, const PeriodShown& New) {
    return "\rСохраняемый период пересекается с уже существующим:\r\rСуществующий ("_cp +
           shown(Existing.Bounds.Start) + "-" + shown(Existing.Bounds.End) + ")" + coded(Words, Existing.Code, "") +
           "\rСохраняемый ("_cp + shown(New.Bounds.Start) + "-" + shown(New.Bounds.End) + ")" +
           coded(Words, New.Code, ".") + "\r";
}

std::string PeriodRemovalText(const PeriodWords& Words, const PeriodShown& Period) {
    if (!Words.Coded) return Words.Removal;
    return Words.Removal + "(" + shown(Period.Bounds.Start) + "-" + shown(Period.Bounds.End) + ")" +
           coded(Words, Period.Code, "\r");
}

namespace {

PeriodBounds boundsOf(const fw::Line& Line) { return {Line[kPeriodStart], Line[kPeriodEnd]}; }

PeriodShown shownOf(const PeriodListKind& Kind, const fw::Line& Line) {
    return {boundsOf(Line), Kind.Code ? Line[*Kind.Code] : std::string()};
}

bool periodAsked(const std::string& Text, const std::string& Yes, const std::string& No) {
    return om::MessageYesNo("Внимание!"_cp, Text, Yes, No) == ui::mrYes;
}

fw::Line periodStart(const PeriodListKind& Kind, int Year, const fw::LineTable& Table,
                     const std::vector<fw::Line>& Lines, const fw::Line* Selected) {
    std::vector<PeriodBounds> periods;
    for (const fw::Line& line : Lines) periods.push_back(boundsOf(line));
    fw::Line values(Table.Columns.size());
    if (Selected)
        for (std::size_t c : Kind.Copied)
            if (c < values.size() && c < Selected->size()) values[c] = (*Selected)[c];
    values[kPeriodStart] = PeriodDefaultStart(periods, Year);
    return values;
}

bool periodAccepted(const PeriodListKind& Kind, int Year, fw::LineCheck& Check) {
    const PeriodBounds fresh = boundsOf(Check.Fresh);
    const std::string closing = PeriodClosingDay(fresh, Year);
    for (std::size_t index : Check.Shown) {
        if (index == Check.Replacing) continue;
        PeriodShown existing = shownOf(Kind, Check.Lines[index]);
        if (PeriodsOverlap(fresh, existing.Bounds, Year) && PeriodClosable(existing.Bounds, closing)) {
            if (!periodAsked(PeriodOpenText(Kind.Words, existing, closing), "Выполнить"_cp, "Вернуться"_cp)) return false;
            existing.Bounds.End = Check.Lines[index][kPeriodEnd] = closing;
        }
        if (PeriodsOverlap(fresh, existing.Bounds, Year) &&
            periodAsked(PeriodOverlapText(Kind.Words, existing, shownOf(Kind, Check.Fresh)), "Вернуться"_cp,
                  "Оставить так"_cp))
            return false;
    }
    return true;
}

// Every value of a service line after the dates.
std::vector<std::size_t> conditions() {
    std::vector<std::size_t> values(fw::kStagValues - 2);
    std::iota(values.begin(), values.end(), std::size_t(2));
    return values;
}

}  // namespace

std::optional<PeriodListKind> PeriodKindOf(std::string_view List) {
    constexpr std::size_t kCode = 2;
    const std::string category = "\rОбнаружен открытый период действия категории:\r("_cp;
    if (List == kStatusList)
        return PeriodListKind{
            {"\rОбнаружен открытый период действия статуса:\r("_cp, "\rУдалить запись о статусе?\r"_cp, true},
            kCode,
            {kCode}};
    // The contribution codes' boxes call them categories too.
    if (List == kContributionList || List == kCategoryList)
        return PeriodListKind{{category, "\rУдалить запись о категории?\r"_cp, true}, kCode, {kCode}};
    if (List == kServiceList)
        return PeriodListKind{
            {"\rОбнаружен открытый период стажа:\r("_cp, "\rУдалить запись о стаже?\r"_cp, false}, std::nullopt,
            conditions()};
    return std::nullopt;
}

fw::LineRules PeriodLineRules(PeriodListKind Kind, std::function<int()> Year) {
    return {
        .Start = [Kind, Year](const fw::LineTable& Table, const std::vector<fw::Line>& Lines,
                              const fw::Line* Selected) { return periodStart(Kind, Year(), Table, Lines, Selected); },
        .Check = [Kind, Year](fw::LineCheck& Check) { return periodAccepted(Kind, Year(), Check); },
        .DeleteQuestion = [Kind](const fw::LineTable&,
                                 const fw::Line& Line) { return PeriodRemovalText(Kind.Words, shownOf(Kind, Line)); },
        .RowButtons = true,
    };
}

}  // namespace rost16a
