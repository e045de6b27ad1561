/*
 * Tests that packages named in SetOK._go in the program folder are taken as installed. SetOkRead
 * returns the file's lines, and SetOkApply writes a ._OK marker for a listed package, removes its
 * ._NO and .log, and logs the package's source folder. Packages already Obsolete or Done are left
 * as they are.
 */
#include "update/SetOk.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FileBytes.h"
#include "TempFolder.h"
#include "UpdateLog.h"
#include "text/cp1251.h"
#include "update/Markers.h"
#include "update/PackageState.h"

namespace fs = std::filesystem;
using om::operator""_cp;

TEST(SetOk, NamedPackagesAreTakenAsInstalled) {
    TempFolder dir;
    UpdateLog log;
    const std::string app = dir.path(), source = dir.path() + "Source/", data = dir.path() + "Data/";
    fs::create_directory(data);
    // The names are separated by CRLF; the lower-case "d" later shows that names compare exactly.
    fileWrite(app + "SetOK._go", "A\r\nB\r\nC\r\nd\r\n");
    fileWrite(data + "A._NO", "x");
    fileWrite(data + "A.log", "x");
    fileWrite(data + "B._X_", "x");
    fileWrite(data + "C._OK", "older");
    const std::vector<std::string> names = upd::SetOkRead(app);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "d"}));

    // A has ._NO and .log, so it reads as Rejected, and being listed still makes it installed.
    EXPECT_TRUE(upd::SetOkApply(names, "A", source, data));
    EXPECT_FALSE(upd::SetOkApply(names, "B", source, data));  // obsolete
    EXPECT_FALSE(upd::SetOkApply(names, "C", source, data));  // done already
    EXPECT_FALSE(upd::SetOkApply(names, "D", source, data));  // names compare exactly
    EXPECT_FALSE(fs::exists(data + "A._NO"));
    EXPECT_FALSE(fs::exists(data + "A.log"));
    EXPECT_NE(fileBytes(data + "A._OK").find(" Считается выполненной\r\n"_cp), std::string::npos);
    EXPECT_EQ(upd::PackageStateGet(data + "A"), upd::PackageState::Done);
    EXPECT_EQ(fileBytes(data + "C._OK"), "older");
    EXPECT_EQ(log.lines(), std::vector<std::string>{" Установка \""_cp + source + "A/\" считается выполненной"_cp});

    // A folder without SetOK._go gives an empty list rather than a failure.
    EXPECT_TRUE(upd::SetOkRead(dir.path() + "none/").empty());
}
