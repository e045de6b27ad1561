// The common numbering of orders through the real module files: the card
// index Rost16a and the order modules Hule09a and Wela09a in the program's
// Dll folder (the vacation schedule Liro09a and the other order modules
// absent), each order module bound to the card index as the main program
// binds it. "Найти следующий" takes the highest number over every order
// journal of the year.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OrderJournal.h"
#include "OrderPlugins.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

class OrderNumberingTest : public OrderPluginsTest {
protected:
    fw::TDllDocum leave, hiring;

    void SetUp() override {
        OrderPluginsTest::SetUp();
        copied({"Hule09a", "Wela09a"});
        start(leave, "Hule09a");
        start(hiring, "Wela09a");
    }

    // The order numbers of the journal File, in file order.
    std::vector<std::string> numbers(const std::string& journal) const {
        std::vector<std::string> all;
        for (const OrderProps& order : journalOrders(data + "Tamo/Data/2017/" + journal))
            for (const auto& [name, value] : order)
                if (name == "МН"_cp) all.push_back(value);
        return all;
    }
};

// The next number follows the highest of both journals, whichever module
// asks; a number such as "12/к" counts by its leading digits.
TEST_F(OrderNumberingTest, NextNumberFollowsEveryOrderJournal) {
    saved(hiring, "12/к"_cp);
    saved(leave, "15");
    saved(hiring, "9");
    for (const fw::TDllDocum* doc : {&leave, &hiring}) {
        std::string next;
        documentAdd(*doc, 2017, [&next](ui::Form& f) {
            next = proposed(f);
            return ui::mrCancel;
        });
        EXPECT_EQ(next, "16");
    }
    EXPECT_EQ(numbers("Prin.OmB"), (std::vector<std::string>{"12/к"_cp, "9"}));
    EXPECT_EQ(numbers("Otps.OmB"), (std::vector<std::string>{"15"}));
}

// Two instances adding orders at once: while the hiring order's editor is
// open, a leave order takes the number it was offered too; asked again,
// the hiring order's editor sees that number taken and moves past it.
TEST_F(OrderNumberingTest, SecondInstanceSeesTheFirstsNumber) {
    saved(leave, "15");
    std::vector<std::string> offered;
    documentAdd(hiring, 2017, [&](ui::Form& f) {
        offered.push_back(proposed(f));
        documentAdd(leave, 2017, [&](ui::Form& other) {
            offered.push_back(proposed(other));
            editSet(other, "EditDocDate", "01.03.2017");
            EXPECT_TRUE(ui::testing::press(other, "Сохранить"_cp));
            return ui::mrNone;
        });
        offered.push_back(proposed(f));
        editSet(f, "EditDocDate", "01.03.2017");
        EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
    EXPECT_EQ(offered, (std::vector<std::string>{"16", "16", "17"}));
    EXPECT_EQ(numbers("Otps.OmB"), (std::vector<std::string>{"15", "16"}));
    EXPECT_EQ(numbers("Prin.OmB"), (std::vector<std::string>{"17"}));
}

}  // namespace
