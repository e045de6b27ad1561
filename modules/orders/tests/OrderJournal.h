// An order module's plug-in file driven as the main program drives it, on
// the fixture card index (card 12, Иванов Пётр Сергеевич, Инженер, and 41 as
// the highest order number of 2017), with the journal of 2017 in a fresh
// folder: orders are added through its editor and read back from its file.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "db/OmBase.h"
#include "host/DllDocum.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

class OrderJournalTest : public ::testing::Test {
public:
    // A record's properties, name and value, in file order.
    using Props = std::vector<std::pair<std::string, std::string>>;

protected:

    TempFolder dir;
    fw::TDllDocum doc;

    void SetUp() override {
        ui::testing::reset();
        doc.Candidates = {OM_MODULE_FILE};
        ASSERT_TRUE(doc.LoadQuiet());
        doc.PathOmBaseSet(OM_FIXTURE_DIR);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (doc.*set)(dir.path());
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
    }
    void TearDown() override {
        doc.Retreat();
        doc.Unload();
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // A new order in the journal, edited by Edit, which answers the editor.
    void addOrder(std::function<int(ui::Form&)> Edit) {
        ui::testing::onModal([](ui::Form& f) {
            if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"))) add->click();
            return ui::mrCancel;
        });
        ui::testing::onModal(std::move(Edit));
        ASSERT_TRUE(doc.Execute("", "", 2017));
    }
    static void set(ui::Form& f, const char* control, const std::string& text) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(f.findComponent(control));
        ASSERT_TRUE(edit) << control;
        edit->setText(text);
    }
    static std::string text(ui::Form& f, const char* control) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(f.findComponent(control));
        return edit ? edit->text() : "?";
    }
    // The properties of the journal's orders (Journal: "Prin.OmB"), in file order.
    std::vector<Props> orders(const std::string& Journal) {
        std::vector<Props> all;
        om::TOmBase b;
        b.FileNameSet(dir.path() + "Tamo/Data/2017/" + Journal);
        EXPECT_TRUE(b.BaseOpen());
        if (b.RecordGo(1))
            while (b.RecordNext() && b.RecordRead()) {
                if (b.ValueGet(om::utf8ToCp1251("К"), "").empty()) continue;
                Props props;
                for (bool on = b.PropFirst(); on; on = b.PropNext()) props.emplace_back(b.PropName(), b.PropValue());
                all.push_back(props);
            }
        b.BaseClose();
        return all;
    }
    // An order's own and common fields: without its key, groups and marks.
    static Props fieldsOf(Props Order) {
        std::erase_if(Order, [](const auto& p) {
            return p.first == om::utf8ToCp1251("К") || p.first == om::utf8ToCp1251("П") ||
                   p.first == om::utf8ToCp1251("З");
        });
        return Order;
    }
};
