// A card base with groups for the group choosers' tests: groups carry their
// code in Г and their name in Н, cards their code in К and their groups in
// П; a window with a host panel for the chooser.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordFixture.h"
#include "db/OmBUseIt.h"
#include "ui/ui.h"

namespace group_test {

using om::operator""_cp;
using base_test::Props;

class CardSchema : public om::TOmBUseIt {
public:
    std::string CodeField(int Kind) override { return Kind == 1 ? "Г"_cp : "К"_cp; }
};

class GroupTest : public base_test::BaseTest {
protected:
    GroupTest() : BaseTest("Gard.OmB") {}

    CardSchema schema;
    ui::Form form;
    ui::Panel* host = nullptr;

    void SetUp() override {
        BaseTest::SetUp();
        schema.FileNameSet(path);
        ASSERT_TRUE(schema.BaseControl(false, false, false));
        form.setClientSize(400, 300);
        host = form.add<ui::Panel>("PanelGroups");
        host->setAlign(ui::alClient);
    }

    void addGroups(const std::vector<std::pair<std::string, std::string>>& groups) {
        std::vector<Props> records;
        for (auto& [code, name] : groups) records.push_back({{"Г"_cp, code}, {"Н"_cp, name}});
        append(records);
    }
    // The first value of field in the group record with that code; "-" when
    // it has none.
    std::string groupValue(const std::string& code, const std::string& field) {
        std::string value = "-";
        EXPECT_TRUE(schema.ItemValueGetDef(1, code, field, "-", value));
        return value;
    }
};

}  // namespace group_test
