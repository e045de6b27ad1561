// Small tables of the older payroll package for the tests, written and read
// with the system's own dBase class: a person table (working or archive),
// the package's year and archive tables, and its list Sync.cod.
#pragma once

#include <string>
#include <vector>

#include "DbfTables.h"

// A person table: the working table's field order.
inline const std::vector<om::TOzField>& personFields() {
    static const std::vector<om::TOzField> fields = {
        {"CODE", 'C', 5}, {"SURNAME", 'C', 20}, {"NAME", 'C', 15}, {"NAME2", 'C', 15}, {"YEAR", 'C', 4}};
    return fields;
}

// The archive keeps the same persons in another order of fields, one field
// the working table lacks, and without the patronymic.
inline const std::vector<om::TOzField>& archiveFields() {
    static const std::vector<om::TOzField> fields = {
        {"YEAR", 'C', 4}, {"CODE", 'C', 5}, {"NAME", 'C', 15}, {"SURNAME", 'C', 20}, {"NOTE", 'C', 10}};
    return fields;
}

inline void yearTableWrite(const std::string& path, const std::vector<DbfRow>& rows) {
    dbfWrite(path, {{"YEAR", 'C', 4}}, rows);
}

// A row of Sync.cod: the name, the working and archive extensions and the
// marks of the five steps YARCDEL, YARCAPP, YEARDEL, YEARSET, YEARARC ("1"
// takes part, "" not).
struct SyncRow {
    std::string name, ext, arc;
    std::string steps;  // five characters, "1" or " "
    bool deleted = false;
};

inline void syncWrite(const std::string& path, const std::vector<SyncRow>& rows) {
    std::vector<DbfRow> records;
    for (const SyncRow& r : rows) {
        DbfRow record{r.deleted, {r.name, r.ext, r.arc}};
        for (char c : r.steps) record.values.push_back(c == ' ' ? "" : std::string(1, c));
        records.push_back(std::move(record));
    }
    dbfWrite(path,
             {{"FILENAME", 'C', 30},
              {"FILEEXT", 'C', 10},
              {"FILEARC", 'C', 10},
              {"YARCDEL", 'C', 1},
              {"YARCAPP", 'C', 1},
              {"YEARDEL", 'C', 1},
              {"YEARSET", 'C', 1},
              {"YEARARC", 'C', 1}},
             records);
}
