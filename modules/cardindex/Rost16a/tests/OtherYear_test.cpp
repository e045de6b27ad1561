// A card copied from another working year into the group open in the
// card-index window: what the copy carries, its number and code, the three
// confirmations when its code is taken, the current year refused, and the
// year folders the year picker offers.
#include "Rost16a/otheryear/OtherYear.h"

#include <gtest/gtest.h>

#include "InstanceFixture.h"
#include "Rost16a/CardSchema.h"
#include "Rost16a/otheryear/CardPicker.h"
#include "Rost16a/otheryear/FormImpY.h"
#include "journal/Gard.h"
#include "Rost16a/window/Gard.h"
#include "journal/GardView.h"

using namespace instance_test;
using om::operator""_cpv;

namespace {

// Code of the current year's group that the window opens and that copied cards land in.
const std::string kYearGroup = "20171";

// window is the card-index window under test, source the record the card picker hands over, and
// cardAsked counts how often that picker ran, so that a refused year can be shown to skip it.
class OtherYearTest : public InstanceTest {
protected:
    std::unique_ptr<rost16a::TFormGard> window;
    Props source;
    int cardAsked = 0;

    void TearDown() override {
        // The window goes before the base TearDown retreats and frees the instance it was made
        // for.
        window.reset();
        InstanceTest::TearDown();
    }
    // The current year's cards; the window shows group 20171.
    void open(const std::vector<Props>& cards) {
        // The group record comes first, so every card listed after it can name it as its parent.
        std::vector<Props> all = {group(kYearGroup, "Отдел"_cp)};
        all.insert(all.end(), cards.begin(), cards.end());
        start(all);
        window = rost16a::GardFormCreate(id);
        window->View().OpenGroup = kYearGroup;
        window->View().PickMode = false;  // as the window runs for the card index itself
    }
    // The user picks Year and then the source card.
    void add(const std::string& year) {
        // The two pickers take the place of the dialogs: the first returns the year given, the
        // second copies source into the record and counts the call.
        const rost16a::OtherYearPickers pickers = {
            [year](int, std::string& Year) {
                Year = year;
                return true;
            },
            [this](int, const std::string&, om::TOmBase& Record) {
                ++cardAsked;
                propsSet(Record, source);
                return true;
            }};
        rost16a::OtherYearAdd(*window, pickers);
    }
    // Only records with a К value count as cards, so the group records written by group() are left
    // out.
    std::vector<Props> cards() const {
        std::vector<Props> found;
        for (const Props& r : records())
            if (!valuesOf(r, "К"_cp).empty()) found.push_back(r);
        return found;
    }
};

// A card of another year with two foreign groups, number 41, a date whose month is 40, and the
// fields И and ЫЫЫ, so that the tests see what the copy keeps and what it drops.
Props sourceCard(const std::string& code) {
    return {{"К"_cp, code},           {"П"_cp, "99991"},        {"П"_cp, "99992"},
            {"ФН"_cp, "41"},           {"ФФ"_cp, "Петров"_cp},   {"ФИ"_cp, "Пётр"_cp},
            {"ФДр"_cp, "19801340"},    {"И"_cp, "1"},
            {"ЫЫЫ"_cp, "чужое поле"_cp}};
}

// Numbers 1 and 3 are taken and the copy gets 2; its foreign groups become 20171 alone, the code
// 16005 is kept, and И and ЫЫЫ are dropped.
TEST_F(OtherYearTest, NewCodeIsCopiedSilentlyIntoTheOpenGroupUnderTheNextNumber) {
    open({card("20172", "1", "Иванов"_cp, {kYearGroup}), card("20173", "3", "Сидоров"_cp, {kYearGroup})});
    source = sourceCard("16005");
    // Reads the day's log in the log folder, lines prefixed "Rost16a: ".
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    add("2016");
    const std::vector<Props> all = cards();
    ASSERT_EQ(all.size(), 3u);
    const Props& copy = all.back();
    EXPECT_EQ(valuesOf(copy, "К"_cp), std::vector<std::string>{"16005"});
    EXPECT_EQ(valuesOf(copy, "П"_cp), std::vector<std::string>{kYearGroup});
    EXPECT_EQ(valuesOf(copy, "ФН"_cp), std::vector<std::string>{"2"});
    EXPECT_EQ(valuesOf(copy, "ФФ"_cp), std::vector<std::string>{"Петров"_cp});
    // An invalid date of eight characters comes through.
    EXPECT_EQ(valuesOf(copy, "ФДр"_cp), std::vector<std::string>{"19801340"});
    EXPECT_TRUE(valuesOf(copy, "И"_cp).empty());
    EXPECT_TRUE(valuesOf(copy, "ЫЫЫ"_cp).empty());
    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Rost16a: (0) - Карточка добавлена (2) Петров Пётр (K=16005)"_cp),
              lines.end());
    EXPECT_EQ(lines.back(), "Rost16a: (0) Добавление из другого года завершено"_cp);
}

TEST_F(OtherYearTest, TakenCodeNeedsThreeConfirmationsAndGetsANewCode) {
    open({card("16005", "7", "Иванов"_cp, {kYearGroup})});
    source = sourceCard("16005");
    // Each list answers the boxes in turn and refuses at a later box: the first, the second, then
    // the third; each time no card is added.
    const std::vector<std::vector<std::string>> refusals = {
        {"Отменить"_cp}, {"Добавить"_cp, "Вернуться"_cp}, {"Добавить"_cp, "Добавить"_cp, "Нет"_cp}};
    for (const auto& answers : refusals) {
        for (const std::string& answer : answers) answerBox(answer);
        add("2016");
        EXPECT_EQ(cards().size(), 1u);
    }
    SeenBox first;
    answerBox("Добавить"_cp, &first);
    answerBox("Добавить"_cp);
    answerBox("Да"_cp);
    add("2016");
    // The first box names the card already holding the code by its number, name and К-code.
    EXPECT_EQ(first.text, "\rКарточка уже есть в БД!\r(7) Иванов Иван\r(К=16005)\r\rДобавить карточку принудительно"
                          "\r(под новым внутренним К-кодом)?\r"_cp);
    const std::vector<Props> all = cards();
    ASSERT_EQ(all.size(), 2u);
    const std::vector<std::string> code = valuesOf(all.back(), "К"_cp);
    ASSERT_EQ(code.size(), 1u);
    EXPECT_NE(code[0], "16005");
    EXPECT_EQ(valuesOf(all.back(), "ФФ"_cp), std::vector<std::string>{"Петров"_cp});
}

// Year 2017 is the instance's own, so it is refused before the card picker is ever asked.
TEST_F(OtherYearTest, CurrentYearIsRefused) {
    open({});
    source = sourceCard("16005");
    answerBoxExpect("Внимание!"_cp, "\rНельзя добавлять карточки из текущего (2017) года!\r"_cp, "Отмена"_cp);
    add("2017");
    EXPECT_EQ(cardAsked, 0);
    EXPECT_TRUE(cards().empty());
}

// Every data sub-folder whose name begins with a digit, whatever it holds.
TEST_F(OtherYearTest, YearPickerOffersTheFoldersThatBeginWithADigit) {
    open({});
    // 2015, 2016, 2018old and the current 2017 made by start() begin with a digit and come back
    // sorted; Archive does not, and 2019.txt is no folder.
    for (const char* name : {"2016", "2015", "2018old", "Archive"}) fs::create_directories(item.DataRoot + name);
    std::ofstream(item.DataRoot + "2019.txt") << "x";
    EXPECT_EQ(rost16a::YearFoldersOf(item.DataRoot),
              (std::vector<std::string>{"2015", "2016", "2017", "2018old"}));
    // The picker opens on the year passed in; row 0 is 2015, and Да returns it through year.
    ui::testing::onModal([](ui::Form& f) {
        auto& picker = dynamic_cast<rost16a::TFormImpY&>(f);
        EXPECT_EQ(picker.Selected(), "2017");
        picker.List().RowSelect(0);
        EXPECT_TRUE(ui::testing::press(f, "Да"_cp));
        return ui::mrNone;
    });
    std::string year = "2017";
    EXPECT_TRUE(rost16a::ImpYExecute(id, "", year));
    EXPECT_EQ(year, "2015");
}

// The card picker shows the other year's cards; "Да" on a card reads its
// record. A year folder without a card base is refused and stays without.
TEST_F(OtherYearTest, CardPickerReadsTheChosenCardOfTheOtherYear) {
    open({});
    const std::string other = item.DataRoot + "2016/Main.OmB";
    fs::create_directories(item.DataRoot + "2016");
    // The other year's card base is created with its own schema for 2016 before records are
    // appended.
    ASSERT_TRUE(rost16a::CardSchemaNew(2016, other)->BaseControl(false, false, false));
    base_records::append(other, {group("16001", "Цех"_cp), card("16005", "41", "Петров"_cp)});
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    ui::testing::onModal([](ui::Form& f) {
        auto& picker = dynamic_cast<fw::TFormGard&>(f);
        EXPECT_EQ(picker.caption(), "Карточки"_cp);
        fw::TGardView& view = picker.View();
        view.RowSelect(view.itemCode().ItemFind(fw::kItemKind, "16005"));
        view.ClickNotify();
        picker.MenuFileOKClick();
        return ui::mrNone;
    });
    om::TOmBase record;
    ASSERT_TRUE(rost16a::ImpoExecute(id, "", "2016", record));
    EXPECT_EQ(record.ValueGet("ФФ"_cpv, ""), "Петров"_cp);
    const auto lines = log.lines();
    // The chosen card's log line shows the name Иван that card() gives every card.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Rost16a: (0) - Выбрана карточка: (41) Петров Иван  (К=16005)"_cp),
              lines.end());

    // The 2015 folder exists but holds no Main.OmB: the pick is refused and no base is created
    // there.
    fs::create_directories(item.DataRoot + "2015");
    answerBoxExpect("Внимание!"_cp, "\rНет картотеки за 2015 год!\r"_cp, "Отмена"_cp);
    EXPECT_FALSE(rost16a::ImpoExecute(id, "", "2015", record));
    EXPECT_FALSE(fs::exists(item.DataRoot + "2015/Main.OmB"));
}

}  // namespace
