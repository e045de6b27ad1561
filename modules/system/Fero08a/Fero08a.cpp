// The dBase code-book module of the second protocol generation. Its book
// exports take no instance id and keep nothing between calls: instances
// exist only because hosts drive every module alike, and Alarm and Retreat
// make nothing.
#include "plugin/CloneRegistry.h"

const fw::TCloneModule& fw::CloneModule() {
    static const TCloneModule module{.Name = "Fero08a", .Version = "20081028"};
    return module;
}
