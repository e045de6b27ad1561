/*
 * Creates one reader per address level, from region through street.
 */
#include "ARusReaders.h"

namespace yepo08a {

TARusReaders::TARusReaders() {
    // Slot zero holds the region reader, matching Level's lookup.
    for (int l = lvRegion; l <= lvStreet; ++l) levels_[std::size_t(l - lvRegion)] = std::make_unique<TADR_Use>(TLevel(l));
}

}  // namespace yepo08a
