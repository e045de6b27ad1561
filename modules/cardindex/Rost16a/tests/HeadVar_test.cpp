// The objects of a card-index instance, looked at in the test program,
// which links the build's description (Rost16a.cpp) as a module does.
#include "Rost16a/HeadVar.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// Each test owns one instance slot from HeadVarItemNew, which TearDown frees. Every path of the
// instance points into the temporary folder, and the year is set to 2017.
class CardIndexHeadVar : public ::testing::Test {
protected:
    TempFolder dir;
    std::int32_t id = fw::HeadVarItemNew();
    rost16a::THeadVarItem& item = *rost16a::HeadVarItemGet(id);

    void SetUp() override {
        // ModuleWide is shared by the whole process. It is cleared before and after each test, so
        // a log folder set by one test cannot reach the next.
        fw::ModuleWide() = {};
        item.PathOmBase = item.PathBD = item.PathSys = item.PathExp = dir.path();
        item.Year = 2017;
    }
    void TearDown() override {
        fw::HeadVarItemFree(id);
        fw::ModuleWide() = {};
    }
};

}  // namespace

TEST_F(CardIndexHeadVar, NewInstanceHasTheBuildsDefaults) {
    // A second instance, untouched by SetUp, shows the defaults: year 2016 and Main.OmB. It is
    // freed as id + 1, which relies on the next id being one past the fixture's.
    EXPECT_EQ(fw::HeadVarItemGet(fw::HeadVarItemNew())->Year, 2016);
    EXPECT_EQ(item.FileName + item.FileExt, "Main.OmB");
    fw::HeadVarItemFree(id + 1);
}

TEST_F(CardIndexHeadVar, FirstAlarmMakesTheSchemasOfTheYear) {
    item.FileName = "Kadr";
    // The alarm builds the card and settings bases under PathOmBase + "Tamo/Data/<Year>/". The
    // retreat at the end releases both, leaving the pointers null.
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    const std::string year = dir.path() + "Tamo/Data/2017/";
    EXPECT_EQ(item.GardUse->FileName(), year + "Kadr.OmB");
    EXPECT_EQ(item.GardUse->InstanceId, id);
    EXPECT_EQ(item.GardUse->Scheme().flavour, fw::GardFlavour::Card);
    EXPECT_EQ(item.GardUse->CodePrefix(), "2017");
    // The code prefix is the year, 2017, yet a code that starts with 2015 is still accessible.
    EXPECT_TRUE(item.GardUse->CodeAccessible("20151"));  // a card taken over from 2015
    EXPECT_EQ(item.IniDUse->FileName(), year + "Init.OmB");
    EXPECT_EQ(item.IniDUse->Key, "Настройки базы данных"_cp);
    EXPECT_TRUE(fw::HeadVarRetreat(id));
    EXPECT_EQ(item.GardUse, nullptr);
    EXPECT_EQ(item.IniDUse, nullptr);
}

TEST_F(CardIndexHeadVar, SystemModulesAreLookedForInTheCorixFoldersAndNotLoaded) {
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    const std::string corix = dir.path() + "Corix/";
    const std::string program = dir.path() + "Tamo/";
    const std::pair<const fw::TOmDll*, const char*> bindings[] = {
        {item.Zami08a.get(), "Zami08a"},
        {item.Gumo08a.get(), "Gumo08a"},
        {item.Yepo08a.get(), "Yepo08a"},
        {item.Xano10a.get(), "Xano10a"},
    };
    for (auto [dll, name] : bindings) {
        SCOPED_TRACE(name);
        const std::string file = std::string(name) + ".so";
        // The candidates are tried in this order: the Corix folder itself, then Corix/<name>/,
        // then ../Corix/<name>/ relative to the Tamo program folder. The alarm only records them;
        // it loads nothing.
        EXPECT_EQ(dll->Candidates, (std::vector<std::string>{corix + file, corix + name + "/" + file,
                                                             program + "../Corix/" + name + "/" + file}));
        EXPECT_EQ(dll->MissingText, fw::MissingTextOf(file));
        EXPECT_FALSE(dll->IsLoaded());
    }
    EXPECT_TRUE(fw::HeadVarRetreat(id));
    EXPECT_EQ(item.Zami08a, nullptr);
    EXPECT_EQ(item.Xano10a, nullptr);
}

TEST_F(CardIndexHeadVar, EveryDocumentModuleGetsABindingInRecordOrder) {
    // The document modules are missing from disk, but the alarm still succeeds.
    ASSERT_TRUE(fw::HeadVarAlarm(id));  // none is found: no failure
    const auto kinds = fw::DocModules();
    ASSERT_EQ(item.Docs.size(), kinds.size());
    // Docs matches DocModules index by index, so their order is the order of the records.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const fw::TDllDocModule& dll = *item.Docs[i];
        EXPECT_EQ(dll.Kind().Module, kinds[i].Module);
        EXPECT_EQ(dll.Candidates, fw::ModuleCandidates(dir.path() + "Tamo/", kinds[i].Module));
        EXPECT_EQ(dll.MissingText, fw::MissingTextOf(fw::ModuleFileName(kinds[i].Module)));
        EXPECT_FALSE(dll.IsLoaded());
    }
    EXPECT_TRUE(fw::HeadVarRetreat(id));
    EXPECT_TRUE(item.Docs.empty());
}

TEST_F(CardIndexHeadVar, TheHostsLogFolderIsKeptAndNoLocalOneMade) {
    fw::ModuleWide().LogFolder = dir.path() + "hostlog/";
    ASSERT_TRUE(fw::HeadVarAlarm(id));
    // The host's log folder stays as it was, and no Tamo/Log folder is created beside the program.
    EXPECT_EQ(fw::ModuleWide().LogFolder, dir.path() + "hostlog/");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "Tamo/Log"));
    EXPECT_TRUE(fw::HeadVarRetreat(id));
}
