#include "OldHeadVar.h"

#include <filesystem>

#include "OldGardRob.h"
#include "bindings/HeadVarBind.h"
#include "cards/YearBook.h"
#include "files/OmDir.h"
#include "oldpackage/OldPackageFolder.h"
#include "text/cp1251.h"

namespace oldbases {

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

THeadVarItem* HeadVarItemGet(std::int32_t id) { return fw::HeadVarItemGetAs<THeadVarItem>(id); }

bool HeadVarFoldersMake(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    if (!item) return false;
    foldersDerive(*item);
    item->YearFolder = item->DataRoot;
    if (!om::FolderEnsure(item->YearFolder, fw::YearDigits(item->Year), true, true)) return false;
    if (!fw::OldPackageFoldersEnsure(item->SystemFolder)) return false;
    OldBasesPlaceSet(item->Bases, *item);
    return true;
}

void THeadVarItem::BooksSet() {
    const std::string documents = SystemFolder + "Document.cod", countries = SystemFolder + "Country.cod";
    TOldBooks& books = Bases.Books;
    books.DocumentName = [this, documents](const std::string& Code) {
        return Fero08a->DocumentCODFindName(documents, Code, "");
    };
    books.DocumentCode = [this, documents](const std::string& Name) {
        return Fero08a->DocumentCODFindCodeOfName(documents, Name, "");
    };
    books.CountryName = [this, countries](const std::string& Code) {
        return Fero08a->CountryCODFindName(countries, Code, "");
    };
    books.CountryCode = [this, countries](const std::string& Name) {
        return Fero08a->CountryCODFindCodeOfName(countries, Name, "");
    };
    books.CategoryName = [this](const std::string& Code) { return Zami08a->FindNameOf(Code, ""); };
    // The category of that name valid at the year's start, else any of it.
    books.CategoryCode = [this](const std::string& Name) {
        std::string code;
        if (!Zami08a->FindKOfNamePeriod(Name, fw::YearStartYMD(Year), "", code) || code.empty())
            static_cast<void>(Zami08a->FindKOfName(Name, "", code));
        return code;
    };
}

bool HeadVarObjectsCreate(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    if (!item || !rost16a::HeadVarObjectsCreate(id)) return false;
    item->Fero08a = std::make_unique<fw::TDllFero08a>();
    fw::SystemModulePlace(*item->Fero08a, *item, "Fero08a");
    item->BooksSet();
    return true;
}

bool HeadVarObjectsFree(std::int32_t id) {
    if (THeadVarItem* item = HeadVarItemGet(id)) {
        item->Bases.Books = {};
        item->Fero08a.reset();
    }
    return rost16a::HeadVarObjectsFree(id);
}

std::unique_ptr<rost16a::TGardRob> THeadVarItem::CardRobNew() { return std::make_unique<TGardRob>(Bases); }

std::vector<fw::TRunModule> THeadVarItem::RunModules() {
    std::vector<fw::TRunModule> modules = rost16a::THeadVarItem::RunModules();
    // It takes nothing but the log and the icon: every call names its book.
    modules.insert(modules.begin() + 1, {Fero08a.get(), "- DBF-Справочники"_cp, {}});
    return modules;
}

}  // namespace oldbases
