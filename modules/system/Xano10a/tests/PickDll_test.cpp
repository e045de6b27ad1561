// A pick through the module file as a host loads it: the user finds the
// card by the window's quick search and chooses it; the export hands its К
// back to the caller.
#include "XanoFixture.h"

namespace {

using om::operator""_cpv;
namespace ex = fw::exports::xano10a;

// Types Typed into the window's list (the quick search) and presses "Да".
int searchAndChoose(ui::Form& window, const std::string& typed) {
    ui::testing::type(window, typed);
    EXPECT_TRUE(ui::testing::press(window, "Да"_cp));
    return ui::mrNone;
}

TEST_F(XanoTest, EachPickWindowReturnsTheChosenCard) {
    using Pick = std::function<bool(const std::string& book, std::string& k)>;
    struct Case {
        const char* what;
        xano::BookKind kind;
        std::vector<xano::TCardFields> cards;
        Pick pick;
        std::string typed;  // code, or name in the category-type window
        std::string chosen;
    };
    const Case cases[] = {
        {"code book", xano::BookKind::Main, {kodCard("2000"), kodCard("2300"), kodCard("4800")},
         [&](const std::string& b, std::string& k) { return xano.ExecutePeriodK("", b, k, "20200101"); }, "23", "1"},
        {"tariff book", xano::BookKind::NBFv, {tariffCard("01"), tariffCard("02", "20100101"), tariffCard("03")},
         [&](const std::string& b, std::string& k) { return xano.NBFvExecutePeriodK("", b, k, "20200101"); }, "02",
         "1"},
        {"category-type book", xano::BookKind::Docp,
         {{{xano::kKod, "1"}, {xano::kName, "Рабочие"_cpv}}, {{xano::kKod, "2"}, {xano::kName, "Служащие"_cpv}}},
         [&](const std::string& b, std::string& k) {
             fw::TOutBuffer buffer(k, 100);
             bool result = xano.Proc(ex::CategoryCard)(xano.Id(), "", b.c_str(), buffer.Data(), buffer.Length());
             k = buffer.ToZero();
             return result;
         },
         "сл"_cp, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string b = book("Book.OmB", c.cards, c.kind);
        ui::testing::onModal([&](ui::Form& f) { return searchAndChoose(f, c.typed); });
        std::string k = "0";
        EXPECT_TRUE(c.pick(b, k));
        EXPECT_EQ(k, c.chosen);
    }
}

}  // namespace
