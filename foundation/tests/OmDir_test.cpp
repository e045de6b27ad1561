/*
 * Tests TOmDir and the folder functions built on it, each inside a fresh temporary folder with the
 * log switched on into its Log subfolder. Failures set LastError to an errno value, or show dialog
 * boxes that the tests answer in advance with answerBox or live with ui::testing::onModal
 * handlers. Tests read the log files back as plain texts and compare the exact order of copy,
 * create and delete events. The fixture's TearDown checks that the current folder was restored and
 * every scripted answer was used.
 */
#include "files/OmDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "os/folders.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace fs = std::filesystem;
using namespace om;

namespace {

// Directory iteration order is unspecified, so the names are sorted before comparing.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every test works in a fresh folder with the log switched on, and must
// leave the process's current folder where it was.
class OmDirTest : public ::testing::Test {
protected:
    TempFolder temp;
    // canonical resolves any links in the temporary path, so it matches the paths that TOmDir
    // builds character for character; the trailing "/" matches TOmDir's own form.
    std::string dir = fs::canonical(temp.path()).string() + "/";
    std::string logDir = dir + "Log/";
    // Captured when the fixture object is built, before SetUp, so TearDown can prove that the test
    // left the current folder unchanged.
    fs::path startFolder = fs::current_path();

    void SetUp() override {
        // Clears scripted answers, handlers and the loop counter left by earlier tests.
        ui::testing::reset();
        fs::create_directory(logDir);
        LogSetup(logDir, "", 0, 0);
        LogOn();
    }
    // No box was shown that the test did not answer.
    void TearDown() override {
        LogOff();
        // The log is pointed away from this fixture's folder so later tests do not write into it.
        LogSetup("", "", 0, 0);
        EXPECT_EQ(fs::current_path(), startFolder);
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // The texts of the log lines, without time, prefix and level.
    std::vector<std::string> logTexts() const {
        // Log files are read in sorted name order. Each line ends in "\r" before the "\n" that
        // getline strips, and the text is taken after the first ") ".
        std::vector<std::string> texts;
        for (const std::string& name : namesIn(logDir)) {
            std::istringstream in(fileBytes(logDir + name));
            for (std::string line; std::getline(in, line);) {
                line.pop_back();  // "\r"
                texts.push_back(line.substr(line.find(") ") + 2));
            }
        }
        return texts;
    }
};

}  // namespace

// PathSet resolves names against the current folder and folds ".", ".." and doubled slashes
// without touching the disk, so Data/2018 need not exist. The result always ends in "/". ".." at
// the root stays at the root, so "/../x" becomes "/x/".
TEST_F(OmDirTest, PathSetResolvesByName) {
    fs::create_directories(dir + "base/Tamo");
    os::CurrentFolderKeeper keep;
    ASSERT_EQ(os::changeFolder(dir + "base"), 0);
    struct Case {
        std::string name, path;
    } cases[] = {
        {"Tamo", dir + "base/Tamo/"},
        {"Tamo/", dir + "base/Tamo/"},
        {"./Tamo/../Data//2018/.", dir + "base/Data/2018/"},  // need not exist
        {"", dir + "base/"},
        {"..", dir},
        {"/", "/"},
        {"/../x", "/x/"},
        {dir + "Приказы"_cp, dir + "Приказы/"_cp},
    };
    TOmDir d;
    for (const Case& c : cases) {
        d.PathSet(c.name);
        EXPECT_EQ(d.Path, c.path) << c.name;
    }
}

// The default Path is the current folder without a trailing slash; Silent starts true.
TEST_F(OmDirTest, CreatedObjectRemembersTheCurrentFolder) {
    TOmDir d;
    EXPECT_EQ(d.Path, fs::current_path().string());
    EXPECT_EQ(d.LastError, 0);
    EXPECT_TRUE(d.Silent);
}

// FolderEnsure replaces path in place with the resolved folder when it succeeds; with its create
// flag false it only looks.
TEST_F(OmDirTest, EnsureFindsAnExistingFolder) {
    fs::create_directories(dir + "base/Tamo/Data");
    std::string path = dir + "base/./";
    EXPECT_TRUE(FolderEnsure(path, "Tamo/Data", false, false));
    EXPECT_EQ(path, dir + "base/Tamo/Data/");
    EXPECT_TRUE(FolderEnsure(path, "..", false, false));
    EXPECT_EQ(path, dir + "base/Tamo/");
}

// Each missing level is made in turn, and path ends on the deepest one, Cyrillic names included.
TEST_F(OmDirTest, EnsureCreatesAThreeLevelChainSilently) {
    std::string path = dir;
    EXPECT_TRUE(FolderEnsure(path, "Tamo/Data/2018"_cp, true, true));
    EXPECT_EQ(path, dir + "Tamo/Data/2018/");
    EXPECT_TRUE(fs::is_directory(dir + "Tamo/Data/2018"));
    std::string cyr = path;
    EXPECT_TRUE(FolderEnsure(cyr, "Приказы/Архив"_cp, true, true));
    EXPECT_TRUE(fs::is_directory(dir + "Tamo/Data/2018/Приказы/Архив"));
}

TEST_F(OmDirTest, EnsureWithoutCreateLeavesAMissingFolderMissing) {
    std::string path = dir;
    EXPECT_FALSE(FolderEnsure(path, "Data", false, true));
    EXPECT_EQ(path, dir);
    EXPECT_FALSE(fs::exists(dir + "Data"));
}

// Failures store errno: ENOENT for a missing folder and ENOTDIR where a file stands in the path.
// Path keeps its old value after each failure. When the remembered Path cannot be entered,
// FolderMake fails before creating anything, not even "sub" beside it.
TEST_F(OmDirTest, FailedCheckAndMakeKeepPathAndTellWhy) {
    fileWrite(dir + "file", "");
    TOmDir d;
    d.PathSet(dir);
    EXPECT_FALSE(d.FolderCheck("none"));
    EXPECT_EQ(d.LastError, ENOENT);
    EXPECT_EQ(d.Path, dir);
    EXPECT_FALSE(d.FolderCheck("file"));
    EXPECT_EQ(d.LastError, ENOTDIR);

    EXPECT_FALSE(d.FolderMake("file/sub"));  // a file stands in the way
    EXPECT_EQ(d.LastError, ENOTDIR);
    EXPECT_EQ(d.Path, dir);

    d.Path = dir + "none/";  // a remembered folder that cannot be entered
    EXPECT_FALSE(d.FolderMake("sub"));
    EXPECT_EQ(d.LastError, ENOENT);
    EXPECT_EQ(d.Path, dir + "none/");
    EXPECT_FALSE(fs::exists(dir + "sub"));
}

// Captions, buttons and texts of the boxes; every retry message ends with kRemedy.
const std::string kCaption = "OmDir - Сообщение"_cp;
const std::string kRemedy =
    "\rВозможно диск неисправен или отсутсвует.\r\rУстраните неисправность и нажмите \"Повтор\"."
    "\rЕсли ошибка повторяется, нажмите \"Отмена\",\rа затем закройте программу и запустите заново.\r"_cp;
const std::vector<std::string> kRetryButtons = {"Повтор"_cp, "Отмена"_cp};

// The handler records the box, creates the folder, then presses the retry button, so ChDirRetry's
// next attempt succeeds and LastError is cleared. Afterwards a scripted cancel makes ChDirRetry
// give up with ENOENT.
TEST_F(OmDirTest, FolderThatCannotBeEnteredAsksToTryAgain) {
    os::CurrentFolderKeeper keep;
    TOmDir d;
    d.Silent = false;
    SeenBox seen;
    ui::testing::onModal([&](ui::Form& f) {
        seen = seeBox(f);
        fs::create_directory(dir + "late");  // the user mends it, then tries again
        ui::testing::press(f, "Повтор"_cp);
        return ui::mrNone;
    });
    EXPECT_TRUE(d.ChDirRetry(dir + "late"));
    EXPECT_EQ(d.LastError, 0);
    EXPECT_EQ(seen.caption, kCaption);
    EXPECT_EQ(seen.text, "\rПапка (каталог):\r"_cp + dir + "late\rне может стать текущей!"_cp + kRemedy);
    EXPECT_EQ(seen.buttons, kRetryButtons);

    answerBox("Отмена"_cp);
    EXPECT_FALSE(d.ChDirRetry(dir + "none"));
    EXPECT_EQ(d.LastError, ENOENT);
}

// Even with silent true, a base that cannot be entered still shows the retry box; cancelling it
// leaves path and the disk unchanged.
TEST_F(OmDirTest, EnsureOnABaseThatCannotBeEnteredAsksEvenWhenSilent) {
    std::string path = dir + "none/";
    answerBoxExpect(kCaption, "не может стать текущей!"_cp, "Отмена"_cp);
    EXPECT_FALSE(FolderEnsure(path, "x", true, true));
    EXPECT_EQ(path, dir + "none/");
    EXPECT_FALSE(fs::exists(dir + "none"));
}

// With silent false, one create box appears for each missing level, with no box for the existing
// Tamo; each box shows the full path with a trailing slash.
TEST_F(OmDirTest, MakeAsksBeforeEachMissingFolder) {
    fs::create_directory(dir + "Tamo");
    std::string path = dir;
    SeenBox first, second;
    answerBox("Создать"_cp, &first);
    answerBox("Создать"_cp, &second);
    EXPECT_TRUE(FolderEnsure(path, "Tamo/Data/2018", true, false));
    EXPECT_EQ(path, dir + "Tamo/Data/2018/");
    EXPECT_EQ(first.caption, kCaption);
    EXPECT_EQ(first.text, "\rПапка (каталог):\r"_cp + dir + "Tamo/Data/\rне существует.\r"_cp);
    EXPECT_EQ(first.buttons, (std::vector<std::string>{"Создать"_cp, "Отмена"_cp}));
    EXPECT_EQ(second.text, "\rПапка (каталог):\r"_cp + dir + "Tamo/Data/2018/\rне существует.\r"_cp);
}

TEST_F(OmDirTest, RefusedCreationCreatesNothing) {
    std::string path = dir;
    answerBox("Отмена"_cp);
    EXPECT_FALSE(FolderEnsure(path, "a/b", true, false));
    EXPECT_EQ(path, dir);
    EXPECT_FALSE(fs::exists(dir + "a"));
}

// The first create fails because a file named Data is there. The handler removes the file and
// retries, so Data is made and Path moves into it. The second part runs from that new Path: a
// cancelled retry after "file/sub" fails with ENOTDIR and leaves Path on Data/.
TEST_F(OmDirTest, FailedCreationAsksToTryAgain) {
    fileWrite(dir + "Data", "");  // a file where the folder should be
    TOmDir d;
    d.PathSet(dir);
    d.Silent = false;
    SeenBox seen;
    answerBox("Создать"_cp);
    ui::testing::onModal([&](ui::Form& f) {
        seen = seeBox(f);
        fs::remove(dir + "Data");
        ui::testing::press(f, "Повтор"_cp);
        return ui::mrNone;
    });
    EXPECT_TRUE(d.FolderMake("Data"));
    EXPECT_TRUE(fs::is_directory(dir + "Data"));
    EXPECT_EQ(seen.caption, kCaption);
    EXPECT_EQ(seen.text, "\rОшибка создания папки (каталога):\r"_cp + dir + "Data/" + kRemedy);
    EXPECT_EQ(seen.buttons, kRetryButtons);

    fileWrite(dir + "Data/file", "");
    answerBox("Создать"_cp);
    answerBox("Отмена"_cp);
    EXPECT_FALSE(d.FolderMake("file/sub"));
    EXPECT_EQ(d.LastError, ENOTDIR);
    EXPECT_EQ(d.Path, dir + "Data/");
}

// The existing share is entered and a/b made below it, moving Path down. An empty name keeps the
// folder itself and still succeeds.
TEST_F(OmDirTest, MakeFromTheRootEntersExistingFolders) {
    fs::create_directories(dir + "share");
    TOmDir d;
    d.PathSet(dir + "share");
    EXPECT_TRUE(d.FolderMake("a/b"));
    EXPECT_EQ(d.Path, dir + "share/a/b/");
    EXPECT_EQ(d.LastError, 0);
    EXPECT_TRUE(d.FolderMake(""));  // the folder itself, already there
    EXPECT_EQ(d.Path, dir + "share/a/b/");
}

// Source: two files with old dates, a file and a folder named with a
// leading ".", a subfolder with a file, and links to a file and a folder
// outside the tree.
class FolderCopyTest : public OmDirTest {
protected:
    std::string source = dir + "2017/";
    std::string target = dir + "2018/";
    std::string outside = dir + "outside/";
    // Dated 400 days back so that a kept time cannot be mistaken for the copy time; the Rtf file
    // gets an extra 1500 ms to show that part-second time is kept too.
    fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);

    void SetUp() override {
        OmDirTest::SetUp();
        fs::create_directories(source + "Rtf");
        fs::create_directories(source + ".svn");
        fs::create_directories(outside);
        fs::create_directories(target);
        fileWrite(source + "Main.OmB", "main");
        fileWrite(source + "Приказы.OmB", "orders");  // UTF-8 on disk
        fileWrite(source + ".hidden", "h");
        fileWrite(source + ".svn/entries", "e");
        fileWrite(source + "Rtf/T-1.rtf", "{\\rtf1}");
        fileWrite(outside + "secret", "s");
        fs::create_symlink(outside + "secret", source + "link");
        fs::create_symlink(outside, source + "folderlink");
        fs::last_write_time(source + "Main.OmB", old);
        fs::last_write_time(source + "Rtf/T-1.rtf", old + std::chrono::milliseconds(1500));
    }
};

// The log shows the walk order: the folder is created before its contents, and each line starts
// with the prefix given as the third argument. Dot names, their contents and both links leave no
// line and no copy.
TEST_F(FolderCopyTest, TreeKeepsDatesAndPassesOverDotNamesAndLinks) {
    ui::testing::reset();
    EXPECT_TRUE(FolderCopyTree(source, target, " "));
    EXPECT_EQ(ui::testing::now(), 8);  // the message loop ran once for each of the 7 + 1 entries
    EXPECT_EQ(namesIn(target), (std::vector<std::string>{"Main.OmB", "Rtf", "Приказы.OmB"}));
    EXPECT_EQ(namesIn(target + "Rtf"), std::vector<std::string>{"T-1.rtf"});
    EXPECT_EQ(fileBytes(target + "Rtf/T-1.rtf"), "{\\rtf1}");
    EXPECT_EQ(fs::last_write_time(target + "Main.OmB"), old);
    EXPECT_EQ(fs::last_write_time(target + "Rtf/T-1.rtf"), old + std::chrono::milliseconds(1500));
    EXPECT_EQ(logTexts(), (std::vector<std::string>{
                              " Файл \""_cp + source + "Main.OmB\" скопирован"_cp,
                              " Папка \""_cp + target + "Rtf/\" создана"_cp,
                              " Файл \""_cp + source + "Rtf/T-1.rtf\" скопирован"_cp,
                              " Файл \""_cp + source + "Приказы.OmB\" скопирован"_cp,
                          }));
}

TEST_F(FolderCopyTest, FlatCopyLeavesSubfoldersOut) {
    // With its last argument false, only the top-level files are copied and Rtf is not created.
    EXPECT_TRUE(FolderCopy(source, target, "", false));
    EXPECT_EQ(namesIn(target), (std::vector<std::string>{"Main.OmB", "Приказы.OmB"}));
}

// Main.OmB comes first in name order and fails because the target copy is held open. The walk
// stops there, so no other entry reaches the target, and the held file keeps its bytes.
TEST_F(FolderCopyTest, FirstFailureEndsTheWalk) {
    os::File held;
    fileWrite(target + "Main.OmB", "in use");
    ASSERT_TRUE(held.open(target + "Main.OmB", os::Access::ReadWrite));
    EXPECT_FALSE(FolderCopyTree(source, target, ""));
    EXPECT_EQ(namesIn(target), std::vector<std::string>{"Main.OmB"});
    EXPECT_EQ(fileBytes(target + "Main.OmB"), "in use");
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Файл \""_cp + source + "Main.OmB\" НЕ скопирован"_cp});
}

// A link in the target where a file or folder would go makes the copy fail instead of writing
// through it, so nothing outside the tree changes.
TEST_F(FolderCopyTest, LinksInTheTargetAreNotWrittenThrough) {
    fs::create_symlink(outside + "secret", target + "Main.OmB");
    EXPECT_FALSE(FolderCopyTree(source, target, ""));
    EXPECT_EQ(fileBytes(outside + "secret"), "s");

    fs::remove(target + "Main.OmB");
    fs::create_symlink(outside, target + "Rtf");
    EXPECT_FALSE(FolderCopyTree(source, target, ""));
    EXPECT_EQ(namesIn(outside), std::vector<std::string>{"secret"});
    EXPECT_EQ(logTexts().back(), "Папка \""_cp + target + "Rtf/\" НЕ создана"_cp);
}

TEST_F(FolderCopyTest, MissingSourceCopiesNothing) {
    // A missing source counts as success with nothing copied.
    EXPECT_TRUE(FolderCopyTree(dir + "none/", target, ""));
    EXPECT_TRUE(namesIn(target).empty());
}

// The rows expect the match that sorts first. "2*.*" matches names without a dot, a file never
// counts, and skipDots only decides whether ".2016" can be chosen. When nothing matches,
// kFolderNotFound is returned and name is left untouched.
TEST_F(OmDirTest, FindFirstFolder) {
    for (const char* name : {"2018", "2017", ".2016", "Log2"}) fs::create_directories(dir + "Data/" + name);
    fileWrite(dir + "Data/2015.txt", "");
    struct Case {
        std::string mask;
        bool skipDots;
        int result;
        std::string name;
    } cases[] = {
        {dir + "Data/2*.*", true, 0, "2017"},
        {dir + "Data/*", true, 0, "2017"},
        {dir + "Data/*", false, 0, ".2016"},
        {dir + "Data/2015*", true, kFolderNotFound, "-"},  // a file is no folder
        {dir + "none/*", true, kFolderNotFound, "-"},
    };
    for (const Case& c : cases) {
        std::string name = "-";
        EXPECT_EQ(FolderFindFirst(c.mask, c.skipDots, name), c.result) << c.mask;
        EXPECT_EQ(name, c.name) << c.mask;
    }
    os::CurrentFolderKeeper keep;
    ASSERT_EQ(os::changeFolder(dir + "Data"), 0);
    std::string name;
    // A relative mask is searched in the current folder, which the keeper restores at scope end.
    EXPECT_EQ(FolderFindFirst("L*", true, name), 0);  // relative to the current folder
    EXPECT_EQ(name, "Log2");
}

class FolderDeleteTest : public OmDirTest {
protected:
    std::string victim = dir + "Data/pkg/";
    std::string outside = dir + "outside/";

    // The tree holds links to a folder and a file outside it, so the tests can check that deletion
    // removes the links but not what they point to.
    void SetUp() override {
        OmDirTest::SetUp();
        fs::create_directories(victim + "a/b");
        fs::create_directories(outside + "keep");
        fileWrite(victim + "x.rar", "x");
        fileWrite(victim + "a/b/Main.OmB", "m");
        fileWrite(outside + "keep/file", "k");
        fs::create_symlink(outside, victim + "a/out");
        fs::create_symlink(outside + "keep/file", victim + "filelink");
    }
};

TEST_F(FolderDeleteTest, RemovesTheTreeAndOnlyTheLinksOutOfIt) {
    // A full success removes the tree itself but not its parent Data, and writes no log line.
    EXPECT_TRUE(FolderDelete(victim, "- "));
    EXPECT_FALSE(fs::exists(victim));
    EXPECT_TRUE(fs::exists(dir + "Data"));
    EXPECT_EQ(fileBytes(outside + "keep/file"), "k");
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(FolderDeleteTest, HeldFileStopsTheWalk) {
    os::File held;
    ASSERT_TRUE(held.open(victim + "a/b/Main.OmB", os::Access::ReadWrite));
    EXPECT_FALSE(FolderDelete(victim, "- "));
    EXPECT_TRUE(fs::exists(victim + "a/b/Main.OmB"));
    EXPECT_EQ(logTexts(), std::vector<std::string>{"- Файл \""_cp + victim + "a/b/Main.OmB\" НЕ удален"_cp});
}

// The dot-named file is passed over, so "a" is not empty and cannot be removed. The walk ends
// there, before x.rar, with one log line for "a".
TEST_F(FolderDeleteTest, DotNamesStayAndKeepTheirFolder) {
    fileWrite(victim + "a/.keep", "");
    EXPECT_FALSE(FolderDelete(victim, ""));
    EXPECT_TRUE(fs::exists(victim + "a/.keep"));
    EXPECT_TRUE(fs::exists(victim + "x.rar"));  // after "a": the walk ended there
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Папка \""_cp + victim + "a/\" НЕ удалена"_cp});
}

// A missing folder and the root both fail, and each logs its own line.
TEST_F(OmDirTest, DeletingWhatIsNotThereOrTheRootFails) {
    EXPECT_FALSE(FolderDelete(dir + "none/", ""));
    EXPECT_FALSE(FolderDelete("/", ""));
    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{"Папка \""_cp + dir + "none/\" НЕ удалена"_cp, "Папка \"/\" НЕ удалена"_cp}));
}
