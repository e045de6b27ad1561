/*
 * Drives the main window's start-up and working state headlessly through the MainTest fixture.
 * Each test lays out files in a temporary tree and queues answers to the boxes and dialogs it
 * expects, with answerBox and ui::testing::onModal. It then builds the window with start(), whose
 * constructor runs the whole start-up, and checks the files, the settings store, the log and the
 * control states. Answers must be queued before start(), because the questions come up during
 * construction and take the queued handlers in the order they appear. The Startup group covers
 * first run, year choice, other instances' locks and wait request, layout errors and the version
 * label. The MainWindow group begins from a made year folder and checks buttons, the timer,
 * operations and focus.
 */
#include "main/Lord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AnswerBox.h"
#include "MainTest.h"
#include "db/OmBase.h"
#include "db/OmIni.h"
#include "main/Docums.h"
#include "main/TamoVar.h"
#include "main/Titul.h"
#include "os/files.h"
#include "os/local_time.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// Answers the start year dialog with a year.
void answerStartYear(std::string year) {
    // The year is captured by value because the handler runs later, during start(), when the
    // argument is gone; the caption check makes a wrong modal fail here rather than take the year.
    ui::testing::onModal([year](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Год начала ведения Базы Данных"_cp);
        dynamic_cast<ui::Edit*>(f.findComponent("EditYear"))->setText(year);
        ui::testing::press(f, "Далее"_cp);
        return ui::mrNone;
    });
}

class Startup : public MainTest {
protected:
    // Any subfolder of the data folder counts, whatever its name; files such as lock files or wait
    // requests lying there are ignored.
    bool yearFolderExists() const {
        for (const auto& e : fs::directory_iterator(data()))
            if (e.is_directory()) return true;
        return false;
    }
};

}  // namespace

// The template under Tamo/1st/2017 is copied whole into the folder of the chosen year 2016, not
// into one named after the template, and the year gets its Year_._OK marker with a fixed text.
TEST_F(Startup, FirstRunCopiesTheTemplateAndMarksTheYear) {
    writeFile(root + "Tamo/1st/2017/Main.OmB", "card index");
    writeFile(root + "Tamo/1st/2017/Modify00._OK", "");
    SeenBox question;
    // Only the first box, the confirmation question, is recorded; its caption, buttons and text
    // are checked after start-up.
    answerBox("Выполнить"_cp, &question);
    answerStartYear("2016");
    auto lord = start();
    EXPECT_TRUE(lord->Ready());
    EXPECT_EQ(question.caption, "Внимание!"_cp);
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Выполнить"_cp, "Нет"_cp}));
    EXPECT_NE(question.text.find("При первом запуске программы необходимо"_cp), std::string::npos);
    EXPECT_EQ(readFile(data() + "2016/Main.OmB"), "card index");
    EXPECT_TRUE(fs::exists(data() + "2016/Modify00._OK"));
    EXPECT_EQ(readFile(data() + "2016/Year_._OK"), "Стартовое определение БД выполнено\r\n"_cp);
    EXPECT_EQ(lord->EditYear->text(), "2016");
    EXPECT_EQ(storedYear(), "2016");
    EXPECT_FALSE(fs::exists(data() + "~Wait~._Go"));  // the request went with the procedure
    const std::string log = logText();
    // The log is written in cp1251, so each UTF-8 literal is converted before it is searched for.
    for (const char* line : {"Проверка наличия БД выполнена = ТРЕБУЕТСЯ стартовое определение",
                             "Стартовый год = \"2016\"", "Стартовое определение БД...",
                             "Стартовое определение БД завершено"})
        EXPECT_NE(log.find(om::utf8ToCp1251(line)), std::string::npos) << line;
    // The copy is logged as source => destination, both as full quoted paths with trailing
    // slashes.
    EXPECT_NE(log.find(" \"" + root + "Tamo/1st/2017/\" => \"" + data() + "2016/\""), std::string::npos);
    // Nothing modal came up beyond the two queued answers.
    EXPECT_TRUE(ui::testing::unanswered().empty());
}

// The first run suggests the year of today as far as the dialog takes it: a
// year of the range, which the dialog accepts as it stands.
TEST_F(Startup, FirstRunSuggestsAYearTheDialogAccepts) {
    // Only the confirmation is answered in advance; the year dialog's handler reads the suggested
    // year instead of setting one, and accepts it.
    answerBox("Выполнить"_cp);
    std::string suggested;
    ui::testing::onModal([&](ui::Form& f) {
        suggested = dynamic_cast<ui::Edit*>(f.findComponent("EditYear"))->text();
        ui::testing::press(f, "Далее"_cp);
        return ui::mrNone;
    });
    auto lord = start();
    EXPECT_TRUE(lord->Ready());
    // The expected value clamps today's year into 2003..2018: a run in 2024 expects 2018, one in
    // 2010 expects 2010.
    EXPECT_EQ(suggested, std::to_string(std::clamp(os::localNow().year, 2003, 2018)));
    EXPECT_TRUE(fs::exists(data() + suggested + "/Year_._OK"));
    expectEveryBoxAnswered();
}

// With an empty template the first year still gets its (empty) card index,
// so that the next new year finds the year it starts from.
TEST_F(Startup, NewYearStartsFromTheFirstRunYear) {
    // No template files are written here, yet the first year still gets a Main.OmB for the new
    // year to start from.
    answerBox("Выполнить"_cp);
    answerStartYear("2017");
    auto lord = start();
    ASSERT_TRUE(lord->Ready());
    EXPECT_TRUE(fs::exists(data() + "2017/Main.OmB"));
    SeenBox done;
    answerBox("Продолжить"_cp);  // the advice to back up first
    // The second box reports the result and is the one recorded; the false argument to NewYearRun
    // is passed as it stands.
    answerBox("Продолжить"_cp, &done);
    lord->NewYearRun("2018", false);
    EXPECT_EQ(done.text, "\rУстановка 2018 года выполнена!\r"_cp);
    EXPECT_TRUE(fs::exists(data() + "2018/Main.OmB"));
    expectEveryBoxAnswered();
}

// The title window stands in the centre, gives way to the first question and
// is gone when the main window is made.
TEST_F(Startup, TitleWindowGivesWayToQuestions) {
    // Starts true so that the test fails if no modal comes up at all and the handler never runs.
    bool titleShownWithQuestion = true;
    ui::testing::onModal([&](ui::Form& f) {
        titleShownWithQuestion = false;
        // Every application form is scanned at the moment the question opens, looking for a
        // visible title form.
        for (ui::Form* form : ui::application().forms())
            if (form->className() == "TFormTitul" && form->visible()) titleShownWithQuestion = true;
        // Declining the first run ends start-up early, which is enough to reach the main window's
        // construction.
        ui::testing::press(f, "Нет"_cp);
        return ui::mrNone;
    });
    auto lord = start();
    EXPECT_FALSE(titleShownWithQuestion);
    EXPECT_FALSE(lord->Titul()->visible());
    expectEveryBoxAnswered();
}

TEST_F(Startup, SecondStartAsksNothing) {
    answerBox("Выполнить"_cp);
    answerStartYear("2016");
    // The first window is made and destroyed at once; its start-up leaves the year folder and the
    // stored year that the second start reads.
    start().reset();
    auto lord = start();
    EXPECT_TRUE(lord->Ready());
    EXPECT_EQ(lord->EditYear->text(), "2016");
    EXPECT_TRUE(ui::testing::unanswered().empty());
    // Zero pending answers shows the first start used both; nothing unanswered shows the second
    // start asked nothing.
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    EXPECT_NE(logText().find("Проверка наличия БД выполнена = \""_cp + data() + "2016\""), std::string::npos);
}

TEST_F(Startup, AnyYearFolderCountsAsMade) {
    // A folder named 2abc is no year, yet its presence alone skips the first-run question: no
    // answer is queued and none is missed.
    fs::create_directories(data() + "2abc");
    auto lord = start();
    EXPECT_TRUE(lord->Ready());
    EXPECT_TRUE(ui::testing::unanswered().empty());
}

TEST_F(Startup, SettingsStoreIsMadeWithItsDictionary) {
    fs::create_directories(data() + "2016");
    auto lord = start();
    EXPECT_EQ(storedYear(), "none");  // nothing written yet: the record is missing
    EXPECT_EQ(lord->EditYear->text().size(), 4u);  // today's year
    om::TOmBase base;
    base.FileNameSet(data() + "Init.OmB");
    ASSERT_TRUE(base.BaseOpen());
    // Record 1 of Init.OmB holds the store's dictionary, which gives the field Год its label.
    ASSERT_TRUE(base.RecordGo(1));
    ASSERT_TRUE(base.RecordRead());
    EXPECT_EQ(base.ValueGet("Год"_cp, ""), "Рабочий год"_cp);
    base.BaseClose();
}

TEST_F(Startup, OldPackageFixesTheYearsUpTo2014) {
    fs::create_directories(data() + "2010");
    // The older package's settings table: a deleted record, then the live one.
    dBaseTableWrite(root + "Rostum/Rostum.ini", "YEAR", {{'*', "2011"}, {' ', "2012"}});
    // The stored year 2010 lies before the old package's 2012 and is replaced by it, while 2016 is
    // later and stays; the deleted record 2011 is never taken.
    const std::pair<const char*, const char*> cases[] = {{"2010", "2012"}, {"2016", "2016"}};
    // Each pass builds a fresh window over the same tree, so the log holds both runs when it is
    // read after the loop.
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        storedYearSet(stored);
        auto lord = start();
        EXPECT_TRUE(lord->Ready());
        EXPECT_EQ(lord->OldYear(), "2012");
        EXPECT_EQ(lord->EditYear->text(), shown);
        EXPECT_EQ(storedYear(), shown);
    }
    const std::string log = logText();
    EXPECT_NE(log.find("Год в старых БД = \"2012\""_cp), std::string::npos);
    EXPECT_NE(log.find("Фиксированный год = \"2012\""_cp), std::string::npos);
}

TEST_F(Startup, DeclinedFirstRunCopiesNothing) {
    answerBox("Нет"_cp);
    auto lord = start();
    EXPECT_FALSE(lord->Ready());
    EXPECT_FALSE(yearFolderExists());
    EXPECT_NE(logText().find("Стартовое определение БД НЕ выполнено (отказ пользователя)"_cp), std::string::npos);

    // The first attempt made nothing, so the same tree brings the first-run question again; this
    // time the year dialog is cancelled.
    answerBox("Выполнить"_cp);
    answerBox("Отмена"_cp);  // the year dialog
    lord = start();
    EXPECT_FALSE(lord->Ready());
    EXPECT_NE(logText().find("Стартовое определение БД НЕ выполнено (год не указан)"_cp), std::string::npos);
    EXPECT_FALSE(yearFolderExists());
}

TEST_F(Startup, YearOutsideTheRangeIsAskedAgain) {
    answerBox("Выполнить"_cp);
    answerStartYear("2019");
    ui::testing::onModal([](ui::Form& f) {  // the refusal, while the dialog stays
        EXPECT_NE(boxText(f).find("Год начала ведения Базы Данных\rможет быть только в интервале:\r2003 - 2018!"_cp),
                  std::string::npos);
        ui::testing::press(f, "Вернуться"_cp);
        return ui::mrNone;
    });
    // The year dialog comes back still holding the rejected text.
    ui::testing::onModal([](ui::Form& f) {
        auto* edit = dynamic_cast<ui::Edit*>(f.findComponent("EditYear"));
        EXPECT_EQ(edit->text(), "2019");
        edit->setText("201");  // read as 2010
        ui::testing::press(f, "Далее"_cp);
        return ui::mrNone;
    });
    auto lord = start();
    EXPECT_TRUE(lord->Ready());
    EXPECT_TRUE(fs::exists(data() + "2010/Year_._OK"));
}

TEST_F(Startup, FailedCopyLeavesNoYearBehind) {
    writeFile(root + "Tamo/1st/2017/Main.OmB", "card index");
    auto held = holdFile(root + "Tamo/1st/2017/Main.OmB");  // another program has it: it cannot be read
    answerBox("Выполнить"_cp);
    answerStartYear("2016");
    SeenBox refusal;
    // The refusal box is answered and recorded, so its text can be checked below.
    answerBox("Отмена"_cp, &refusal);
    auto lord = start();
    EXPECT_FALSE(lord->Ready());
    // The 2016 folder must not remain after the failed copy.
    EXPECT_FALSE(yearFolderExists());
    EXPECT_NE(refusal.text.find("Стартовое определение Баз Данных\rвыполнить НЕВОЗМОЖНО!"_cp), std::string::npos);
    EXPECT_NE(logText().find("Стартовое определение БД НЕ выполнено (СБОЙ КОПИРОВАНИЯ)"_cp), std::string::npos);
}

TEST_F(Startup, FirstRunRefusedWhileAnotherInstanceRuns) {
    // Lock number 5 is held as if by another running instance, which makes the first run refuse.
    auto other = holdLock(5);
    SeenBox refusal;
    answerBox("Отмена"_cp, &refusal);
    auto lord = start();
    EXPECT_FALSE(lord->Ready());
    EXPECT_EQ(refusal.caption, "Внимание!"_cp);
    EXPECT_EQ(refusal.text,
              "\rСтартовое определение Баз Данных\rвыполнить НЕВОЗМОЖНО!\r\rОдновременная работа 2 экземпляров программы!\r"_cp);
    EXPECT_NE(logText().find("Стартовое определение БД НЕ выполнено (БЛОКИРОВКА)"_cp), std::string::npos);
    // The test expects this instance to have taken lock 6 while 5 was held.
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "6");
}

// One box waits: it counts the seconds down, looks again, and closes by
// itself once the other instance is done; it stands below the middle of the
// screen, where the other instance's questions are.
TEST_F(Startup, WaitsWhileAnotherInstanceHoldsTheWaitRequest) {
    fs::create_directories(data() + "2016");
    auto lock = holdLock(0);
    auto wait = holdFile(data() + "~Wait~._Go");
    SeenBox first;
    std::vector<std::string> texts;
    int boxTop = 0, boxBottom = 0;
    ui::testing::onModal([&](ui::Form& f) {
        // The first box is captured as it opens, with its position, before any simulated time
        // passes.
        first = seeBox(f);
        boxTop = f.top();
        boxBottom = f.top() + f.height();
        // Four one-second ticks: the expected texts count 2, 1, then 3 again, because the check
        // finds the request still held and restarts the countdown.
        for (int second = 0; second < 4; ++second) {
            ui::testing::advance(1000);
            texts.push_back(boxText(f));
        }
        EXPECT_EQ(f.modalResult(), ui::mrNone);  // still waiting
        wait.reset();                             // the other instance is done
        // Three more seconds let the next check find the file free, and the box closes itself with
        // no button pressed.
        ui::testing::advance(3000);
        return ui::mrNone;
    });
    auto lord = start();
    EXPECT_TRUE(lord->Ready());
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    EXPECT_TRUE(ui::testing::unanswered().empty());
    EXPECT_EQ(first.caption, "Внимание!"_cp);
    const std::string head = "\rОдновременная работа 2 экземпляров программы!\r\rОжидание завершения сервисных процедур.\r"_cp;
    EXPECT_EQ(first.text, head + "\rЖдем 3 сек.\r"_cp);
    EXPECT_EQ(texts, (std::vector<std::string>{head + "\rЖдем 2 сек.\r"_cp, head + "\rЖдем 1 сек.\r"_cp,
                                               head + "\rЖдем 3 сек.\r"_cp, head + "\rЖдем 2 сек.\r"_cp}));
    EXPECT_EQ(first.buttons, (std::vector<std::string>{"Повтор"_cp, "Отмена"_cp}));
    // Placement check: the top lies below the middle of the screen and the bottom stays on screen.
    const int screenMiddle = ui::application().screenHeight() / 2;
    EXPECT_GT(boxTop, screenMiddle);
    EXPECT_LE(boxBottom, ui::application().screenHeight());
    const std::string log = logText();
    // find and rfind agree only if the word occurs once, so the wait is logged once rather than on
    // every tick.
    EXPECT_EQ(log.find("Ожидание"_cp), log.rfind("Ожидание"_cp));  // once
    EXPECT_NE(log.find("Удален файл требования ожидания"_cp), std::string::npos);
    // Lock 0 is held, so the instance is expected to take 1.
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "1");
}

TEST_F(Startup, CancelledWaitTakesNoLock) {
    fs::create_directories(data() + "2016");
    auto lock = holdLock(0);
    auto wait = holdFile(data() + "~Wait~._Go");
    answerBox("Отмена"_cp);
    auto lord = start();
    EXPECT_FALSE(lord->Ready());
    // An empty lock number and no ~1._X_ file show the cancel came before any lock was taken.
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "");
    EXPECT_FALSE(fs::exists(data() + "~1._X_"));
}

TEST_F(Startup, StaleWaitRequestDoesNotHoldTheStart) {
    fs::create_directories(data() + "2016");
    // Both files carry an old timestamp and no handle keeps them open, so the start deletes the
    // wait request and takes lock 0 in spite of the ~3._X_ file.
    writeFile(data() + "~Wait~._Go", "20160101 10:00:00.000");
    writeFile(data() + "~3._X_", "20160101 10:00:00.000");
    auto lord = start();
    EXPECT_TRUE(lord->Ready());
    EXPECT_TRUE(ui::testing::unanswered().empty());
    EXPECT_FALSE(fs::exists(data() + "~Wait~._Go"));
    EXPECT_EQ(tamo::HV_YMDBlockNum(), "0");
}

TEST_F(Startup, FolderThatCannotBeMadeIsNamed) {
    // A plain file named Blocked stands where /E: wants its folder, so the layout cannot be made
    // and the error box names that folder.
    writeFile(root + "Blocked", "a file where a folder should be");
    tamo::Start().Args = {"/E:Blocked"};
    SeenBox box;
    answerBox("Закрыть"_cp, &box);
    auto lord = start();
    EXPECT_FALSE(lord->Ready());
    EXPECT_EQ(box.caption, "Внимание! Ошибка!"_cp);
    EXPECT_NE(box.text.find(root + "Blocked/"), std::string::npos);
}

TEST_F(Startup, HelpEndsTheProgram) {
    // /? shows the help and stops before any folder, even Tamo/Data, is made.
    tamo::Start().Args = {"/?"};
    answerBox("Закрыть"_cp);
    auto lord = start();
    EXPECT_FALSE(lord->Ready());
    EXPECT_FALSE(fs::exists(root + "Tamo/Data"));
}

TEST_F(Startup, UpdateVersionIsShownWhenLater) {
    fs::create_directories(data() + "2016");
    // A version date equal to the program's own 20180619 shows alone; a later date shows as a
    // range from the program's version to the update's.
    const std::pair<const char*, std::string> cases[] = {
        {"20180619", " Версия 2018.06.19 "_cp},
        {"20181005", " Версия 2018.06.19 - 2018.10.05 "_cp},
    };
    for (const auto& [date, label] : cases) {
        writeFile(root + "Tamo/Dll/_Ver_._OK", std::string(date) + "\r\n");
        auto lord = start();
        EXPECT_EQ(lord->Titul()->LabelVersion->caption(), label);
        // The window caption repeats the label without its padding spaces.
        EXPECT_EQ(lord->caption(), "Сотрудия ("_cp + om::StrTrim(label) + ")");
        EXPECT_NE(logText().find("Версия обновления="_cp + date), std::string::npos);
    }
}

TEST_F(Startup, LogOpensAndClosesTheRun) {
    fs::create_directories(data() + "2016");
    // /2L:1 raises the log level, so the level-1 lines about the layout are written.
    tamo::Start().Args = {"/2L:1"};
    start().reset();
    const std::string log = logText();
    // Each line is prefixed Tamo[n]: with the lock number held at the time, empty before the lock
    // is set and 0 after it.
    EXPECT_NE(log.find("Tamo[]: (0) " + std::string(30, '-') + " Версия=20180619"_cp), std::string::npos);
    EXPECT_NE(log.find("Tamo[]: (0) Блокировка [0] установлена"_cp), std::string::npos);
    EXPECT_NE(log.find("Tamo[0]: (1) PathOmBase=" + root + "\r\n"), std::string::npos);
    EXPECT_NE(log.find("Tamo[0]: (1) LogLevel=1\r\n"), std::string::npos);
    EXPECT_NE(log.find("Tamo[0]: (0) Блокировка [0] снята"_cp), std::string::npos);
    EXPECT_NE(log.find("Tamo[0]: (0) " + std::string(30, '=') + "\r\n"), std::string::npos);
    // Resources are released before the lock is dropped, and the lock file is gone afterwards.
    EXPECT_LT(log.find("Освобождение ресурсов завершено"_cp), log.find("Блокировка [0] снята"_cp));
    EXPECT_FALSE(fs::exists(data() + "~0._X_"));
}

// ---------------------------------------------------------------------------
// The main window at work

namespace {

// Each test starts from a made 2016 folder, so start-up asks nothing and the window is ready; a
// failed start stops the test in SetUp.
class MainWindow : public MainTest {
protected:
    std::unique_ptr<tamo::TFormLord> lord;

    void SetUp() override {
        MainTest::SetUp();
        fs::create_directories(data() + "2016");
        lord = start();
        ASSERT_TRUE(lord->Ready());
    }
    // The window is destroyed in TearDown, while the fixture's temporary folder still exists.
    void TearDown() override { lord.reset(); }

    // ControlsEnable recomputes the enabled states from the year, which setting the edit's text
    // alone is not relied on to do.
    void yearSet(const std::string& year) {
        lord->EditYear->setText(year);
        lord->ControlsEnable();
    }
};

// One row: the working year, the old package's year (empty for none), whether another instance
// holds a lock, and the expected states of the change, new-year and archive buttons.
struct ButtonsCase {
    std::string year;
    std::string oldYear;
    bool others;
    bool yearChange, yearNew, yearArc;
};

}  // namespace

TEST_F(MainWindow, YearButtonsFollowYearOldPackageAndInstances) {
    // The rows show the new-year button off for 2018, the last year of the range. The archive
    // button needs an old-package year at or after the working year: 2010 with 2012 is on, 2015
    // with 2012 is off. Any other instance turns all three off.
    const ButtonsCase cases[] = {
        {"2017", "", false, true, true, false},   {"2018", "", false, true, false, false},
        {"2010", "", false, true, true, false},   {"2010", "2012", false, true, true, true},
        {"2003", "2003", false, true, true, true}, {"2015", "2012", false, true, true, false},
        {"2017", "", true, false, false, false},  {"2010", "2012", true, false, false, false},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(c.year + " " + c.oldYear + (c.others ? " others" : ""));
        // The other instance's lock lives only for its row and is released before the next one.
        auto other = c.others ? holdLock(9) : nullptr;
        lord->OldYearSet(c.oldYear);
        yearSet(c.year);
        EXPECT_EQ(lord->BitBtnYearChange->enabled(), c.yearChange);
        EXPECT_EQ(lord->BitBtnYear->enabled(), c.yearNew);
        EXPECT_EQ(lord->BitBtnYearArc->enabled(), c.yearArc);
        EXPECT_EQ(lord->LabelYMDBlock->visible(), c.others);
        // These stay enabled in every row, and Options is never enabled.
        const std::initializer_list<ui::Control*> always = {lord->BitBtnOpen, lord->BitBtnZOtp, lord->BitBtnDocumsA,
                                                            lord->BitBtnCancel, lord->EditYear};
        for (ui::Control* b : always) EXPECT_TRUE(b->enabled()) << b->name();
        EXPECT_FALSE(lord->BitBtnOptions->enabled());
    }
}

TEST_F(MainWindow, TimerShowsASecondInstance) {
    yearSet("2016");
    lord->TimerYMDBlock->setEnabled(true);
    EXPECT_FALSE(lord->LabelYMDBlock->visible());
    auto other = holdLock(3);
    // Three simulated seconds let the timer fire and notice the lock.
    ui::testing::advance(3000);
    EXPECT_TRUE(lord->LabelYMDBlock->visible());
    EXPECT_EQ(lord->LabelYMDBlock->caption(), "Одновременная работа 2 экземпляров программы!"_cp);
    EXPECT_FALSE(lord->BitBtnYear->enabled());
    other.reset();  // that instance crashed: its file stays, but it runs no more
    ui::testing::advance(3000);
    EXPECT_FALSE(lord->LabelYMDBlock->visible());
    EXPECT_TRUE(lord->BitBtnYear->enabled());
}

TEST_F(MainWindow, OperationPausesTheTimerAndDisablesTheControls) {
    lord->show();  // activation starts the timer
    yearSet("2016");
    ASSERT_TRUE(lord->TimerYMDBlock->enabled());
    bool checked = false;
    // While the operation runs, the timer is off and the controls are disabled; afterwards both
    // come back and the returned control gets the focus.
    lord->OperationRun([&]() -> ui::WinControl* {
        EXPECT_FALSE(lord->TimerYMDBlock->enabled());
        EXPECT_FALSE(lord->BitBtnCancel->enabled());
        EXPECT_FALSE(lord->BitBtnOpen->enabled());
        checked = true;
        return lord->BitBtnYear;
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(lord->TimerYMDBlock->enabled());
    EXPECT_TRUE(lord->BitBtnOpen->enabled());
    EXPECT_EQ(lord->activeControl(), lord->BitBtnYear);
}

// The read-only year takes no focus: the window opens on the card index's
// button, and an operation run from it hands the focus back to it.
TEST_F(MainWindow, FocusStartsOnTheCardIndexAndComesBack) {
    lord->show();
    yearSet("2016");
    EXPECT_EQ(lord->activeControl(), lord->BitBtnOpen);
    // A null return leaves the focus where it was when the operation started.
    lord->OperationRun([]() -> ui::WinControl* { return nullptr; });
    EXPECT_EQ(lord->activeControl(), lord->BitBtnOpen);
}

TEST_F(MainWindow, DocumentsOfAYearWithoutMarkerAreRefused) {
    tamo::TFormDocums docums;
    lord->Docums = &docums;
    // 2009 has no Year_._OK marker in the data folder.
    yearSet("2009");
    SeenBox box;
    answerBox("Продолжить"_cp, &box);
    // Without the marker, the click refuses with a box, moves the focus to the new-year button and
    // sets the documents window's year without showing it.
    lord->BitBtnZOtpClick();
    EXPECT_EQ(box.caption, "Внимание"_cp);
    EXPECT_EQ(box.text, "\r2009-й год недоступен до тех пор,\rпока не будет произведена его установка.\r"
                        "\rНажмите \"Продолжить\", а затем\r\"Установка нового 2009 года\".\r"_cp);
    EXPECT_EQ(lord->activeControl(), lord->BitBtnYear);
    EXPECT_EQ(docums.Year(), 2009);
    EXPECT_NE(logText().find("Год (2009) недоступен без выполненного перехода"_cp), std::string::npos);
    EXPECT_TRUE(ui::testing::unanswered().empty());  // no document window

    // Once the marker is written, the same click opens the documents window modally for that year;
    // the handler closes it with mrCancel.
    writeFile(data() + "2009/Year_._OK", "");
    bool shown = false;
    ui::testing::onModal([&](ui::Form& f) {
        shown = &f == &docums;
        EXPECT_EQ(docums.RadioButtonYear->caption(), "За 2009 год"_cp);
        return ui::mrCancel;
    });
    lord->BitBtnZOtpClick();
    EXPECT_TRUE(shown);
}

TEST_F(MainWindow, ExitClosesTheWindow) {
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_TRUE(ui::testing::press(f, "Выход"_cp));
        return ui::mrNone;
    });
    // The main window itself runs as a modal form here, so the queued handler receives it and ends
    // the run by pressing its exit button.
    ui::application().run(*lord);
    EXPECT_FALSE(lord->visible());
    EXPECT_TRUE(ui::testing::unanswered().empty());
}
