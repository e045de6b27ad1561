/*
 * Tests the plugin's registry of instances and their Alarm/Retreat count: ids come from
 * HeadVarItemNew, HeadVarItemActive yields nothing before the first Alarm and the instance after
 * it, and the first Alarm derives and creates the instance's folders and calls the module's
 * ObjectsCreate, while the last Retreat or a failed Alarm calls ObjectsFree. The module
 * description comes from the PluginModule defined here, and its two hooks log each call in globals
 * that SetUp clears. Further tests cover the result-buffer helpers, ExportGuard and binding the
 * card-index library from the instance's library folder.
 */
#include "plugin/HeadVar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "AnswerBox.h"
#include "FixtureDll.h"
#include "TempFolder.h"
#include "bindings/HeadVarBind.h"
#include "journal/GardVar.h"
#include "plugin/ExportGuard.h"
#include "plugin/ResultBuffer.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// The test program plays a document module (its records are those of the
// journal modules); its hooks record their calls.
enum class HookAnswer { Succeed, Fail, Raise };
// What objectsCreate answers; tests change it, and SetUp restores Succeed.
HookAnswer objectsAnswer = HookAnswer::Succeed;
std::vector<std::string> hookCalls;

// Records the call as "Name(id)" before answering, so even a raising hook leaves its trace.
bool hookRecord(const char* hook, std::int32_t id, HookAnswer answer) {
    hookCalls.push_back(std::string(hook) + "(" + std::to_string(id) + ")");
    if (answer == HookAnswer::Raise) throw std::runtime_error("hook");
    return answer == HookAnswer::Succeed;
}

bool objectsCreate(std::int32_t id) { return hookRecord("ObjectsCreate", id, objectsAnswer); }
// ObjectsFree always succeeds here.
bool objectsFree(std::int32_t id) { return hookRecord("ObjectsFree", id, HookAnswer::Succeed); }

class HeadVarTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::vector<std::int32_t> ids;

    void SetUp() override {
        hookCalls.clear();
        objectsAnswer = HookAnswer::Succeed;
        // Clears the module-wide log folder, level and icon an earlier test may have set.
        fw::ModuleWide() = {};
        ui::testing::reset();
    }
    // Every box was expected and answered.
    void TearDown() override {
        // Frees every instance made through instance() before the box checks.
        for (std::int32_t id : ids) fw::HeadVarItemFree(id);
        fw::ModuleWide() = {};
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // A new instance whose base folders all lie in the test folder.
    fw::THeadVarItem& instance() {
        ids.push_back(fw::HeadVarItemNew());
        fw::THeadVarItem& item = *fw::HeadVarItemGet(ids.back());
        // With all four base paths in the test folder, every derived folder lands inside it.
        item.PathOmBase = item.PathBD = item.PathSys = item.PathExp = dir.path();
        return item;
    }
};

}  // namespace

// FileName becomes each new instance's FileName, and the two hooks are the recording functions
// above.
const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{
        .Name = "Test09a",
        .Version = "20170918",
        .FileName = "Otps",
        .ItemNew = fw::GardVarItemNew,
        .ObjectsCreate = objectsCreate,
        .ObjectsFree = objectsFree,
    };
    return module;
}

TEST_F(HeadVarTest, IdsAreOneAboveTheHighestAlive) {
    std::vector<std::int32_t> made;
    for (int i = 0; i < 3; ++i) made.push_back(fw::HeadVarItemNew());
    EXPECT_EQ(made, (std::vector<std::int32_t>{0, 1, 2}));
    fw::HeadVarItemFree(1);
    EXPECT_EQ(fw::HeadVarItemGet(1), nullptr);
    // With 0 and 2 alive the next id is 3, one above 2, not the freed 1; once 3 and 2 are gone
    // only 0 is alive, so the next is 1.
    EXPECT_EQ(fw::HeadVarItemNew(), 3);
    fw::HeadVarItemFree(3);
    fw::HeadVarItemFree(2);
    EXPECT_EQ(fw::HeadVarItemNew(), 1);
    fw::HeadVarItemFree(7);  // names no instance: nothing changes
    // The instances still alive, 0 and the new 1, are handed to TearDown to free.
    ids = {0, 1};
    EXPECT_NE(fw::HeadVarItemGet(0), nullptr);
    EXPECT_EQ(fw::HeadVarItemGet(-1), nullptr);
}

TEST_F(HeadVarTest, NewInstanceHasTheModulesDefaults) {
    const fw::THeadVarItem& item = instance();
    EXPECT_EQ(item.Year, 2008);
    EXPECT_EQ(item.FileName, "Otps");
    EXPECT_EQ(item.FileExt, ".OmB");
    EXPECT_EQ(item.AlarmCount, 0);
    EXPECT_EQ(item.YearFolder, "");
}

TEST_F(HeadVarTest, AlarmAndRetreatCountAndMakeObjectsOnce) {
    std::int32_t id = instance().Id;
    EXPECT_EQ(fw::HeadVarItemActive(id), nullptr);
    // Two Alarms raise the count to 2 but call ObjectsCreate only for the first.
    EXPECT_TRUE(fw::HeadVarAlarm(id));
    EXPECT_TRUE(fw::HeadVarAlarm(id));
    EXPECT_NE(fw::HeadVarItemActive(id), nullptr);
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"ObjectsCreate(0)"}));
    // The first Retreat only lowers the count; the second brings it to zero and calls ObjectsFree;
    // a third finds zero, returns false and leaves the count at 0.
    EXPECT_TRUE(fw::HeadVarRetreat(id));
    EXPECT_EQ(hookCalls.size(), 1u);
    EXPECT_TRUE(fw::HeadVarRetreat(id));
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"ObjectsCreate(0)", "ObjectsFree(0)"}));
    EXPECT_FALSE(fw::HeadVarRetreat(id));
    EXPECT_EQ(fw::HeadVarItemGet(id)->AlarmCount, 0);
    EXPECT_EQ(hookCalls.size(), 2u);
}

TEST_F(HeadVarTest, AlarmLogsItsCount) {
    std::int32_t id = instance().Id;
    fs::create_directory(dir.path() + "Log");
    // The number given to HostLog appears in parentheses on each line, after the "Tamo[0]:"
    // prefix.
    HostLog log(dir.path() + "Log/", 10);
    EXPECT_TRUE(fw::HeadVarAlarm(id));
    EXPECT_TRUE(fw::HeadVarRetreat(id));
    // An unknown id logs its start and its False result, with no count line between.
    EXPECT_FALSE(fw::HeadVarAlarm(5));
    EXPECT_EQ(logLines(dir.path() + "Log/"), (std::vector<std::string>{
                                                 "Tamo[0]: (10) Alarm(0)...",
                                                 "Tamo[0]: (10) Alarm(0): AlarmCount=1",
                                                 "Tamo[0]: (10) Alarm(0)=True",
                                                 "Tamo[0]: (10) Retreat(0)...",
                                                 "Tamo[0]: (10) Retreat(0): AlarmCount=0",
                                                 "Tamo[0]: (10) Retreat(0)=True",
                                                 "Tamo[0]: (10) Alarm(5)...",
                                                 "Tamo[0]: (10) Alarm(5)=False",
                                             }));
}

TEST_F(HeadVarTest, UnknownIdFailsAndTouchesNothing) {
    EXPECT_FALSE(fw::HeadVarAlarm(-1));
    EXPECT_FALSE(fw::HeadVarAlarm(42));
    EXPECT_FALSE(fw::HeadVarRetreat(42));
    EXPECT_TRUE(hookCalls.empty());
    EXPECT_EQ(fw::HeadVarItemActive(42), nullptr);
}

TEST_F(HeadVarTest, FailedOrRaisingHookLeavesTheCountAtZero) {
    std::int32_t id = instance().Id;
    // Whether the hook returns false or throws, Alarm returns false instead of passing the
    // exception on, leaves the count at 0 and still calls ObjectsFree after the failed
    // ObjectsCreate.
    for (HookAnswer answer : {HookAnswer::Fail, HookAnswer::Raise}) {
        hookCalls.clear();
        objectsAnswer = answer;
        EXPECT_FALSE(fw::HeadVarAlarm(id));
        EXPECT_EQ(fw::HeadVarItemGet(id)->AlarmCount, 0);
        EXPECT_EQ(hookCalls, (std::vector<std::string>{"ObjectsCreate(0)", "ObjectsFree(0)"}));
    }
    objectsAnswer = HookAnswer::Succeed;
    EXPECT_TRUE(fw::HeadVarAlarm(id));  // a later Alarm tries again
}

TEST_F(HeadVarTest, FoldersDerivedAndCreated) {
    fw::THeadVarItem& item = instance();
    item.PathSys = dir.path() + "sys/";
    item.PathExp = dir.path() + "exp/";
    // Year 987 gives the four-digit year folder "0987".
    item.Year = 987;
    ASSERT_TRUE(fw::HeadVarAlarm(item.Id));
    std::string base = dir.path();
    // The data root and year folder derive from PathBD, the local folder, local data and Rtf
    // folder from PathExp, and the system folders from PathSys.
    EXPECT_EQ(item.ProgramFolder, base + "Tamo/");
    EXPECT_EQ(item.DataRoot, base + "Tamo/Data/");
    EXPECT_EQ(item.LocalFolder, base + "exp/Tamo/");
    EXPECT_EQ(item.DllFolder, base + "Tamo/Dll/");
    EXPECT_EQ(item.SystemFolder, base + "sys/System/");
    EXPECT_EQ(item.ARusFolder, base + "sys/System/ARus/");
    EXPECT_EQ(item.CorixFolder, base + "Corix/");
    EXPECT_EQ(item.LocalData, base + "exp/Tamo/Data/");
    EXPECT_EQ(item.SharedData, base + "Tamo/Data/");
    EXPECT_EQ(item.LocalSettingsFile, base + "exp/Tamo/Data/Init.OmB");
    EXPECT_EQ(item.SharedSettingsFile, base + "Tamo/Data/Init.OmB");
    EXPECT_EQ(item.RtfFolder, base + "exp/Tamo/Rtf/");
    EXPECT_EQ(item.YearFolder, base + "Tamo/Data/0987/");
    // It is made as "Log/" inside the local folder.
    EXPECT_EQ(fw::ModuleWide().LogFolder, base + "exp/Tamo/Log/");  // no log folder from the host
    for (const std::string& folder : {item.ProgramFolder, item.DataRoot, item.LocalFolder, item.DllFolder,
                                      item.SystemFolder, item.ARusFolder, item.CorixFolder, item.LocalData,
                                      item.RtfFolder, item.YearFolder, fw::ModuleWide().LogFolder})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
}

TEST_F(HeadVarTest, HostsLogFolderIsKept) {
    fw::ModuleWide().LogFolder = dir.path() + "hostlog/";
    ASSERT_TRUE(fw::HeadVarAlarm(instance().Id));
    // A log folder set beforehand is kept, and no "Log" folder is made under the program folder.
    EXPECT_EQ(fw::ModuleWide().LogFolder, dir.path() + "hostlog/");
    EXPECT_FALSE(fs::exists(dir.path() + "Tamo/Log"));
}

TEST_F(HeadVarTest, FolderThatCannotBeMadeStopsTheCreating) {
    fw::THeadVarItem& item = instance();
    // A plain file where a folder is needed makes the data root impossible to create.
    std::ofstream(dir.path() + "file") << "x";
    item.PathBD = dir.path() + "file/";  // the data root cannot lie inside a file
    item.PathExp = dir.path() + "exp/";
    // Creation stops at the data root: the program folder made before it exists, the local folder
    // is derived but not made, ObjectsCreate is never called though ObjectsFree is, and the count
    // stays 0.
    EXPECT_FALSE(fw::HeadVarAlarm(item.Id));
    EXPECT_EQ(item.AlarmCount, 0);
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"ObjectsFree(0)"}));
    EXPECT_TRUE(fs::is_directory(item.ProgramFolder));
    EXPECT_EQ(item.LocalFolder, dir.path() + "exp/Tamo/");  // derived, not created
    EXPECT_FALSE(fs::exists(item.LocalFolder));
    EXPECT_EQ(item.YearFolder, dir.path() + "file/Tamo/Data/2008/");
    EXPECT_EQ(fw::ModuleWide().LogFolder, "");  // a log folder that is not there is not kept

    item.PathBD = dir.path();  // mended: the next Alarm tries again
    // The retry creates what the failed one skipped, the local folder and the log folder among
    // them.
    EXPECT_TRUE(fw::HeadVarAlarm(item.Id));
    EXPECT_TRUE(fs::is_directory(item.LocalFolder));
    EXPECT_TRUE(fs::is_directory(fw::ModuleWide().LogFolder));
}

TEST_F(HeadVarTest, ResultBufferRule) {
    HostLog log(dir.path());
    // Capacity 3 is below the 4 characters of "Otps", so ResultReturn writes nothing, keeps the
    // capacity, logs one line and shows one box with a single button.
    char buffer[8] = "keep";
    std::int32_t capacity = 3;
    SeenBox seen;
    answerBox("Продолжить"_cp, &seen);
    EXPECT_FALSE(fw::ResultReturn(buffer, &capacity, "Otps"));
    EXPECT_EQ(capacity, 3);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(logLines(dir.path()),
              std::vector<std::string>{"Tamo[0]: (0) НЕДОСТАТОЧНО ПАМЯТИ для возврата результата (3 < 4)!"_cp});
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);  // exactly one box
    EXPECT_EQ(seen.caption, "Внимание! ОШИБКА!"_cp);
    EXPECT_EQ(seen.text,
              "\rНЕДОСТАТОЧНО ПАМЯТИ!\r(3 < 4)\r\rСообщение не должно появляться!\r\rОБЯЗАТЕЛЬНО СООБЩИТЕ РАЗРАБОТЧИКУ"
              "\rили обслуживающему персоналу!\r"_cp);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"Продолжить"_cp});

    capacity = 4;
    // A capacity equal to the text's length is enough: "Otps" is written and the capacity stays 4.
    EXPECT_TRUE(fw::ResultReturn(buffer, &capacity, "Otps"));
    EXPECT_EQ(capacity, 4);
    EXPECT_STREQ(buffer, "Otps");

    // A null buffer or a null capacity pointer makes it return false.
    EXPECT_FALSE(fw::ResultReturn(nullptr, &capacity, "x"));
    EXPECT_FALSE(fw::ResultReturn(buffer, nullptr, "x"));
}

TEST_F(HeadVarTest, FixedBufferGetsItsCapacity) {
    char buffer[10];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // Capacity 8 takes the first eight of the ten characters and ends the string there; byte 9
    // keeps its '#', so nothing past byte 8 is written.
    fw::FixedReturn(buffer, 8, "2017091899");
    EXPECT_STREQ(buffer, "20170918");
    EXPECT_EQ(buffer[9], '#');
}

TEST_F(HeadVarTest, GuardAnswersFailureAndLogs) {
    HostLog log(dir.path());
    // Any exception makes ExportGuard return the fallback given, here -1, and log the name with
    // the message, "?" for an exception that is not a standard one; a normal result passes through
    // and logs nothing.
    EXPECT_EQ(fw::ExportGuard("FindNumMax", -1, []() -> int { throw std::runtime_error("broken"); }), -1);
    EXPECT_EQ(fw::ExportGuard("FindNumMax", -1, []() -> int { throw 5; }), -1);
    EXPECT_EQ(fw::ExportGuard("FindNumMax", -1, [] { return 7; }), 7);
    EXPECT_EQ(logLines(dir.path()), (std::vector<std::string>{"Tamo[0]: (0) FindNumMax: ИСКЛЮЧЕНИЕ! broken"_cp,
                                                              "Tamo[0]: (0) FindNumMax: ИСКЛЮЧЕНИЕ! ?"_cp}));
}

TEST_F(HeadVarTest, CardIndexBoundFromTheProgramFolderAndConfigured) {
    fw::THeadVarItem& item = instance();
    item.PrnApp = "/usr/bin/lowriter";
    item.Year = 2017;
    ASSERT_TRUE(fw::HeadVarAlarm(item.Id));
    // Copies a library under the name CardIndexBind looks for in the instance's library folder.
    fs::copy_file(fixturePath("Alfa16a"), item.DllFolder + "Rost16a.so");
    fw::ModuleWide().LogLevel = 10;
    // Module-wide settings the Module probe later shows as LogLevel and Icon=3x2.
    fw::ModuleWide().AppIcon = ui::Bitmap::fromPixels(3, 2, std::vector<ui::Color>(6, ui::clOlive));

    std::unique_ptr<fw::TDllRost16a> rost = fw::CardIndexBind(item);
    ASSERT_TRUE(rost->IsLoaded());
    EXPECT_EQ(rost->LoadedPath(), item.DllFolder + "Rost16a.so");
    EXPECT_EQ(rost->MissingText, fw::MissingTextOf("Rost16a.so"));

    // Loading the same path again lets the test read the probes of the library the first binding
    // loaded.
    TProbeDll same;  // a second binding of the same file reads its probes
    same.Candidates = {rost->LoadedPath()};
    ASSERT_TRUE(same.LoadQuiet());
    std::string base = dir.path();
    // The State probe, read for the binding's Id, lists the instance's count, objects, base paths,
    // PrnApp, year and file.
    EXPECT_EQ(same.probeFor(rost->Id(), probes::State), "AlarmCount=0;Objects=0;PathOmBase=" + base + ";PathBD=" + base + ";PathSys=" +
                                     base + ";PathExp=" + base + ";PrnApp=/usr/bin/lowriter;Year=2017;File=Main.OmB" +
                                     ";YearFolder=");
    EXPECT_EQ(same.probe(probes::Module),
              "LogFolder=" + base + "Tamo/Log/;LogLevel=10;Icon=3x2;LogEnableCount=1");

    // Releasing the binding unloads it and brings the module's LogEnableCount from 1 back to 0.
    fw::BindingRelease(*rost);
    EXPECT_FALSE(rost->IsLoaded());
    EXPECT_EQ(same.probe(probes::Module),
              "LogFolder=" + base + "Tamo/Log/;LogLevel=10;Icon=3x2;LogEnableCount=0");
}

TEST_F(HeadVarTest, MissingCardIndexIsNoErrorOfTheBinding) {
    fw::THeadVarItem& item = instance();
    ASSERT_TRUE(fw::HeadVarAlarm(item.Id));
    // With no library in the folder the binding stays unloaded without a box, and FindNameOfK
    // returns the default it was given.
    std::unique_ptr<fw::TDllRost16a> rost = fw::CardIndexBind(item);
    EXPECT_FALSE(rost->IsLoaded());
    EXPECT_TRUE(ui::testing::unanswered().empty());  // no box
    EXPECT_EQ(rost->FindNameOfK("12", "?"), "?");
}
