// The bridge's card job on a card base of the older builds, with the older
// payroll package's folder beside it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "OldBasesFixture.h"
#include "RostumRows.h"

namespace import_test {

using namespace oldbases_test;

class ImportTest : public OldBasesTest {
protected:
    void SetUp() override {
        OldBasesTest::SetUp();
        std::filesystem::create_directories(dir.path() + "Main");
        bases.Sync = false;
        rob.AddressCheck = false;
        bases.Books.DocumentCode = [](const std::string& name) { return name == "Паспорт"_cp ? "21" : ""; };
    }

    void rostumWrite(const std::vector<Employee>& Employees) const { packageWrite(folder, Employees); }

    // The tab numbers of the cards in the order they were added.
    std::vector<std::string> cardNumbers() const {
        std::vector<std::string> numbers;
        for (const Props& card : cards()) numbers.push_back(valueOf(card, "ФН"_cp));
        return numbers;
    }
};

}  // namespace import_test
