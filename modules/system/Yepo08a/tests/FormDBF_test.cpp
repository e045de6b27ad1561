/*
 * Tests the pick-list windows over the test classifier: the country list (TFormDCzn), the lists of
 * one address level (TFormDLevel) and the abbreviation list (TFormDSht). Each test registers a
 * t::onModal handler and then calls Choose. The handler runs while the window is modal: it reads
 * rows through View(), drives keys, clicks or timers, and its return value ends the loop. The
 * results are then checked through Choose's return value and Reader().ChosenCode, which holds the
 * preselected code going in and the picked code coming out. paths comes from the ARusTest fixture.
 */
#include "Yepo08a/FormDBF.h"

#include <gtest/gtest.h>

#include "ARusFixture.h"
#include "AnswerBox.h"

using namespace yepo08a;
using namespace yepo08a_test;

namespace {

namespace t = ui::testing;

// The codes of a pick window's rows in display order.
std::vector<std::string> rowCodes(TFormDBF_& form) {
    std::vector<std::string> codes;
    // RowAt maps a display position to a row, so the codes come out in the order shown, which need
    // not be the table's order (streets, for one, are shown by name).
    for (int p = 0; p < form.View().rowCount(); ++p) codes.push_back(form.View().CodeOfRow(form.View().RowAt(p)));
    return codes;
}

std::string selectedCode(TFormDBF_& form) {
    // RowSelected is negative when no row is selected, and the empty string then stands for no
    // selection in the assertions.
    const int row = form.View().RowSelected();
    return row < 0 ? std::string() : form.View().CodeOfRow(row);
}

// Codes with the country and region set, the lower levels as given.
TAddressCodes codesOf(const std::string& region, const std::string& district = "000",
                      const std::string& city = "000", const std::string& town = "000") {
    TAddressCodes codes;
    // Country 643, the region, district, city and town parts as given, then a four-digit street
    // part left at zeros.
    codes.Code = {"643", region, district, city, town, "0000"};
    return codes;
}

// Opens the level's list and answers it with Act; the rows it showed.
std::vector<std::string> levelRows(TLevel level, const TAddressCodes& codes, const std::string& abbr,
                                   const TARusPaths& paths) {
    std::vector<std::string> rows;
    TFormDLevel form(nullptr, level);
    // The handler copies the rows while the list is open and returns 2; the caller then expects
    // Choose to report no choice, so the rows are read without picking anything.
    t::onModal([&](ui::Form&) {
        rows = rowCodes(form);
        return 2;
    });
    EXPECT_FALSE(form.Choose(codes, abbr, paths));
    return rows;
}

using PickListTest = ARusTest;

// Countries load in code order with "112" preselected. Typing "64" opens the search panel and
// moves the selection to "643", the only code beginning with those digits, and Return accepts that
// row.
TEST_F(PickListTest, CountriesInCodeOrderStartOnTheChosenCodeAndTypingSearchesByCode) {
    TFormDCzn form(nullptr);
    // ChosenCode set before Choose decides which row is selected when the window opens.
    form.Reader().ChosenCode = "112";
    std::vector<std::string> rows;
    std::string startedOn, found;
    t::onModal([&](ui::Form& f) {
        rows = rowCodes(form);
        startedOn = selectedCode(form);
        EXPECT_TRUE(form.BitBtnOK->enabled());
        t::type(f, "64");
        EXPECT_TRUE(form.PanelSearch->visible());
        EXPECT_EQ(form.EditSearch->text(), "64");
        found = selectedCode(form);
        t::key(f, ui::VK_RETURN);
        return 0;
    });
    // Choose's first argument becomes the window caption, as the next line checks.
    ASSERT_TRUE(form.Choose("Страна"_cp, paths));
    EXPECT_EQ(form.caption(), "Страна"_cp);
    EXPECT_EQ(rows, (std::vector<std::string>{"051", "112", "398", "643", "804"}));
    EXPECT_EQ(startedOn, "112");
    EXPECT_EQ(found, "643");
    EXPECT_EQ(form.Reader().ChosenCode, "643");
}

// Outside the country list, typing matches names rather than codes and ignores case: lower-case
// "тв" finds region 69, Тверская, whose name starts with a capital.
TEST_F(PickListTest, OtherListsSearchByNameInAnyCase) {
    TFormDLevel form(nullptr, lvRegion);
    std::string found;
    t::onModal([&](ui::Form& f) {
        t::type(f, "тв"_cp);
        found = selectedCode(form);
        return 2;
    });
    EXPECT_FALSE(form.Choose(codesOf("00"), "", paths));
    EXPECT_EQ(found, "69");
}

// A double click accepts the selected row the way OK does. In the second window, pressing Отмена
// makes Choose return false and leaves the preset ChosenCode "77" as it was.
TEST_F(PickListTest, DoubleClickChoosesAndCancelLeavesTheChosenCode) {
    TFormDLevel form(nullptr, lvRegion);
    form.Reader().ChosenCode = "77";
    t::onModal([&](ui::Form&) {
        form.View().RowSelect(form.View().RowOfCode("50"));
        form.View().listBox()->dblClick();
        return 0;
    });
    ASSERT_TRUE(form.Choose(codesOf("77"), "", paths));
    EXPECT_EQ(form.Reader().ChosenCode, "50");

    TFormDLevel other(nullptr, lvRegion);
    other.Reader().ChosenCode = "77";
    t::onModal([&](ui::Form& f) {
        EXPECT_TRUE(t::press(f, "Отмена"_cp));
        return 0;
    });
    EXPECT_FALSE(other.Choose(codesOf("77"), "", paths));
    EXPECT_EQ(other.Reader().ChosenCode, "77");
}

// The abbreviation filter ignores case: "Г" matches the lower-case "г" of Москва and
// Санкт-Петербург. An empty abbreviation shows all five regions.
TEST_F(PickListTest, RegionsOfOneAbbreviationOrAll) {
    EXPECT_EQ(levelRows(lvRegion, codesOf("00"), "Г"_cp, paths), (std::vector<std::string>{"77", "78"}));
    EXPECT_EQ(levelRows(lvRegion, codesOf("00"), "", paths).size(), 5u);
}

TEST_F(PickListTest, StreetsOfARegionWithoutLowerCodes) {
    // The table holds 17-character street codes, yet the rows show 15 characters: Арбат's
    // 77000000000000200 appears as 770000000000002. The order follows the names, not the codes.
    EXPECT_EQ(levelRows(lvStreet, codesOf("77"), "", paths),
              (std::vector<std::string>{"770000000000002", "770000000000003", "770000000000004",
                                        "770000000000001"}));  // by name: Арбат, Ленинский, Мира, Тверская
    // With city 002 in region 50, only Ленина is listed, because only its code 50000002000000100
    // carries that city.
    EXPECT_EQ(levelRows(lvStreet, codesOf("50", "000", "002"), "", paths),
              (std::vector<std::string>{"500000020000001"}));
}

// No region chosen: every region's table that is there, and no box for the
// table of region "00", which is not.
TEST_F(PickListTest, DistrictsOfEveryRegionWhenNoneIsChosen) {
    // Each row's code is the region plus the district, e.g. 50030 from 5003000000000. The rows of
    // regions 50 and 69 are merged and ordered by name.
    EXPECT_EQ(levelRows(lvDistrict, codesOf("00"), "", paths),
              (std::vector<std::string>{"50030", "69010", "50020"}));  // Истринский, Калининский, Одинцовский
}

TEST_F(PickListTest, AVariantShowsAfterAColonAndIsChosenWithoutIt) {
    // Rewrites region 50's district table with two rows. The first code has the tail "51" after
    // the district part, and the list shows it after a colon.
    levelTable(paths.ARusFolder + "Dt64350.dbf", {"5002000000051", "5003000000000"});
    TFormDLevel form(nullptr, lvDistrict);
    std::vector<std::string> shown;
    t::onModal([&](ui::Form&) {
        for (int p = 0; p < form.View().rowCount(); ++p) shown.push_back(form.View().CellGet(3, form.View().RowAt(p)));
        form.View().RowSelect(form.View().RowOfCode("50020"));
        ui::Key enter = ui::VK_RETURN;
        // ListKeyDown takes the key by reference. On Return it accepts the selected row and sets
        // the key to 0.
        form.View().ListKeyDown(enter, {});
        EXPECT_EQ(enter, 0);
        return 0;
    });
    ASSERT_TRUE(form.Choose(codesOf("50"), "", paths));
    EXPECT_EQ(shown, (std::vector<std::string>{"50020:51", "50030"}));
    // The chosen code leaves the variant out: 50020, not 50020:51.
    EXPECT_EQ(form.Reader().ChosenCode, "50020");
}

// While the window is open, the regions table is rewritten with three rows and its file time is
// moved later. After t::advance(1000) lets the timers run, the list shows the new rows and region
// 69 is still selected.
TEST_F(PickListTest, AChangedTableReloadsAndKeepsTheSelection) {
    TFormDLevel form(nullptr, lvRegion);
    form.Reader().ChosenCode = "69";
    std::vector<std::string> before, after;
    std::string kept;
    t::onModal([&](ui::Form&) {
        before = rowCodes(form);
        levelTable(paths.ARusFolder + "Rg643.dbf", {"5000000000000", "6900000000000", "7000000000000"});
        touchLater(paths.ARusFolder + "Rg643.dbf", 5);
        t::advance(1000);
        after = rowCodes(form);
        kept = selectedCode(form);
        return 2;
    });
    EXPECT_FALSE(form.Choose(codesOf("00"), "", paths));
    EXPECT_EQ(before.size(), 5u);
    EXPECT_EQ(after, (std::vector<std::string>{"50", "69", "70"}));  // N5000..., N6900..., N7000...
    EXPECT_EQ(kept, "69");
}

// "Отмена" while the rows load asks first; "Прервать" stops the load, the
// window stays open with the rows so far, and a second "Отмена" closes it.
TEST_F(PickListTest, CancelDuringALoadAsksAndStopsIt) {
    TFormDCzn form(nullptr);
    ui::Timer cancel(nullptr);
    cancel.setInterval(2);
    // The timer disables itself before clicking Отмена, so it fires only once while the country
    // rows are still loading.
    cancel.onTimer = [&] {
        cancel.setEnabled(false);
        form.BitBtnCancel->click();
    };
    SeenBox asked;
    // The question box is answered with Прервать, and its caption and text are recorded in asked.
    answerBox("Прервать"_cp, &asked);
    int loaded = 0;
    t::onModal([&](ui::Form& f) {
        loaded = form.View().rowCount();
        EXPECT_TRUE(t::press(f, "Отмена"_cp));
        return 0;
    });
    EXPECT_FALSE(form.Choose("Страна"_cp, paths));
    EXPECT_EQ(asked.caption, "Внимание!"_cp);
    EXPECT_EQ(asked.text, "\rПрервать выполнение операции?\r"_cp);
    // Some rows but fewer than five show that the load stopped part-way and the window stayed open
    // until the handler pressed Отмена again.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, 5);
}

// TFormDSht's Choose takes a level number. Level 2 lists the two abbreviations with LEVEL 2, under
// their KOD_T_ST codes 201 and 202.
TEST_F(PickListTest, AbbreviationsOfOneLevel) {
    TFormDSht form(nullptr);
    std::vector<std::string> rows;
    t::onModal([&](ui::Form&) {
        rows = rowCodes(form);
        return 2;
    });
    EXPECT_FALSE(form.Choose(2, paths));
    EXPECT_EQ(rows, (std::vector<std::string>{"201", "202"}));  // Район, Улус
    EXPECT_EQ(form.caption(), "Сокращения"_cp);
}

}  // namespace
