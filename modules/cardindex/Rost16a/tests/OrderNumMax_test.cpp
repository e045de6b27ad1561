// The common numbering of orders through the card-index module file: the
// order journals, the vacation schedule and the journal lists are asked in
// their fixed order, each between its Alarm and Retreat.
#include "CardIndexFixture.h"

using namespace rost16a_test;

namespace {

class OrderNumMaxTest : public CardIndexTest {
protected:
    // The instance activated with these journals ("Hule09a:15": Hule09a
    // whose highest number is 15, "Tuvo09a:0" an empty one; FAILS,
    // ALARM_REFUSED: how it behaves instead) in its Dll folder, logging into
    // the test's folder.
    void start(const std::vector<std::string>& sources) {
        fs::create_directories(base + "Tamo/Dll");
        for (const std::string& source : sources) {
            const std::string name = source.substr(0, source.find(':'));
            const std::string kind = source.substr(source.find(':') + 1);
            fs::copy_file(std::string(OM_NUMBER_DIR) + kind + "/" + name + ".so", base + "Tamo/Dll/" + name + ".so");
        }
        logOn(log);
        configure(2017);
        ASSERT_TRUE(rost.Alarm());
        journal();
    }
    void TearDown() override {
        rost.Retreat();
        CardIndexTest::TearDown();
    }

    // The numbering's own log lines, without the prefix and level.
    std::vector<std::string> numberingLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : logLines())
            if (line.find("номера приказа"_cp) != std::string::npos || line.find("... Было:"_cp) != std::string::npos)
                lines.push_back(line.substr(std::string("Rost16a: (0) ").size()));
        return lines;
    }
};

// The modules whose FindNumMax the journal of calls shows, in order.
std::string askedModules(const std::string& calls) {
    std::string asked;
    std::size_t start = 0;
    for (std::size_t end; (end = calls.find(';', start)) != std::string::npos; start = end + 1) {
        const std::string call = calls.substr(start, end - start);
        if (call.find(".FindNumMax(") != std::string::npos)
            asked += (asked.empty() ? "" : " ") + call.substr(0, call.find('.'));
    }
    return asked;
}

const std::string kBegin = "Поиск максимального номера приказа..."_cp;
const std::string kDone = "Поиск максимального номера приказа завершен: "_cp;

TEST_F(OrderNumMaxTest, TheHighestNumberOfTheLoadedJournalsIsTaken) {
    start({"Wela09a:12", "Hule09a:15"});
    std::int32_t n = 0;
    EXPECT_TRUE(rost.FindOrderNumMax(n));
    EXPECT_EQ(n, 15);
    // Hule09a stands before Wela09a in the order of asking.
    EXPECT_EQ(journal(), "Hule09a.Alarm;Hule09a.FindNumMax(0);Hule09a.Retreat;"
                         "Wela09a.Alarm;Wela09a.FindNumMax(0);Wela09a.Retreat;");
    EXPECT_EQ(numberingLines(), (std::vector<std::string>{kBegin, " Hule09a... Было:0 Новое:15"_cp,
                                                          " Wela09a... Было:15 Новое:12"_cp,
                                                          kDone + "Успешно Результат=15"_cp}));
    n = 40;  // the caller's number is kept when nothing is higher
    EXPECT_TRUE(rost.FindOrderNumMax(n));
    EXPECT_EQ(n, 40);
}

TEST_F(OrderNumMaxTest, EveryJournalIsAskedButAFailedOneMakesTheResultFalse) {
    const struct {
        std::vector<std::string> sources;
        std::string asked;  // the modules' FindNumMax calls, in order
        bool result;
        std::int32_t number;
    } cases[] = {
        // An empty journal adds nothing; the vacation schedule takes part.
        {{"Liro09a:7", "Tuvo09a:0", "Wela09a:12"}, "Liro09a Tuvo09a Wela09a", true, 12},
        // A module that cannot be activated is not asked and not counted.
        {{"Fimo09a:ALARM_REFUSED", "Wela09a:12"}, "Wela09a", false, 12},
        {{"Liro09a:FAILS", "Hule09a:15"}, "Liro09a Hule09a", false, 15},
        // The modules after a failed one are still asked, so that the log
        // shows every journal; the number would miss the failed journal's.
        {{"Ravi09a:FAILS", "Hule09a:15", "Quen09a:20"}, "Ravi09a Hule09a Quen09a", false, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        start(c.sources);
        std::int32_t n = 0;
        EXPECT_EQ(rost.FindOrderNumMax(n), c.result);
        EXPECT_EQ(n, c.number);
        EXPECT_EQ(askedModules(journal()), c.asked);
        EXPECT_EQ(numberingLines().back(),
                  kDone + (c.result ? "Успешно"_cp : "Неудачно"_cp) + " Результат="_cp + std::to_string(c.number));
        rost.Retreat();
        rost.LogDisable();
        fs::remove_all(base + "Tamo/Dll");
        fs::remove_all(log);
        fs::create_directories(log);
    }
}

}  // namespace
