// The record card's plug-in through its real file, as the card index and
// the main program drive it: the look-ups refuse a buffer too small for
// their text with the protocol's box, PerformDelete drops a deleted HR
// officer's reference but keeps his post and name, and the card list runs
// with no system module beside the card index.
#include <filesystem>
#include <string>

#include "AnswerBox.h"
#include "CardFixture.h"
#include "HeadlessTest.h"
#include "TempFolder.h"
#include "host/DllDocum.h"

using namespace card_test;

namespace {

class RecordCardPluginTest : public HeadlessTest {
protected:
    TempFolder dir;
    TempFolder base;
    fw::TDllDocum doc;

    // Bound on a base folder holding the card index alone, for 2017.
    void SetUp() override {
        HeadlessTest::SetUp();
        const std::string baseFolder = baseFolderMake(base.path(), {});
        doc.Candidates = {OM_MODULE_FILE};
        ASSERT_TRUE(doc.LoadQuiet());
        doc.PathOmBaseSet(baseFolder);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (doc.*set)(dir.path());
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
    }
    void TearDown() override {
        doc.Retreat();
        doc.Unload();
        HeadlessTest::TearDown();
    }
    std::string cardBase() const { return dir.path() + "Tamo/Data/2017/Main.OmB"; }
};

TEST_F(RecordCardPluginTest, LookupsRefuseASmallBufferWithTheBox) {
    cardsWrite(cardBase(), {{{"К"_cp, "20170001"}, {"ФН"_cp, "15"}, {"ФФ"_cp, "Петрова"_cp}}});
    answerBoxExpect("Внимание! ОШИБКА!"_cp,
                    "\rНЕДОСТАТОЧНО ПАМЯТИ!\r(3 < 7)\r\rСообщение не должно появляться!\r\rОБЯЗАТЕЛЬНО СООБЩИТЕ "
                    "РАЗРАБОТЧИКУ\rили обслуживающему персоналу!\r"_cp,
                    "Продолжить"_cp);
    const LookupCall small = lookupCall(doc, "FindNameOfK", "20170001", std::string(8, '#'), 3);
    EXPECT_FALSE(small.result);
    EXPECT_EQ(small.capacity, 3);
    EXPECT_EQ(small.bytes, std::string(8, '#'));
    EXPECT_TRUE(ui::testing::unanswered().empty());

    const LookupCall roomy = lookupCall(doc, "FindNameOfK", "20170001", std::string(12, '#'), 10);
    EXPECT_TRUE(roomy.result);
    EXPECT_EQ(roomy.capacity, 7);
    EXPECT_EQ(roomy.bytes.substr(0, 8), "Петрова"_cp + std::string(1, '\0'));

    const LookupCall card = lookupCall(doc, "FindKOfTN", "15", std::string(12, '#'), 8);
    EXPECT_TRUE(card.result);
    EXPECT_EQ(card.bytes.substr(0, 9), "20170001" + std::string(1, '\0'));
}

TEST_F(RecordCardPluginTest, PerformDeleteDropsTheOfficerReferenceOnly) {
    cardsWrite(cardBase(), {{{"К"_cp, "20170001"}, {"П"_cp, " "}, {"КР"_cp, "\\ \\20170005\\00012"},
                             {"КАР"_cp, "Инспектор"_cp}, {"КАИ"_cp, "Петрова А.А."_cp}},
                            {{"К"_cp, "20170002"}, {"П"_cp, " "}, {"КР"_cp, "\\ \\00013"}}});
    EXPECT_EQ(doc.PerformDelete("\\ \\00012"), 0);
    EXPECT_EQ(cardValue(cardBase(), "20170001", "КР"_cp), "-");
    EXPECT_EQ(cardValue(cardBase(), "20170001", "КАР"_cp), "Инспектор"_cp);
    EXPECT_EQ(cardValue(cardBase(), "20170001", "КАИ"_cp), "Петрова А.А."_cp);
    EXPECT_EQ(cardValue(cardBase(), "20170002", "КР"_cp), "\\ \\00013");
}

// Neither the address module nor the reference books are asked for.
TEST_F(RecordCardPluginTest, CardListRunsWithTheCardIndexAlone) {
    std::string shown;
    ui::testing::onModal([&](ui::Form& f) {
        shown = f.caption();
        return ui::mrCancel;
    });
    EXPECT_TRUE(doc.Execute("", "", 0));
    EXPECT_EQ(shown, "Карточки"_cp);
    ui::testing::onModal([&](ui::Form& f) {
        shown = f.caption();
        return ui::mrCancel;
    });
    EXPECT_TRUE(doc.Execute("", "\\ \\12", 2017));
    EXPECT_EQ(shown, "Карточки (Иванов Пётр Сергеевич) за 2017 год"_cp);
}

}  // namespace
