// What each pick export asks of its window: the module's code in this test
// program, with a stand-in in the place of the windows.
#include <gtest/gtest.h>

#include <optional>

#include "Xano10a/PickWindow.h"
#include "plugin/CloneRegistry.h"
#include "protocol/OmExports.h"
#include "text/cp1251.h"

using om::operator""_cp;
namespace fx = fw::exports;

// The module's exports, as this program links them.
extern "C" {
// The exports are declared with the module's function types and linked straight into this program,
// so the tests call the module's code directly.
fx::BoolIdStr2Buf ExecuteK, NDFLProExecuteK, NDFLDedExecuteK, CategoryCard, NBFvExecuteK;
fx::BoolIdStr3Buf ExecutePeriodK, PFRExecutePeriodK, NBFvExecutePeriodK;
fx::BoolIdStr4Buf NDFLProExecutePeriodTaxK;
fx::BoolIdStr5Buf NDFLDedExecutePeriodTaxRedK;
}

namespace {

using xano::BookKind;
using xano::TPickRequest;

// The request a window got, with the schema's book.
struct Seen {
    // A copy of the request the runner received, with the schema's file name read at the moment of
    // the call.
    TPickRequest request;
    std::string book;
};

class PicksTest : public ::testing::Test {
protected:
    std::int32_t id = -1;
    std::optional<Seen> seen;
    std::string choice = "42";  // the stand-in window's answer; empty: cancelled
    xano::PickRunner previous;

    void SetUp() override {
        id = fw::CloneItemNew();
        ASSERT_TRUE(fw::CloneAlarm(id));
        previous = xano::PickRunnerSet([this](TPickRequest& r) {
            // When the request carries no schema, the recorded book is empty.
            seen = Seen{r, r.Schema ? r.Schema->FileName() : ""};
            // An empty choice acts as a cancelled window: the runner answers false and leaves Code
            // alone.
            if (choice.empty()) return false;
            r.Code = choice;
            return true;
        });
    }
    void TearDown() override {
        xano::PickRunnerSet(previous);
        EXPECT_TRUE(fw::CloneRetreat(id));
        fw::CloneItemFree(id);
    }

    // Runs a pick export on a buffer holding "7"; its answer and the buffer.
    template <typename Call>
    std::pair<bool, std::string> run(Call call, int capacity = 100) {
        // Cleared first, so that a test can tell whether a window was asked for at all.
        seen.reset();
        // One zero byte past the capacity keeps the text read back terminated even when the export
        // fills every character. The '7' stands for the caller's current card.
        std::vector<char> buffer(capacity + 1, '\0');
        buffer[0] = '7';
        std::int32_t length = capacity;
        bool result = call(buffer.data(), &length);
        // The export may shrink the length but must never report more than the capacity it was
        // given.
        EXPECT_LE(length, capacity);
        return {result, std::string(buffer.data())};
    }
};

}  // namespace

TEST_F(PicksTest, EachExportAsksForItsWindow) {
    const char* book = " /sys/Profit.OmB ";
    struct Case {
        std::function<bool(char*, std::int32_t*)> call;
        BookKind kind;
        std::string caption, date;
        bool incomeTax, deductions;
        std::string rates, reductions;
        bool reductionSwitch;
    };
    const std::string cards = "Карточки"_cp;
    // An empty or null caption becomes "Карточки" in the code-book and category-type windows, and
    // "Коды" in the tariff window. The two ExecuteK income-tax exports set both IncomeTax and
    // Deductions. NDFLProExecutePeriodTaxK sets only IncomeTax with its rates.
    // NDFLDedExecutePeriodTaxRedK also passes its deductions and turns ReductionSwitch on. The
    // last case keeps the date's leading space.
    const Case cases[] = {
        {[&](char* b, std::int32_t* l) { return ExecuteK(id, "", book, b, l); }, BookKind::Main, cards, "", false,
         false, "", "", false},
        {[&](char* b, std::int32_t* l) {
             return ExecutePeriodK(id, "Коды доходов"_cp.c_str(), book, "20170101", b, l);
         },
         BookKind::Main, "Коды доходов"_cp, "20170101", false, false, "", "", false},
        {[&](char* b, std::int32_t* l) { return NDFLProExecuteK(id, nullptr, book, b, l); }, BookKind::Main, cards, "",
         true, true, "", "", false},
        {[&](char* b, std::int32_t* l) { return NDFLDedExecuteK(id, "", book, b, l); }, BookKind::Main, cards, "", true,
         true, "", "", false},
        {[&](char* b, std::int32_t* l) {
             return NDFLProExecutePeriodTaxK(id, "", book, "20170101", "ПВ"_cp.c_str(), b, l);
         },
         BookKind::Main, cards, "20170101", true, false, "ПВ"_cp, "", false},
        {[&](char* b, std::int32_t* l) {
             return NDFLDedExecutePeriodTaxRedK(id, "", book, "20170101", "П"_cp.c_str(), "12", b, l);
         },
         BookKind::Main, cards, "20170101", true, true, "П"_cp, "12", true},
        {[&](char* b, std::int32_t* l) { return CategoryCard(id, "", book, b, l); }, BookKind::Docp, cards, "", false,
         false, "", "", false},
        {[&](char* b, std::int32_t* l) { return NBFvExecuteK(id, "", book, b, l); }, BookKind::NBFv, "Коды"_cp, "",
         false, false, "", "", false},
        {[&](char* b, std::int32_t* l) { return NBFvExecutePeriodK(id, "", book, " 20170101", b, l); }, BookKind::NBFv,
         "Коды"_cp, " 20170101", false, false, "", "", false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        auto [result, text] = run(c.call);
        EXPECT_TRUE(result) << i;
        EXPECT_EQ(text, "42") << i;
        ASSERT_TRUE(seen) << i;
        const TPickRequest& r = seen->request;
        EXPECT_EQ(seen->book, "/sys/Profit.OmB") << i;  // trimmed; the date is not
        EXPECT_EQ(r.Kind, c.kind) << i;
        EXPECT_EQ(r.Id, id) << i;
        EXPECT_EQ(r.Code, "7") << i;  // the caller's card, preselected
        EXPECT_EQ(r.Caption, c.caption) << i;
        EXPECT_EQ(r.Date, c.date) << i;
        EXPECT_EQ(r.IncomeTax, c.incomeTax) << i;
        EXPECT_EQ(r.Deductions, c.deductions) << i;
        EXPECT_EQ(r.Rates, c.rates) << i;
        EXPECT_EQ(r.Reductions, c.reductions) << i;
        EXPECT_EQ(r.ReductionSwitch, c.reductionSwitch) << i;
        EXPECT_FALSE(r.PensionFund) << i;
    }
}

// A nine-character choice in a capacity of 4 comes back as "1234", with true.
TEST_F(PicksTest, ChoiceIsCutToTheCapacity) {
    choice = "123456789";
    auto [result, text] = run([&](char* b, std::int32_t* l) { return ExecuteK(id, "", "Profit.OmB", b, l); }, 4);
    EXPECT_TRUE(result);
    EXPECT_EQ(text, "1234");
}

// A cancelled window still ran, but the buffer keeps "7". An empty, blank or null book refuses
// before any window is asked for.
TEST_F(PicksTest, CancelledOrBooklessPickTouchesNothing) {
    choice.clear();
    auto cancelled = run([&](char* b, std::int32_t* l) { return ExecuteK(id, "", "Profit.OmB", b, l); });
    EXPECT_EQ(cancelled, std::pair(false, std::string("7")));
    EXPECT_TRUE(seen);

    choice = "42";
    for (const char* book : {"", "   ", static_cast<const char*>(nullptr)}) {
        auto none = run([&](char* b, std::int32_t* l) { return PFRExecutePeriodK(id, "", book, "20170101", b, l); });
        EXPECT_EQ(none, std::pair(false, std::string("7")));
        EXPECT_FALSE(seen);
    }
    // no book: the pension-fund mode was not switched on either
    run([&](char* b, std::int32_t* l) { return ExecutePeriodK(id, "", "Profit.OmB", "20170101", b, l); });
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->request.PensionFund);
}

// PFRExecutePeriodK leaves pension-fund mode on the instance, so later plain ExecutePeriodK calls
// on it still ask for pension-fund widths. Another instance is unaffected. Freeing the record and
// creating it again brings the mode back to off.
TEST_F(PicksTest, PensionFundModeStaysWithTheInstanceUntilItIsReset) {
    auto periodK = [&](std::int32_t which) {
        run([&](char* b, std::int32_t* l) { return ExecutePeriodK(which, "", "Profit.OmB", "20170101", b, l); });
        return seen && seen->request.PensionFund;
    };
    EXPECT_FALSE(periodK(id));
    run([&](char* b, std::int32_t* l) { return PFRExecutePeriodK(id, "", "Profit.OmB", "20170101", b, l); });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->request.PensionFund);
    EXPECT_TRUE(periodK(id));

    std::int32_t other = fw::CloneItemNew();
    ASSERT_TRUE(fw::CloneAlarm(other));
    EXPECT_FALSE(periodK(other));  // per instance

    fw::CloneItemFree(id);
    EXPECT_EQ(fw::CloneItemNew(), id);
    // The reused record gets its Alarm so that TearDown's Retreat and free stay balanced.
    ASSERT_TRUE(fw::CloneAlarm(id));
    EXPECT_FALSE(periodK(id));  // a reused record starts afresh
    EXPECT_TRUE(fw::CloneRetreat(other));
    fw::CloneItemFree(other);
}

// After the Retreat the instance has no objects, so the export refuses without a window. The Alarm
// afterwards balances TearDown's Retreat.
TEST_F(PicksTest, NoActiveInstanceNoWindow) {
    EXPECT_TRUE(fw::CloneRetreat(id));
    auto refused = run([&](char* b, std::int32_t* l) { return ExecuteK(id, "", "Profit.OmB", b, l); });
    EXPECT_EQ(refused, std::pair(false, std::string("7")));
    EXPECT_FALSE(seen);
    EXPECT_TRUE(fw::CloneAlarm(id));
}
