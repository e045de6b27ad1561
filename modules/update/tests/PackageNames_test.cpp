/*
 * Tests the two validators for descriptor values and the accept wrappers that log each refused
 * value under its key.
 */
#include "update/PackageNames.h"

#include <gtest/gtest.h>

#include <string>

#include "UpdateLog.h"
#include "text/cp1251.h"

using om::operator""_cp;

// NAME, DELETE and LNKNAME are one name; FROM and PATH a folder beneath
// another. Nothing that could lead out of its folder passes either check.
TEST(PackageNames, WhatPasses) {
    // A name may contain no separator at all. A folder may use '/' or '\\', trailing ones
    // included, but no empty, "." or ".." segment, leading separator, drive, colon, control
    // character or NUL. Three dots pass both checks.
    struct Case {
        std::string value;
        bool name;
        bool folder;
    } cases[] = {
        {"Pkg_2015-11", true, true},
        {"Пакет кадров"_cp, true, true},
        {"prog.exe", true, true},
        {"Ярлык к файлу Prog.exe.lnk"_cp, true, true},
        {"Tamo\\Dll", false, true},
        {"Tamo/Dll/", false, true},
        {"Tamo\\Dll\\", false, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"...", true, true},
        {"Tamo\\..\\..", false, false},
        {"..\\Tamo", false, false},
        {"Tamo\\.\\Dll", false, false},
        {"Tamo\\\\Dll", false, false},
        {"\\Tamo", false, false},
        {"/etc", false, false},
        {"\\\\server\\share", false, false},
        {"C:\\Tamo", false, false},
        {"C:", false, false},
        {"a:b", false, false},
        {"tab\there", false, false},
        {"line\nbreak", false, false},
        {"del\x7f", false, false},
        {"c1\x98", false, false},
        {std::string("nul\0x", 5), false, false},
    };
    for (const Case& c : cases) {
        // The value is traced in UTF-8 so that Cyrillic cases read correctly in the output.
        SCOPED_TRACE(om::cp1251ToUtf8(c.value));
        EXPECT_EQ(upd::PackageNameSafe(c.value), c.name);
        EXPECT_EQ(upd::RelativeFolderSafe(c.value), c.folder);
    }
}

TEST(PackageNames, RefusalsAreLoggedWithTheirKey) {
    UpdateLog log;
    // Accepted values return true and log nothing; only the three refusals appear below.
    EXPECT_TRUE(upd::FolderAccept("PATH", "Tamo\\Dll"));
    EXPECT_FALSE(upd::FolderAccept("PATH", "..\\..\\etc"));
    EXPECT_FALSE(upd::FolderAccept("FROM", "C:\\upd"));
    EXPECT_TRUE(upd::NameAccept("LNKNAME", "Кадры.lnk"_cp));
    EXPECT_FALSE(upd::NameAccept("LNKNAME", "..\\..\\x.lnk\x1b[2J"));
    // The ESC byte of the refused LNKNAME is logged as "<1B>", not written raw.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Недопустимое значение PATH=\"..\\..\\etc\" отклонено"_cp,
                               "Недопустимое значение FROM=\"C:\\upd\" отклонено"_cp,
                               "Недопустимое значение LNKNAME=\"..\\..\\x.lnk<1B>[2J\" отклонено"_cp,
                           }));
}
