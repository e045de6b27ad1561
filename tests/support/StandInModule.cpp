// The module a test program stands for when it links the framework's plug-in
// side without a module's glue: an unoptimised build keeps every inline copy,
// so the static libraries' objects that name the module's record come into
// the link even though no test calls them.
#include "plugin/HeadVar.h"

const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{.Name = "Tests", .Version = "20170101", .FileName = "Main"};
    return module;
}
