// What a row of the code-book window shows for a card: its mark (the picture
// of the mark column) and, in the income-tax flavour, whether the filters let
// the card into the list.
#pragma once

#include <string>

namespace xano {

// The fields of a card that the marks and filters read.
struct TCodeCard {
    std::string Editing{};  // И counter
    std::string Busy{};     // З counter
    std::string Blocked{};  // ЪЗ
    std::string Start{};    // П1
    std::string End{};      // П2
    std::string Tax{};      // %КК
    std::string Red{};      // -КК
};

// The income-tax list's filters.
struct TNdflFilter {
    std::string Date{};  // "YYYYMMDD" or empty
    std::string Rates{};
    std::string Reductions{};
    bool WholeBook = false;
    bool PeriodSwitch = true;
    bool RateSwitch = true;
    bool ReductionSwitch = true;
};

// "И" being edited, "З" busy, else empty.
std::string EditMark(const TCodeCard& Card);

// The plain list: "_" for an information card, else the edit state.
std::string MainMark(const TCodeCard& Card);

// The income-tax list: "_" for an information card or one whose rates miss
// the rate filter; the edit state when the card is in period; else "#".
std::string NdflMark(const TCodeCard& Card, const TNdflFilter& Filter);

bool NdflShown(const TCodeCard& Card, const TNdflFilter& Filter);

}  // namespace xano
