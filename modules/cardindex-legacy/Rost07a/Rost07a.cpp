// The card-index build of the working year 2007, as it describes itself to
// the framework's second-generation exports.
#include "Instance.h"

const fw::TCloneModule& fw::CloneModule() {
    static const TCloneModule module{
        .Name = "Rost07a",
        .Version = "20071224",
        .ItemNew = []() -> std::unique_ptr<TCloneItem> { return std::make_unique<rost07a::TInstance>(); },
    };
    return module;
}
