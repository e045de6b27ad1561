// The card-index build of the working years 2008 to 2015, as it describes
// itself to the framework's generic exports.
#include "Rost08a/HeadVar.h"

const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{
        .Name = "Rost08a",
        .Version = "20150101",
        .FileName = "Main",
        .Year = 2008,
        .ItemNew = rost08a::HeadVarItemNew,
        .FoldersMake = oldbases::HeadVarFoldersMake,
        .ObjectsCreate = oldbases::HeadVarObjectsCreate,
        .ObjectsFree = oldbases::HeadVarObjectsFree,
    };
    return module;
}
