/*
 * Checks the desktop shortcuts that a package's LNK entry creates, and ShortcutCreate on its own:
 * how the file is named, the file URL it points to, and how awkward characters in the name and the
 * target are written. Whenever desktop-file-validate is installed, each shortcut must also pass
 * it; without the tool that check is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Dero08a/DesktopShortcut.h"
#include "InstallFixture.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

class Shortcut : public ::testing::Test, public InstallTree {};

// std::system returns 0 only when "command -v" finds the validator.
bool validatorPresent() { return std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0; }

void expectValid(const std::string& file) {
    if (!validatorPresent()) return;
    // The file name is wrapped in single quotes so that spaces and Cyrillic text reach the
    // validator as a single argument.
    const std::string command = "desktop-file-validate '" + file + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << fileBytes(file);
}

}  // namespace

TEST_F(Shortcut, NamedOrDefaultForAFileInAnotherLetterCase) {
    struct Case {
        std::string lnkName;
        std::string file;  // in the shortcut folder
    } cases[] = {{"", "Ярлык к файлу Prog.exe.desktop"_cp}, {"Программа.lnk"_cp, "Программа.desktop"_cp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dero::PackageRow row = package("P", {{"Prog.exe", "X"}});
        // LNK names the file in upper case, yet the shortcut points to the installed Prog.exe.
        row.Values.Lnk = "PROG.EXE";
        row.Values.LnkName = c.lnkName;
        EXPECT_EQ(install(row), 1);
        const std::string shortcut = setting.ShortcutFolder + c.file;
        ASSERT_TRUE(fs::exists(shortcut));
        const std::string text = fileBytes(shortcut);
        EXPECT_NE(text.find("URL=file://" + setting.Omsoft + "Prog.exe\n"), std::string::npos) << text;
        expectValid(shortcut);
    }
}

TEST_F(Shortcut, OddCharactersStayInsideTheEntry) {
    const std::string target = setting.Omsoft + "a b\"%\\.txt";
    ASSERT_TRUE(dero::ShortcutCreate(setting.ShortcutFolder, "Ярлык \"x\"\\y"_cp, target));
    // The double quotes are dropped from the file name while the backslash stays.
    const std::string shortcut = setting.ShortcutFolder + "Ярлык x\\y.desktop"_cp;
    ASSERT_TRUE(fs::exists(shortcut));
    // In the Name key the backslash is doubled.
    EXPECT_NE(fileBytes(shortcut).find("Name=Ярлык x\\\\y\n"), std::string::npos);
    // In the URL a space becomes %20, % becomes %25 and a backslash %5C, while the double quote
    // leaves no trace.
    EXPECT_NE(fileBytes(shortcut).find("a%20b%25%5C.txt\n"), std::string::npos);
    expectValid(shortcut);
}
