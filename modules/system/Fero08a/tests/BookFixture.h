// Small code books for the tests, written with the system's own table
// writer into a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "OzBase.h"
#include "TempFolder.h"
#include "cp1251.h"
#include "testing.h"

namespace fero_test {

using om::operator""_cp;

// A row: its values by field, and whether it is marked deleted.
struct Row {
    std::vector<std::string> Values;
    bool Deleted = false;
};

inline bool bookWrite(const std::string& path, const std::vector<std::string>& fields, const std::vector<Row>& rows) {
    std::vector<om::TOzField> descriptors;
    for (const std::string& f : fields) descriptors.push_back({f, 'C', 60});
    om::TOzBase table;
    table.NameAssign(path);
    if (!table.TableCreate(descriptors) || !table.Open()) return false;
    for (const Row& row : rows) {
        table.RecordGoAppend(table.RecordCount + 1);
        table.ValuesClear();
        for (std::size_t k = 0; k < row.Values.size(); ++k) table.ValueSet(static_cast<int>(k + 1), row.Values[k]);
        table.RecordWrite();
        if (row.Deleted) table.RecordDelete();
    }
    return table.Close();
}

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
        EXPECT_TRUE(bookWrite(path, fields, rows));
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
