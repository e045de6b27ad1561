// The rules the card check on save and the whole-index check share: period
// rows and their overlaps, the date and document forms, the verdict on the
// open tax status and on a contribution code's validity.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rost16a {

// Which tests a build's card check runs beside those every build has.
struct CardCheckRules {
    bool NameVariants = true;          // the names for the tax service and the pension fund
    bool ContributionValidity = true;  // each contribution code valid over its period
    bool CategoryPeriods = false;      // the category periods against the category field
};

// A row of a period list as the checks see it: trimmed YYYYMMDD texts, an
// empty end replaced by the open end. PeriodView is the same row seen in
// the texts it was read from, for the tests that only look at it; the
// rules below take either.
struct PeriodView {
    std::string_view Start, End, Code;
};
struct CheckPeriod {
    std::string Start;
    std::string End;
    std::string Code;
    operator PeriodView() const { return {Start, End, Code}; }
};
inline constexpr std::string_view kOpenEnd = "99999999";

CheckPeriod CheckPeriodOf(std::string_view Start, std::string_view End, std::string_view Code = {});
// CheckPeriodOf without copies: views into the texts given, which must
// outlive it.
PeriodView PeriodViewOf(std::string_view Start, std::string_view End, std::string_view Code = {});
bool PeriodOpen(PeriodView Period);
bool PeriodWrong(PeriodView Period);  // starts after its end
// Bounds inclusive, texts compared character by character.
bool PeriodsOverlap(PeriodView A, PeriodView B);
template <class Periods>
int OpenCount(const Periods& Rows) {
    int open = 0;
    for (const auto& row : Rows) open += PeriodOpen(row) ? 1 : 0;
    return open;
}
// "DD.MM.YYYY-DD.MM.YYYY": a start that is no date as stored, an end that is
// no date (the open end too) empty.
std::string PeriodText(PeriodView Period);
// PeriodText at the end of Out.
void PeriodTextAppend(std::string& Out, PeriodView Period);

// Why a DD.MM.YYYY text is no valid date, the reasons one after the other
// ("неверен формат записи!" for a wrong length, else the day, month and
// year that fail); empty for a valid date.
std::string DateFaults(std::string_view Text);

// The series two groups of two digits with one blank between, the number
// exactly six digits.
bool SeriesTwoPairsCheck(std::string_view Series, std::string_view Number);

// The open tax status Code against the status of the main data.
enum class StatusVerdict { Agrees, Contradicts, NonResidentSpecial, NoCode };
StatusVerdict OpenStatusVerdict(std::string_view Code, int Status);

// A contribution code's period against its validity (PeriodRelation).
enum class ValidityVerdict { Within, NotChecked, Partly, Outside };
ValidityVerdict ValidityVerdictOf(int Relation);

}  // namespace rost16a
