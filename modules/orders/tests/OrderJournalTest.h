// An order module's plug-in file driven as the main program drives it
// (ModuleJournal.h), with what the order tests read of its journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModuleJournal.h"
#include "OrderJournal.h"

class OrderJournalTest : public ModuleJournalTest {
public:
    using Props = OrderProps;

protected:
    using ModuleJournalTest::ModuleJournalTest;

    // The orders of the journal.
    std::vector<Props> orders() const { return journalOrders(journal()); }
    // The fields every order of the fixture's card dated 01.03.2017 begins
    // with, numbered Number, then the order's Own fields.
    static Props withCommonFields(const std::string& Number, const Props& Own) {
        return cardDocumentFields("2017", Number, "20170301", Own);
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

// The fixture of the order module's journal File, as a test names it:
// using HiringTest = OrderTestOf<"Prin.OmB">;
template <JournalFile File>
class OrderTestOf : public OrderJournalTest {
protected:
    OrderTestOf() : OrderJournalTest(File.Text) {}
};
