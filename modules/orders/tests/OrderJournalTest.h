// An order module's plug-in file on the fixture card index (card 12,
// Иванов Пётр Сергеевич, Инженер, and 41 as the highest order number of
// 2017), with the journal of 2017 in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrderJournal.h"
#include "TempFolder.h"

class OrderJournalTest : public ::testing::Test {
public:
    using Props = OrderProps;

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

    void addOrder(std::function<int(ui::Form&)> Edit) { orderAdd(doc, 2017, std::move(Edit)); }
    static void set(ui::Form& f, const char* control, const std::string& text) { editSet(f, control, text); }
    static std::string text(ui::Form& f, const char* control) { return editText(f, control); }
    // The orders of the journal Journal ("Prin.OmB").
    std::vector<Props> orders(const std::string& Journal) {
        return journalOrders(dir.path() + "Tamo/Data/2017/" + Journal);
    }
    // The fields every order of the fixture's card dated 01.03.2017 begins
    // with, numbered Number, then the order's Own fields.
    static Props withCommonFields(const std::string& Number, const Props& Own) {
        using om::utf8ToCp1251;
        Props fields{{utf8ToCp1251("МГ"), "2017"},          {utf8ToCp1251("МН"), Number},
                     {utf8ToCp1251("МД"), "20170301"},      {utf8ToCp1251("ФК"), "\\ \\12"},
                     {utf8ToCp1251("ФН"), "0012"},          {utf8ToCp1251("ФФ"), utf8ToCp1251("Иванов")},
                     {utf8ToCp1251("ФИ"), utf8ToCp1251("Пётр")}, {utf8ToCp1251("ФО"), utf8ToCp1251("Сергеевич")}};
        fields.insert(fields.end(), Own.begin(), Own.end());
        return fields;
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
