// The card-index build of the working year 2007, as it describes itself to
// the framework's generic exports.
#include "Rost07a/HeadVar.h"

const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{
        .Name = "Rost07a",
        .Version = "20071224",
        .FileName = "Main",
        .Year = 2007,
        .ItemNew = rost07a::HeadVarItemNew,
        .FoldersMake = oldbases::HeadVarFoldersMake,
        .ObjectsCreate = oldbases::HeadVarObjectsCreate,
        .ObjectsFree = oldbases::HeadVarObjectsFree,
    };
    return module;
}
