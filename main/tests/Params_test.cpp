/*
 * Checks tamo::HV_ParamsDefine, which reads the arguments stored in tamo::Start().Args and fills
 * tamo::Layout() with the folder layout, making the derived folders as it goes. Each test points
 * the program folder at <root>/Tamo and the working folder at <root>/cwd. It then calls define()
 * with an argument list and compares the layout's paths with at(), which turns a path below the
 * root into the trailing-slash form the layout writes. The help box, shown by -? or by
 * HV_ParamsHelp, is caught through ui::testing::onModal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnswerBox.h"
#include "TempFolder.h"
#include "main/TamoVar.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

class Params : public ::testing::Test {
protected:
    TempFolder dir;
    const std::string root = dir.path();

    void SetUp() override {
        ui::testing::reset();
        // The working folder, which the ** forms and PathDefault resolve to.
        fs::create_directories(root + "cwd");
        tamo::Start() = {{}, root + "Tamo", root + "cwd"};
    }

    // Replaces the whole argument list, so no argument carries over from an earlier call in the
    // same test.
    bool define(std::vector<std::string> args) {
        tamo::Start().Args = std::move(args);
        return tamo::HV_ParamsDefine();
    }

    // A folder below the test's root, as the layout writes it.
    std::string at(const std::string& relative) const { return relative.empty() ? root : root + relative + "/"; }
};

// The expected OmBase, database, service and extension roots, each as a path below the test's
// root, where empty means the root itself.
struct RootsCase {
    std::vector<std::string> args;
    std::string omBase, bd, sys, exp;  // below the root
};

}  // namespace

TEST_F(Params, CommandLinesGiveTheirRoots) {
    const std::string r = root;
    // The rows show that -b: and /B: act alike and a relative path resolves below the OmBase root.
    // A later /B: replaces an earlier one, and a bare /K is ignored. /E:*K\Loc gives Loc, while
    // *X\Loc falls back to D1/Loc. The letter after * is read in either case and spaces around the
    // name are trimmed. Unknown arguments leave the defaults.
    const RootsCase cases[] = {
        {{}, "", "", "", ""},
        {{"-b:" + r + "Data"}, "", "Data", "", "Data"},
        {{"/B:Data"}, "", "Data", "", "Data"},
        {{"/B:Data", "/E:Loc"}, "", "Data", "", "Data/Loc"},
        {{"/B:A", "/B:C"}, "", "C", "", "C"},
        {{"/K:Inst", "/B:.."}, "Inst", "", "Inst", ""},
        {{"/K:**\\"}, "cwd", "cwd", "cwd", "cwd"},
        {{"/K:**/Sub"}, "cwd/Sub", "cwd/Sub", "cwd/Sub", "cwd/Sub"},
        {{"/K:*X\\Sub"}, "Sub", "Sub", "Sub", "Sub"},
        {{"/K"}, "", "", "", ""},
        {{"/B:D1", "/S:*B\\"}, "", "D1", "D1", "D1"},
        {{"/B:D1", "/S:*K\\"}, "", "D1", "", "D1"},
        {{"/B:D1", "/S:*S\\Srv"}, "", "D1", "Srv", "D1"},
        {{"/B:D1", "/S:**\\"}, "", "D1", "cwd", "D1"},
        {{"/B:D1", "/E:*K\\Loc"}, "", "D1", "", "Loc"},
        {{"/B:D1", "/E:*X\\Loc"}, "", "D1", "", "D1/Loc"},
        {{"/S:Srv", "/E:*s\\ Loc "}, "", "", "Srv", "Srv/Loc"},
        {{"/B:D1", "/E:*E\\Loc"}, "", "D1", "", "D1/Loc"},
        {{"/B:D1", "/E:**\\"}, "", "D1", "", "cwd"},
        {{"/B:D1", "/K:Inst"}, "Inst", "Inst/D1", "Inst", "Inst/D1"},  // the order of the steps, not of the arguments
        {{"x", "/", "B:Zz", "/Q:1"}, "", "", "", ""},
    };
    for (const RootsCase& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        // define succeeds in every row, including the one of unknown arguments.
        ASSERT_TRUE(define(c.args));
        const tamo::TLayout& L = tamo::Layout();
        EXPECT_EQ(L.PathOmBase, at(c.omBase));
        EXPECT_EQ(L.PathBD, at(c.bd));
        EXPECT_EQ(L.PathSys, at(c.sys));
        EXPECT_EQ(L.PathExp, at(c.exp));
        EXPECT_EQ(L.PathDefault, at("cwd"));
    }
}

TEST_F(Params, DerivedFoldersAreMade) {
    ASSERT_TRUE(define({"/B:Data", "/S:Srv", "/E:*K\\Loc"}));
    const tamo::TLayout& L = tamo::Layout();
    // From /B:Data /S:Srv /E:*K\Loc: the settings folder of the database is the data folder
    // itself. The machine's settings folder is Data below the local folder. Corix lies directly
    // below the root.
    const std::pair<const std::string*, std::string> derived[] = {
        {&L.PathApp, "Tamo"},          {&L.PathData, "Data/Tamo/Data"}, {&L.PathLocal, "Loc/Tamo"},
        {&L.PathIniD, "Data/Tamo/Data"}, {&L.PathIniM, "Loc/Tamo/Data"}, {&L.PathDll, "Tamo/Dll"},
        {&L.PathSystem, "Srv/System"}, {&L.PathARus, "Srv/System/ARus"}, {&L.PathCorix, "Corix"},
        {&L.Path1st, "Srv/Tamo/1st"},  {&L.LogPath, "Loc/Tamo/Log"},     {&L.PrnPath, "Loc/Tamo/Rtf"},
    };
    for (const auto& [folder, relative] : derived) {
        EXPECT_EQ(*folder, at(relative));
        EXPECT_TRUE(fs::is_directory(*folder)) << *folder;
    }
    EXPECT_EQ(L.FileIniD, at("Data/Tamo/Data") + "Init.OmB");
    EXPECT_EQ(L.FileIniM, at("Loc/Tamo/Data") + "Init.OmB");
    EXPECT_FALSE(fs::exists(L.FileIniD));  // named, not made
}

TEST_F(Params, LogLevel) {
    // The level comes from the leading digits: 10x reads as 10, while abc and a bare /2L read as
    // 0. A minus sign is kept, and the switch's letter case does not matter.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{}, 0}, {{"/2L:20"}, 20}, {{"-2l:10x"}, 10}, {{"/2L:abc"}, 0}, {{"/2L:-1"}, -1}, {{"/2L"}, 0},
    };
    for (const auto& [args, level] : cases) {
        ASSERT_TRUE(define(args));
        EXPECT_EQ(tamo::Layout().LogLevel, level) << (args.empty() ? "" : args[0]);
    }
}

TEST_F(Params, AFolderThatCannotBeMadeStopsTheMaking) {
    fs::create_directories(root + "Blocked");
    // Blocked/Tamo is a file, so Blocked/Tamo/Data cannot be made.
    std::ofstream(root + "Blocked/Tamo") << "a file where a folder should be";
    // define returns false and records the failing folder in FolderFailed. It shows no box of its
    // own, and the folders after the failure are named but not made.
    EXPECT_FALSE(define({"/B:Blocked"}));
    const tamo::TLayout& L = tamo::Layout();
    EXPECT_EQ(L.FolderFailed, at("Blocked/Tamo/Data"));
    EXPECT_TRUE(fs::is_directory(L.PathApp));  // made before the failure
    EXPECT_EQ(L.PathDll, at("Tamo/Dll"));      // named after it, not made
    EXPECT_FALSE(fs::exists(L.PathDll));
    EXPECT_FALSE(fs::exists(at("Corix")));
    EXPECT_TRUE(ui::testing::unanswered().empty());  // no box of its own
}

TEST_F(Params, HelpEndsTheParseWhereItStands) {
    std::vector<std::string> lines;
    ui::testing::onModal([&](ui::Form& f) {
        lines = dynamic_cast<ui::Memo*>(f.findComponent("MemoMain"))->lines().list();
        EXPECT_EQ(f.caption(), "Сообщение"_cp);
        EXPECT_EQ(seeBox(f).buttons, std::vector<std::string>{"Закрыть"_cp});
        return ui::mrCancel;
    });
    // -? stops the parse where it stands: /B:Data before it leaves no folder, /E:Loc after it is
    // never applied, and not even the program folder is made.
    EXPECT_FALSE(define({"/B:Data", "-?", "/E:Loc"}));
    EXPECT_EQ(lines.size(), 83u);
    EXPECT_FALSE(fs::exists(root + "Data"));
    EXPECT_FALSE(fs::exists(root + "Tamo"));
}

TEST_F(Params, HelpTextByteForByte) {
    // Written out whole here, so that a line the program shares between the
    // sections cannot hide a slip.
    const std::string expected = R"(ДОПУСТИМЫЕ ПАРАМЕТРЫ:

"/?" - данная подсказка

"/K:<Имя папки OmBase>"
   В этой папке расположены все программы, обновляемые
     с использованием программы "Доставщик"
   Нет параметра:
     принимается "<Папка приложения>"+"..\"
   Обычный параметр ("<>"):
     принимается "<Папка приложения>"+"..\" и корректируется на "<>"
   Параметр специального режима ("*<Символ>\<>"):
     "**\<>" - принимается "<Рабочая папка>"
     иные варианты - принимается "<Папка приложения>"+"..\"
     затем (для всех вариантов) корректируется на "<>"

"/В:<Имя папки Баз Данных>"
   В этой папке расположены данные всех программ OmBase.
   Нет параметра:
     принимается "<Папка OmBase>"
   Обычный параметр ("<>"):
     принимается "<Папка OmBase>" и корректируется на "<>"
   Параметр специального режима ("*<Символ>\<>"):
     "**\<>" - принимается "<Рабочая папка>"
     "*K\<>" - принимается "<Папка OmBase>"
     иные варианты - принимается "<Папка OmBase>"
     затем (для всех вариантов) корректируется на "<>"

"/S:<Имя Служебной папки>"
   В Служебной папке располагаются папки служебных справочников
     (System), справочник адресов России (System\ARus),
     папка стартовой БД (Tamo\1st)
   Нет параметра:
     принимается "<Папка OmBase>"
   Обычный параметр ("<>"):
     принимается "<Папка OmBase>" и корректируется на "<>"
   Параметр специального режима ("*<Символ>\<>"):
     "**\<>" - принимается "<Рабочая папка>"
     "*K\<>" - принимается "<Папка OmBase>"
     "*B\<>" - принимается "<Папка Баз Данных>"
     "*S\<>" - принимается "<Папка OmBase>"
     иные варианты - принимается "<Папка OmBase>"
     затем (для всех вариантов) корректируется на "<>"

"/E:<Имя папки Расширения>"
   Папка Расширения - локальная папка на компьютере, в которой
     располагаются папки программ OmBase для хранения
     локальной информации (протоколов, документов для печати)
   Нет параметра:
     принимается "<Папка Баз Данных>"
   Обычный параметр ("<>"):
     принимается "<Папка Баз Данных>" и корректируется на "<>"
   Параметр специального режима ("*<Символ>\<>"):
     "**\<>" - принимается "<Рабочая папка>"
     "*K\<>" - принимается "<Папка OmBase>"
     "*B\<>" - принимается "<Папка Баз Данных>"
     "*S\<>" - принимается "<Папка Служебная>"
     "*E\<>" - принимается "<Папка Баз Данных>"
     иные варианты - принимается "<Папка Баз Данных>"
     затем (для всех вариантов) корректируется на "<>"

"/2L:<Уровень протоколирования>"

ПРОЧИЕ ПАРАМЕТРЫ, ОПРЕДЕЛЯЕМЫЕ АВТОМАТИЧЕСКИ:

"<Имя папки Программы>"
   В этой папке расположены ядро и модули данной программы.
   Принимается "<Папка OmBase>"+"Tamo\"

"<Имя папки Data>"
   Папка Data содержит рабочую информацию программы.
   Принимается "<Папка Баз Даных>"+"Tamo\Data\"

"<Имя локальной папки>"
   В локальной папке располагаются папки протоколов (Log)
     и документов для печати (Rtf)
   Принимается "<Папка Расширения>"+"Tamo\"

"<Имя папки настроек Базы Данных>";
   Принимается "<Папка Data>"

"<Имя папки настроек машины>"
   Принимается "<Папка Локальная>"+"Data\")";
    // The memo lines are joined with \n to match the raw literal's line breaks; the memo holds
    // cp1251, which is converted before the comparison.
    std::string shown;
    ui::testing::onModal([&](ui::Form& f) {
        for (const std::string& line : dynamic_cast<ui::Memo*>(f.findComponent("MemoMain"))->lines().list())
            shown += (shown.empty() ? "" : "\n") + line;
        return ui::mrCancel;
    });
    tamo::HV_ParamsHelp();
    EXPECT_EQ(om::cp1251ToUtf8(shown), expected);
    // The В of "/В:" is the Cyrillic letter, as the help has always shown it.
    EXPECT_NE(shown.find("\"/\xC2:"), std::string::npos);
}
