/*
 * Builds text replies about one card. Each function reads lines through CardLines and keeps those
 * that pass a test: a period overlap, or a year that a certificate concerns. The kept lines are
 * formatted with the kCR, kTab, kLine and kField separators. Parts begin with cardHead (CR, TAB
 * and the card code) and are empty when nothing matches, while CardInvalidOfYear always starts
 * with a CR.
 */
#include "CardQueries.h"

#include <functional>
#include <vector>

#include "PeriodMatch.h"

namespace fw {

namespace {

using LineTest = std::function<bool(const CardLine&)>;

LineTest overlapping(TPeriod period, std::size_t first, std::size_t last) {
    // The period and column indices are captured by value, so the test stays valid after the call
    // returns.
    return [=](const CardLine& line) { return PeriodOverlaps(period.From, period.To, line[first], line[last]); };
}

// The card's lines of those columns that pass the test, in stored order.
std::vector<CardLine> linesWhere(om::PropList& card, const LineColumns& columns, const LineTest& test) {
    std::vector<CardLine> lines = CardLines(card, columns);
    std::erase_if(lines, [&](const CardLine& line) { return !test(line); });
    return lines;
}

bool anyLine(om::PropList& card, const LineColumns& columns, const LineTest& test) {
    return !linesWhere(card, columns, test).empty();
}

// Each value led by Lead.
std::string ledValues(const CardLine& line, char lead, std::size_t count) {
    std::string text;
    // Each value follows its lead: ("a","b") with TAB gives "\ta\tb".
    for (std::size_t i = 0; i < count; ++i) (text += lead) += line[i];
    return text;
}

std::string cardHead(om::PropList& card) { return std::string{kCR, kTab} + CardValue(card, kCardCode, ""); }

// A section of the data set: TAB, the digit, TAB, the content.
void sectionAdd(std::string& part, char digit, std::string_view content) {
    ((part += kTab) += digit) += kTab;
    part += content;
}

// #2 and the lines, each of its first Count values #1-led, joined by #2.
std::string datasetLines(const std::vector<CardLine>& lines, std::size_t count) {
    std::string text;
    for (const CardLine& line : lines) (text += kLine) += ledValues(line, kField, count);
    return text;
}

// Years are the first four characters of YYYYMMDD. For 2023 with issue 20210510 and a start of
// 20220101, an open end gives true, while an end of 20221231 gives false.
bool concernsYear(const CardLine& certificate, std::string_view year) {
    auto yearOf = [](const std::string& day) { return std::string_view(day).substr(0, 4); };
    if (yearOf(certificate[kInvalidIssued]) == year) return true;
    const std::string& last = certificate[kInvalidLast];
    return yearOf(certificate[kInvalidFirst]) <= year && (last.empty() || yearOf(last) >= year);
}

}  // namespace

std::string CardPeriodLines(om::PropList& Card, const LineColumns& Columns, TPeriod Period) {
    std::string text;
    for (const CardLine& line : linesWhere(Card, Columns, overlapping(Period, kCodedFirst, kCodedLast)))
        (text += kCR) += ledValues(line, kTab, line.size());
    return text;
}

std::string CardPeriodPart(om::PropList& Card, const LineColumns& Columns, TPeriod Period) {
    const std::vector<CardLine> lines = linesWhere(Card, Columns, overlapping(Period, kCodedFirst, kCodedLast));
    if (lines.empty()) return {};
    // The head and a TAB come first; then each line's values, kField-led, are each followed by a
    // TAB.
    std::string part = cardHead(Card) + kTab;
    for (const CardLine& line : lines) (part += ledValues(line, kField, line.size())) += kTab;
    return part;
}

std::string CardInvalidOfYear(om::PropList& Card, std::string_view Year) {
    // The text begins with one CR even when no certificate matches.
    std::string text(1, kCR);
    const LineTest concerns = [&](const CardLine& line) { return concernsYear(line, Year); };
    for (const CardLine& line : linesWhere(Card, kInvalidColumns, concerns))
        (text += ledValues(line, kTab, line.size())) += kCR;
    return text;
}

std::string CardMarksPart(om::PropList& Card, TPeriod Period) {
    std::string marks;
    if (anyLine(Card, kServiceColumns, overlapping(Period, kServiceFirst, kServiceLast))) (marks += kTab) += '1';
    // A card without citizenship defaults to kRussia and so gets no mark 2.
    if (CardValue(Card, kCitizenship, kRussia) != kRussia) (marks += kTab) += '2';
    if (anyLine(Card, kInvalidColumns, overlapping(Period, kInvalidFirst, kInvalidLast))) (marks += kTab) += '3';
    return marks.empty() ? marks : cardHead(Card) + marks;
}

std::string CardDatasetPart(om::PropList& Card, TPeriod Period) {
    constexpr std::size_t kCodeAndPeriod = 3;
    std::string sections;
    // Sections 0 to 4 are birth date, contributions, categories, citizenship and disability; an
    // empty section is left out.
    if (const std::string born = CardValue(Card, kBirthDate, ""); !born.empty()) sectionAdd(sections, '0', born);
    const LineTest coded = overlapping(Period, kCodedFirst, kCodedLast);
    // Only the code and period of a contribution line go out; its three signs are dropped.
    if (auto lines = linesWhere(Card, kContributionColumns, coded); !lines.empty())
        sectionAdd(sections, '1', datasetLines(lines, kCodeAndPeriod));
    if (auto lines = linesWhere(Card, kCategoryColumns, coded); !lines.empty())
        sectionAdd(sections, '2', datasetLines(lines, kCodeAndPeriod));
    if (const std::string country = CardValue(Card, kCitizenship, ""); !country.empty())
        sectionAdd(sections, '3', country);
    // A certificate also counts when it was issued within the period, even if its term lies
    // outside it.
    const LineTest invalid = [&](const CardLine& line) {
        return PeriodOverlaps(Period.From, Period.To, line[kInvalidFirst], line[kInvalidLast]) ||
               DayWithin(Period.From, Period.To, line[kInvalidIssued]);
    };
    if (auto lines = linesWhere(Card, kInvalidColumns, invalid); !lines.empty())
        sectionAdd(sections, '4', datasetLines(lines, kInvalidColumns.size()));
    return sections.empty() ? sections : cardHead(Card) + sections;
}

}  // namespace fw
