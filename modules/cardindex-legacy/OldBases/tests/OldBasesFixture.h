// A card base of 2014 with the card job of the older builds on it, and the
// older payroll package's folder beside it: its tables laid down with the
// system's own dBase writer, the card editor never shown, the day's log
// read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "BaseRecords.h"
#include "DayLog.h"
#include "DbfTables.h"
#include "OldBases/OldGardRob.h"
#include "Rost16a/CardSchema.h"
#include "Rost16a/editor/FormGardCard.h"
#include "TempFolder.h"
#include "journal/GardUse.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace oldbases_test {

using om::operator""_cp;
using Props = base_records::Props;

inline const std::vector<om::TOzField>& periodFields() {
    static const std::vector<om::TOzField> fields = {
        {"CODE", 'C', 6},     {"FIRST", 'C', 10},    {"LAST", 'C', 10},    {"TERRITOR", 'C', 8},
        {"WORK", 'C', 8},     {"LENBASE", 'C', 8},   {"LENMONTH", 'C', 2}, {"LENDAY", 'C', 2},
        {"LENOTHER", 'C', 8}, {"LONGBASE", 'C', 8},  {"LONGMONTH", 'C', 2}, {"LONGDAY", 'C', 2},
        {"LONGSTAV", 'C', 4}, {"POSCODE", 'C', 12}};
    return fields;
}

// A Sync.cod row: the name part, the extension and the two marks.
struct SyncRow {
    std::string name, ext;
    bool edit = false, del = false;
    bool deleted = false;
};

inline void syncWrite(const std::string& path, const std::vector<SyncRow>& rows) {
    std::vector<DbfRow> records;
    for (const SyncRow& r : rows)
        records.push_back({r.deleted, {r.name, r.ext, "ARC", r.edit ? "1" : "", r.del ? "1" : "", "1"}});
    dbfWrite(path,
             {{"FILENAME", 'C', 20},
              {"FILEEXT", 'C', 5},
              {"FILEARC", 'C', 5},
              {"CARDEDIT", 'C', 1},
              {"CARDDEL", 'C', 1},
              {"YEARDEL", 'C', 1}},
             records);
}

class OldBasesTest : public ::testing::Test {
protected:
    TempFolder dir;
    const std::string base = dir.path() + "Main.OmB";
    const std::string folder = dir.path() + "Rostum/";
    oldbases::TOldBases bases;
    std::unique_ptr<fw::TGardUse> schema = rost16a::CardSchemaNew(2014, base);
    oldbases::TGardRob rob{bases};
    std::unique_ptr<DayLog> log;

    void SetUp() override {
        ui::testing::reset();
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(dir.path() + "System");
        std::filesystem::create_directories(dir.path() + "ARus");
        bases.Folder = folder;
        bases.SystemFolder = dir.path() + "System/";
        bases.ARusFolder = dir.path() + "ARus/";
        ASSERT_TRUE(schema->BaseControl(false, false, false));
        rob.Schema = schema.get();
        log = std::make_unique<DayLog>(dir.path() + "log/", "", 0);
    }
    void TearDown() override {
        log.reset();
        rob.Schema = nullptr;
        expectEveryBoxAnswered();
        ui::testing::reset();
    }

    // The records after the dictionary and the root group.
    std::vector<Props> cards() const {
        std::vector<Props> all = base_records::readAfter(base, schema->SystemCount);
        if (!all.empty()) all.erase(all.begin());
        return all;
    }
    // The day's log lines, all of level 0, without the level.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines = log->lines();
        for (std::string& line : lines)
            if (line.starts_with("(0) ")) line.erase(0, 4);
        return lines;
    }
};

using base_records::valuesOf;

inline std::string valueOf(const Props& props, const std::string& field) {
    const auto values = valuesOf(props, field);
    return values.empty() ? std::string() : values.front();
}

}  // namespace oldbases_test
