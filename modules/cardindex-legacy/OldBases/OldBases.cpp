#include "OldBases.h"

namespace oldbases {

std::string OldBookFind(const TOldBooks::Find& Find, const std::string& Key) { return Find ? Find(Key) : std::string(); }

}  // namespace oldbases
