// The older payroll package's tables for the import's tests: Rostum.dbf
// with every field the bridge knows, a few employees in a given file
// order, and an empty Period.dbf.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DbfTables.h"
#include "oldpackage/OldFields.h"
#include "text/cp1251.h"

namespace import_test {

using om::operator""_cp;

struct Employee {
    std::string code, surname, name, name2, status;
    bool deleted = false;
};

// Yakovlev first in the file, Abramov last: a list sorted by surname shows
// them the other way round.
inline std::vector<Employee> threeEmployees() {
    return {{"12", "Яковлев"_cp, "Иван"_cp, "Ильич"_cp, "РЕЗИДЕНТ"_cp},
            {"7", "Борисова"_cp, "Анна"_cp, "Олеговна"_cp, "НЕРЕЗИДЕНТ"_cp},
            {"3", "Абрамов"_cp, "Петр"_cp, "Сергеевич"_cp, "резидент"_cp}};
}

// Folder ends with a separator.
inline void packageWrite(const std::string& Folder, const std::vector<Employee>& Employees) {
    std::vector<om::TOzField> columns;
    for (const fw::TOldField& f : fw::RostumFields()) columns.push_back({std::string(f.Name), 'C', 40});
    std::vector<DbfRow> rows;
    for (const Employee& e : Employees) {
        const std::map<std::string, std::string> given = {{"CODE", e.code},     {"SURNAME", e.surname},
                                                          {"NAME", e.name},     {"NAME2", e.name2},
                                                          {"STATUS", e.status}, {"DOCUM", "Паспорт"_cp}};
        DbfRow row{e.deleted, {}};
        for (const fw::TOldField& f : fw::RostumFields()) {
            const auto value = given.find(std::string(f.Name));
            row.values.push_back(value == given.end() ? std::string() : value->second);
        }
        rows.push_back(std::move(row));
    }
    dbfWrite(Folder + "Rostum.dbf", columns, rows);
    std::vector<om::TOzField> periods;
    for (const fw::TOldField& f : fw::PeriodFields()) periods.push_back({std::string(f.Name), 'C', 12});
    dbfWrite(Folder + "Period.dbf", periods, {});
}

}  // namespace import_test
