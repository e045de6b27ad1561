// What the personal-card tests share: a year's card base laid down as the
// card index keeps it, a base folder whose program folder holds the fixture
// card index (and, as asked, the fixture system modules), and a raw call of
// a look-up export that shows the buffer as the module left it.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "db/OmBase.h"
#include "host/OmDll.h"
#include "journal/GardUse.h"
#include "journal/GardVar.h"
#include "plugin/HeadVar.h"
#include "text/cp1251.h"

namespace card_test {

using om::operator""_cp;
using Props = std::vector<std::pair<std::string, std::string>>;

// The card base at Path: its system records, then the records in order.
inline void cardsWrite(const std::string& Path, const std::vector<Props>& Records) {
    std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
    fw::TGardUse schema(fw::CardScheme(fw::CardModuleFields()));
    schema.FileNameSet(Path);
    ASSERT_TRUE(schema.BaseControl(true, true, true));
    om::TOmBase base;
    base.FileNameSet(Path);
    ASSERT_TRUE(base.BaseOpen());
    for (const Props& record : Records) {
        base.PropClear();
        for (const auto& [name, value] : record) base.PropAdd(name, value);
        ASSERT_TRUE(base.RecordAppend());
    }
    ASSERT_TRUE(base.BaseClose());
}

// A raised instance of 2017 whose base and system folder is Base and whose
// data folder Data holds a card base with the HR officer's card 20170001
// (КАДРОВА ОЛЬГА ИВАНОВНА, ИНСПЕКТОР); its id.
inline std::int32_t officerInstance(const std::string& Base, const std::string& Data) {
    const std::int32_t id = fw::HeadVarItemNew();
    fw::TGardVarItem* item = fw::GardVarItemGet(id);
    item->PathOmBase = item->PathSys = Base;
    item->PathBD = item->PathExp = Data;
    item->Year = 2017;
    EXPECT_TRUE(fw::HeadVarAlarm(id));
    cardsWrite(Data + "Tamo/Data/2017/Main.OmB",
               {{{"К"_cp, "20170001"}, {"П"_cp, " "}, {"ФН"_cp, "7"}, {"ФФ"_cp, "КАДРОВА"_cp}, {"ФИ"_cp, "ОЛЬГА"_cp},
                 {"ФО"_cp, "ИВАНОВНА"_cp}, {"ДН"_cp, "ИНСПЕКТОР"_cp}}});
    return id;
}

// The value of Field ("-" when absent) on card K.
inline std::string cardValue(const std::string& Path, const std::string& K, const std::string& Field) {
    om::TOmBase base;
    base.FileNameSet(Path);
    EXPECT_TRUE(base.BaseOpen());
    std::string value = "?";
    if (base.RecordFirst())
        do {
            if (base.RecordRead() && base.ValueGet("К"_cp, "") == K) value = base.ValueGet(Field, "-");
        } while (base.RecordNext());
    base.BaseClose();
    return value;
}

// A base folder under Root whose program folder holds the fixture card
// index and whose system-module folder holds the stand-ins of the named
// system modules.
inline std::string baseFolderMake(const std::string& Root, const std::vector<std::string>& SystemModules) {
    namespace fs = std::filesystem;
    const std::string fixtures = OM_FIXTURE_DIR;
    fs::create_directories(Root + "Tamo");
    fs::create_symlink(fixtures + "Tamo/Rost16a.so", Root + "Tamo/Rost16a.so");
    fs::create_directories(Root + "Corix");
    for (const std::string& name : SystemModules)
        fs::create_symlink(fixtures + "SystemStandIns/" + name + ".so", Root + "Corix/" + name + ".so");
    return Root;
}

// A base folder under Root with both system modules of the window's run.
inline std::string cardBaseFolderMake(const std::string& Root) { return baseFolderMake(Root, {"Yepo08a", "Xano10a"}); }

using Lookup = bool(std::int32_t, const char*, char*, std::int32_t*);

// A look-up export of the loaded module, called on a buffer of Bytes bytes
// preset with Preset (not terminated unless it says so).
struct LookupCall {
    bool result = false;
    std::string bytes;
    std::int32_t capacity = 0;
};
inline LookupCall lookupCall(const fw::TOmDll& Dll, const char* Name, const std::string& Key, std::string Preset,
                             std::int32_t Capacity) {
    LookupCall call;
    void* handle = dlopen(Dll.LoadedPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_TRUE(handle) << Dll.LoadedPath();
    if (!handle) return call;
    auto* lookup = reinterpret_cast<Lookup*>(dlsym(handle, Name));
    EXPECT_TRUE(lookup) << Name;
    if (lookup) {
        call.capacity = Capacity;
        call.result = lookup(Dll.Id(), Key.c_str(), Preset.data(), &call.capacity);
        call.bytes = Preset;
    }
    dlclose(handle);
    return call;
}

}  // namespace card_test
