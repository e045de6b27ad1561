/*
 * Helpers that every wizard kind shares: picking a state's delete reasons from the kind's table,
 * building the delete question around them, and deciding whether delete is offered.
 */
#include "WizardKind.h"

#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

DeleteReasons DeleteReasonsOf(PackageState State, const DeleteReasonTable& Table) {
    switch (State) {
        case PackageState::Rejected:
            return Table[0];
        case PackageState::NotFinished:
            return Table[1];
        case PackageState::Done:
            return Table[2];
        default:
            return {};
    }
}

std::string DeleteQuestionOf(const DeleteReasons& Reasons, std::string_view Title, std::string_view Closing) {
    // With empty reasons, the text begins with a bare CR and the closing follows the second CR
    // directly.
    return Reasons.First + "\rУдалить обновление \""_cp + std::string(Title) + "\"?\r" + Reasons.Second +
           std::string(Closing);
}

bool DeleteEnabled(PackageState State) { return State != PackageState::Obsolete; }

}  // namespace upd
