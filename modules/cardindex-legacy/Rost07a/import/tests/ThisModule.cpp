// The test program stands for the card-index build of 2007.
#include "ImportItem.h"

// The test program's module description: its item factory makes the import's test item in place of
// the build's own instance record, while folders and objects come from the rost16a helpers.
const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{
        .Name = "Rost07a",
        .Version = "20070101",
        .FileName = "Main",
        .Year = 2007,
        .ItemNew = [] { return std::unique_ptr<THeadVarItem>(std::make_unique<import_test::TImportItem>()); },
        .FoldersMake = rost16a::HeadVarFoldersMake,
        .ObjectsCreate = rost16a::HeadVarObjectsCreate,
        .ObjectsFree = rost16a::HeadVarObjectsFree,
    };
    return module;
}
