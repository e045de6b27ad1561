// A small dBase table of text fields for the tests, written with the
// system's own dBase class.
#pragma once

#include <string>
#include <vector>

#include "dbf/OzBase.h"

// A record: its values by field, and whether it is marked deleted.
struct TableRow {
    std::vector<std::string> Values;
    bool Deleted = false;
};

// A table at path with the named fields (60 characters each) holding the
// rows in order. False when any step fails.
inline bool textTableWrite(const std::string& path, const std::vector<std::string>& fields,
                           const std::vector<TableRow>& rows) {
    std::vector<om::TOzField> descriptors;
    for (const std::string& f : fields) descriptors.push_back({f, 'C', 60});
    om::TOzBase table;
    table.NameAssign(path);
    if (!table.TableCreate(descriptors) || !table.Open()) return false;
    for (const TableRow& row : rows) {
        table.RecordGoAppend(table.RecordCount + 1);
        table.ValuesClear();
        for (std::size_t k = 0; k < row.Values.size(); ++k) table.ValueSet(static_cast<int>(k + 1), row.Values[k]);
        table.RecordWrite();
        if (row.Deleted) table.RecordDelete();
    }
    return table.Close();
}
