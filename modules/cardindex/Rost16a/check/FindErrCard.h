// The tests the whole-index check runs on each stored card: the kinds the
// user ticked, in their fixed order, with the check's own texts. Each text
// begins with "? " for an error or "- " for a warning; the fault lines of
// the address check are findings of their own, "  - " and the fault. The
// duplicate test compares a card with the cards passed before it. The
// contribution codes are tested against the book only where the build's
// rules say so.
#pragma once

#include <string>
#include <vector>

#include "CardCheck.h"
#include "CheckRules.h"
#include "PassedCards.h"
#include "db/PropList.h"

namespace rost16a {

struct FindErrKinds {
    bool FioBad = true;
    bool Inn = true;
    bool InnBad = true;
    bool Pfn = true;
    bool PfnBad = true;
    bool Doc = true;
    bool Addr = true;
    bool StagNull = true;
    bool Stag = true;
    bool Status = true;
    bool Category = false;  // the category periods against the category field, where the build tests them
    bool NBFv = true;
    bool Double = true;
};

class FindErrCard {
public:
    FindErrCard(const FindErrKinds& Kinds, const CardCheckSources& Sources) : kinds_(Kinds), sources_(Sources) {}

    std::vector<std::string> Findings(om::PropList& Card);
    // The card the last Findings tested.
    const StoredCard& Tested() const { return tested_; }

private:
    void names(const om::PropList& card);
    void identityNumbers(const om::PropList& card);
    void document(const om::PropList& card);
    void address(const om::PropList& card);
    void servicePeriods(om::PropList& card);
    void statusPeriods(om::PropList& card);
    void categoryPeriods(om::PropList& card);
    void contributionPeriods(om::PropList& card);
    // Each coded period that starts after its end, then each overlapping
    // pair, after the texts that mark and name them.
    void wrongAndOverlapping(const std::vector<CheckPeriod>& rows, const std::string& wrong,
                             const std::string& overlapping);
    void duplicates(const StoredCard& card);

    const FindErrKinds& kinds_;
    const CardCheckSources& sources_;
    PassedCards passed_;
    StoredCard tested_;
    std::vector<std::string> found_;
};

// The first character of Value that is neither "-" nor of code 128 to 255,
// counted from 1; 0 when there is none.
int BadCharPos(std::string_view Value);

}  // namespace rost16a
