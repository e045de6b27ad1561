/*
 * Checks that CardIndexRun chooses a build module by the working year, and refuses years outside
 * 2003–2018 or without their marker. It drives the chosen module through a fixed call sequence,
 * which the fixture modules record in the journal. SetUp places three fixture builds and marks
 * four year folders. gen2Calls and gen3Calls spell out the exact journal expected from the older
 * and the newer call sequence, with the paths read from Layout. Since journal() deletes the file
 * it reads, each check sees only the calls made after the previous one. The last two tests copy
 * real builds and their system modules in place, and check which windows a run shows and what it
 * leaves in the year folder.
 */
#include "main/CardIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "LaunchTest.h"
#include "main/Years.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using om::operator""_cp;

namespace {

// The fixture shared by every CardIndex test. It adds the build modules and year markers to the
// fresh tree that LaunchTest prepares.
class CardIndex : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        // One module per build. Judging by the cases below, 2003–2007 maps to Rost07a, 2008–2015
        // to Rost08a and 2016–2018 to Rost16a.
        for (const char* build : {"Rost07a", "Rost08a", "Rost16a"}) modulePlace(build);
        // Only years from 2008 on need a marker, so 2003 and 2007 open without one. The year 2009
        // is left unmarked on purpose for YearWithoutItsMarkerIsRefused.
        for (int year : {2008, 2015, 2016, 2018}) tamo::YearMarkerWrite(yearFolder(year), "Установка выполнена"_cp);
    }

    // The folder is created first so that YearMarkerWrite has somewhere to write.
    // create_directories leaves an existing folder unchanged.
    std::string yearFolder(int year) {
        const std::string folder = tamo::YearFolder(year);
        std::filesystem::create_directories(folder);
        return folder;
    }

    // What the third generation is told, in order, for a year.
    std::string gen3Calls(int year) const {
        // The newer sequence sets the PathOmBase, PathBD, PathSys and PathExp paths, then the
        // print application, then the year. Alarm, Execute and Retreat follow, and the run ends
        // with LogDisable and CloneFree.
        const tamo::TLayout& L = tamo::Layout();
        const std::string y = std::to_string(year);
        return "CloneCreate;LogPathSet(" + L.LogPath + ");LogLevelSet(0);LogDefine;LogEnable;AppIconDefine(icon);" +
               "PathOmBaseSet(7," + L.PathOmBase + ");PathBDSet(7," + L.PathBD + ");PathSysSet(7," + L.PathSys +
               ");PathExpSet(7," + L.PathExp + ");PrnAppSet(7,);YearSet(7," + y +
               ");Alarm(7);Execute(7,);Retreat(7);LogDisable;CloneFree(7);";
    }

    // And the second.
    std::string gen2Calls(int year) const {
        // Unlike gen3Calls, this sequence sets the application, system, ARus, Corix and data
        // paths. It sets the year before the print application and adds PrnPathSet.
        const tamo::TLayout& L = tamo::Layout();
        const std::string y = std::to_string(year);
        return "CloneCreate;LogPathSet(" + L.LogPath + ");LogLevelSet(0);LogDefine;LogEnable;AppIconDefine(icon);" +
               "PathAppSet(7," + L.PathApp + ");PathSystemSet(7," + L.PathSystem + ");PathARusSet(7," + L.PathARus +
               ");PathCorixSet(7," + L.PathCorix + ");PathDataSet(7," + L.PathData + ");YearSet(7," + y +
               ");PrnAppSet(7,);PrnPathSet(7," + L.PrnPath +
               ");Alarm(7);Execute(7,);Retreat(7);LogDisable;CloneFree(7);";
    }
};

// One year and the build it should load. A null build means CardIndexRun must refuse the year.
struct YearCase {
    int year;
    const char* build;  // null: refused
};

}  // namespace

TEST_F(CardIndex, YearPicksTheBuild) {
    // The cases sit on every boundary. 2002 and 2019 fall just outside kYearFirst..kYearLast,
    // while 2007/2008 and 2015/2016 lie on either side of a build change.
    const YearCase cases[] = {
        {2002, nullptr},   {2003, "Rost07a"}, {2007, "Rost07a"}, {2008, "Rost08a"},
        {2015, "Rost08a"}, {2016, "Rost16a"}, {2018, "Rost16a"}, {2019, nullptr},
    };
    for (const YearCase& c : cases) {
        const std::string year = std::to_string(c.year);
        SCOPED_TRACE(year);
        // Refused branch: the box is answered with Cancel and the result must be YearRefused. The
        // box must list the allowed range, the journal must be empty because no module was
        // touched, and the log must say the year is unavailable.
        if (!c.build) {
            SeenBox box;
            answerBox("Отмена"_cp, &box);
            EXPECT_EQ(tamo::CardIndexRun(year), tamo::CardIndexEnd::YearRefused);
            EXPECT_EQ(box.caption, "Внимание!"_cp);
            EXPECT_EQ(box.text, "\rРабочий год \""_cp + year + "\" НЕДОСТУПЕН!\r"_cp +
                                    "\rРабочий год может быть только в интервале:\r2003 - 2018!\r"_cp +
                                    "\rОбратитесь к обслуживающему персоналу\rили поставщику программы за консультацией.\r"_cp);
            EXPECT_EQ(journal(), "");
            EXPECT_NE(logText().find("Год \""_cp + year + "\" недоступен в данной версии"_cp), std::string::npos);
            continue;
        }
        EXPECT_EQ(tamo::CardIndexRun(year), tamo::CardIndexEnd::Done);
        // Years before 2016 expect the second-generation sequence. So 2003–2015 (Rost07a and
        // Rost08a) are compared with gen2Calls, and 2016 and 2018 with gen3Calls.
        const bool older = c.year < 2016;
        EXPECT_EQ(journal(), older ? gen2Calls(c.year) : gen3Calls(c.year));
        const std::string work = "Работа с картотекой отдела кадров ("_cp + c.build + ") \"" + year + "\"";
        const std::string log = logText();
        EXPECT_NE(log.find(work + "...\r\n"), std::string::npos);
        EXPECT_NE(log.find(work + " завершена\r\n"_cp), std::string::npos);
        // The log line carrying the year appears only below 2008. For example, 2007 writes it,
        // while 2008 and 2015 must not.
        EXPECT_EQ(log.find(" год: "_cp + year) != std::string::npos, c.year < 2008);
    }
    // Every box answer queued by answerBox must have been used up by a box.
    EXPECT_TRUE(ui::testing::unanswered().empty());
}

// The 2009 folder exists but has no marker. The run must end with YearNotInstalled and call no
// module, and the box must point to the installation of the new year.
TEST_F(CardIndex, YearWithoutItsMarkerIsRefused) {
    yearFolder(2009);
    SeenBox box;
    answerBox("Продолжить"_cp, &box);
    EXPECT_EQ(tamo::CardIndexRun("2009"), tamo::CardIndexEnd::YearNotInstalled);
    EXPECT_EQ(box.caption, "Внимание"_cp);
    EXPECT_NE(box.text.find("\"Установка нового 2009 года\""_cp), std::string::npos);
    EXPECT_EQ(journal(), "");
}

TEST_F(CardIndex, MissingModuleIsNamed) {
    // With Rost16a.so removed, the run still ends with Done. The box names the missing file, and
    // the log still records that the work ended.
    std::filesystem::remove(tamo::Layout().PathDll + "Rost16a.so");
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    EXPECT_EQ(tamo::CardIndexRun("2016"), tamo::CardIndexEnd::Done);
    EXPECT_EQ(box.caption, "Внимание!"_cp);
    EXPECT_EQ(box.text, "\rВыполнение невозможно!\rНеобходим модуль \"Rost16a.so\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp);
    EXPECT_NE(logText().find("Работа с картотекой отдела кадров (Rost16a) \"2016\" завершена"_cp), std::string::npos);
}

// A build that has no window yet is named as missing rather than opening
// nothing in silence.
TEST_F(CardIndex, BuildWithoutItsWindowIsNamedAsMissing) {
    // A module file that loads but has no window replaces Rost07a.so. It must be reported exactly
    // like an absent file, and the journal has no Alarm, so the module is given up before Alarm is
    // called.
    std::filesystem::copy_file(TAMO_FIXTURE_DIR "WindowLess.so", tamo::Layout().PathDll + "Rost07a.so",
                               std::filesystem::copy_options::overwrite_existing);
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    EXPECT_EQ(tamo::CardIndexRun("2007"), tamo::CardIndexEnd::Done);
    EXPECT_EQ(box.text, "\rВыполнение невозможно!\rНеобходим модуль \"Rost07a.so\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp);
    EXPECT_EQ(journal().find("Alarm"), std::string::npos);
    EXPECT_NE(logText().find("Работа с картотекой отдела кадров (Rost07a) \"2007\" завершена"_cp), std::string::npos);
}

TEST_F(CardIndex, ModuleInItsOwnFolderIsFound) {
    std::filesystem::remove(tamo::Layout().PathDll + "Rost16a.so");
    // Once removed from Dll/, the module is found again under its own subfolder Dll/Rost16a/, and
    // the run follows the normal newer sequence.
    modulePlace("Rost16a", "Dll/Rost16a/");
    EXPECT_EQ(tamo::CardIndexRun("2016"), tamo::CardIndexEnd::Done);
    EXPECT_EQ(journal(), gen3Calls(2016));
}

TEST_F(CardIndex, FailedAlarmRunsNoWindow) {
    // With TAMO_FIXTURE_ALARM set to "0", the journal must go straight from Alarm to LogDisable
    // and CloneFree, with neither Execute nor Retreat in between.
    setenv("TAMO_FIXTURE_ALARM", "0", 1);
    tamo::CardIndexRun("2016");
    const std::string calls = journal();
    EXPECT_NE(calls.find("Alarm(7);LogDisable;CloneFree(7);"), std::string::npos);
    EXPECT_EQ(calls.find("Execute"), std::string::npos);
    EXPECT_EQ(calls.find("Retreat"), std::string::npos);
}

TEST_F(CardIndex, EveryPressBindsAnew) {
    // Two presses must log two complete sequences, each with its own CloneCreate and CloneFree.
    // Nothing bound by the first run carries over to the second.
    tamo::CardIndexRun("2016");
    tamo::CardIndexRun("2016");
    EXPECT_EQ(journal(), gen3Calls(2016) + gen3Calls(2016));
}

namespace {

// The build's module file in the program's Dll folder, and the system
// modules of its window's run in their folder.
void buildPlace(const char* build, const std::string& file, std::initializer_list<const char*> systemModules) {
    const auto overwrite = std::filesystem::copy_options::overwrite_existing;
    // The build is copied under the name the launcher looks for, PathDll + build + ".so". The
    // system modules go into PathCorix, which is created first because copy_file does not create
    // folders.
    std::filesystem::copy_file(file, tamo::Layout().PathDll + build + ".so", overwrite);
    std::filesystem::create_directories(tamo::Layout().PathCorix);
    for (const char* name : systemModules)
        std::filesystem::copy_file(OM_CORIX_DIR + std::string(name) + ".so", tamo::Layout().PathCorix + name + ".so",
                                   overwrite);
}

// The windows a run shows, each cancelled; a box with the button Press is
// answered with it.
class WindowsSeen {
public:
    // Records "name caption" for each modal window. If Press is non-empty and pressing that button
    // succeeds, the handler returns mrNone; otherwise it returns mrCancel.
    explicit WindowsSeen(std::string Press = {}) {
        ui::testing::onEveryModal([this, Press](ui::Form& f) {
            shown.push_back(f.name() + " " + f.caption());
            return !Press.empty() && ui::testing::press(f, Press) ? ui::mrNone : ui::mrCancel;
        });
    }
    // Removes the handler so that modal windows in later tests are no longer recorded or
    // cancelled.
    ~WindowsSeen() { ui::testing::onEveryModal(nullptr); }
    std::vector<std::string> shown;
};

}  // namespace

// The card-index button of the years from 2016 opens the window of the
// build's card index on the year's card base, converted once.
TEST_F(CardIndex, TheYearsFrom2016OpenTheCardIndexWindowOfTheBuild) {
    buildPlace("Rost16a", OM_ROST16A, {"Zami08a", "Gumo08a", "Yepo08a", "Xano10a"});
    for (int year : {2016, 2017, 2018}) {
        SCOPED_TRACE(year);
        const std::string folder = yearFolder(year);
        // The marker is written on each pass because SetUp marks only 2016 and 2018, not 2017.
        tamo::YearMarkerWrite(folder, "Установка выполнена"_cp);
        WindowsSeen windows;
        EXPECT_EQ(tamo::CardIndexRun(std::to_string(year)), tamo::CardIndexEnd::Done);
        // Exactly one window, the build's card window, must appear for each year, and it is
        // cancelled at once by WindowsSeen.
        EXPECT_EQ(windows.shown, std::vector<std::string>{"FormGard Карточки (Версия 2018.06.19)"_cp});
        // Main.OmB and Modify03._OK in the year folder show that the year's card base was
        // converted.
        EXPECT_TRUE(std::filesystem::exists(folder + "Main.OmB"));
        EXPECT_TRUE(std::filesystem::exists(folder + "Modify03._OK"));
    }
    // Real builds were used, so no fixture module may have written to the journal.
    EXPECT_EQ(journal(), "");  // no stand-in was asked
}

// The year 2007 opens the card-index window of its own build, once the
// older package's folders beside the system folder are made.
TEST_F(CardIndex, TheYear2007OpensTheCardIndexWindowOfItsBuild) {
    buildPlace("Rost07a", OM_ROST07A, {"Zami08a", "Fero08a", "Gumo08a", "Yepo08a", "Xano10a"});
    const std::string folder = yearFolder(2007);
    // The two folder questions are answered by pressing "Создать"; the card window that follows is
    // cancelled.
    WindowsSeen windows("Создать"_cp);
    EXPECT_EQ(tamo::CardIndexRun("2007"), tamo::CardIndexEnd::Done);
    const std::string folderBox = " OmDir - Сообщение"_cp;
    EXPECT_EQ(windows.shown,
              (std::vector<std::string>{folderBox, folderBox, "FormGard Карточки (Версия 2018.06.19)"_cp}));
    // For a PathSystem ending in "/", such as /r/App/System/, the first parent_path only drops the
    // trailing separator and the second gives /r/App. Rostum and Main are expected beside the
    // system folder there.
    const std::string parent = std::filesystem::path(tamo::Layout().PathSystem).parent_path().parent_path().string();
    for (const char* made : {"/Rostum", "/Main"}) EXPECT_TRUE(std::filesystem::is_directory(parent + made)) << made;
    EXPECT_TRUE(std::filesystem::exists(folder + "Main.OmB"));
    EXPECT_EQ(journal(), "");
}
