/*
 * Tests the documents window TFormDocums and the list window TFormDocumsA. Each button runs the
 * module of its row through a call sequence recorded in the journal. The last argument of Execute
 * is the working year, or 0 when all years are chosen. SetUp places four modules and sets 2016 on
 * both windows; calls() builds the expected journal, and press() shows a window before clicking,
 * as the main window would. Other tests cover modules whose version is too old, years before 2008,
 * missing modules, modules in their own folder, and the row tables.
 */
#include "main/Docums.h"

#include <gtest/gtest.h>

#include "AnswerBox.h"
#include "LaunchTest.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace {

class Documents : public LaunchTest {
protected:
    tamo::TFormDocums docums;
    tamo::TFormDocumsA lists;

    void SetUp() override {
        LaunchTest::SetUp();
        // Noca09a is deliberately not placed; MissingModuleIsNamedAndTheRunLogged relies on its
        // absence.
        for (const char* module : {"Wela09a", "Sevi09a", "Bena09a", "Belo09a"}) modulePlace(module);
        docums.YearSet(2016);
        lists.YearSet(2016);
    }

    // Compared with the card-index sequence, this one asks VersionYYYYMMDD right after CloneCreate
    // and passes three arguments to Execute, the last being the year. YearSet always receives 2016
    // from SetUp.
    std::string calls(const std::string& executeYear) const {
        const tamo::TLayout& L = tamo::Layout();
        return "CloneCreate;VersionYYYYMMDD;LogPathSet(" + L.LogPath +
               ");LogLevelSet(0);LogDefine;LogEnable;AppIconDefine(icon);PathOmBaseSet(7," + L.PathOmBase +
               ");PathBDSet(7," + L.PathBD + ");PathSysSet(7," + L.PathSys + ");PathExpSet(7," + L.PathExp +
               ");PrnAppSet(7,);YearSet(7,2016);Alarm(7);Execute(7,,," + executeYear +
               ");Retreat(7);LogDisable;CloneFree(7);";
    }

    // The window shown as the main window shows it, and a button pressed.
    void press(tamo::TFormDocumsBase& window, const char* button) {
        // The window is shown before the click because showing it activates the window, and
        // activation chooses the working year. A failed ASSERT here ends only this helper, not the
        // calling test.
        window.show();
        ASSERT_TRUE(ui::testing::click(*window.ButtonOf(button)));
    }
};

}  // namespace

TEST_F(Documents, PressDrivesTheProtocolInOrder) {
    press(docums, "BitBtnPrin");
    EXPECT_EQ(journal(), calls("2016"));
    const std::string log = logText();
    const auto start = log.find("Работа с картотекой приказов о приеме работника на работу (Wela09a)...\r\n"_cp);
    const auto year = log.find(" год: 2016\r\n"_cp);
    const auto end = log.find("Работа с картотекой приказов о приеме работника на работу (Wela09a) завершена\r\n"_cp);
    // The order of the start, year and end lines is checked. Because end must also be found, year
    // < end proves the year line exists, and start < year then proves the start line exists.
    EXPECT_LT(start, year);
    EXPECT_LT(year, end);
    EXPECT_NE(end, std::string::npos);
    // After the run, both the pressed button and Cancel must be enabled again.
    EXPECT_TRUE(docums.ButtonOf("BitBtnPrin")->enabled());
    EXPECT_TRUE(docums.BitBtnCancel->enabled());
}

TEST_F(Documents, AllYearsPassYearZero) {
    docums.show();  // activation chooses the working year
    EXPECT_TRUE(docums.RadioButtonYear->checked());
    EXPECT_EQ(docums.RadioButtonYear->caption(), "За 2016 год"_cp);
    EXPECT_EQ(docums.RadioButtonYear->hint(), "Документы за 2016 год"_cp);
    // Once "all years" is chosen, Execute must get "0" instead of 2016, and the log must mark the
    // run as covering all years.
    ui::testing::click(*docums.RadioButtonAll);
    ASSERT_TRUE(ui::testing::click(*docums.ButtonOf("BitBtnNauc")));
    EXPECT_EQ(journal(), calls("0"));
    EXPECT_NE(logText().find(" за все года\r\n"_cp), std::string::npos);
}

TEST_F(Documents, ListWindowWithoutAChoiceWorksForAllYears) {
    // A row is copied from the list table and its module swapped for Wela09a, so that the run
    // finds a placed module.
    tamo::TDocumRow row = tamo::TFormDocumsA::Rows()[0];
    row.Module = "Wela09a";  // the stand-in in place of the list module
    lists.show();
    // The list window starts with neither radio button checked. Execute then receives "0", yet
    // neither the year line nor the all-years line is logged.
    EXPECT_FALSE(lists.RadioButtonYear->checked());
    EXPECT_FALSE(lists.RadioButtonAll->checked());
    lists.RowClick(row);
    EXPECT_EQ(journal(), calls("0"));
    const std::string log = logText();
    EXPECT_EQ(log.find(" год: "_cp), std::string::npos);
    EXPECT_EQ(log.find(" за все года"_cp), std::string::npos);
}

TEST_F(Documents, VersionsBeforeTheMinimumAreRefused) {
    // Bena09a reports a version one day below the minimum and Belo09a reports none. Only Bena09a's
    // journal shows VersionYYYYMMDD; in both cases the clone is freed right after, and nothing
    // else is called.
    const std::pair<const char*, const char*> cases[] = {
        {"BitBtnLiKa", "Bena09a"},  // "20161116", a day before
        {"BitBtnLiGo", "Belo09a"},  // no version at all
    };
    for (const auto& [button, module] : cases) {
        SCOPED_TRACE(module);
        const std::string file = std::string(module) + ".so";
        SeenBox box;
        answerBox("Отмена"_cp, &box);
        press(docums, button);
        EXPECT_EQ(box.caption, "Внимание!"_cp);
        EXPECT_EQ(box.text, "\rУстаревшая версия модуля \""_cp + file + "\"!\r");
        const std::string asked = std::string(module) == "Bena09a" ? "VersionYYYYMMDD;" : "";
        EXPECT_EQ(journal(), "CloneCreate;" + asked + "CloneFree(7);");
        EXPECT_NE(logText().find(" ОТМЕНА! Устаревшая версия модуля \""_cp + file + "\"!"), std::string::npos);
        // Hiding the window lets the next press show it and activate it again.
        docums.hide();
    }
    // A module at exactly the minimum version passes and runs the full sequence.
    press(docums, "BitBtnNauc");  // "20161117" itself is new enough
    EXPECT_EQ(journal(), calls("2016"));
}

TEST_F(Documents, YearBefore2008TouchesNoModule) {
    // For 2007 the refusal comes before any module is looked at: the journal is empty and the log
    // never names Wela09a. The button is enabled again afterwards.
    docums.YearSet(2007);
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    press(docums, "BitBtnPrin");
    EXPECT_EQ(box.text, "\rРабота допускается только для\r2008 и последующих годов!\r"
                        "\rОбратитесь к обслуживающему персоналу\rили поставщику за консультацией.\r"_cp);
    EXPECT_EQ(journal(), "");
    const std::string log = logText();
    EXPECT_NE(log.find("Год (2007) недоступен в данной версии"_cp), std::string::npos);
    EXPECT_EQ(log.find("Wela09a"), std::string::npos);
    EXPECT_TRUE(docums.ButtonOf("BitBtnPrin")->enabled());
}

TEST_F(Documents, MissingModuleIsNamedAndTheRunLogged) {
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    // Pressing BitBtnPerA, whose module Noca09a is absent, must show the missing-module box. The
    // start and end of the run must still be logged.
    press(lists, "BitBtnPerA");
    EXPECT_EQ(box.text, "\rВыполнение невозможно!\rНеобходим модуль \"Noca09a.so\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp);
    const std::string log = logText();
    EXPECT_NE(log.find("Работа с картотекой приказов о переводе работника на другую работу(Noca09a)...\r\n"_cp),
              std::string::npos);
    EXPECT_NE(log.find("Работа с картотекой приказов о переводе работника на другую работу (Noca09a) завершена\r\n"_cp),
              std::string::npos);
}

TEST_F(Documents, ModuleInItsOwnFolderIsUsed) {
    // The module is moved from Dll/ into Dll/Wela09a/, and the run must still complete the same
    // sequence.
    std::filesystem::remove(tamo::Layout().PathDll + "Wela09a.so");
    modulePlace("Wela09a", "Dll/Wela09a/");
    press(docums, "BitBtnPrin");
    EXPECT_EQ(journal(), calls("2016"));
}

TEST(DocumRows, EveryButtonHasItsModuleAndTexts) {
    // The tables hold 15 and 9 rows. Each documents row must name an existing button, and its
    // start text must end with the module in parentheses followed by "...".
    EXPECT_EQ(tamo::TFormDocums::Rows().size(), 15u);
    EXPECT_EQ(tamo::TFormDocumsA::Rows().size(), 9u);
    tamo::TFormDocums docums;
    tamo::TFormDocumsA lists;
    for (const tamo::TDocumRow& row : tamo::TFormDocums::Rows()) {
        EXPECT_NE(docums.ButtonOf(row.Button), nullptr) << row.Button;
        EXPECT_TRUE(row.Start.ends_with("(" + std::string(row.Module) + ")...")) << row.Button;
    }
    EXPECT_EQ(lists.ButtonOf("BitBtnNagA")->caption(), "Приказ о поощрении работников Т-11а"_cp);
    EXPECT_EQ(docums.caption(), "Документы..."_cp);
    // Only the documents window has a caption; the list window's caption is empty.
    EXPECT_EQ(lists.caption(), "");
}
