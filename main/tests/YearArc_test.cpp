/*
 * Drives the main window's archive-year command from end to end. SetUp writes a scratch copy of
 * the older package: working and archive tables, Rostum.ini, Rostum.dba and Sync.cod. Each test
 * queues answers to the boxes and the year picker, then clicks the command button. It checks the
 * package's tables, the backup folders under RostumBak, the working year shown and stored, and the
 * log. Answers must be queued in the order the command raises its boxes, because press() runs the
 * whole command inside the click.
 */
#include "main/YearArc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "AnswerBox.h"
#include "MainTest.h"
#include "RostumTables.h"
#include "db/OmBase.h"
#include "main/ImpY.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

using Files = std::map<std::string, std::string>;

class ArchiveYear : public MainTest {
protected:
    // The main window, built by start() in SetUp and destroyed first in TearDown.
    std::unique_ptr<tamo::TFormLord> lord;

    // The old package in 2012 with the years 2010 and 2011 in its archive;
    // the working year 2012 and the archived 2010 were installed here.
    void SetUp() override {
        MainTest::SetUp();
        fs::create_directories(rostum());
        // Markers of a finished installation exist for 2010 and 2012 only; 2011 and any other year
        // have none.
        for (const char* year : {"2010", "2012"}) writeFile(data() + year + "/Year_._OK", "Установка выполнена\r\n"_cp);
        yearTablesWrite();
        dbfWrite(rostum() + "PERS.DBF", personFields(), {live({"001", "Иванов"_cp, "Иван"_cp, "Иванович"_cp, "2012"})});
        dbfWrite(
            rostum() + "PERS.ARC", archiveFields(),
            {live({"2010", "010", "Анна"_cp, "Белова"_cp, ""}), live({"2011", "011", "Олег"_cp, "Старов"_cp, ""})});
        // YARCAPP and YEARARC are marked: archiving the working year and selecting the chosen one.
        syncWrite(rostum() + "Sync.cod", {{"PERS.", "DBF", "ARC", " 1  1"}});
        // The stored working year is set before start(), and the window must show it before any
        // test runs.
        storedYearSet("2012");
        lord = start();
        ASSERT_TRUE(lord->Ready());
        ASSERT_EQ(lord->EditYear->text(), "2012");
        ASSERT_TRUE(lord->BitBtnYearArc->enabled());
    }
    void TearDown() override {
        // The window is destroyed before the check that every queued box answer was used.
        lord.reset();
        expectEveryBoxAnswered();
    }

    std::string rostum() const { return root + "Rostum/"; }
    void yearTablesWrite() {
        yearTableWrite(rostum() + "Rostum.ini", {live({"2012"})});
        // 2010 appears twice, and the picker must still offer it once.
        yearTableWrite(rostum() + "Rostum.dba", {live({"2010"}), live({"2011"}), live({"2010"})});
    }

    // Maps each regular file lying directly in the folder to its contents, skipping subfolders, so
    // two calls compare the tables byte for byte.
    static Files filesOf(const std::string& folder) {
        Files files;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) files[e.path().filename().string()] = readFile(e.path());
        return files;
    }
    // Each entry of root/RostumBak with a trailing slash; the list is empty when the folder does
    // not exist, as when no backup was made.
    std::vector<std::string> backups() const {
        std::vector<std::string> found;
        if (fs::exists(root + "RostumBak"))
            for (const auto& e : fs::directory_iterator(root + "RostumBak")) found.push_back(e.path().string() + "/");
        return found;
    }

    // Answers the picker with a year; the years it offered go to *offered.
    void pickYear(const std::string& year, std::vector<std::string>* offered = nullptr) {
        // Captured by value because the handler runs later, inside press(); year and the offered
        // pointer must outlive this function.
        ui::testing::onModal([=](ui::Form& f) {
            // The modal form must be the picker; with any other form the reference dynamic_cast
            // throws.
            auto& picker = dynamic_cast<tamo::TFormImpY&>(f);
            const tamo::TImpYView& view = picker.View();
            if (offered) offered->clear();
            // Rows are walked by screen position, and column 1 of each holds the year. The
            // matching row is selected by position; when no row matches, nothing is selected and
            // the button is still pressed.
            for (int p = 0; p < view.rowCount(); ++p) {
                const std::string shown = view.CellGet(1, view.RowAt(p));
                if (offered) offered->push_back(shown);
                if (shown == year) picker.View().PositionSelect(p);
            }
            EXPECT_TRUE(ui::testing::press(f, "Выбрать год"_cp));
            return ui::mrNone;
        });
    }
    void answerWarning(const std::string& button) {
        answerBoxExpect("Внимание!"_cp, "\rПеред выполнением установки архивного года\r"_cp, button);
    }

    // The click runs the whole command, boxes and picker included, so every answer must be queued
    // first.
    void press() { ASSERT_TRUE(ui::testing::click(*lord->BitBtnYearArc)); }
    // The command for the year when its installation fails: the failure box.
    SeenBox failedRun(const std::string& year) {
        SeenBox failure;
        // The queue follows the command's order: warning, picker, then the failure box, whose
        // caption and text are kept in failure.
        answerWarning("Продолжить"_cp);
        pickYear(year);
        answerBox("Завершить"_cp, &failure);
        press();
        return failure;
    }
    bool logged(const std::string& line) const { return logText().find(line + "\r\n") != std::string::npos; }
};

}  // namespace

TEST_F(ArchiveYear, ChosenYearBecomesTheWorkingYearOfBothPrograms) {
    const Files before = filesOf(rostum());
    std::vector<std::string> offered;
    answerWarning("Продолжить"_cp);
    pickYear("2010", &offered);
    answerBoxExpect("Сообщение"_cp, "\rУстановка архивного 2010 года выполнена!\r"_cp, "Продолжить"_cp);
    press();

    // Rostum.dba lists 2010 twice and the picker offers it once, in table order.
    EXPECT_EQ(offered, (std::vector<std::string>{"2010", "2011"}));
    EXPECT_EQ(lord->EditYear->text(), "2010");
    EXPECT_EQ(lord->OldYear(), "2010");
    EXPECT_EQ(storedYear(), "2010");
    EXPECT_EQ(dbfRead(rostum() + "Rostum.ini"), std::vector<DbfRow>{live({"2010"})});
    // The single working row is taken by the archived 2010 person, with YEAR "0".
    EXPECT_EQ(dbfRead(rostum() + "PERS.DBF"), std::vector<DbfRow>{live({"010", "Белова"_cp, "Анна"_cp, "", "0"})});
    // The working year 2012 is appended as a new row, and the 2010 row selected out of the archive
    // is marked deleted.
    EXPECT_EQ(dbfRead(rostum() + "PERS.ARC"), (std::vector<DbfRow>{gone({"2010", "010", "Анна"_cp, "Белова"_cp, ""}),
                                                                   live({"2011", "011", "Олег"_cp, "Старов"_cp, ""}),
                                                                   live({"2012", "001", "Иван"_cp, "Иванов"_cp, ""})}));
    // The tables as they were before are put aside.
    const auto copies = backups();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(filesOf(copies[0]), before);

    // After the command the status bar is cleared and the wait marker in the data folder is gone.
    EXPECT_TRUE(lord->StatusBarOm->simpleText().empty());
    EXPECT_FALSE(fs::exists(data() + "~Wait~._Go"));
    const std::string log = logText();
    std::size_t at = 0;
    for (const std::string& line :
         {"Установка архивного года..."_cp, " В архиве обнаружены годы: 2010, 2011"_cp,
          " Установка архивного 2010 года..."_cp, "- Добавление 2012 года в архив завершено"_cp,
          "- Выбор 2010 года из архива завершен"_cp, "- Запись 2010 года в \"Rostum.ini\" завершена"_cp,
          "- Запись 2010 года в ini-файлы завершена"_cp, " Установка архивного 2010 года выполнена"_cp,
          " Фиксированный год: 2010"_cp, " Установка архивного 2010 года завершена"_cp,
          "Установка архивного года завершена"_cp}) {
        // Each line is searched from the previous hit, so the lines must appear in this order.
        at = log.find(line + "\r\n", at);
        EXPECT_NE(at, std::string::npos) << om::cp1251ToUtf8(line);
    }
}

TEST_F(ArchiveYear, YearFrom2008WithoutItsMarkerIsRefused) {
    // 2009 has no installation marker; 2006 is older than 2008.
    yearTableWrite(rostum() + "Rostum.dba", {live({"2009"}), live({"2006"})});
    const Files before = filesOf(rostum());
    answerWarning("Продолжить"_cp);
    pickYear("2009");
    answerBoxExpect("Сообщение"_cp,
                    "\r2009 год не может быть выбран из архива,\rтак как он не был корректно установлен.\r"_cp,
                    "Отменить"_cp);
    press();
    // The refusal comes before the backup: no copy is made and the tables are untouched.
    EXPECT_EQ(filesOf(rostum()), before);
    EXPECT_TRUE(backups().empty());
    EXPECT_EQ(lord->EditYear->text(), "2012");
    EXPECT_TRUE(logged("  Для 2009 года не выполнялась \"Установка нового года\""_cp));

    // Before 2008 a year needs no marker.
    answerWarning("Продолжить"_cp);
    pickYear("2006");
    answerBoxExpect("Сообщение"_cp, "\rУстановка архивного 2006 года выполнена!\r"_cp, "Продолжить"_cp);
    press();
    EXPECT_EQ(lord->EditYear->text(), "2006");
    // Installing 2006 creates its data folder.
    EXPECT_TRUE(fs::is_directory(data() + "2006"));
}

TEST_F(ArchiveYear, EndsEarlyWithoutTouchingTheTables) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> answer;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"warning declined", [] {}, [&] { answerWarning("Отменить"_cp); }, {" Установка отменена пользователем"_cp}},
        {"picker cancelled",
         [] {},
         [&] {
             answerWarning("Продолжить"_cp);
             answerBox("Отмена"_cp);
         },
         {" В архиве обнаружены годы: 2010, 2011"_cp, " Установка отменена пользователем"_cp}},
        {"no old package",
         [&] { fs::remove(rostum() + "Rostum.ini"); },
         [&] {
             answerWarning("Продолжить"_cp);
             answerBoxExpect("Сообщение"_cp, "Работа с архивными годами требуется только"_cp, "Отменить"_cp);
         },
         {" Старые программы НЕ используются => архивов нет"_cp}},
        {"no archive",
         [&] { fs::remove(rostum() + "Rostum.dba"); },
         [&] {
             answerWarning("Продолжить"_cp);
             answerBoxExpect("Сообщение"_cp, "\rНет архивного файла \"Rostum.dba\"!\r"_cp, "Отменить"_cp);
             // Without Rostum.dba two boxes follow: the missing archive, then the empty archive.
             answerBoxExpect("Сообщение"_cp, "\rАрхив пуст!\r"_cp, "Отменить"_cp);
         },
         {" ОШИБКА: Нет архива \"Rostum.dba\""_cp, " Архив пуст"_cp}},
        {"unreadable archive",
         [&] { writeFile(rostum() + "Rostum.dba", "not a table"); },
         [&] {
             answerWarning("Продолжить"_cp);
             answerBox("Отмена"_cp);  // the table class says so; no box follows
         },
         {}},
        {"only deleted years",
         [&] { yearTableWrite(rostum() + "Rostum.dba", {gone({"2010"})}); },
         [&] {
             answerWarning("Продолжить"_cp);
             answerBoxExpect("Сообщение"_cp, "\rАрхив пуст!\r"_cp, "Отменить"_cp);
         },
         {" Архив пуст"_cp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores Rostum.ini and Rostum.dba, which an earlier case's prepare removed or
        // overwrote.
        yearTablesWrite();
        c.prepare();
        const Files before = filesOf(rostum());
        // Only the log written during this case is searched, so lines from earlier cases cannot
        // satisfy it.
        const std::size_t logBefore = logText().size();
        c.answer();
        press();
        const std::string log = logText().substr(logBefore);
        for (const std::string& line : c.lines)
            EXPECT_NE(log.find(line + "\r\n"), std::string::npos) << om::cp1251ToUtf8(line);
        // Every early end still logs the command's closing line.
        EXPECT_NE(log.find("Установка архивного года завершена\r\n"_cp), std::string::npos);
        EXPECT_EQ(filesOf(rostum()), before);
        EXPECT_EQ(lord->EditYear->text(), "2012");
        EXPECT_FALSE(fs::exists(data() + "~Wait~._Go"));
        // Each answer queued for the case was used, so no later case receives a stale one.
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    }
    // None of the early ends reaches the backup step.
    EXPECT_TRUE(backups().empty());
}

TEST_F(ArchiveYear, FailureBoxNamesTheCopyOfTheTables) {
    // An archive table whose working table is missing stops the roll.
    dbfWrite(rostum() + "PAY.ARC", archiveFields(), {});
    // PAY has an archive table but no PAY.DBF, so its append fails and the command ends in the
    // failure box.
    syncWrite(rostum() + "Sync.cod", {{"PERS.", "DBF", "ARC", " 1  1"}, {"PAY.", "DBF", "ARC", " 1  1"}});
    const Files before = filesOf(rostum());
    const SeenBox failure = failedRun("2010");

    EXPECT_EQ(failure.caption, "Внимание!"_cp);
    EXPECT_EQ(failure.text.find("\rУстановка архивного 2010 года НЕ выполнена!\r"_cp), 0u);
    const auto copies = backups();
    ASSERT_EQ(copies.size(), 1u);
    // The failure box names the backup folder between carriage returns, the same path backups()
    // finds.
    EXPECT_NE(failure.text.find("\rКопия таблиц пакета \"Окладия\" до установки:\r"_cp + copies[0] + "\r"),
              std::string::npos)
        << om::cp1251ToUtf8(failure.text);
    EXPECT_EQ(filesOf(copies[0]), before);
    // After the failure, both the shown year and the old year stay 2012.
    EXPECT_EQ(lord->EditYear->text(), "2012");
    EXPECT_EQ(lord->OldYear(), "2012");
    EXPECT_TRUE(logged(" Установка архивного 2010 года НЕ выполнена"_cp));
}

TEST_F(ArchiveYear, NoChangeWithoutACopyOfTheTables) {
    // A plain file named RostumBak stops the backup folder from being created.
    writeFile(root + "RostumBak", "a file where the copies should go");
    const Files before = filesOf(rostum());
    const SeenBox failure = failedRun("2010");
    EXPECT_NE(failure.text.find("\rКопия таблиц пакета \"Окладия\" НЕ создана:\r"_cp), std::string::npos);
    EXPECT_NE(failure.text.find("\rТаблицы НЕ изменены.\r"_cp), std::string::npos);
    // Without a backup the command stops before changing any table.
    EXPECT_EQ(filesOf(rostum()), before);
    EXPECT_EQ(lord->EditYear->text(), "2012");
}

TEST_F(ArchiveYear, RefusedWhileAnotherInstanceRuns) {
    // Another instance holds the lock while the button is pressed.
    auto other = holdLock(5);
    answerBoxExpect(
        "Внимание!"_cp,
        "\rКоманду \"Установка архивного года\"\rвыполнить НЕВОЗМОЖНО!\r\rОдновременная работа 2 экземпляров программы!\r"_cp,
        "Отмена"_cp);
    press();
    EXPECT_TRUE(logged("Команда \"Установка архивного года\" НЕ выполнена (БЛОКИРОВКА)"_cp));
    // The refusal comes before the command starts, so its opening line is never logged.
    EXPECT_FALSE(logged("Установка архивного года..."_cp));
}

// A new year rolls the package's tables through the same steps.
TEST_F(ArchiveYear, NewYearStepsWorkOnThePackagesTables) {
    // The same package steps are reached through lord->OldSteps, outside the archive-year command.
    ASSERT_TRUE(lord->OldSteps.Complete());
    bool error = false;
    EXPECT_TRUE(lord->OldSteps.ArchiveYearFind("2011", error));
    EXPECT_FALSE(error);
    EXPECT_TRUE(lord->OldSteps.RostumIniYearWrite("2013"));
    EXPECT_EQ(dbfRead(rostum() + "Rostum.ini"), std::vector<DbfRow>{live({"2013"})});
    // The step leaves its last status text in the window's status bar.
    EXPECT_EQ(lord->StatusBarOm->simpleText(), "- Запись 2013 года в \"Rostum.ini\"..."_cp);
}

// A new year while the package is in use rolls its real tables: the working
// year goes into the archive, the working tables start the new year empty.
TEST_F(ArchiveYear, NewYearRollsThePackagesTables) {
    // Every step column is marked, so the new-year roll runs all five steps on PERS.
    syncWrite(rostum() + "Sync.cod", {{"PERS.", "DBF", "ARC", "11111"}});
    om::TOmBase card;
    card.FileNameSet(data() + "2012/Main.OmB");
    // A 2012 base file is created first; after the roll the test expects a 2013 one.
    ASSERT_TRUE(card.BaseCreate());
    const Files before = filesOf(rostum());

    // The year button enables the new-year menu item, and its two boxes are queued before the item
    // is clicked.
    lord->BitBtnYearClick();
    ASSERT_TRUE(lord->MenuYearNNNN->enabled());
    answerBoxExpect("Внимание!"_cp, "\rПеред выполнением установки нового 2013 года"_cp, "Продолжить"_cp);
    answerBoxExpect("Сообщение"_cp, "\rУстановка 2013 года выполнена!\r"_cp, "Продолжить"_cp);
    lord->MenuYearNNNN->click();

    // The 2012 row is appended, since the archive has no deleted slot, and the older rows stay
    // live.
    EXPECT_EQ(dbfRead(rostum() + "PERS.ARC"), (std::vector<DbfRow>{live({"2010", "010", "Анна"_cp, "Белова"_cp, ""}),
                                                                   live({"2011", "011", "Олег"_cp, "Старов"_cp, ""}),
                                                                   live({"2012", "001", "Иван"_cp, "Иванов"_cp, ""})}));
    // The working row is only marked deleted and keeps its 2012 year.
    EXPECT_EQ(dbfRead(rostum() + "PERS.DBF"),
              std::vector<DbfRow>{gone({"001", "Иванов"_cp, "Иван"_cp, "Иванович"_cp, "2012"})});
    EXPECT_EQ(dbfRead(rostum() + "Rostum.ini"), std::vector<DbfRow>{live({"2013"})});
    EXPECT_TRUE(fs::exists(data() + "2013/Main.OmB"));
    EXPECT_TRUE(fs::exists(data() + "2013/Year_._OK"));
    EXPECT_EQ(lord->EditYear->text(), "2013");
    EXPECT_EQ(lord->OldYear(), "2013");
    EXPECT_TRUE(lord->StatusBarOm->simpleText().empty());
    const auto copies = backups();
    ASSERT_EQ(copies.size(), 1u);
    // One backup, equal to the tables as they were before the roll.
    EXPECT_EQ(filesOf(copies[0]), before);
}
