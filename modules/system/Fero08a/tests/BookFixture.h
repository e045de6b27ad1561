// Small code books for the tests, written with the system's own table
// writer into a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "TempFolder.h"
#include "TextTable.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace fero_test {

using om::operator""_cp;

using Row = TableRow;

inline const std::vector<std::string> kCod = {"CODE", "NAME"};
inline const std::vector<std::string> kMod = {"CODE", "NAME", "START", "FINISH"};

class BookTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        expectEveryBoxAnswered();
    }
    std::string book(const std::string& name, const std::vector<std::string>& fields, const std::vector<Row>& rows) {
        std::string path = dir.path() + name;
        EXPECT_TRUE(textTableWrite(path, fields, rows));
        return path;
    }

    // A copy of a book of the shipped system folder: a table is open to one
    // user at a time, and tests run side by side.
    std::string shipped(const std::string& name) {
        std::string path = dir.path() + name;
        std::filesystem::copy_file(std::string(OM_SYSTEM_BOOKS_DIR) + name, path);
        return path;
    }

    TempFolder dir;
};

}  // namespace fero_test
