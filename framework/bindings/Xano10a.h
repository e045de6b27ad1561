// The binding of the reference-book module for the card index: pickers and
// look-ups in its code books, the contribution-code book; and two routines
// on period lists that run in the caller.
//
// A period list is a text whose first character separates its periods; each
// period starts with its own separator character, then the start, that
// separator and the end. Starts and ends are dates "YYYYMMDD" or prefixes of
// one ("YYYY", "YYYYMM"); an empty start is open towards the past, an empty
// end towards the future.
#pragma once

#include <string>
#include <string_view>

#include "host/CorixDll.h"

namespace fw {

class TDllXano10a : public TCorixDll {
public:
    // Pickers: K (in and out) is the entry, preselected and then chosen.
    [[nodiscard]] bool ExecutePeriodK(const std::string& Caption, const std::string& BookFile, std::string& K,
                        const std::string& Date) const;
    [[nodiscard]] bool NBFvExecutePeriodK(const std::string& Caption, const std::string& BookFile, std::string& K,
                            const std::string& Date) const;
    // The picker in the pension fund's mode where the module has it, else
    // the plain one.
    [[nodiscard]] bool PFRExecutePeriodK(const std::string& Caption, const std::string& BookFile, std::string& K,
                           const std::string& Date) const;

    // A field of entry K, or Default.
    std::string FindNameOf(const std::string& BookFile, const std::string& K, const std::string& Default) const;
    std::string FindKodOf(const std::string& BookFile, const std::string& K, const std::string& Default) const;
    std::string FindNBFvKod(const std::string& BookFile, const std::string& K, const std::string& Default) const;
    std::string FindNBFvName(const std::string& BookFile, const std::string& K, const std::string& Default) const;

    // The entry valid at Date with that name or code; K := Default first.
    [[nodiscard]] bool FindKOfPeriodName(const std::string& BookFile, const std::string& Date, const std::string& Name,
                           const std::string& Default, std::string& K) const;
    [[nodiscard]] bool FindKOfPeriodKod(const std::string& BookFile, const std::string& Date, const std::string& Kod,
                          const std::string& Default, std::string& K) const;
    [[nodiscard]] bool FindKOfNBFvPeriodKod(const std::string& BookFile, const std::string& Date, const std::string& Kod,
                              const std::string& Default, std::string& K) const;

    std::string FileNBFvGet() const;  // the contribution-code book, or empty
    // The validity periods of the contribution code, as a period list.
    [[nodiscard]] bool NBFvQPeriodKod(const std::string& Kod, std::string& Periods) const;
    // The contribution-code picker, preselecting the entry that holds Kod at
    // Date; Kod becomes the chosen entry's code.
    [[nodiscard]] bool NBFvChoose(const std::string& Caption, const std::string& Date, std::string& Kod) const;

    // How the period Start..End lies against the listed periods: -1 a
    // reversed period, -2 no list, 0 nothing listed; at the first listed
    // period it meets: 1 within it, 3 starts within it and ends after, 2 it
    // starts within ours and reaches our end or beyond, 4 it lies within
    // ours, 5 ours ends before it; 6 ours starts after some listed period
    // and meets none.
    static int PeriodRelation(std::string_view List, std::string Start, std::string End);

    // The union of the listed periods: sorted, none overlapping, none
    // adjacent; List's separator between them and a Tab inside each. Bounds
    // are filled to equal length with PadStart and PadEnd; with Kind 2
    // (dates) a first day or month becomes PadStart and a last day ("31") or
    // month PadEnd, and periods are adjacent when one starts on the day after
    // the other ends.
    static std::string PeriodsMerge(int Kind, char PadStart, char PadEnd, std::string_view List);

private:
    std::string bookField(const Export<exports::BoolIdStr2Buf>& e, const std::string& BookFile,
                          const std::string& K, const std::string& Default) const;
    [[nodiscard]] bool bookEntry(const Export<exports::BoolIdStr3Buf>& e, const std::string& BookFile, const std::string& Date,
                   const std::string& Value, const std::string& Default, std::string& K) const;
};

}  // namespace fw
