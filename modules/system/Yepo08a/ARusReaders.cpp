#include "ARusReaders.h"

namespace yepo08a {

TARusReaders::TARusReaders(int InstanceId) {
    Country.InstanceId = InstanceId;
    Abbr.InstanceId = InstanceId;
    for (int l = lvRegion; l <= lvStreet; ++l) {
        auto& reader = levels_[std::size_t(l - lvRegion)];
        reader = std::make_unique<TADR_Use>(TLevel(l));
        reader->InstanceId = InstanceId;
    }
}

}  // namespace yepo08a
