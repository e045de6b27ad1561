/*
 * Maps each book kind to the names of its validity start and end fields; only the tariff book uses
 * its own pair.
 */
#include "BookKinds.h"

#include <string>

#include "BookFields.h"

namespace xano {

const fw::TPeriodFields& BookPeriod(BookKind Kind) {
    static const fw::TPeriodFields main{std::string(kStart), std::string(kEnd)};
    static const fw::TPeriodFields tariff{std::string(kNBFvStart), std::string(kNBFvEnd)};
    return Kind == BookKind::NBFv ? tariff : main;
}

}  // namespace xano
