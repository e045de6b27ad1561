/*
 * Tests for the card helpers: the patronymic exit handler, the notes shown beside INN, SNILS, date
 * and document-number fields, and the one-line address. Inputs are written in UTF-8 and converted
 * to CP1251 with `_cp` or `utf8ToCp1251`. Results are converted back to UTF-8 before comparison so
 * that a failure prints readable text. Every check walks a table of cases in a loop, so a new case
 * needs only a new row.
 */
#include "cards/CardInfo.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// Combo index 0 is male and 1 is female. The handler trims the text. It sets the sex from endings
// such as "ВИЧ"/"ОГЛЫ" (male) or "ВНА"/"КЫЗЫ" (female), and leaves the index as it was for an
// empty or unknown patronymic.
TEST(CardInfoTest, PatronymicEndingSetsTheSexOrLeavesIt) {
    ui::Form form;
    auto* edit = form.add<ui::Edit>("EditName2");
    auto* sex = form.add<ui::ComboBox>("ComboBoxSex");
    sex->items().add("Мужской"_cp);
    sex->items().add("Женский"_cp);
    // Blanks-only input trims to empty, and an unset index of -1 stays -1, so the handler never
    // picks a sex when there is nothing to go on.
    const std::vector<std::tuple<const char*, int, const char*, int>> cases = {
        // typed, sex before, patronymic after, sex after
        {" ПЕТРОВИЧ ", 1, "ПЕТРОВИЧ", 0},
        {"ИВАНОВНА", 0, "ИВАНОВНА", 1},
        {"МАМЕД ОГЛЫ", 1, "МАМЕД ОГЛЫ", 0},
        {"АЛИ КЫЗЫ", 0, "АЛИ КЫЗЫ", 1},
        {"", 1, "", 1},
        {"ДЖОН", 0, "ДЖОН", 0},
        {"  ", -1, "", -1},
    };
    // The same edit and combo are reused. Each case sets both the text and the index before the
    // call, so no case inherits the previous one's state.
    for (auto [typed, before, after, sexAfter] : cases) {
        edit->setText(om::utf8ToCp1251(typed));
        sex->setItemIndex(before);
        fw::PatronymicExit(*edit, *sex);
        EXPECT_EQ(edit->text(), om::utf8ToCp1251(after)) << typed;
        EXPECT_EQ(sex->itemIndex(), sexAfter) << typed;
    }
}

// The number notes start with the count of characters typed, separators included. For example,
// "112-233-445 95" counts 14. An impossible date and an empty one both show the mask.
TEST(CardInfoTest, NotesOfTheNumbersAndDates) {
    struct Case {
        std::string (*note)(std::string_view);
        std::string typed;
        std::string shown;
    } cases[] = {
        {fw::InnInfoText, "", "0 - Неверная длина"_cp},
        {fw::InnInfoText, "500100732259", "12 - Ошибок нет"_cp},
        {fw::InnInfoText, "500100732258", "12 - Неверная контрольная сумма"_cp},
        {fw::InnInfoText, "50010073225X", "12 - Неверная контрольная сумма"_cp},
        {fw::InnInfoText, "50A100732259", "12 - Неверный символ \"A\" в позиции: 3"_cp},
        {fw::InnInfoText, "5001007322", "10 - Неверная длина"_cp},
        {fw::SnilsInfoText, "112-233-445 95", "14 - Ошибок нет"_cp},
        {fw::SnilsInfoText, "112-233-445 96", "14 - Неверная контрольная сумма"_cp},
        {fw::SnilsInfoText, "112-233-445", "11 - Неверная длина"_cp},
        {fw::DateInfoText, "14.03.1985", "Четверг"_cp},
        {fw::DateInfoText, "31.02.2020", "ДД.ММ.ГГГГ"_cp},
        {fw::DateInfoText, "", "ДД.ММ.ГГГГ"_cp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(om::cp1251ToUtf8(c.note(c.typed)), om::cp1251ToUtf8(c.shown));
    }
    // The note gives the lengths of the series and the number: "45 06" is 5 characters and
    // "123456" is 6.
    EXPECT_EQ(fw::DocNumInfoText("45 06", "123456"), "5 / 6");
}

// Code fields are dropped and the other parts are trimmed. An abbreviation follows its name, and
// house, building and flat get their prefixes. An address holding only codes yields an empty line.
TEST(CardInfoTest, AddressLineShowsThePresentPartsTrimmedWithoutCodes) {
    fw::TAddress full;
    full[fw::afCountryCode] = "643";
    full[fw::afCountry] = "РОССИЯ"_cp;
    full[fw::afIndex] = "119002";
    full[fw::afRegionCode] = "77";
    full[fw::afRegion] = "МОСКВА "_cp;
    full[fw::afRegionAbbr] = "Г"_cp;
    full[fw::afStreetCode] = "0002";
    full[fw::afStreet] = " АРБАТ"_cp;
    full[fw::afStreetAbbr] = "УЛ"_cp;
    full[fw::afHouse] = "10 ";
    full[fw::afBuilding] = "2";
    full[fw::afFlat] = "15";
    fw::TAddress noAbbreviation;
    noAbbreviation[fw::afCity] = "ТВЕРЬ"_cp;
    noAbbreviation[fw::afCityCode] = "001";
    noAbbreviation[fw::afFlat] = "3";
    fw::TAddress codesOnly;
    codesOnly[fw::afCountryCode] = "643";
    codesOnly[fw::afRegionCode] = "77";
    struct Case {
        fw::TAddress parts;
        std::string line;
    } cases[] = {
        {full, "РОССИЯ, 119002, МОСКВА Г, АРБАТ УЛ, Д. 10, КОРП. 2, КВ. 15"_cp},
        {noAbbreviation, "ТВЕРЬ, КВ. 3"_cp},
        {codesOnly, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(om::cp1251ToUtf8(fw::AddressLine(c.parts)), om::cp1251ToUtf8(c.line));
}

}  // namespace
