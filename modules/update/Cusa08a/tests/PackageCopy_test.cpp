// The copy of a package archive from the update disk.
#include "Cusa08a/PackageCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FileBytes.h"
#include "TempFolder.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// Each test gets a fresh temporary tree: Download/ holds the package's work folder P1 and its
// working log P1.log, and Disk/Upd/ is the update disk the archive is copied from.
class PackageCopyTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string download = dir.path() + "Download/";
    std::string from = dir.path() + "Disk/Upd/";
    std::unique_ptr<upd::TUpdateWait> wait = upd::UpdateWaitCreate();
    upd::TRunMessages messages;

    void SetUp() override {
        fs::create_directories(download + "P1");
        fs::create_directories(from);
        std::ofstream(download + "P1.log") << "";
    }
    // An empty sizeRar is passed on as it is; the tests give "5" for the five bytes of "MZexe" and
    // "9" against the three bytes of "rar" to get a size that does not match.
    bool copy(const std::string& sizeRar = "") {
        return upd::PackageCopy(*wait, messages, download, from, "P1", sizeRar);
    }
};

// With no .rar on the disk the .exe is copied, no message is collected, and the log, found
// afterwards as P1._OK, records the failed .rar search before the .exe search and load.
TEST_F(PackageCopyTest, ExeOnlyGivesItsTwoSearchLines) {
    std::ofstream(from + "P1.exe") << "MZexe";
    EXPECT_TRUE(copy("5"));
    EXPECT_EQ(fileBytes(download + "P1/P1.exe"), "MZexe");
    EXPECT_TRUE(messages.Lines().empty());
    const std::string log = fileBytes(download + "P1._OK");
    EXPECT_NE(log.find(" Поиск \"P1.rar\" НЕ выполнен\r\n"_cp), std::string::npos);
    EXPECT_NE(log.find(" Поиск \"P1.exe\" выполнен\r\n"_cp), std::string::npos);
    EXPECT_NE(log.find(" Загрузка \"P1.exe\" выполнена\r\n"_cp), std::string::npos);
}

// When neither archive is present, one message names the .exe path as not found, and P1.log stays
// in place instead of becoming P1._OK.
TEST_F(PackageCopyTest, NeitherArchiveIsAFailedSearch) {
    EXPECT_FALSE(copy());
    EXPECT_EQ(messages.Lines(), std::vector<std::string>{"Поиск \""_cp + from + "P1.exe\" НЕ выполнен"_cp});
    EXPECT_TRUE(fs::exists(download + "P1.log"));
}

TEST_F(PackageCopyTest, WrongSizeStaysButFails) {
    std::ofstream(from + "P1.rar") << "rar";
    EXPECT_FALSE(copy("9"));
    EXPECT_TRUE(fs::exists(download + "P1/P1.rar")) << "a copy that failed the check is not deleted";
    EXPECT_FALSE(fs::exists(download + "P1._OK"));
}

}  // namespace
