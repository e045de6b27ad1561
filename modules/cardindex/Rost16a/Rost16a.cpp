// The card-index build of the working years from 2016, as it describes
// itself to the framework's generic exports.
#include "HeadVar.h"

const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{
        .Name = "Rost16a",
        .Version = "20180619",
        .FileName = "Main",
        .Year = 2016,
        .ItemNew = rost16a::HeadVarItemNew,
        .FoldersMake = rost16a::HeadVarFoldersMake,
        .ObjectsCreate = rost16a::HeadVarObjectsCreate,
        .ObjectsFree = rost16a::HeadVarObjectsFree,
    };
    return module;
}
