// The tests the whole-index check runs on each stored card: the kinds the
// user ticked, in their fixed order, with the check's own texts. Each text
// begins with "? " for an error or "- " for a warning; the fault lines of
// the address check are findings of their own, "  - " and the fault. The
// duplicate test compares a card with the cards passed before it. The
// contribution codes are tested against the book only where the build's
// rules say so.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CardCheck.h"
#include "CheckRules.h"
#include "CheckedCard.h"
#include "PassedCards.h"
#include "db/PropList.h"
#include "strings/OmSys.h"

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
    FindErrCard(const FindErrKinds& Kinds, const CardCheckSources& Sources) : kinds_(Kinds), sources_(&Sources) {}

    std::vector<std::string> Findings(om::PropList& Card);

    // Tests Card; its findings stand in Found until the next card is tested.
    // A run over many cards takes them so, without a text of its own for
    // each finding.
    void Test(const CheckedCard& Card);
    // A new run over about Cards cards with these kinds and sources (not
    // owned): the cards passed before and the book's answers are forgotten,
    // the room they took is kept for the new run.
    void Restart(const FindErrKinds& Kinds, const CardCheckSources& Sources, std::size_t Cards);
    std::size_t FoundCount() const { return ends_.size(); }
    std::string_view Found(std::size_t I) const {
        const std::size_t from = (I ? ends_[I - 1] : 0) + kIndent.size();
        return std::string_view(found_).substr(from, ends_[I] - kLineEnd.size() - from);
    }
    // The findings as lines of the check's report: each indented, each
    // ended with a line break.
    std::string_view FoundLines() const { return found_; }

private:
    void names(const CheckedCard& card);
    void identityNumbers(const CheckedCard& card);
    void document(const CheckedCard& card);
    void address(const CheckedCard& card);
    void servicePeriods(const CheckedCard& card);
    void statusPeriods(const CheckedCard& card);
    void categoryPeriods(const CheckedCard& card);
    void contributionPeriods(const CheckedCard& card);
    // The card's lines of those columns that hold anything, as periods:
    // code, first day, last day at 0, 1, 2 (service lines: first and last
    // day at 0, 1).
    const std::vector<PeriodView>& periods(const CheckedCard& card, std::initializer_list<CardSlot> columns,
                                           bool coded);
    // Each coded period that starts after its end, then each overlapping
    // pair, after the texts that mark and name them.
    void wrongAndOverlapping(const std::vector<PeriodView>& rows, std::string_view wrong,
                             std::string_view overlapping);
    // The card given to the passed cards at the test's start.
    void duplicates(const PassedCard& c);
    // One finding, the pieces one after the other.
    void found(std::initializer_list<std::string_view> pieces);
    // A finding's beginning, its parts, then its end.
    void begun() { found_ += kIndent; }
    void add(std::string_view piece) { found_ += piece; }
    void addPeriod(PeriodView period) { PeriodTextAppend(found_, period); }
    void addCoded(PeriodView period);  // "code" (period)
    void ended() {
        found_ += kLineEnd;
        ends_.push_back(found_.size());
    }

    static constexpr std::string_view kIndent = "  ", kLineEnd = "\r\n";

    FindErrKinds kinds_;
    const CardCheckSources* sources_;
    PassedCards passed_;
    CheckedCard card_;  // of Findings
    fw::TAddress address_;
    std::vector<PeriodView> periods_;  // views into the card tested
    // Each contribution code's validity as the book gave it in this run,
    // looked up by the code's view.
    std::unordered_map<std::string, std::optional<std::string>, om::TextHash, std::equal_to<>> validity_;
    std::string found_;              // the report's lines of the findings
    std::vector<std::size_t> ends_;  // where each finding's line ends
};

// The first character of Value that is neither "-" nor of code 128 to 255,
// counted from 1; 0 when there is none.
int BadCharPos(std::string_view Value);

}  // namespace rost16a
