#include "HeadVar.h"

#include <filesystem>

#include "OldBases/OldGardRob.h"
#include "bindings/HeadVarBind.h"
#include "files/OmDir.h"
#include "oldpackage/OldPackageFolder.h"
#include "text/cp1251.h"

namespace rost08a {

using om::operator""_cp;

namespace {

std::string withSeparator(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// The parent of Folder (which ends with "/") and Levels more above it,
// with its "/".
std::string above(const std::string& folder, int levels) {
    std::filesystem::path p = std::filesystem::path(folder).parent_path();  // the folder itself
    for (int i = 0; i <= levels; ++i) p = p.parent_path();
    return withSeparator(p.string());
}

// The host's folders, each with its final separator, and what lies below
// and above them: the program folder is Tamo/ of the base root, the data
// folder Tamo/Data/ of the data root, the print folder Rtf/ of the local
// Tamo/ folder.
void foldersDerive(THeadVarItem& item) {
    for (std::string* folder : {&item.ProgramFolder, &item.SystemFolder, &item.ARusFolder, &item.CorixFolder,
                                &item.DataRoot, &item.RtfFolder})
        *folder = withSeparator(*folder);
    item.DllFolder = item.ProgramFolder + "Dll/";
    item.SharedData = item.DataRoot;
    item.LocalFolder = above(item.RtfFolder, 0);
    item.LocalData = item.LocalFolder + "Data/";
    item.LocalSettingsFile = item.LocalData + "Init.OmB";
    item.SharedSettingsFile = item.SharedData + "Init.OmB";
    item.PathOmBase = above(item.ProgramFolder, 0);
    item.PathBD = above(item.DataRoot, 1);
    item.PathSys = above(item.SystemFolder, 0);
    item.PathExp = above(item.LocalFolder, 0);
}

}  // namespace

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew() { return std::make_unique<THeadVarItem>(); }

THeadVarItem* HeadVarItemGet(std::int32_t id) { return fw::HeadVarItemGetAs<THeadVarItem>(id); }

bool HeadVarFoldersMake(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    if (!item) return false;
    foldersDerive(*item);
    item->YearFolder = item->DataRoot;
    if (!om::FolderEnsure(item->YearFolder, fw::YearDigits(item->Year), true, true)) return false;
    if (!fw::OldPackageFoldersEnsure(item->SystemFolder)) return false;
    oldbases::OldBasesPlaceSet(item->Bases, *item);
    return true;
}

namespace {

// The names the write-back gives the package, from the modules of the
// window's run.
void booksSet(THeadVarItem& item) {
    oldbases::TOldBooks& books = item.Bases.Books;
    books.DocumentName = [&item](const std::string& Code) {
        return item.Fero08a->DocumentCODFindName(item.SystemFolder + "Document.cod", Code, "");
    };
    books.CountryName = [&item](const std::string& Code) { return item.Yepo08a->CountryNameOfKod(Code, ""); };
    books.CategoryName = [&item](const std::string& Code) { return item.Zami08a->FindNameOf(Code, ""); };
}

}  // namespace

bool HeadVarObjectsCreate(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    if (!item || !rost16a::HeadVarObjectsCreate(id)) return false;
    item->Fero08a = std::make_unique<fw::TDllFero08a>();
    fw::SystemModulePlace(*item->Fero08a, *item, "Fero08a");
    booksSet(*item);
    return true;
}

bool HeadVarObjectsFree(std::int32_t id) {
    if (THeadVarItem* item = HeadVarItemGet(id)) {
        item->Bases.Books = {};
        item->Fero08a.reset();
    }
    return rost16a::HeadVarObjectsFree(id);
}

std::unique_ptr<rost16a::TGardRob> THeadVarItem::CardRobNew() {
    return std::make_unique<oldbases::TGardRob>(Bases);
}

std::vector<rost16a::TRunModule> THeadVarItem::RunModules() {
    std::vector<rost16a::TRunModule> modules = rost16a::THeadVarItem::RunModules();
    // It takes nothing but the log and the icon: every call names its book.
    modules.insert(modules.begin() + 1, {Fero08a.get(), "- DBF-Справочники"_cp, {}});
    return modules;
}

}  // namespace rost08a
