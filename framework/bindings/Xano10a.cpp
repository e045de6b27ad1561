/*
 * Binds the reference-book module's pickers and look-ups, and runs the two period-list routines
 * locally. Field look-ups pass through bookField, which seeds the output with Default, and entry
 * look-ups through bookEntry, which presets K to Default. NBFvChoose chains FileNBFvGet, a
 * code-to-entry look-up, the picker and an entry-to-code look-up. PeriodRelation walks the list
 * with periodsEach and stops at the first listed period that meets ours. PeriodsMerge parses the
 * list with periodsOf, pads the bounds to one width, sorts them, folds overlapping or adjacent
 * spans and rebuilds a list with the input's separator.
 */
#include "Xano10a.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// kXanoCapacity bounds entries and codes; kListCapacity bounds the book's file name and the period
// list of NBFvQPeriodKod; kKindDates is the Kind with which PeriodsMerge treats bounds as dates.
constexpr int kXanoCapacity = 1024;
constexpr int kListCapacity = 4096;
constexpr int kKindDates = 2;

struct Period {
    std::string start;
    std::string end;
};

// Each period of a list, its bounds as views into it, while `on` says go
// on: the list's first character parts the periods, each period's first
// character its bounds.
template <class On>
void periodsEach(std::string_view list, On on) {
    // An empty list yields no periods; otherwise its first character is the separator, even when
    // nothing follows it.
    if (list.empty()) return;
    const char between = list.front();
    std::string_view rest = list.substr(1);
    while (!rest.empty()) {
        // Example: "|#2020#2021|#2022#" gives the fields "#2020#2021" and "#2022#", that is
        // 2020..2021 and 2022 with an empty end; consecutive separators make empty fields, which
        // are skipped.
        const std::size_t cut = rest.find(between);
        const std::string_view field = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (field.empty()) continue;
        const std::string_view bounds = field.substr(1);
        const std::size_t inner = bounds.find(field.front());
        // A field without its inner separator keeps the whole remainder as the start and gets an
        // empty end.
        const std::string_view end = inner == std::string_view::npos ? std::string_view() : bounds.substr(inner + 1);
        // When on returns false the walk stops early; PeriodRelation uses this to stop at its
        // first match.
        if (!on(bounds.substr(0, inner), end)) return;
    }
}

std::vector<Period> periodsOf(std::string_view list) {
    std::vector<Period> periods;
    periodsEach(list, [&periods](std::string_view start, std::string_view end) {
        periods.push_back({std::string(start), std::string(end)});
        return true;
    });
    return periods;
}

// A text as if filled on the right with Pad to Size characters, compared
// as std::string compares, without the copy.
struct Padded {
    std::string_view text;
    char pad;
    std::size_t size;
    unsigned char at(std::size_t i) const { return static_cast<unsigned char>(i < text.size() ? text[i] : pad); }
};

// Bytes compare as unsigned, and on a tie the shorter size ranks first, as std::string orders the
// filled texts; e.g. {"2020", '0', 6} against {"202012", '0', 6} compares "202000" with "202012"
// and gives -1.
int compare(const Padded& a, const Padded& b) {
    const std::size_t common = std::min(a.size, b.size);
    for (std::size_t i = 0; i < common; ++i)
        if (a.at(i) != b.at(i)) return a.at(i) < b.at(i) ? -1 : 1;
    return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
}

// Fills the shorter of the two on the right, each with its own character.
void equalLength(std::string& a, char padA, std::string& b, char padB) {
    // Example: the start "2020" with '0' and the end "20201231" with '9' become "20200000" and
    // "20201231".
    std::size_t length = std::max(a.size(), b.size());
    a.resize(length, padA);
    b.resize(length, padB);
}

bool oneOf(std::string_view text, std::initializer_list<std::string_view> values) {
    return std::find(values.begin(), values.end(), text) != values.end();
}

// A first (or last) day of a date bound becomes pad characters, and then a
// first (or last) month too.
std::string datePadded(const std::string& bound, char pad, std::initializer_list<std::string_view> days,
                       std::initializer_list<std::string_view> months) {
    // A bound of four characters or fewer is returned as is. With the start's lists and pad '0':
    // "20200101" becomes "20200000", "20200301" becomes "20200300" and "20200315" stays. For an
    // end, only "31" counts as a last day, so "20200430" keeps its day.
    if (bound.size() <= 4) return bound;
    bool withDay = bound.size() > 6;
    std::string month = bound.substr(4, withDay ? 2 : std::string::npos);
    std::string day = withDay ? bound.substr(6) : "";
    if (oneOf(day, days)) {
        day.assign(day.size(), pad);
        if (oneOf(month, months)) month.assign(month.size(), pad);
    }
    return bound.substr(0, 4) + month + day;
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The day number of the first (or, for an end, the last) day that a padded
// date bound names; 0 when it names no day of the calendar.
int boundDay(std::string_view bound, bool end) {
    // Only 4, 6 or 8 digits are read; anything else gives 0.
    if ((bound.size() != 4 && bound.size() != 6 && bound.size() != 8) || !allDigits(bound)) return 0;
    int month = bound.size() >= 6 ? om::StrToIntLead(bound.substr(4, 2)) : 0;
    int day = bound.size() == 8 ? om::StrToIntLead(bound.substr(6, 2)) : 0;
    // For an end, a missing month or "99" becomes 12; for a start, a missing month or "00" becomes
    // 1.
    if (end ? (bound.size() < 6 || month == 99) : month == 0) month = end ? 12 : 1;
    om::TOmDate date;
    // Setting the first of the month first lets MonthDays answer for that year and month before
    // the day is chosen; a month the date refuses gives 0.
    if (!date.DateSet(om::StrToIntLead(bound.substr(0, 4)), month, 1)) return 0;
    // Example: the end "20200299" takes February's last day, 29 in 2020, and the start "20200300"
    // takes day 1 of March, so PeriodsMerge finds their numbers one apart.
    if (end ? (bound.size() < 8 || day == 99) : day == 0) day = end ? date.MonthDays(month) : 1;
    return date.DaySet(day) ? date.DayNumber() : 0;
}

// Adjacent by text: without their padding, the two are equal but for the
// last character, which rises by one.
bool adjacentByText(std::string end, std::string start, char padStart, char padEnd) {
    while (!end.empty() && end.back() == padEnd) end.pop_back();
    while (!start.empty() && start.back() == padStart) start.pop_back();
    // A bound that is all padding is never adjacent.
    if (end.empty() || start.empty()) return false;
    // Example with pads '0' and '9': the end "109" and the start "110" strip to "10" and "11",
    // which share "1" and rise from '0' to '1', so 100..109 and 110..119 are adjacent.
    return end.substr(0, end.size() - 1) == start.substr(0, start.size() - 1) && start.back() == end.back() + 1;
}

// text keeps the bounds as they will be written out; from and to are filled to the widest start,
// and the sort and the overlap test use them.
struct Span {
    Period text;      // as the result shows it
    std::string from;  // both bounds filled to one length, for comparing
    std::string to;
};

}  // namespace

bool TDllXano10a::ExecutePeriodK(const std::string& Caption, const std::string& BookFile, std::string& K,
                                 const std::string& Date) const {
    // The module gets Caption, BookFile and Date as inputs, and K through a 1024-byte buffer that
    // carries both the preselection and the answer.
    return CallBoolIdStr3Buf(exports::xano10a::ExecutePeriodK, Caption, BookFile, Date, {K, kXanoCapacity});
}

bool TDllXano10a::PFRExecutePeriodK(const std::string& Caption, const std::string& BookFile, std::string& K,
                                    const std::string& Date) const {
    // The pension-fund export is looked up by name on each call; a module without it gets the
    // plain picker with the same arguments.
    const auto& e = ProcExists(exports::xano10a::PFRExecutePeriodK.Name) ? exports::xano10a::PFRExecutePeriodK
                                                                          : exports::xano10a::ExecutePeriodK;
    return CallBoolIdStr3Buf(e, Caption, BookFile, Date, {K, kXanoCapacity});
}

bool TDllXano10a::NBFvExecutePeriodK(const std::string& Caption, const std::string& BookFile, std::string& K,
                                     const std::string& Date) const {
    return CallBoolIdStr3Buf(exports::xano10a::NBFvExecutePeriodK, Caption, BookFile, Date, {K, kXanoCapacity});
}

std::string TDllXano10a::bookField(const Export<exports::BoolIdStr2Buf>& e, const std::string& BookFile,
                                   const std::string& K, const std::string& Default) const {
    // The boolean is dropped; Default is returned wherever the module leaves the seeded buffer as
    // it was.
    std::string result = Default;
    CallBoolIdStr2Buf(e, BookFile, K, {result, kXanoCapacity});
    return result;
}

std::string TDllXano10a::FindNameOf(const std::string& BookFile, const std::string& K,
                                    const std::string& Default) const {
    return bookField(exports::xano10a::FindNameOf, BookFile, K, Default);
}

std::string TDllXano10a::FindKodOf(const std::string& BookFile, const std::string& K,
                                   const std::string& Default) const {
    return bookField(exports::xano10a::FindKodOf, BookFile, K, Default);
}

std::string TDllXano10a::FindNBFvKod(const std::string& BookFile, const std::string& K,
                                     const std::string& Default) const {
    return bookField(exports::xano10a::FindNBFvKod, BookFile, K, Default);
}

std::string TDllXano10a::FindNBFvName(const std::string& BookFile, const std::string& K,
                                      const std::string& Default) const {
    return bookField(exports::xano10a::FindNBFvName, BookFile, K, Default);
}

bool TDllXano10a::bookEntry(const Export<exports::BoolIdStr3Buf>& e, const std::string& BookFile,
                            const std::string& Date, const std::string& Value, const std::string& Default,
                            std::string& K) const {
    // K is set before the call, so after a false return it holds Default unless the module wrote
    // into it.
    K = Default;
    return CallBoolIdStr3Buf(e, BookFile, Date, Value, {K, kXanoCapacity});
}

bool TDllXano10a::FindKOfPeriodName(const std::string& BookFile, const std::string& Date, const std::string& Name,
                                    const std::string& Default, std::string& K) const {
    return bookEntry(exports::xano10a::FindKOfPeriodName, BookFile, Date, Name, Default, K);
}

bool TDllXano10a::FindKOfPeriodKod(const std::string& BookFile, const std::string& Date, const std::string& Kod,
                                   const std::string& Default, std::string& K) const {
    return bookEntry(exports::xano10a::FindKOfPeriodKod, BookFile, Date, Kod, Default, K);
}

bool TDllXano10a::FindKOfNBFvPeriodKod(const std::string& BookFile, const std::string& Date,
                                       const std::string& Kod, const std::string& Default, std::string& K) const {
    return bookEntry(exports::xano10a::FindKOfNBFvPeriodKod, BookFile, Date, Kod, Default, K);
}

std::string TDllXano10a::FileNBFvGet() const {
    std::string file;
    // The boolean is dropped; the name comes only from the buffer, which starts empty.
    CallBoolIdBuf(exports::xano10a::FileNBFvGet, {file, kListCapacity});
    return file;
}

bool TDllXano10a::NBFvQPeriodKod(const std::string& Kod, std::string& Periods) const {
    // The book's file name is fetched afresh on each call.
    return CallBoolIdStr2Buf(exports::xano10a::NBFvQPeriodKod, FileNBFvGet(), Kod, {Periods, kListCapacity});
}

bool TDllXano10a::NBFvChoose(const std::string& Caption, const std::string& Date, std::string& Kod) const {
    std::string book = FileNBFvGet();
    std::string k;
    // Without a card of the code the picker opens with none chosen.
    if (!FindKOfNBFvPeriodKod(book, Date, Kod, "", k)) k.clear();
    // When the picker returns false, Kod is left as given.
    if (!NBFvExecutePeriodK(Caption, book, k, Date)) return false;
    // An entry without a code sets Kod to empty and counts as a failure.
    Kod = FindNBFvKod(book, k, "");
    return !Kod.empty();
}

int TDllXano10a::PeriodRelation(std::string_view List, std::string Start, std::string End) {
    // Compared unpadded, a prefix never comes after its extension: Start "2020" and End "202003"
    // pass; an empty End is open and never rejected.
    if (Start > End && !End.empty()) return -1;
    if (List.empty()) return -2;
    // Each listed bound and ours filled to the longer of the two, the starts
    // with "0", the ends with "9"; ours stay filled for the next period.
    int result = 0;
    periodsEach(List, [&](std::string_view listedStart, std::string_view listedEnd) {
        Start.resize(std::max(Start.size(), listedStart.size()), '0');
        End.resize(std::max(End.size(), listedEnd.size()), '9');
        const Padded s{listedStart, '0', Start.size()}, e{listedEnd, '9', End.size()};
        const Padded start{Start, '0', Start.size()}, end{End, '9', End.size()};
        // Example: Start "2021", End "" against the listed 2020..202012 become "202100".."999999"
        // and the listed bounds "202000".."202012"; no test matches until the last one, which
        // gives 6.
        if (compare(s, start) <= 0 && compare(start, e) <= 0) {
            // 1 or 3: ours starts inside the listed period; 3 when our end passes its end.
            result = compare(end, e) > 0 ? 3 : 1;
            return false;
        }
        // 2 or 4: the listed period starts inside ours; 4 when it also ends before our end.
        if (compare(start, s) <= 0 && compare(s, end) <= 0) {
            result = compare(e, end) < 0 ? 4 : 2;
            return false;
        }
        // Ours lies wholly before this listed period, so the walk stops with 5 and later periods
        // are not consulted.
        if (compare(end, s) < 0) {
            result = 5;
            return false;
        }
        // Ours lies after this one: 6 is noted and the walk goes on, and a later match overwrites
        // it; with at least one period one of the tests always holds, so 0 stays only for a list
        // without periods.
        if (compare(e, start) < 0) result = 6;
        return true;
    });
    return result;
}

std::string TDllXano10a::PeriodsMerge(int Kind, char PadStart, char PadEnd, std::string_view List) {
    // An empty list gives an empty text, without even a separator.
    if (List.empty()) return "";
    std::vector<Span> spans;
    std::size_t width = 0;
    for (Period period : periodsOf(List)) {
        // Example with Kind 2 and pads '0' and '9': "2020".."20200331" becomes
        // "20200000".."20200331", then "20200000".."20200399".
        equalLength(period.start, PadStart, period.end, PadEnd);
        if (Kind == kKindDates) {
            period.start = datePadded(period.start, PadStart, {"01", "00", "0", ""}, {"01", "00", "0"});
            period.end = datePadded(period.end, PadEnd, {"31", "99", "9", ""}, {"12", "99", "9"});
        }
        // After equalLength each end is as long as its start, so the widest start is also the
        // widest bound.
        width = std::max(width, period.start.size());
        spans.push_back({period, period.start, period.end});
    }
    // Bounds of different lengths compare as the days they stand for.
    for (Span& span : spans) {
        // Example for width 8: a period "2020".."2020" compares as "20200000".."20209999".
        span.from.resize(width, PadStart);
        span.to.resize(width, PadEnd);
    }
    // Sorted by padded start, then padded end, so one pass can fold each run of overlapping spans.
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return std::tie(a.from, a.to) < std::tie(b.from, b.to); });

    auto adjacent = [&](const Period& earlier, const Period& later) {
        // For dates an unreadable bound gives day 0 and is never adjacent.
        if (Kind != kKindDates) return adjacentByText(earlier.end, later.start, PadStart, PadEnd);
        int last = boundDay(earlier.end, true);
        int next = boundDay(later.start, false);
        return last > 0 && next == last + 1;
    };
    std::vector<std::string> merged;
    for (std::size_t i = 0; i < spans.size();) {
        Span current = spans[i];
        // A span joins the current run when its padded start is not after the run's padded end or
        // it begins right after it; the run keeps its first start and takes the furthest end.
        for (++i; i < spans.size() && (spans[i].from <= current.to || adjacent(current.text, spans[i].text)); ++i) {
            // A span that lies within the run leaves its end unchanged.
            if (spans[i].to > current.to) {
                current.to = spans[i].to;
                current.text.end = spans[i].text.end;
            }
        }
        // Each merged period gets a Tab as its inner separator, whatever the input used.
        merged.push_back("\t" + current.text.start + "\t" + current.text.end);
    }
    // This second sort is on the written texts without padding, so it can order the periods
    // differently from the padded sort.
    std::sort(merged.begin(), merged.end());
    // The result opens with the input's separator and repeats it between periods, so it reads back
    // as a period list.
    std::string result(1, List.front());
    for (std::size_t i = 0; i < merged.size(); ++i) result += (i ? std::string(1, List.front()) : "") + merged[i];
    return result;
}

}  // namespace fw
