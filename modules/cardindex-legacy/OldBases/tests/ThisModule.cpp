// The test program stands for an older card-index build on the card
// index's instance record.
#include "Rost16a/HeadVar.h"

const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{
        .Name = "Rost08a",
        .Version = "20150101",
        .FileName = "Main",
        .Year = 2014,
        .ItemNew = rost16a::HeadVarItemNew,
        .FoldersMake = rost16a::HeadVarFoldersMake,
        .ObjectsCreate = rost16a::HeadVarObjectsCreate,
        .ObjectsFree = rost16a::HeadVarObjectsFree,
    };
    return module;
}
