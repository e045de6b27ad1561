/*
 * Tests the working-year features of the main form and its year dialogs with gtest. They cover the
 * year-text normaliser, the change and start dialogs, the new-year popup menu, new-year
 * installation (copying each year database into the next year's folder), the transition to 2008
 * and the hooks for the older package's tables. Each Years test starts a main form over a data
 * folder that already has a 2016 folder. It queues answers to modal boxes with answerBox or
 * onModal before triggering an action, then checks files, the Year_._OK marker, the year stored in
 * Init.OmB and the log. The tests rely on queued answers being taken in the order the boxes
 * appear, so the queue must follow the order in which the code shows its boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "AnswerBox.h"
#include "MainTest.h"
#include "db/OmBase.h"
#include "db/OmIni.h"
#include "main/ChangeY.h"
#include "main/Lord.h"
#include "main/StartY.h"
#include "main/TamoVar.h"
#include "main/YearCopy.h"
#include "main/Years.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

using Record = std::vector<std::pair<std::string, std::string>>;

// A database of these records; every second record then loses its long
// text, so that the file holds free blocks between its records.
void baseWrite(const std::string& path, const std::vector<Record>& records) {
    // The year folder may not exist yet (2007, 2015), and BaseCreate needs its parent.
    fs::create_directories(fs::path(path).parent_path());
    om::TOmBase b;
    b.FileNameSet(path);
    // A 64-byte block makes each 150-character Text span several blocks, so shortening a record
    // later leaves freed blocks inside the file.
    b.BlockSizeSet(64);
    ASSERT_TRUE(b.BaseCreate());
    ASSERT_TRUE(b.BaseOpen());
    for (const Record& r : records) {
        b.PropClear();
        for (const auto& [name, value] : r) b.PropAdd(name, value);
        // Every record starts with the long Text, so baseRead later returns either "short" or 150
        // x's in the Text field.
        b.PropAdd("Text", std::string(150, 'x'));
        ASSERT_TRUE(b.RecordAppend());
    }
    // The loop's first RecordNext after RecordGo(0) lands on the first record at n = 0, so a
    // one-record base always ends with Text "short", as the 2008 tests expect.
    ASSERT_TRUE(b.RecordGo(0));
    for (int n = 0; b.RecordNext(); ++n) {
        if (n % 2) continue;
        ASSERT_TRUE(b.RecordEdit());
        b.ValueSet("Text", "short");
        ASSERT_TRUE(b.RecordUpdate());
    }
    // Closing writes out the edits before another TOmBase opens the same file.
    ASSERT_TRUE(b.BaseClose());
}

// Every record of a database, in chain order.
std::vector<Record> baseRead(const std::string& path) {
    std::vector<Record> records;
    om::TOmBase b;
    b.FileNameSet(path);
    // A missing or unopenable file yields an empty vector, so comparing against an absent copy
    // fails as a plain mismatch.
    if (!b.BaseOpen()) return records;
    for (bool more = b.RecordFirst(); more; more = b.RecordNext()) {
        // EXPECT rather than ASSERT, so a bad record is reported and the rest are still read.
        EXPECT_TRUE(b.RecordRead());
        Record r;
        // Fields are kept in props() order, so two bases compare equal only if names, values and
        // order all match.
        for (const om::Prop& p : b.props()) r.emplace_back(p.name, p.value);
        records.push_back(std::move(r));
    }
    b.BaseClose();
    return records;
}

// Callers dereference the result, so the form must have an Edit named EditYear.
ui::Edit* yearEdit(ui::Form& f) { return dynamic_cast<ui::Edit*>(f.findComponent("EditYear")); }

// Types a year into the year dialog and presses its OK button.
void answerYear(std::string year, std::string ok) {
    // Returning mrNone leaves the dialog's result to whatever the pressed button set.
    ui::testing::onModal([year = std::move(year), ok = std::move(ok)](ui::Form& f) {
        yearEdit(f)->setText(year);
        EXPECT_TRUE(ui::testing::press(f, ok));
        return ui::mrNone;
    });
}

// Fixture that owns the running main form; every helper below works on that form or on files under
// data().
class Years : public MainTest {
protected:
    std::unique_ptr<tamo::TFormLord> lord;

    void SetUp() override {
        MainTest::SetUp();
        // The 2016 folder exists before the form starts, so every test begins with an
        // installed-looking folder layout for that year.
        fs::create_directories(data() + "2016");
        lord = start();
        ASSERT_TRUE(lord->Ready());
        lord->show();
    }
    void TearDown() override {
        // The form is destroyed before the check of queued answers runs.
        lord.reset();
        expectEveryBoxAnswered();
    }

    // The trailing slash lets file names be appended directly, e.g. year(2015) + "Main.OmB".
    std::string year(int y) const { return data() + std::to_string(y) + "/"; }
    // mark writes the marker that the tests treat as an installed year; marker() returns its exact
    // cp1251 bytes for comparison.
    void mark(int y) { writeFile(year(y) + "Year_._OK", "Установка выполнена\r\n"_cp); }
    std::string marker(int y) const { return readFile(year(y) + "Year_._OK"); }

    // Sets the year text directly, then calls ControlsEnable so the form updates as it would for a
    // changed year; the menu tests depend on this refresh.
    void workingYearSet(const std::string& y) {
        lord->EditYear->setText(y);
        lord->ControlsEnable();
    }

    // The new-year menu entry for the year after the working year, chosen.
    void newYearChoose() {
        // The click builds and shows the popup menu. Because ASSERT fails only this helper, a
        // disabled entry is reported, but the calling test goes on without clicking.
        lord->BitBtnYearClick();
        ASSERT_TRUE(lord->MenuYearNNNN->enabled());
        lord->MenuYearNNNN->click();
    }

    // Reads the year saved under the settings key of Init.OmB in the data root, not in a year
    // folder; it gives an empty string when no value is there.
    std::string storedYear() const {
        om::TOmIni ini;
        ini.FileNameSet(data() + "Init.OmB");
        ini.Key = "Настройки базы данных"_cp;
        std::string stored;
        ini.OnReadDo = [&](om::TOmIni&, om::TOmBase& base) { stored = base.ValueGet("Год"_cp, ""); };
        ini.Read();
        return stored;
    }

    // Plain substring search over the whole log, so a line matches anywhere in it.
    bool logged(const std::string& line) const { return logText().find(line) != std::string::npos; }
};

}  // namespace

// From the cases: leading digits are taken up to the first non-digit and cut to four ("20171"
// gives "2017"). They are right-padded with '0' ("201" gives "2010", "7x1" gives "7000"), and
// leading zeros are kept ("0042" gives "4200").
TEST(YearText, IsTheLeadingNumberInFourCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"201", "2010"}, {"99", "9900"}, {"", "0000"},   {"2016", "2016"},
        {"20171", "2017"}, {"7x1", "7000"}, {"0042", "4200"},
    };
    // Streaming text names the failing case in the report.
    for (const auto& [text, year] : cases) EXPECT_EQ(tamo::YearTextNormal(text), year) << text;
}

// ---------------------------------------------------------------------------
// The year dialogs

TEST_F(Years, ChangeDialogTakesOnlyYearsOfTheRangeAndInstalledFrom2008) {
    // Only 2010 is marked. 2019 and 2002 fall outside 2003–2018 and 2009 lacks its marker, so all
    // three are refused. 2007 is taken unmarked, and "201" is read as the installed 2010.
    mark(2010);
    struct Case {
        const char* typed;
        const char* boxText;  // part of the refusal, or null when taken
    };
    const Case cases[] = {
        {"2019", "\rРабочий год может быть только в интервале:\r2003 - 2018!\r"},
        {"2002", "\rРабочий год может быть только в интервале:\r2003 - 2018!\r"},
        {"2009",
         "\r2009-й год недоступен до тех пор,\rпока не будет произведена его установка.\r"
         "\rНажмите \"Продолжить\", \"Отмена\", а затем\r\"Установка нового 2009 года\".\r"},
        {"2007", nullptr},
        {"201", nullptr},  // read as 2010, which is installed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tamo::TFormChangeY dialog;
        bool refused = false;
        // The box opens during the press inside this handler, so it is answered by the handler
        // queued after this one. On refusal the dialog stays open with focus back in the year
        // field, and this handler then cancels it.
        ui::testing::onModal([&](ui::Form& f) {
            EXPECT_EQ(f.caption(), "Требуемый рабочий год..."_cp);
            yearEdit(f)->setText(c.typed);
            ui::testing::press(f, "Да"_cp);
            if (!c.boxText) return ui::mrNone;
            EXPECT_EQ(f.modalResult(), ui::mrNone);  // still open
            EXPECT_EQ(f.activeControl(), yearEdit(f));
            return ui::mrCancel;
        });
        if (c.boxText)
            ui::testing::onModal([&](ui::Form& box) {
                const SeenBox seen = seeBox(box);
                EXPECT_EQ(seen.text, om::utf8ToCp1251(c.boxText));
                EXPECT_EQ(seen.buttons.size(), 1u);
                refused = true;
                return ui::mrCancel;
            });
        // A taken year closes the dialog with mrOk; a refused one ends with this test's mrCancel.
        EXPECT_EQ(dialog.showModal(), c.boxText ? ui::mrCancel : ui::mrOk);
        EXPECT_EQ(refused, c.boxText != nullptr);
    }
    EXPECT_TRUE(logged("Год (2009) недоступен без выполненного перехода"_cp));
}

TEST_F(Years, DialogsNormaliseTheYearWhenItIsLeft) {
    tamo::TFormStartY start;
    tamo::TFormChangeY change;
    // Both dialogs share the YearDialog base, so the same typing sequence checks each.
    for (tamo::YearDialog* dialog : {static_cast<tamo::YearDialog*>(&start), static_cast<tamo::YearDialog*>(&change)}) {
        ui::testing::onModal([](ui::Form& f) {
            ui::testing::focus(*yearEdit(f));
            // The letter is dropped, leaving "201", which is normalised to "2010" when focus moves
            // to the cancel button.
            ui::testing::type(f, "2a01");  // the letter is not taken
            ui::testing::focus(*dynamic_cast<ui::WinControl*>(f.findComponent("BitBtnCancel")));
            EXPECT_EQ(yearEdit(f)->text(), "2010");
            return ui::mrCancel;
        });
        EXPECT_EQ(dialog->showModal(), ui::mrCancel);
    }
}

// ---------------------------------------------------------------------------
// The new-year menu

TEST_F(Years, NewYearMenuOffersTheNextYearOnceTheWorkingYearIsInstalled) {
    // Per row: working year, whether its marker exists, and the expected enabled state of
    // MenuYear2008 and MenuYearNNNN, plus the next entry's caption.
    struct Case {
        const char* working;
        bool marked;
        bool year2008;
        bool next;
        const char* caption;
    };
    // The rows run in order on one form. The 2018 row's caption therefore comes from the 2017 row,
    // and reordering the rows changes the expectation. The next entry is enabled only for a marked
    // year between 2008 and 2017, and MenuYear2008 only for 2008.
    const Case cases[] = {
        {"2007", true, false, false, "Установка нового года"},
        {"2008", false, true, false, "Установка нового 2009 года"},
        {"2008", true, true, true, "Установка нового 2009 года"},
        {"2015", false, false, false, "Установка нового 2016 года"},
        {"2015", true, false, true, "Установка нового 2016 года"},
        {"2017", true, false, true, "Установка нового 2018 года"},
        {"2018", true, false, false, "Установка нового 2018 года"},  // the entry keeps what it had
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        const int y = std::stoi(c.working);
        // 2008 and 2015 appear twice, unmarked then marked, so the marker is removed before each
        // row.
        fs::remove(year(y) + "Year_._OK");
        if (c.marked) mark(y);
        workingYearSet(c.working);
        lord->BitBtnYearClick();
        EXPECT_EQ(lord->MenuYear2008->enabled(), c.year2008);
        EXPECT_EQ(lord->MenuYearNNNN->enabled(), c.next);
        EXPECT_EQ(lord->MenuYearNNNN->caption(), om::utf8ToCp1251(c.caption));
        if (c.next) {
            EXPECT_EQ(lord->MenuYearNNNN->hint(), lord->MenuYearNNNN->caption());
            // The tag carries the year the entry would install, e.g. 2016 for working year 2015.
            EXPECT_EQ(lord->MenuYearNNNN->tag(), y + 1);
        }
        EXPECT_EQ(ui::testing::lastPopup(), lord->PopupMenuYear);
        // The popup opens at the button's bottom-left corner, in screen coordinates.
        EXPECT_EQ(ui::testing::lastPopupPoint(),
                  lord->BitBtnYear->clientToScreen({0, lord->BitBtnYear->height()}));
    }
}

// ---------------------------------------------------------------------------
// A new year

TEST_F(Years, NewYearCopiesEveryDatabaseCompactedAndMarksTheYear) {
    mark(2015);
    workingYearSet("2015");
    // Base i gets i + 3 records, so Init.OmB holds 3 and Stat.OmB holds 7.
    const std::vector<std::string> present = {"Init.OmB", "Main.OmB", "Prin.OmB", "Graf.OmB", "Stat.OmB"};
    for (std::size_t i = 0; i < present.size(); ++i) {
        std::vector<Record> records;
        for (std::size_t n = 0; n <= i + 2; ++n)
            records.push_back({{"К"_cp, std::to_string(n)}, {"Ф"_cp, "Иванов "_cp + present[i]}});
        baseWrite(year(2015) + present[i], records);
    }
    // The Modify01 marker must be copied. Other.OmB is not among YearBases() and must not be
    // copied.
    writeFile(year(2015) + "Modify01._OK", "converted");
    writeFile(year(2015) + "Other.OmB", "not a year database");

    // Two boxes follow in order: the warning to make a backup first, then the completion message.
    SeenBox backup, done;
    answerBox("Продолжить"_cp, &backup);
    answerBox("Продолжить"_cp, &done);
    newYearChoose();

    EXPECT_EQ(backup.caption, "Внимание!"_cp);
    EXPECT_EQ(backup.buttons, (std::vector<std::string>{"Продолжить"_cp, "Отменить"_cp}));
    EXPECT_NE(backup.text.find("\rПеред выполнением установки нового 2016 года"_cp), std::string::npos);
    EXPECT_EQ(done.caption, "Сообщение"_cp);
    EXPECT_EQ(done.text, "\rУстановка 2016 года выполнена!\r"_cp);

    // Every name in YearBases() is checked, so bases that were not present must not appear in 2016
    // either.
    for (std::string_view name : tamo::YearBases()) {
        const std::string base(name);
        SCOPED_TRACE(base);
        const bool there = std::find(present.begin(), present.end(), base) != present.end();
        ASSERT_EQ(fs::exists(year(2016) + base), there);
        if (!there) continue;
        const auto records = baseRead(year(2016) + base);
        EXPECT_FALSE(records.empty());
        // Same records in the same order, but a smaller file. The copy drops the free blocks that
        // baseWrite left, which is what "compacted" means here.
        EXPECT_EQ(records, baseRead(year(2015) + base));
        EXPECT_LT(fs::file_size(year(2016) + base), fs::file_size(year(2015) + base));
    }
    EXPECT_EQ(readFile(year(2016) + "Modify01._OK"), "converted");
    EXPECT_FALSE(fs::exists(year(2016) + "Modify00._OK"));
    EXPECT_FALSE(fs::exists(year(2016) + "Other.OmB"));
    EXPECT_EQ(marker(2016), "Установка выполнена\r\n"_cp);
    EXPECT_EQ(lord->EditYear->text(), "2016");
    EXPECT_EQ(storedYear(), "2016");
    EXPECT_EQ(lord->activeControl(), lord->EditYear);
    // No ~Wait~._Go file may be left in the data folder after the run.
    EXPECT_FALSE(fs::exists(data() + "~Wait~._Go"));
    for (const char* line : {"Установка нового 2016 года...", "- Выполнена", "Рабочий год = \"2016\"",
                             "Установка нового 2016 года завершена"})
        EXPECT_TRUE(logged(om::utf8ToCp1251(line))) << line;
}

TEST_F(Years, FailedCopyStopsTheNewYearWithoutMarker) {
    mark(2015);
    workingYearSet("2015");
    // Prin.OmB is held open, so its copy fails. Main.OmB comes before it in the copy order and
    // Pere.OmB after it, which the checks below rely on.
    for (const char* name : {"Main.OmB", "Prin.OmB", "Pere.OmB"}) baseWrite(year(2015) + name, {{{"К"_cp, "1"}}});
    auto held = holdFile(year(2015) + "Prin.OmB");  // another program has it

    // Boxes in order: backup warning, the unopenable database (cancelled), then the failure box.
    answerBox("Продолжить"_cp);
    answerBox("Отмена"_cp);  // the database cannot be opened
    SeenBox failure;
    answerBox("Завершить"_cp, &failure);
    newYearChoose();

    EXPECT_EQ(failure.caption, "Внимание!"_cp);
    EXPECT_EQ(failure.text,
              "\rУстановка нового 2016 года НЕ выполнена!\r\rСообщите об этом обслуживающему персоналу."
              "\rНЕ предпринимайте самостоятельных действий\rво избежание потери или порчи данных!\r"_cp);
    EXPECT_FALSE(fs::exists(year(2016) + "Year_._OK"));
    EXPECT_TRUE(fs::exists(year(2016) + "Main.OmB"));   // copied before the failure: it stays
    EXPECT_FALSE(fs::exists(year(2016) + "Pere.OmB"));  // after it: not copied
    EXPECT_EQ(lord->EditYear->text(), "2015");
    // On failure, focus goes to the cancel button and the working year stays 2015.
    EXPECT_EQ(lord->activeControl(), lord->BitBtnCancel);
    EXPECT_TRUE(logged("- НЕ выполнена"_cp));

    // Repeated, the partial copy is replaced only when the user says so.
    held.reset();
    // The 2016 folder now holds Main.OmB, so the run asks before replacing; Отменить stops it and
    // logs the cancellation.
    answerBox("Продолжить"_cp);
    SeenBox replace;
    answerBox("Отменить"_cp, &replace);
    newYearChoose();
    EXPECT_EQ(replace.buttons, (std::vector<std::string>{"Заменить"_cp, "Отменить"_cp}));
    EXPECT_NE(replace.text.find("\rПапка 2016 года уже содержит базы данных!\r"_cp), std::string::npos);
    EXPECT_FALSE(fs::exists(year(2016) + "Year_._OK"));
    EXPECT_FALSE(fs::exists(year(2016) + "Pere.OmB"));
    EXPECT_TRUE(logged("- Отменена"_cp));

    // Continue, replace, then accept the completion box; this time Pere.OmB is copied and the
    // marker written.
    answerBox("Продолжить"_cp);
    answerBox("Заменить"_cp);
    answerBox("Продолжить"_cp);
    newYearChoose();
    EXPECT_EQ(marker(2016), "Установка выполнена\r\n"_cp);
    EXPECT_EQ(baseRead(year(2016) + "Pere.OmB"), baseRead(year(2015) + "Pere.OmB"));
}

TEST_F(Years, MarkerThatCannotBeWrittenFailsTheNewYear) {
    workingYearSet("2016");
    // Two passes: with a 2016 base (a normal copy) and with no 2016 folder, where the card index
    // is started from 2017 instead.
    for (const bool withPrevious : {true, false}) {
        SCOPED_TRACE(withPrevious);
        fs::remove_all(year(2016));
        fs::remove_all(year(2017));
        if (withPrevious) baseWrite(year(2016) + "Main.OmB", {{{"К"_cp, "1"}}});
        // A folder at the marker's path makes the final marker write fail.
        fs::create_directories(year(2017) + "Year_._OK");  // a folder where the marker goes
        answerBox("Продолжить"_cp);
        if (!withPrevious) answerBox("С 2017 года"_cp);
        answerBoxExpect("Внимание!"_cp, "\rУстановка нового 2017 года НЕ выполнена!\r"_cp, "Завершить"_cp);
        // NewYearRun returns the control to focus; after a failure that is BitBtnCancel and the
        // working year is unchanged.
        EXPECT_EQ(lord->NewYearRun("2017", false), lord->BitBtnCancel);
        EXPECT_FALSE(tamo::YearMarked(2017));
        EXPECT_EQ(lord->EditYear->text(), "2016");
    }
}

TEST_F(Years, NewYearRefusals) {
    mark(2015);
    mark(2016);
    // 2014 to 2016 skips a year and is refused and logged.
    workingYearSet("2014");
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    lord->NewYearRun("2016", false);
    EXPECT_EQ(box.text, "\rС 2014 года на 2016 перейти нельзя!\r\rОбратитесь к обслуживающему персоналу"
                        "\rили поставщику за консультацией.\r"_cp);
    EXPECT_TRUE(logged("С 2014 года на 2016 перейти нельзя"_cp));

    workingYearSet("2015");
    // The target is already marked, so a message is shown, focus goes to EditYear and the log
    // notes that no repeat is needed.
    answerBoxExpect("Сообщение"_cp, "\rУстановка 2016 года уже выполнена!"_cp, "Продолжить"_cp);
    EXPECT_EQ(lord->NewYearRun("2016", false), lord->EditYear);
    EXPECT_TRUE(logged("- Повторное выполнение не требуется"_cp));

    workingYearSet("2016");
    // Declining the backup warning creates no 2017 folder.
    answerBox("Отменить"_cp);  // no backup yet
    lord->NewYearRun("2017", false);
    EXPECT_FALSE(fs::exists(year(2017)));

    workingYearSet("2015");
    // While another instance holds the lock, the menu entry refuses and the working year stays
    // 2015.
    auto other = holdLock(4);
    lord->BitBtnYearClick();
    SeenBox refusal;
    answerBox("Отмена"_cp, &refusal);
    lord->MenuYearNNNN->click();
    EXPECT_EQ(refusal.text, "\rКоманду \"Установка нового 2016 года\"\rвыполнить НЕВОЗМОЖНО!\r\r"
                            "Одновременная работа 2 экземпляров программы!\r"_cp);
    EXPECT_EQ(lord->EditYear->text(), "2015");
}

// Another instance that starts while a box or the dialog is open stops the
// operation before anything is written.
TEST_F(Years, AnotherInstanceStartedMeanwhileStopsTheOperation) {
    mark(2015);
    workingYearSet("2015");
    baseWrite(year(2015) + "Main.OmB", {{{"К"_cp, "1"}}});
    std::unique_ptr<os::File> other;
    ui::testing::onModal([&](ui::Form& box) {
        // The lock is taken only after the operation has started, inside its first box. The run
        // must therefore check again before writing, and nothing is copied or marked.
        other = holdLock(3);
        EXPECT_TRUE(ui::testing::press(box, "Продолжить"_cp));
        return ui::mrNone;
    });
    answerBoxExpect("Внимание!"_cp, "\rКоманду \"Установка нового 2016 года\"\rвыполнить НЕВОЗМОЖНО!"_cp, "Отмена"_cp);
    newYearChoose();
    EXPECT_FALSE(fs::exists(year(2016) + "Main.OmB"));
    EXPECT_FALSE(tamo::YearMarked(2016));
    EXPECT_EQ(lord->EditYear->text(), "2015");

    other.reset();
    mark(2017);
    ui::testing::onModal([&](ui::Form& f) {
        // Same for the year change: the lock appears while the dialog is open, so neither the form
        // nor Init.OmB takes 2017.
        other = holdLock(3);
        yearEdit(f)->setText("2017");
        EXPECT_TRUE(ui::testing::press(f, "Да"_cp));
        return ui::mrNone;
    });
    answerBoxExpect("Внимание!"_cp, "\rКоманду \"Изменить рабочий год\"\rвыполнить НЕВОЗМОЖНО!"_cp, "Отмена"_cp);
    lord->BitBtnYearChangeClick();
    EXPECT_EQ(lord->EditYear->text(), "2015");
    EXPECT_NE(storedYear(), "2017");
}

TEST_F(Years, NewYearWithoutThePreviousYearStartsTheCardIndex) {
    workingYearSet("2016");
    SeenBox ask;
    answerBox("Продолжить"_cp);
    // The 2016 folder holds no bases, so the run asks whether to start the card index from 2017.
    // Accepting returns no control to focus and writes a different marker text.
    answerBox("С 2017 года"_cp, &ask);
    EXPECT_EQ(lord->NewYearRun("2017", false), nullptr);
    EXPECT_EQ(ask.caption, "Внимание"_cp);
    EXPECT_EQ(ask.text.substr(0, 15), "\rНет 2016 года!"_cp);
    EXPECT_EQ(marker(2017), "Картотека начата в 2017 году\r\n"_cp);
    EXPECT_EQ(lord->EditYear->text(), "2017");
    EXPECT_EQ(storedYear(), "2017");

    // From 2017 the backup warning is accepted and the next box declined, which returns
    // BitBtnCancel and leaves no 2018 folder.
    answerBox("Продолжить"_cp);
    answerBox("Отменить"_cp);
    EXPECT_EQ(lord->NewYearRun("2018", false), lord->BitBtnCancel);
    EXPECT_FALSE(fs::exists(year(2018)));
}

// ---------------------------------------------------------------------------
// The older payroll package's part of a new year

namespace {

// Fixture that replaces every OldSteps hook with a recorder. calls lists "name year" per step,
// failing names the step that fails, and found is what the archive lookup returns.
class OldPackage : public Years {
protected:
    std::vector<std::string> calls;
    std::string failing;  // the step that fails
    bool found = false;

    void SetUp() override {
        Years::SetUp();
        mark(2012);
        baseWrite(year(2012) + "Main.OmB", {{{"К"_cp, "1"}}});
        // The package's ini table holding YEAR 2012 is what puts the package in use; without it no
        // step runs, as WithoutThePackageItsTablesAreLeftAlone shows.
        dBaseTableWrite(root + "Rostum/Rostum.ini", "YEAR", {{' ', "2012"}});
        lord->OldYearSet("2012");
        workingYearSet("2012");
        // Each step is recorded; the one named by failing fails.
        auto step = [this](const char* name) {
            // Each step records its name and year, then succeeds unless failing names it.
            return [this, name](const std::string& y) {
                calls.push_back(std::string(name) + " " + y);
                return failing != name;
            };
        };
        tamo::OldPackageSteps& s = lord->OldSteps;
        // The lookup reports an error only when failing is "find", and otherwise answers with
        // found.
        s.ArchiveYearFind = [this](const std::string& y, bool& error) {
            calls.push_back("find " + y);
            error = failing == "find";
            return found;
        };
        s.ArchiveYearDelete = step("delete");
        s.ArchiveYearAppend = step("append");
        // This hook takes no year, so it records "clear " with a trailing space.
        s.WorkingTablesClear = [clear = step("clear")] { return clear(""); };
        s.RostumIniYearWrite = step("ini");
        s.WorkingYearSet = step("year");
        // The folder set here is the path the failure box must name once the tables may have
        // changed.
        s.Backup = [this](std::string& folder) {
            calls.push_back("backup");
            folder = "/backup/of/Rostum";
            return failing != "backup";
        };
    }
};

}  // namespace

TEST_F(OldPackage, NewYearRollsTheTablesAfterTheCopy) {
    // Step text is put on the status bar beforehand, so the check below shows the run clears it.
    lord->StatusBarOm->setSimpleText("Запись 2013 года в ini-файлы..."_cp);
    answerBox("Продолжить"_cp);
    answerBox("Продолжить"_cp);
    newYearChoose();
    // Steps run in this order with these years: find, backup and delete use 2013, append uses the
    // old 2012, then clear, ini and year.
    EXPECT_EQ(calls, (std::vector<std::string>{"find 2013", "backup", "delete 2013", "append 2012", "clear ", "ini 2013",
                                               "year 2013"}));
    EXPECT_EQ(marker(2013), "Установка выполнена\r\n"_cp);
    EXPECT_EQ(lord->EditYear->text(), "2013");
    EXPECT_EQ(lord->OldYear(), "2013");
    EXPECT_EQ(lord->StatusBarOm->simpleText(), "");
    EXPECT_TRUE(logged("Фиксированный год = \"2013\""_cp));
}

TEST_F(OldPackage, AnyFailingStepLeavesNoMarker) {
    // made is the number of steps recorded: the failing step is recorded and nothing after it,
    // e.g. "append" gives find, backup, delete, append = 4.
    const std::pair<const char*, std::size_t> cases[] = {
        {"find", 1}, {"backup", 2}, {"delete", 3}, {"append", 4}, {"clear", 5}, {"ini", 6}, {"year", 7}};
    bool copied = false;  // by the try before
    for (const auto& [step, made] : cases) {
        SCOPED_TRACE(step);
        calls.clear();
        failing = step;
        answerBox("Продолжить"_cp);
        // Once a try gets past find, the 2013 folder holds copied bases, so the next try meets the
        // replace question first.
        if (copied) answerBox("Заменить"_cp);
        copied = failing != "find";
        SeenBox failedBox;
        answerBox("Завершить"_cp, &failedBox);
        lord->StatusBarOm->setSimpleText("Проверка наличия 2013 года в архиве..."_cp);
        newYearChoose();
        EXPECT_EQ(calls.size(), made);
        EXPECT_EQ(lord->StatusBarOm->simpleText(), "");  // no step's text stays behind
        // Once the tables may have changed, the box names their copy.
        const bool tablesTouched = made > 2;
        EXPECT_EQ(failedBox.text.find("до установки:\r/backup/of/Rostum"_cp) != std::string::npos, tablesTouched);
        EXPECT_EQ(failedBox.text.find("НЕ создана"_cp) != std::string::npos, failing == "backup");
        EXPECT_FALSE(fs::exists(year(2013) + "Year_._OK"));
        EXPECT_EQ(lord->EditYear->text(), "2012");
        EXPECT_EQ(lord->OldYear(), "2012");
        if (failing == "find") {
            EXPECT_FALSE(fs::exists(year(2013) + "Main.OmB"));
        }
    }
}

TEST_F(OldPackage, YearFoundInTheArchiveIsReplacedOnlyWhenAsked) {
    // Declining the archive question stops after the lookup and copies nothing; the second run
    // accepts every box and completes.
    found = true;
    answerBox("Продолжить"_cp);
    SeenBox ask;
    answerBox("Отменить"_cp, &ask);
    answerBox("Завершить"_cp);
    newYearChoose();
    EXPECT_NE(ask.text.find("\r2013 год обнаружен в архиве!"_cp), std::string::npos);
    EXPECT_EQ(calls, std::vector<std::string>{"find 2013"});
    EXPECT_FALSE(fs::exists(year(2013) + "Main.OmB"));

    answerBox("Продолжить"_cp);
    answerBox("Продолжить"_cp);
    answerBox("Продолжить"_cp);
    newYearChoose();
    EXPECT_EQ(marker(2013), "Установка выполнена\r\n"_cp);
}

TEST_F(OldPackage, PackageInUseWithoutItsStepsFailsTheYear) {
    // The package is in use, but with empty hooks the year fails and no marker is written.
    lord->OldSteps = {};
    answerBox("Продолжить"_cp);
    answerBox("Завершить"_cp);
    newYearChoose();
    EXPECT_FALSE(fs::exists(year(2013) + "Year_._OK"));
    EXPECT_EQ(lord->EditYear->text(), "2012");
}

TEST_F(OldPackage, WithoutThePackageItsTablesAreLeftAlone) {
    // Without the ini table no hook is called, the year is still installed and OldYear stays 2012.
    fs::remove(root + "Rostum/Rostum.ini");
    answerBox("Продолжить"_cp);
    answerBox("Продолжить"_cp);
    newYearChoose();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(marker(2013), "Установка выполнена\r\n"_cp);
    EXPECT_EQ(lord->OldYear(), "2012");
}

// ---------------------------------------------------------------------------
// Changing the working year

TEST_F(Years, YearChangeTakesAnInstalledYear) {
    mark(2017);
    workingYearSet("2016");
    ui::testing::onModal([](ui::Form& f) {
        // The dialog opens preset to the working year.
        EXPECT_EQ(yearEdit(f)->text(), "2016");  // preset to the working year
        yearEdit(f)->setText("2017");
        ui::testing::press(f, "Да"_cp);
        return ui::mrNone;
    });
    lord->BitBtnYearChangeClick();
    EXPECT_EQ(lord->EditYear->text(), "2017");
    EXPECT_EQ(storedYear(), "2017");
    EXPECT_TRUE(logged("Рабочий год изменен = \"2017\""_cp));

    // Choosing the current year again is logged as not changed.
    answerYear("2017", "Да"_cp);
    lord->BitBtnYearChangeClick();
    EXPECT_TRUE(logged("Рабочий год НЕ изменен = \"2017\""_cp));

    // Cancelling the dialog is logged as the user's refusal.
    answerBox("Отмена"_cp);
    lord->BitBtnYearChangeClick();
    EXPECT_TRUE(logged("Рабочий год НЕ изменен (отказ пользователя)"_cp));
    EXPECT_EQ(lord->EditYear->text(), "2017");
}

TEST_F(Years, YearChangeKeepsTheOldPackageYear) {
    mark(2010);
    mark(2012);
    lord->OldYearSet("2010");
    workingYearSet("2016");
    // The old package year is 2010, so choosing 2012 within 2003–2014 is overridden to 2010 with
    // an explanatory box.
    answerYear("2012", "Да"_cp);
    SeenBox box;
    answerBox("Продолжить"_cp, &box);
    lord->BitBtnYearChangeClick();
    EXPECT_EQ(lord->EditYear->text(), "2010");
    EXPECT_EQ(storedYear(), "2010");
    EXPECT_EQ(box.text, "\rВ интервале 2003 - 2014 годов\rможно установить только \"2010\" год!\r"
                        "\rВернуться в любой другой год интервала\rможно только через режим"
                        "\r\"Установка архивного года\".\r"_cp);
    EXPECT_TRUE(logged("Рабочий год изменен. Фиксированный год = \"2010\""_cp));

    answerYear("2010", "Да"_cp);
    lord->BitBtnYearChangeClick();
    EXPECT_TRUE(logged("Рабочий год НЕ изменен. Фиксированный год = \"2010\""_cp));
}

TEST_F(Years, YearChangeRefusedWhileAnotherInstanceRuns) {
    // The lock is held before the click, so the command is refused at once and logged as blocked.
    auto other = holdLock(2);
    SeenBox refusal;
    answerBox("Отмена"_cp, &refusal);
    lord->BitBtnYearChangeClick();
    EXPECT_NE(refusal.text.find("\rКоманду \"Изменить рабочий год\"\rвыполнить НЕВОЗМОЖНО!"_cp), std::string::npos);
    EXPECT_TRUE(logged("Команда \"Изменить рабочий год\" НЕ выполнена (БЛОКИРОВКА)"_cp));
}

// ---------------------------------------------------------------------------
// The transition to 2008

TEST_F(Years, Transition2008CopiesSettingsAndCardIndexOf2007) {
    // Of the 2007 bases, only Init.OmB and Main.OmB are carried into 2008; Prin.OmB is not.
    for (const char* name : {"Init.OmB", "Main.OmB", "Prin.OmB"}) baseWrite(year(2007) + name, {{{"К"_cp, name}}});
    workingYearSet("2008");
    lord->BitBtnYearClick();
    SeenBox done;
    answerBox("Продолжить"_cp, &done);
    lord->MenuYear2008->click();
    EXPECT_EQ(done.text, "\rУстановка 2008 года выполнена!\r"_cp);
    EXPECT_EQ(baseRead(year(2008) + "Init.OmB"), baseRead(year(2007) + "Init.OmB"));
    EXPECT_EQ(baseRead(year(2008) + "Main.OmB"), baseRead(year(2007) + "Main.OmB"));
    EXPECT_FALSE(fs::exists(year(2008) + "Prin.OmB"));
    EXPECT_EQ(marker(2008), "Установка выполнена\r\n"_cp);
    EXPECT_EQ(lord->activeControl(), lord->EditYear);

    // A second run reports the year as already installed.
    answerBoxExpect("Сообщение"_cp, "\rУстановка 2008 года уже выполнена!"_cp, "Продолжить"_cp);
    lord->MenuYear2008Click();
    EXPECT_TRUE(logged("Установка нового 2008 года завершена"_cp));
}

TEST_F(Years, Transition2008OverAnExistingCardIndexOrWithout2007) {
    struct Case {
        bool with2007;
        const char* answer;
        const char* marker;  // null: none
    };
    // The rows share one form; folders are cleared before each row. With 2007 present and a 2008
    // card index already there, "Верно" keeps that index and writes its own marker text; without
    // 2007, "С 2008 года" starts a new index.
    const Case cases[] = {
        {true, "Отменить", nullptr},
        {true, "Верно", "Картотека импортирована обычным способом\r\n"},
        {false, "Отменить", nullptr},
        {false, "С 2008 года", "Картотека начата в 2008 году\r\n"},
    };
    workingYearSet("2008");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        fs::remove_all(year(2007));
        fs::remove_all(year(2008));
        if (c.with2007) {
            baseWrite(year(2007) + "Main.OmB", {{{"К"_cp, "2007"}}});
            baseWrite(year(2008) + "Main.OmB", {{{"К"_cp, "2008"}}});
        }
        answerBox(om::utf8ToCp1251(c.answer));
        lord->MenuYear2008Click();
        if (c.marker)
            EXPECT_EQ(marker(2008), om::utf8ToCp1251(c.marker));
        else
            EXPECT_FALSE(fs::exists(year(2008) + "Year_._OK"));
        if (c.with2007) {  // the card index of 2008 stays as it was
            // One record whose Text is "short", because baseWrite shortens the first record.
            EXPECT_EQ(baseRead(year(2008) + "Main.OmB"), (std::vector<Record>{{{"К"_cp, "2008"}, {"Text", "short"}}}));
        }
        EXPECT_EQ(lord->EditYear->text(), "2008");
    }
}

TEST_F(Years, Transition2008AsksBeforeReplacingSettingsOf2008) {
    baseWrite(year(2007) + "Main.OmB", {{{"К"_cp, "2007"}}});
    baseWrite(year(2007) + "Init.OmB", {{{"К"_cp, "2007"}}});
    baseWrite(year(2008) + "Init.OmB", {{{"К"_cp, "2008"}}});
    workingYearSet("2008");
    // An existing 2008 Init.OmB raises the replace question; declining copies nothing and moves
    // focus to cancel.
    answerBoxExpect("Внимание!"_cp, "\rПапка 2008 года уже содержит базы данных!\r"_cp, "Отменить"_cp);
    lord->MenuYear2008Click();
    EXPECT_FALSE(fs::exists(year(2008) + "Year_._OK"));
    EXPECT_FALSE(fs::exists(year(2008) + "Main.OmB"));
    EXPECT_EQ(lord->activeControl(), lord->BitBtnCancel);
}
