// The one-time conversions of a year's card base, on fixtures of cards as
// the older builds left them: what each does to every kind of card, their
// markers, and that a conversion runs once.
#include "Rost16a/window/Conversions.h"

#include <gtest/gtest.h>

#include "cards/RunModules.h"
#include "InstanceFixture.h"

using namespace instance_test;

namespace {

class ConversionTest : public InstanceTest {
protected:
    void SetUp() override {
        InstanceTest::SetUp();
        start({group("20171", "Отдел"_cp),
               card("20172", "1", "Мапов"_cp, {" "}, {{"ПКат"_cp, "1"}, {"ФС"_cp, "3"}}),
               card("20173", "2", "Безбуков"_cp, {" "}, {{"ПКат"_cp, "2"}}),
               card("20174", "3", "Безымянов"_cp, {" "}, {{"ПКат"_cp, "5"}}),
               card("20175", "4", "Готов"_cp, {" "}, {{"ПКат"_cp, "НР"_cp}, {"~ПКат~"_cp, "1 \"1\""}}),
               card("20176", "5", "Пустов"_cp),
               card("20177", "6", "Периодов"_cp, {" "},
                    {{"ПКат"_cp, "1"}, {"ПКа"_cp, "4"}, {"ПК1"_cp, "20150101"}, {"ПК2"_cp, " "},
                     {"ФС"_cp, "1"}, {"ФСк"_cp, "2"}, {"ФС1"_cp, "20160101"}, {"ФС2"_cp, "20161231"}})});
    }

    // The values of Fields on each card, in file order, joined by "|".
    std::vector<std::string> cardValues(const std::vector<std::string>& fields) const {
        std::vector<std::string> rows;
        for (const Props& r : records()) {
            if (valuesOf(r, "К"_cp).empty()) continue;
            std::string row;
            for (const std::string& field : fields) {
                row += "|";
                for (const std::string& v : valuesOf(r, field)) row += v + ",";
            }
            rows.push_back(row);
        }
        return rows;
    }
    std::string marker(int n) const { return fileBytes(rost16a::ConversionMarker(item, n)); }
};

TEST_F(ConversionTest, NewCategoryCodesKeepWhatTheBooksCannotMap) {
    fw::TRunModules modules(item.RunModules());
    ASSERT_TRUE(modules.Load());
    modules.Activate();
    journal();
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    ASSERT_TRUE(rost16a::ConversionRun(item, 0));
    EXPECT_EQ(cardValues({"ПКат"_cp, "~ПКат~"_cp}), (std::vector<std::string>{
                                                        "|НР,|1 \"1\","_cp,  // mapped
                                                        "|2,|1 \"2\",",      // named, but not in the book
                                                        "|5,|1 \"5\",",      // not even named
                                                        "|НР,|1 \"1\","_cp,  // done before
                                                        "||1 \"\",",         // nothing to map
                                                        "|НР,|1 \"1\","_cp,
                                                    }));
    // The category book of the system folder, on the year's first day.
    EXPECT_NE(journal().find("Xano10a.FindKOfPeriodName(" + item.SystemFolder + "Category.OmB,20170101)"),
              std::string::npos);
    const std::vector<std::string> lines = log.lines();
    auto has = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), "Rost16a: (0) " + text) != lines.end();
    };
    EXPECT_TRUE(has("Модификация \"Modify00\"..."_cp));
    EXPECT_TRUE(has(" 1/8 ГРУППА"_cp));  // the root
    EXPECT_TRUE(has(" 2/8 ГРУППА"_cp));
    EXPECT_TRUE(has(" (20172)ФИО=(1)\"Мапов Иван\" Старая категория=(1)=\"Наемные работники\" "
                    "Новая категория=(301)=\"НР\"-\"Наемные работники\""_cp));
    EXPECT_TRUE(has(" 4/8 ВНИМАНИЕ! Категория (2) не найдена в справочнике, код оставлен без изменения"_cp));
    EXPECT_TRUE(has(" 5/8 ВНИМАНИЕ! Категория (5) не найдена в справочнике, код оставлен без изменения"_cp));
    EXPECT_TRUE(has(" 6/8 категория уже изменена"_cp));
    EXPECT_TRUE(has("Модификация \"Modify00\" выполнена"_cp));
    // The date and time of the conversion, without a line end.
    const std::string stamp = marker(0);
    ASSERT_EQ(stamp.size(), 23u);
    EXPECT_EQ(stamp[4], '.');
    EXPECT_EQ(stamp[10], ' ');
    EXPECT_EQ(stamp[19], '.');
}

TEST_F(ConversionTest, MarksGoAndValuesBecomeOpenPeriodsOfTheYear) {
    ASSERT_TRUE(rost16a::ConversionRun(item, 1));
    ASSERT_TRUE(rost16a::ConversionRun(item, 2));
    ASSERT_TRUE(rost16a::ConversionRun(item, 3));
    EXPECT_EQ(cardValues({"~ПКат~"_cp, "ПКат"_cp, "ПКа"_cp, "ПК1"_cp, "ПК2"_cp}),
              (std::vector<std::string>{
                  "||1,|1,|20170101,| ,",
                  "||2,|2,|20170101,| ,",
                  "||5,|5,|20170101,| ,",
                  "||НР,|НР,|20170101,| ,"_cp,
                  "|||||",                                  // no category: no line
                  "||1,|4,|20150101,| ,",                   // lines already there stay
              }));
    EXPECT_EQ(cardValues({"ФС"_cp, "ФСк"_cp, "ФС1"_cp, "ФС2"_cp}),
              (std::vector<std::string>{"|3,|3,|20170101,| ,", "||||", "||||", "||||", "||||",
                                        "|1,|2,|20160101,|20161231,"}));
    for (int n = 1; n < 4; ++n) EXPECT_EQ(marker(n).size(), 23u);
}

// Another instance that converted the cards while this one waited for the
// base leaves its marker: the cards are not converted twice.
TEST_F(ConversionTest, MarkerFoundOnceTheBaseIsHeldStopsTheConversion) {
    markerPlace(2);
    const std::vector<Props> before = records();
    EXPECT_TRUE(rost16a::ConversionRun(item, 2));
    EXPECT_EQ(records(), before);
    EXPECT_EQ(marker(2), "2017.01.01 00:00:00.000");
}

TEST_F(ConversionTest, OnlyTheConversionsWithoutMarkersRun) {
    markerPlace(0);
    markerPlace(1);
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    ASSERT_TRUE(rost16a::ConversionsPendingRun(item));
    std::vector<std::string> asked;
    for (const std::string& line : log.lines())
        if (line.find("Требуется преобразование"_cp) != std::string::npos) asked.push_back(line);
    EXPECT_EQ(asked, (std::vector<std::string>{"Rost16a: (0) Требуется преобразование \"Modify02\""_cp,
                                               "Rost16a: (0) Требуется преобразование \"Modify03\""_cp}));
    EXPECT_EQ(marker(0), "2017.01.01 00:00:00.000");
    EXPECT_EQ(marker(3).size(), 23u);
}

TEST_F(ConversionTest, FailedConversionEndsTheRunAndLeavesNoMarker) {
    fs::remove(base);
    std::ofstream(base) << "not a card base";
    // The base's own boxes are declined; the run's last box is the one
    // that ends it.
    SeenBox last;
    ui::testing::onEveryModal([&last](ui::Form& f) {
        last = seeBox(f);
        return ui::mrCancel;
    });
    EXPECT_FALSE(rost16a::ConversionsPendingRun(item));
    ui::testing::onEveryModal(nullptr);
    EXPECT_EQ(last.caption, "Внимание!"_cp);
    EXPECT_EQ(last.text, "\rНе выполнено преобразование картотеки!\rРабота не может быть продолжена!\r"
                         "\rПопытайтесь повторно открыть картотеку.\rЕсли ошибка повторяется,"
                         "\rсообщите обслуживающему персоналу.\r"_cp);
    EXPECT_EQ(last.buttons, std::vector<std::string>{"Завершить"_cp});
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(fs::exists(rost16a::ConversionMarker(item, n)));
}

}  // namespace
