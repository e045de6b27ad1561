// An order module's plug-in file driven as the main program drives it
// (DocumentPlugin.h), with what the order tests read of its journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrderJournal.h"

class OrderJournalTest : public DocumentPluginTest {
public:
    using Props = OrderProps;

protected:
    void SetUp() override { pluginStart(OM_MODULE_FILE, OM_FIXTURE_DIR); }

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
