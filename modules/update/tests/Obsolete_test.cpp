/*
 * Tests the obsolete-package functions on a temporary tree of four update folders: writing the
 * obsolete markers into Data and Download, destroying a package's files with one log line each,
 * refusing to follow a symlinked work folder, and building sibling folder paths.
 */
#include "update/Obsolete.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "TempFolder.h"
#include "UpdateLog.h"
#include "text/cp1251.h"
#include "update/Markers.h"
#include "update/PackageState.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

class ObsoleteTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Each path ends in '/', so file names are appended directly.
    upd::UpdateFolders f{dir.path() + "In/", dir.path() + "Download/", dir.path() + "Source/", dir.path() + "Data/"};
    // log gathers the module's log lines for this fixture; the tests compare them whole or by
    // index.
    UpdateLog log;

    void SetUp() override {
        // Only the four top folders are created here; file() makes any deeper ones.
        for (const std::string& folder : {f.In, f.Download, f.Source, f.Data}) fs::create_directory(folder);
    }
    void file(const std::string& path) {
        // Creates missing parents first, then writes a one-byte file.
        fs::create_directories(fs::path(path).parent_path());
        fileWrite(path, "x");
    }
};

}  // namespace

TEST_F(ObsoleteTest, MarkWritesBothMarkersTheDownloadModuleOnlyMissingOnes) {
    fileWrite(f.Download + "P._X_", "older");
    // WhenMissing keeps the existing Download marker's content and creates only the Data one.
    upd::ObsoleteMark(f, "P", upd::kTextObsolete, upd::MarkMode::WhenMissing);
    EXPECT_EQ(fileBytes(f.Download + "P._X_"), "older");
    EXPECT_NE(fileBytes(f.Data + "P._X_").find("Устаревшее\r\n"_cp), std::string::npos);

    // Rewrite replaces both markers, this time with the one-time text.
    upd::ObsoleteMark(f, "P", upd::kTextObsoleteOnce, upd::MarkMode::Rewrite);
    EXPECT_NE(fileBytes(f.Download + "P._X_").find("Устаревшее (однократное)\r\n"_cp), std::string::npos);
    EXPECT_NE(fileBytes(f.Data + "P._X_").find("Устаревшее (однократное)\r\n"_cp), std::string::npos);

    // With Data gone, the third mark's Data write fails; its log line ends in "НЕ выполнено".
    fs::remove_all(f.Data);
    upd::ObsoleteMark(f, "P", upd::kTextObsolete, upd::MarkMode::Rewrite);
    // Five lines over three calls: the first call wrote one marker and each later call wrote two.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               " создание \""_cp + f.Data + "P._X_\" выполнено"_cp,
                               " создание \""_cp + f.Download + "P._X_\" выполнено"_cp,
                               " создание \""_cp + f.Data + "P._X_\" выполнено"_cp,
                               " создание \""_cp + f.Download + "P._X_\" выполнено"_cp,
                               " создание \""_cp + f.Data + "P._X_\" НЕ выполнено"_cp,
                           }));
}

// The package's files go in the order given, each logged; its descriptor,
// information text and folders stay, and it shows as obsolete from then on.
TEST_F(ObsoleteTest, DestroyDeletesTheFilesThatExist) {
    const std::vector<std::string> doomed = {
        f.In + "P_Inf.rar",  f.Download + "P/Pelmora.lst", f.Download + "P.log", f.Download + "P._OK",
        f.Data + "P/x/y.txt", f.Data + "P._OK",            f.Source + "P/P.exe",
    };
    for (const std::string& path : doomed) file(path);
    const std::vector<std::string> kept = {f.Download + "P/P.1st", f.Download + "P/P.rtf", f.Source + "P/P.1st",
                                           f.Data + "Q._OK", f.In + "Q_Inf.rar"};
    for (const std::string& path : kept) file(path);
    // Marking first lets the state checks below expect Obsolete after the destroy.
    upd::ObsoleteMark(f, "P", upd::kTextObsolete, upd::MarkMode::Rewrite);

    EXPECT_TRUE(upd::ObsoleteDestroy(f, "P"));
    for (const std::string& path : doomed) EXPECT_FALSE(fs::exists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    // Data/P held only doomed files, so it goes. Download/P stays because its .1st and .rtf files
    // remain.
    EXPECT_FALSE(fs::exists(f.Data + "P"));
    EXPECT_TRUE(fs::is_directory(f.Download + "P"));
    EXPECT_EQ(upd::PackageStateGet(f.Download + "P"), upd::PackageState::Obsolete);
    EXPECT_EQ(upd::PackageStateGet(f.Data + "P"), upd::PackageState::Obsolete);

    const std::vector<std::string> lines = log.lines();
    // Two lines from the mark, the start and end lines of the destroy, and one line per doomed
    // path.
    ASSERT_EQ(lines.size(), 2u + 2u + doomed.size());
    EXPECT_EQ(lines[2], " уничтожение..."_cp);
    EXPECT_EQ(lines[3], "  удаление \""_cp + f.In + "P_Inf.rar\" выполнено"_cp);
    // Data/P/x/y.txt goes with its whole folder in one "Data/P/" line, so there are still seven
    // delete lines, indices 3 to 9.
    EXPECT_EQ(lines[7], "  удаление \""_cp + f.Data + "P/\" выполнено"_cp);
    EXPECT_EQ(lines[9], "  удаление \""_cp + f.Source + "P/P.exe\" выполнено"_cp);
    EXPECT_EQ(lines[10], " уничтожение завершено"_cp);

    // A second destroy finds nothing to delete, returns false and adds no lines.
    EXPECT_FALSE(upd::ObsoleteDestroy(f, "P"));  // nothing left: nothing logged
    EXPECT_EQ(log.lines().size(), lines.size());
}

// A link planted where the work folder would be is not followed.
TEST_F(ObsoleteTest, DestroyDoesNotFollowALinkedWorkFolder) {
    file(dir.path() + "elsewhere/keep.txt");
    fs::create_directory_symlink(dir.path() + "elsewhere", f.Data + "P");
    file(f.Data + "P._OK");
    // Returns true because Data/P._OK was deleted; the link's target must survive.
    EXPECT_TRUE(upd::ObsoleteDestroy(f, "P"));
    EXPECT_TRUE(fs::exists(dir.path() + "elsewhere/keep.txt"));
}

TEST(UpdateSibling, InAndDownloadBesideSource) {
    // The result ends in '/' whether or not Source had a trailing slash, and it also works one
    // level below the root.
    EXPECT_EQ(upd::UpdateSibling("/srv/update/Source/", "Download"), "/srv/update/Download/");
    EXPECT_EQ(upd::UpdateSibling("/srv/update/Source", "In"), "/srv/update/In/");
    EXPECT_EQ(upd::UpdateSibling("/Source/", "In"), "/In/");
}
