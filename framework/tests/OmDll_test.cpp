/*
 * Checks how the host loads modules, using the fixture modules and a temporary folder. It covers
 * the order of path candidates, loading the first that exists with a log line for each try, and
 * failing either quietly or with one message box. It also covers counted load and unload, seen
 * through an instance registry that a second loader reads via probe exports. Export calls are
 * checked to leave the caller's default on any failure and to clamp the returned length to the
 * buffer. The fixture resets the test UI around each test so queued box answers never carry over.
 */
#include "host/OmDll.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "FixtureDll.h"
#include "Probes.h"
#include "TempFolder.h"
#include "text/cp1251.h"
#include "ui/bitmap.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// Neither name is exported by the fixture modules, so calls through these take the missing-export
// path.
const fw::Export<fw::exports::BoolIdStrBuf> kNoSuchExport{"NoSuchExport"};
const fw::Export<fw::exports::FuncId> kNoSuchFunction{"NoSuchFunction"};

class OmDllTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Clears boxes and answers left by an earlier test so TearDown judges only this test's boxes.
    void SetUp() override { ui::testing::reset(); }
    // Every box was expected and answered.
    void TearDown() override {
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }
};

}  // namespace

// Program candidates go in this order: the folder itself, its Dll subfolder, then Dll/<name>/.
// System candidates try the system folder, its <name> subfolder, and then the same subfolder
// reached from the program folder through "..".
TEST(OmDllCandidates, FoldersInOrder) {
    EXPECT_EQ(fw::ModuleFileName("Rost16a"), "Rost16a.so");
    EXPECT_EQ(fw::ModuleCandidates("/om/Tamo/", "Wela09a"),
              (std::vector<std::string>{"/om/Tamo/Wela09a.so", "/om/Tamo/Dll/Wela09a.so",
                                        "/om/Tamo/Dll/Wela09a/Wela09a.so"}));
    EXPECT_EQ(fw::SystemModuleCandidates("/om/Corix/", "/om/Tamo/", "Xano10a"),
              (std::vector<std::string>{"/om/Corix/Xano10a.so", "/om/Corix/Xano10a/Xano10a.so",
                                        "/om/Tamo/../Corix/Xano10a/Xano10a.so"}));
    EXPECT_EQ(fw::MissingTextOf("Rost16a.so"),
              "\rВыполнение невозможно!\rНеобходим модуль \"Rost16a.so\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp);
}

// The log holds every tried path, then a loaded line and an unloaded line with the use count. The
// destructor's own unload adds a last line that names only the file, with count 0.
TEST_F(OmDllTest, LoadsTheFirstCandidateThatExistsAndLogsEachTry) {
    HostLog log(dir.path());
    std::string third = fixturePath("Alfa16a");
    {
        // The inner scope runs the destructor before the log is read, which produces the final log
        // line.
        TProbeDll dll;
        dll.Candidates = {dir.path() + "Tamo/Alfa16a.so", dir.path() + "Tamo/Dll/Alfa16a.so", third};
        ASSERT_TRUE(dll.LoadQuiet());
        // The first two paths do not exist, so the third is loaded; Id 0 marks the first instance
        // the module created.
        EXPECT_EQ(dll.LoadedPath(), third);
        EXPECT_EQ(dll.LoadedFileName(), "Alfa16a.so");
        EXPECT_EQ(dll.Id(), 0);
        dll.Unload();
    }
    EXPECT_EQ(logLines(dir.path()), (std::vector<std::string>{
                                        "Tamo[0]: (20) OmDll: " + dir.path() + "Tamo/Alfa16a.so",
                                        "Tamo[0]: (20) OmDll: " + dir.path() + "Tamo/Dll/Alfa16a.so",
                                        "Tamo[0]: (20) OmDll: " + third,
                                        "Tamo[0]: (20) OmDll: " + third + " загружен (1)"_cp,
                                        "Tamo[0]: (20) OmDll: " + third + " выгружен (1)"_cp,
                                        // the destructor's own unload with the count already 0
                                        "Tamo[0]: (20) OmDll: Alfa16a.so выгружен (0)"_cp,
                                    }));
}

TEST_F(OmDllTest, EmptyAndRelativeCandidatesAreSkipped) {
    // The relative path names a real fixture, yet only the absolute Beta16a path is loaded: empty,
    // relative and bare names are never tried.
    fs::path relative = fs::relative(fixturePath("Alfa16a"));
    TProbeDll dll;
    dll.Candidates = {"", relative.string(), "Alfa16a.so", fixturePath("Beta16a")};
    ASSERT_TRUE(dll.LoadQuiet());
    EXPECT_EQ(dll.LoadedFileName(), "Beta16a.so");
}

TEST_F(OmDllTest, AFileThatIsNoModuleIsPassedOverWithALogLine) {
    // Only the level-0 line about the damaged file is expected; the level-20 try lines seen in
    // other tests do not appear here.
    HostLog log(dir.path(), 0);
    TempFolder program;
    const std::string damaged = program.path() + "Alfa16a.so";
    // A file that exists but cannot be loaded must not stop the search.
    fileWrite(damaged, "MZ not a module");
    TProbeDll dll;
    dll.Candidates = {damaged, fixturePath("Beta16a")};
    ASSERT_TRUE(dll.LoadQuiet());
    EXPECT_EQ(dll.LoadedFileName(), "Beta16a.so");
    EXPECT_EQ(logLines(dir.path()),
              std::vector<std::string>{"Tamo[0]: (0) OmDll: \""_cp + damaged + "\" не загружается, пропущен"_cp});
}

TEST_F(OmDllTest, MissingModuleFailsQuietlyOrWithTheBox) {
    HostLog log(dir.path());
    TProbeDll dll;
    dll.Candidates = {"/nonexistent/Tamo/Rost16a.so", "/nonexistent/Tamo/Dll/Rost16a.so"};
    // LoadQuiet shows no box and leaves the use count at 0.
    EXPECT_FALSE(dll.LoadQuiet());
    EXPECT_EQ(dll.UseCount(), 0);
    EXPECT_FALSE(dll.IsLoaded());
    EXPECT_TRUE(ui::testing::unanswered().empty());  // no box
    EXPECT_EQ(logLines(dir.path()).back(), "Tamo[0]: (20) OmDll: Rost16a.so НЕ загружен"_cp);

    dll.MissingText = fw::MissingTextOf("Rost16a.so");
    SeenBox seen;
    // Queues one answer; pendingAnswers being 0 after LoadShow proves it used exactly that one
    // box.
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(dll.LoadShow());
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);  // exactly one box
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_EQ(seen.text, fw::MissingTextOf("Rost16a.so"));
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"Отмена"_cp});

    TProbeDll none;
    // With no candidates at all, the log line shows "?" in place of a file name.
    EXPECT_FALSE(none.LoadQuiet());
    EXPECT_EQ(logLines(dir.path()).back(), "Tamo[0]: (20) OmDll: ? НЕ загружен"_cp);
}

TEST_F(OmDllTest, DefaultMissingTextSpeaksOfAnyModule) {
    TProbeDll dll;
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(dll.LoadShow());
    EXPECT_EQ(seen.text, "\rВыполнение невозможно!\r\rНеобходим соответствующий Dll-модуль.\r"_cp);
}

TEST_F(OmDllTest, CountedLoadMakesAndDropsTheInstanceOnce) {
    // Loaded first, this loader keeps the module in memory so its registry can still be read after
    // dll lets go.
    TProbeDll observer("Alfa16a");  // keeps the file and its registry alive
    ASSERT_TRUE(observer.LoadQuiet());
    ASSERT_EQ(observer.probe(probes::Instances), "0");

    TProbeDll dll("Alfa16a");
    ASSERT_TRUE(dll.LoadQuiet());
    ASSERT_TRUE(dll.LoadQuiet());
    EXPECT_EQ(dll.UseCount(), 2);
    // Id 1 because the observer's instance already holds 0; the second LoadQuiet only raised the
    // count to 2 and made no new instance.
    EXPECT_EQ(dll.Id(), 1);
    EXPECT_EQ(observer.probe(probes::Instances), "0,1");

    // The first Unload only lowers the count to 1; the instance disappears only when the count
    // reaches 0.
    dll.Unload();
    EXPECT_TRUE(dll.IsLoaded());
    EXPECT_EQ(observer.probe(probes::Instances), "0,1");
    dll.Unload();
    EXPECT_FALSE(dll.IsLoaded());
    EXPECT_EQ(dll.LoadedPath(), "");
    EXPECT_EQ(observer.probe(probes::Instances), "0");
}

TEST_F(OmDllTest, DestructorUnloadsWhateverTheCount) {
    TProbeDll observer("Alfa16a");
    ASSERT_TRUE(observer.LoadQuiet());
    {
        // Three loads give a count of 3, but leaving the scope still drops the instance.
        TProbeDll dll("Alfa16a");
        EXPECT_TRUE(dll.LoadQuiet());
        EXPECT_TRUE(dll.LoadQuiet());
        EXPECT_TRUE(dll.LoadQuiet());
        EXPECT_EQ(observer.probe(probes::Instances), "0,1");
    }
    EXPECT_EQ(observer.probe(probes::Instances), "0");
}

TEST_F(OmDllTest, MissingExportOrModuleKeepsTheCallersDefault) {
    TProbeDll dll("Alfa16a");
    std::string text = "default";
    // Before the module is loaded the call fails and the buffer is left untouched.
    EXPECT_FALSE(dll.CallBoolIdStrBuf(kNoSuchExport, "12", {text, 100}));  // not loaded yet
    EXPECT_EQ(text, "default");

    ASSERT_TRUE(dll.LoadQuiet());
    EXPECT_FALSE(dll.ProcExists("NoSuchExport"));
    EXPECT_TRUE(dll.ProcExists("CloneCreate"));
    EXPECT_FALSE(dll.CallBoolIdStrBuf(kNoSuchExport, "12", {text, 100}));
    EXPECT_EQ(text, "default");
    EXPECT_EQ(dll.CallFuncId(kNoSuchFunction), 0);

    // An export that answers false leaves the default too.
    EXPECT_FALSE(dll.CallBoolIdStrBuf(fw::exports::rost16a::FindNameOfK, "12", {text, 100}));  // before Alarm
    EXPECT_EQ(text, "default");
}

TEST_F(OmDllTest, TrueWithLengthZeroGivesEmptyText) {
    TProbeDll alfa("Alfa16a");
    ASSERT_TRUE(alfa.LoadQuiet());
    // Once the registry is empty the export answers true with length 0, so the text becomes empty
    // rather than keeping "default".
    alfa.CloneFree();  // the registry is empty now
    std::string text = "default";
    EXPECT_TRUE(alfa.CallBoolIdBuf(probes::Instances, {text, 100}));
    EXPECT_EQ(text, "");
}

TEST_F(OmDllTest, ReturnedLengthIsClampedToTheBuffer) {
    TProbeDll dll("Alfa16a");
    ASSERT_TRUE(dll.LoadQuiet());
    EXPECT_EQ(dll.probe(probes::Length, 8), "abc");  // through a shape, with the instance id 0 as the mode
    auto* hostile = dll.Proc(probes::Length);
    ASSERT_NE(hostile, nullptr);
    for (std::int32_t mode : {0, 1}) {
        fw::TOutBuffer buffer("", 8);
        // The raw export is called directly to see what ByLength makes of each mode's reported
        // length.
        ASSERT_TRUE(hostile(mode, buffer.Data(), buffer.Length()));
        EXPECT_EQ(buffer.ByLength(), mode == 0 ? "abc" : "") << mode;
    }
    fw::TOutBuffer full("0123456789", 4);
    *full.Length() = 100;
    EXPECT_EQ(full.ByLength(), "0123");
    EXPECT_EQ(full.ToZero(), "0123");
}

TEST_F(OmDllTest, FirstGenerationModuleThroughItsOwnNames) {
    TProbeDll dll("Gama06a");
    ASSERT_TRUE(dll.LoadQuiet());
    // -1 marks a module without CloneCreate, so no instance was made.
    EXPECT_EQ(dll.Id(), -1);  // no CloneCreate
    dll.LogPathSet("/log/");
    const ui::Bitmap icon = ui::Bitmap::fromPixels(2, 1, {ui::clRed, ui::clBlue});
    dll.AppIconDefine(icon);
    dll.ParamSet("year=2006");
    std::string param = "preset";
    dll.ParamGet(param, 1023);
    EXPECT_EQ(param, "year=2006");
    std::string received;
    dll.CallBoolIdBuf(probes::Received, {received, 200});
    // The module echoes what it received; the icon appears as the byte count of the 2 x 1 bitmap.
    EXPECT_EQ(received, "PathLog=/log/;Icon=" + std::to_string(icon.bytes().size()) + " bytes;Param=year=2006");

    std::string version;
    dll.VersionGet(version);
    EXPECT_EQ(version, "20061001");
    EXPECT_FALSE(dll.Alarm());  // not exported: false, as from a missing export
}

TEST_F(OmDllTest, VersionOfAMissingModuleIsEmpty) {
    TProbeDll dll("Nothing");
    std::string version = "20170918";
    // With nothing loaded, VersionGet overwrites the preset value with an empty string.
    dll.VersionGet(version);
    EXPECT_EQ(version, "");
}
