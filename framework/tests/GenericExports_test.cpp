// The generic exports as a host meets them: through real module files.
#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "FixtureDll.h"
#include "TempFolder.h"
#include "text/cp1251.h"
#include "ui/bitmap.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// Every module exports these names. The file test adds a module's own names to this set and
// compares it with the complete dynamic symbol table, so any export missing from the list fails.
const std::set<std::string> kGenericExports = {
    "VersionYYYYMMDD", "CloneCreate", "CloneFree",     "LogPathSet", "LogLevelSet", "LogDefine",   "LogEnable",
    "LogDisable",      "AppIconDefine", "Alarm",       "Retreat",    "PathOmBaseSet", "PathBDSet", "PathSysSet",
    "PathExpSet",      "PrnAppSet",   "FileNameSet",   "FileExtSet", "FileNameGet", "YearSet"};

// Each test gets a fresh temporary folder and a freshly loaded Alfa16a. The box state is reset
// before loading, so no answer left from another test reaches this one.
class GenericExports : public ::testing::Test {
protected:
    TempFolder dir;
    TProbeDll alfa{"Alfa16a"};

    void SetUp() override {
        ui::testing::reset();
        ASSERT_TRUE(alfa.LoadQuiet());
    }
    // Every box, also one a module shows, was expected and answered.
    void TearDown() override {
        // Together with the next line, this checks that no prepared answer went unused and no box
        // appeared without one.
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // The instance state is a semicolon-separated Key=Value list, which the tests search with find
    // for ";Key=value;".
    std::string state() const { return alfa.probe(probes::State); }
    // Each log line gets a trailing newline, so the expected texts end every line with "\n".
    std::string logOf(const std::string& folder) const {
        std::string all;
        for (const std::string& line : logLines(folder)) all += line + "\n";
        return all;
    }
};

}  // namespace

TEST(ModuleFile, ShowsOnlyItsProtocolExports) {
    std::set<std::string> expected = kGenericExports;
    // These are Alfa16a's own protocol exports plus the Probe exports the tests read its state
    // through.
    for (const char* name : {"ExecuteCard", "FindTNOfK", "FindNameOfK", "FindName1OfK", "FindName2OfK", "FindJobOfK",
                             "FindOrderNumMax", "ProbeJournal", "ProbeInstances", "ProbeState", "ProbeModule",
                             "ProbeLength", "ProbeThrow"})
        expected.insert(name);
    EXPECT_EQ(dynamicSymbols(fixturePath("Alfa16a")), expected);
    // Gama06a is compared with its fixed list alone, without the generic set.
    EXPECT_EQ(dynamicSymbols(fixturePath("Gama06a")),
              (std::set<std::string>{"VersionYYYYMMDD", "PathLogSet", "ApplicationDefineIcon", "ParamSet", "ParamGet",
                                     "ProbeReceived"}));
}

TEST_F(GenericExports, TwoModulesKeepTheirOwnRegistriesAndLogs) {
    TProbeDll beta("Beta16a");
    ASSERT_TRUE(beta.LoadQuiet());
    EXPECT_EQ(alfa.Id(), 0);
    // Each module numbers its own instances from 0, so the second loaded module also gets 0.
    EXPECT_EQ(beta.Id(), 0);  // one registry would have given 1

    fs::create_directories(dir.path() + "a");
    fs::create_directories(dir.path() + "b");
    for (auto [dll, folder] : {std::pair{&alfa, "a/"}, std::pair{&beta, "b/"}}) {
        dll->LogPathSet(dir.path() + folder);
        dll->LogLevelSet(0);
        dll->LogDefine();
    }
    // Alfa is enabled twice. Beta is enabled once and disabled once, so only Beta's log gets the
    // closing line. The host's own enable count stays 0.
    alfa.LogEnable();
    alfa.LogEnable();
    beta.LogEnable();
    beta.LogDisable();  // Beta's only enabling ends; Alfa's stay
    EXPECT_EQ(om::LogEnableCount, 0u);  // the host's own log is untouched

    EXPECT_EQ(logOf(dir.path() + "a/"), "Alfa16a: (0) .................... Версия=20180619\n"_cp);
    EXPECT_EQ(logOf(dir.path() + "b/"), "Beta16a: (0) .................... Версия=20180619\n"_cp
                                        "Beta16a: (0) ~~~~~~~~~~~~~~~~~~~~\n");
    // Alfa's probe reports its enable count as 2, and its log folder and level as set above.
    EXPECT_EQ(alfa.probe(probes::Module), "LogFolder=" + dir.path() + "a/;LogLevel=0;Icon=0x0;LogEnableCount=2");
}

TEST_F(GenericExports, BannersOnceEach) {
    fs::create_directories(dir.path() + "log");
    alfa.LogPathSet(dir.path() + "log/");
    alfa.LogDefine();
    alfa.LogEnable();
    // Two enables write one banner. The second disable brings the count to zero and writes the "~"
    // line.
    alfa.LogEnable();
    alfa.LogDisable();
    alfa.LogDisable();
    alfa.LogDisable();  // already off: nothing
    EXPECT_EQ(logOf(dir.path() + "log/"), "Alfa16a: (0) .................... Версия=20180619\n"_cp
                                          "Alfa16a: (0) ~~~~~~~~~~~~~~~~~~~~\n");
}

TEST_F(GenericExports, NoLogFolderNoLogging) {
    // Without LogPathSet, LogEnable is not counted, and LogEnableCount stays 0.
    alfa.LogDefine();
    alfa.LogEnable();
    EXPECT_EQ(alfa.probe(probes::Module), "LogFolder=;LogLevel=0;Icon=0x0;LogEnableCount=0");
}

TEST_F(GenericExports, UnloadedModuleForgetsEverything) {
    alfa.LogPathSet("/somewhere/");
    // After Unload and reload, the log folder is empty again and the instance id is 0 again.
    alfa.Unload();
    ASSERT_TRUE(alfa.LoadQuiet());
    EXPECT_EQ(alfa.Id(), 0);
    EXPECT_EQ(alfa.probe(probes::Module), "LogFolder=;LogLevel=0;Icon=0x0;LogEnableCount=0");
}

TEST_F(GenericExports, SettersStoreIntoTheInstance) {
    alfa.PathOmBaseSet("/om/");
    alfa.PathBDSet("/bd/");
    alfa.PathSysSet("/sys/");
    alfa.PathExpSet("/exp/");
    alfa.PrnAppSet("/usr/bin/lowriter");
    alfa.YearSet(2017);
    // File keeps its default Main.OmB. YearFolder stays empty because no Alarm has run.
    EXPECT_EQ(state(), "AlarmCount=0;Objects=0;PathOmBase=/om/;PathBD=/bd/;PathSys=/sys/;PathExp=/exp/;"
                       "PrnApp=/usr/bin/lowriter;Year=2017;File=Main.OmB;YearFolder=");
}

TEST_F(GenericExports, YearOutsideOneTo9999IsRefused) {
    // The refused values come first, and for each one ";Year=<value>;" must be absent. Then 1 and
    // 9999 must appear, one after the other.
    for (int year : {0, -1, 10000, 1, 9999}) {
        alfa.YearSet(year);
        EXPECT_EQ(state().find(";Year=" + std::to_string(year) + ";") != std::string::npos, year >= 1 && year <= 9999)
            << year;
    }
}

TEST_F(GenericExports, FileNamePartsThatLeaveTheFolderAreRefused) {
    auto* set = alfa.Proc(fw::exports::FileNameSet);
    auto* setExt = alfa.Proc(fw::exports::FileExtSet);
    // A name containing a slash, a backslash or ".." is refused, both as a name and as an
    // extension.
    for (const char* bad : {"../Main", "a/b", "a\\b", "..", "x..y"}) {
        set(alfa.Id(), bad);
        setExt(alfa.Id(), bad);
    }
    EXPECT_NE(state().find(";File=Main.OmB;"), std::string::npos);
    set(alfa.Id(), "Otps");
    setExt(alfa.Id(), ".Omx");
    // The extension is stored with its dot: "Otps" and ".Omx" give Otps.Omx.
    EXPECT_NE(state().find(";File=Otps.Omx;"), std::string::npos);
}

TEST_F(GenericExports, UnknownIdChangesNothing) {
    auto* pathSet = alfa.Proc(fw::exports::PathOmBaseSet);
    auto* yearSet = alfa.Proc(fw::exports::YearSet);
    // Ids 7 and -1 name no instance, so the setters change nothing, and Alarm and Retreat answer
    // false.
    pathSet(7, "/other/");
    pathSet(-1, "/other/");
    yearSet(7, 1999);
    EXPECT_EQ(state().find("/other/"), std::string::npos);
    EXPECT_FALSE(alfa.Proc(fw::exports::Alarm)(7));
    EXPECT_FALSE(alfa.Proc(fw::exports::Retreat)(-1));

    fw::TOutBuffer buffer("keep", 10);
    alfa.Proc(fw::exports::FileNameGet)(7, buffer.Data(), buffer.Length());
    // FileNameGet for an unknown id leaves both the buffer text and its length of 10 untouched.
    EXPECT_EQ(buffer.ByLength(), "keep");
    EXPECT_EQ(*buffer.Length(), 10);
}

TEST_F(GenericExports, ModuleExportsWaitForAlarm) {
    alfa.PathOmBaseSet(dir.path());
    alfa.PathBDSet(dir.path());
    alfa.PathSysSet(dir.path());
    alfa.PathExpSet(dir.path());
    std::string name = "default";
    // Before Alarm the lookup fails and leaves the buffer as it was. After Alarm, code 12 is found
    // in the test data.
    EXPECT_FALSE(alfa.CallBoolIdStrBuf(fw::exports::rost16a::FindNameOfK, "12", {name, 1024}));
    EXPECT_EQ(name, "default");

    ASSERT_TRUE(alfa.Alarm());
    EXPECT_TRUE(alfa.CallBoolIdStrBuf(fw::exports::rost16a::FindNameOfK, "12", {name, 1024}));
    EXPECT_EQ(name, "Иванов"_cp);
    EXPECT_TRUE(alfa.Retreat());
    // name is reset to "default" inside the argument, so the failed call after Retreat is seen
    // leaving it untouched.
    EXPECT_FALSE(alfa.CallBoolIdStrBuf(fw::exports::rost16a::FindNameOfK, "12", {name = "default", 1024}));
    EXPECT_EQ(name, "default");
}

TEST_F(GenericExports, AlarmTwiceRetreatThrice) {
    alfa.PathOmBaseSet(dir.path());
    alfa.PathBDSet(dir.path());
    alfa.PathSysSet(dir.path());
    alfa.PathExpSet(dir.path());
    alfa.YearSet(987);
    EXPECT_TRUE(alfa.Alarm());
    EXPECT_TRUE(alfa.Alarm());
    // A second Alarm only raises AlarmCount to 2, and Objects stays 1. Year 987 gives the folder
    // "0987", padded to four digits.
    EXPECT_NE(state().find("AlarmCount=2;Objects=1;"), std::string::npos);
    EXPECT_NE(state().find(";YearFolder=" + dir.path() + "Tamo/Data/0987/"), std::string::npos);
    EXPECT_TRUE(alfa.Retreat());
    EXPECT_TRUE(alfa.Retreat());
    // Two Retreats balance two Alarms, and a third finds nothing to release.
    EXPECT_FALSE(alfa.Retreat());
    EXPECT_EQ(alfa.probe(probes::Journal), "ObjectsCreate(0);ObjectsFree(0);");
}

TEST_F(GenericExports, NoExceptionLeavesAModule) {
    fs::create_directories(dir.path() + "log");
    alfa.LogPathSet(dir.path() + "log/");
    alfa.LogDefine();
    alfa.LogEnable();
    // The thrown exception ends as a false return and a logged "ИСКЛЮЧЕНИЕ!" line.
    EXPECT_FALSE(alfa.Call(probes::Throw, alfa.Id()));

    alfa.PathOmBaseSet(dir.path());
    alfa.PathBDSet(dir.path());
    alfa.PathSysSet(dir.path());
    alfa.PathExpSet(dir.path());
    // The hook throws during Alarm. Alarm then answers false, and the journal shows the created
    // objects freed again, so AlarmCount and Objects stay 0.
    alfa.PrnAppSet("throw");  // steers the fixture's hook
    EXPECT_FALSE(alfa.Alarm());
    EXPECT_NE(state().find("AlarmCount=0;Objects=0;"), std::string::npos);
    EXPECT_EQ(alfa.probe(probes::Journal), "ObjectsCreate(0);ObjectsFree(0);");
    EXPECT_NE(logOf(dir.path() + "log/").find("Alfa16a: (0) ProbeThrow: ИСКЛЮЧЕНИЕ! probe\n"_cp), std::string::npos);
}

TEST_F(GenericExports, FileNameGetByTheResultBufferRule) {
    fs::create_directories(dir.path() + "log");
    alfa.LogPathSet(dir.path() + "log/");
    alfa.LogDefine();
    alfa.LogEnable();
    auto* get = alfa.Proc(fw::exports::FileNameGet);
    fw::TOutBuffer small("xyz", 3);
    SeenBox seen;  // the module's box reaches the test's answerer
    answerBox("Продолжить"_cp, &seen);
    get(alfa.Id(), small.Data(), small.Length());
    // "Main" needs 4 bytes with its terminator and the buffer has 3. Text and length stay as they
    // were, the shortfall "3 < 4" is logged, and an error box is shown and answered.
    EXPECT_EQ(*small.Length(), 3);
    EXPECT_EQ(small.ToZero(), "xyz");
    EXPECT_NE(logOf(dir.path() + "log/").find("Alfa16a: (0) НЕДОСТАТОЧНО ПАМЯТИ для возврата результата (3 < 4)!"_cp),
              std::string::npos);
    EXPECT_EQ(seen.caption, "Внимание! ОШИБКА!"_cp);
    EXPECT_EQ(seen.text.substr(0, 2), "\rН"_cp);

    std::string name = "preset";
    // A buffer of 4 is enough, and the name comes back as "Main".
    alfa.CallProcIdBuf(fw::exports::FileNameGet, {name, 4});
    EXPECT_EQ(name, "Main");
}

TEST_F(GenericExports, IconIsCopiedDuringTheCall) {
    {
        ui::Bitmap icon = ui::Bitmap::fromPixels(3, 2, std::vector<ui::Color>(6, ui::clOlive));
        alfa.AppIconDefine(icon);
    }
    // The bitmap is already destroyed here, yet the module still reports 3x2. An empty bitmap sets
    // the icon back to 0x0.
    EXPECT_NE(alfa.probe(probes::Module).find(";Icon=3x2;"), std::string::npos);
    alfa.AppIconDefine(ui::Bitmap());
    EXPECT_NE(alfa.probe(probes::Module).find(";Icon=0x0;"), std::string::npos);
}

TEST_F(GenericExports, VersionInItsFixedBuffer) {
    std::string version;
    alfa.VersionGet(version);
    EXPECT_EQ(version, "20180619");
}
