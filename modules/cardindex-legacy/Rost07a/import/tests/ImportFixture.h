// The bridge's card job on a card base of the older builds, with the older
// payroll package's folder beside it holding a Rostum.dbf of a few
// employees and an empty Period.dbf.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "OldBasesFixture.h"
#include "oldpackage/OldFields.h"

namespace import_test {

using namespace oldbases_test;

struct Employee {
    std::string code, surname, name, name2, status;
    bool deleted = false;
};

class ImportTest : public OldBasesTest {
protected:
    void SetUp() override {
        OldBasesTest::SetUp();
        std::filesystem::create_directories(dir.path() + "Main");
        bases.Sync = false;
        rob.AddressCheck = false;
        bases.Books.DocumentCode = [](const std::string& name) { return name == "Паспорт"_cp ? "21" : ""; };
        dbfWrite(folder + "Period.dbf", periodFields(), {});
    }

    // Rostum.dbf of every field the bridge knows, these rows in this order.
    void rostumWrite(const std::vector<Employee>& employees) const {
        std::vector<om::TOzField> columns;
        for (const fw::TOldField& f : fw::RostumFields()) columns.push_back({std::string(f.Name), 'C', 40});
        std::vector<DbfRow> rows;
        for (const Employee& e : employees) {
            const std::map<std::string, std::string> given = {{"CODE", e.code},      {"SURNAME", e.surname},
                                                              {"NAME", e.name},      {"NAME2", e.name2},
                                                              {"STATUS", e.status},  {"DOCUM", "Паспорт"_cp}};
            DbfRow row{e.deleted, {}};
            for (const fw::TOldField& f : fw::RostumFields()) {
                const auto value = given.find(std::string(f.Name));
                row.values.push_back(value == given.end() ? std::string() : value->second);
            }
            rows.push_back(std::move(row));
        }
        dbfWrite(folder + "Rostum.dbf", columns, rows);
    }

    // The tab numbers of the cards in the order they were added.
    std::vector<std::string> cardNumbers() const {
        std::vector<std::string> numbers;
        for (const Props& card : cards()) numbers.push_back(valueOf(card, "ФН"_cp));
        return numbers;
    }
};

// Yakovlev first in the file, Abramov last: the list shows them the other
// way round (sorted by surname).
inline std::vector<Employee> threeEmployees() {
    return {{"12", "Яковлев"_cp, "Иван"_cp, "Ильич"_cp, "РЕЗИДЕНТ"_cp},
            {"7", "Борисова"_cp, "Анна"_cp, "Олеговна"_cp, "НЕРЕЗИДЕНТ"_cp},
            {"3", "Абрамов"_cp, "Петр"_cp, "Сергеевич"_cp, "резидент"_cp}};
}

}  // namespace import_test
