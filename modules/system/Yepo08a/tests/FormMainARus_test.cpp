/*
 * Tests the address dialog TFormMainARus over the test classifier. It covers the check that
 * reports names not matching their codes, saving and loading through an om::TOmIni store, the
 * checks made on showing and on accepting, finding a code for a typed name, and each level's pick,
 * abbreviation and clear buttons. DialogTest builds each dialog on the fixture's paths and one
 * TARusReaders, then loads the address with AddressSet; several tests call AddressNormalize before
 * reading Codes. Message boxes are answered in advance with answerBox or answerBoxExpect, queued
 * in the order the boxes are expected to appear.
 */
#include "Yepo08a/FormMainARus.h"

#include <gtest/gtest.h>

#include "ARusFixture.h"
#include "AnswerBox.h"
#include "Yepo08a/FormDBF.h"

using namespace yepo08a;
using namespace yepo08a_test;

namespace {

namespace t = ui::testing;

// Only the listed fields are set; a later pair for the same field overwrites an earlier one.
fw::TAddress addressOf(std::initializer_list<std::pair<fw::TAddrField, std::string>> fields) {
    fw::TAddress address;
    for (const auto& [field, text] : fields) address[field] = text;
    return address;
}

// Москва, улица Арбат: every name matches its code.
fw::TAddress arbatStreet() {
    // Region 77 Москва г and street 0002 Арбат ул; the check reports this street under the joined
    // code 770000000000002.
    return addressOf({{fw::afCountryCode, "643"},
                      {fw::afCountry, "РОССИЯ"_cp},
                      {fw::afIndex, "119002"},
                      {fw::afRegionCode, "77"},
                      {fw::afRegion, "МОСКВА"_cp},
                      {fw::afRegionAbbr, "Г"_cp},
                      {fw::afStreetCode, "0002"},
                      {fw::afStreet, "АРБАТ"_cp},
                      {fw::afStreetAbbr, "УЛ"_cp},
                      {fw::afHouse, "10"},
                      {fw::afBuilding, "2"},
                      {fw::afFlat, "5"}});
}

// The address is taken by value, so the base, such as arbatStreet(), is copied and only the copy
// is changed.
fw::TAddress with(fw::TAddress address, std::initializer_list<std::pair<fw::TAddrField, std::string>> fields) {
    for (const auto& [field, text] : fields) address[field] = text;
    return address;
}

class DialogTest : public ARusTest {
protected:
    // Each call gives a new dialog over the fixture's paths and the test's shared readers.
    std::unique_ptr<TFormMainARus> dialog(const fw::TAddress& address) {
        auto d = std::make_unique<TFormMainARus>(nullptr, paths, readers);
        d->AddressSet(address);
        return d;
    }
    // One TARusReaders per test, passed to every dialog that test makes.
    TARusReaders readers;
};

struct VerifyCase {
    const char* name;
    fw::TAddress address;
    std::vector<std::string> lines;
};

// gtest prints a parameter through PrintTo; printing only the name keeps failure messages and case
// names short.
void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.name; }

class VerifyLinesTest : public DialogTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(VerifyLinesTest, OneLinePerProblem) {
    const VerifyCase& c = GetParam();
    std::vector<std::string> lines;
    // CheckToList appends one line per problem and returns true only when it found none, which is
    // why fine is compared with lines.empty().
    const bool fine = dialog(c.address)->CheckToList(lines);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(fine, c.lines.empty());
}

// The cases fix the check's order and rules. Levels entered by hand and forbidden characters are
// reported before name mismatches. A wrong country or region hides every check below it. A comma
// is refused in the house but not in the building, and a hyphen is refused in the flat. An empty
// address is checked against code 643.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyLinesTest,
    ::testing::Values(
        VerifyCase{"right_address", arbatStreet(), {}},
        VerifyCase{"district_by_hand_and_a_comma_in_the_house",
                   addressOf({{fw::afCountry, "РОССИЯ"_cp},
                              {fw::afRegionCode, "50"},
                              {fw::afRegion, "МОСКОВСКАЯ"_cp},
                              {fw::afRegionAbbr, "ОБЛ"_cp},
                              {fw::afDistrict, "ЗВЕНИГОРОДСКИЙ"_cp},
                              {fw::afDistrictAbbr, "Р-Н"_cp},
                              {fw::afHouse, "12,3"}}),
                   {"Район указан вручную"_cp, "Недопустимый символ \",\" в номере дома"_cp,
                    "Наименование района \"ЗВЕНИГОРОДСКИЙ\" \"Р-Н\" не соответствует наименованию по коду (50000) \"\" \"\""_cp}},
        VerifyCase{"wrong_country_hides_the_levels_below",
                   with(arbatStreet(), {{fw::afCountry, "БЕЛАРУСЬ"_cp}, {fw::afRegion, "ТВЕРЬ"_cp}}),
                   {"Наименование страны \"БЕЛАРУСЬ\" не соответствует наименованию по коду (643) \"РОССИЯ\""_cp}},
        VerifyCase{"wrong_region_hides_the_levels_below",
                   with(arbatStreet(), {{fw::afRegionCode, "78"}}),
                   {"Наименование региона \"МОСКВА\" \"Г\" не соответствует наименованию по коду (78) "
                    "\"Санкт-Петербург\" \"г\""_cp}},
        VerifyCase{"lower_levels_are_each_tested",
                   with(arbatStreet(), {{fw::afCity, "ЗЕЛЕНОГРАД"_cp}, {fw::afCityAbbr, "Г"_cp}, {fw::afStreet, "НОВЫЙ АРБАТ"_cp}}),
                   {"Город указан вручную"_cp,
                    "Наименование города \"ЗЕЛЕНОГРАД\" \"Г\" не соответствует наименованию по коду (77000000) \"\" \"\""_cp,
                    "Наименование улицы \"НОВЫЙ АРБАТ\" \"УЛ\" не соответствует наименованию по коду "
                    "(770000000000002) \"Арбат\" \"ул\""_cp}},
        VerifyCase{"hyphen_in_the_flat_and_comma_in_the_building",
                   with(arbatStreet(), {{fw::afFlat, "5-6"}, {fw::afBuilding, "1,2"}}),
                   {"Недопустимый символ \"-\" в номере квартиры"_cp}},
        VerifyCase{"empty_address", {}, {"Наименование страны \"\" не соответствует наименованию по коду (643) \"РОССИЯ\""_cp}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, RememberedAddressComesBack) {
    // Both the saving and the loading dialog use the same file and key, so the second reads what
    // the first wrote.
    const std::string settings = dir.path() + "Init.OmB";
    auto ini = [&](const std::string& key) {
        auto store = std::make_unique<om::TOmIni>();
        store->Key = key;
        store->FileNameSet(settings);
        return store;
    };
    auto saving = dialog(arbatStreet());
    saving->IniSet(ini("Адрес в России"_cp));
    saving->BitBtnSaveClick();

    auto restoring = dialog({});
    restoring->IniSet(ini("Адрес в России"_cp));
    restoring->BitBtnLoadClick();
    // arbatStreet leaves the district, city and settlement codes empty, and they come back as
    // "000".
    fw::TAddress expected = arbatStreet();
    for (auto [field, code] : {std::pair{fw::afDistrictCode, "000"}, std::pair{fw::afCityCode, "000"},
                               std::pair{fw::afSettlementCode, "000"}})
        expected[field] = code;
    EXPECT_EQ(restoring->AddressGet(), expected);

    // A key never saved empties every field; the country code comes back as
    // 643 without its name, so the next check reports the name.
    auto unknown = dialog(arbatStreet());
    unknown->IniSet(ini("Другой"_cp));
    unknown->BitBtnLoadClick();
    const fw::TAddress empty = unknown->AddressGet();
    EXPECT_EQ(empty[fw::afCountryCode], "643");
    // Index 0 is the country code checked above. Code fields may come back as any zero code; every
    // other field must be empty.
    for (std::size_t i = 1; i < empty.size(); ++i) {
        const bool code = i == fw::afRegionCode || i == fw::afDistrictCode || i == fw::afCityCode ||
                          i == fw::afSettlementCode || i == fw::afStreetCode;
        EXPECT_TRUE(code ? CodeIsZero(empty[i]) : empty[i].empty()) << i;
    }
    std::vector<std::string> lines;
    // Only the country-name line is reported, because code 643 comes back without its name.
    EXPECT_FALSE(unknown->CheckToList(lines));
    EXPECT_EQ(lines.size(), 1u);
}

// House "10-12" has a forbidden hyphen. Answering Вернуться stops the save and selects the hyphen
// in EditHouse: start 2, length 1.
TEST_F(DialogTest, SavingAsksAboutAForbiddenCharacterAndWritesNothingWhenTheUserGoesBack) {
    const std::string settings = dir.path() + "Init.OmB";
    auto d = dialog(with(arbatStreet(), {{fw::afHouse, "10-12"}}));
    auto store = std::make_unique<om::TOmIni>();
    store->Key = "K";
    store->FileNameSet(settings);
    d->IniSet(std::move(store));
    answerBoxExpect("Внимание!"_cp, "\rНедопустимый символ \"-\" в номере дома!\r"_cp, "Вернуться"_cp);
    d->BitBtnSaveClick();
    EXPECT_EQ(d->EditHouse->selStart(), 2);
    EXPECT_EQ(d->EditHouse->selLength(), 1);

    auto reading = dialog({});
    auto other = std::make_unique<om::TOmIni>();
    other->Key = "K";
    other->FileNameSet(settings);
    reading->IniSet(std::move(other));
    // Read fails on the same file and key because nothing was written.
    EXPECT_FALSE(reading->Ini()->Read());
}

// Opened with an empty country code: 643 and its name; the check on showing
// finds nothing; accepting an address without a street and a house asks
// twice.
TEST_F(DialogTest, RunShowsTheCountryChecksOnShowingAndAsksBeforeAccepting) {
    auto d = dialog(addressOf({{fw::afRegionCode, "69"},
                               {fw::afRegion, "Тверская"_cp},
                               {fw::afRegionAbbr, "обл"_cp},
                               {fw::afCityCode, "1"},
                               {fw::afCity, "ТВЕРЬ"_cp},
                               {fw::afCityAbbr, "г"_cp}}));
    std::string country;
    t::onModal([&](ui::Form& f) {
        country = d->NameEdit(lvCountry)->text();
        // Focus starts on the house edit.
        EXPECT_EQ(d->activeControl(), d->EditHouse);
        // Both boxes are queued before Принять is pressed: the street box first, then the house
        // box.
        answerBoxExpect("Внимание!"_cp, "\rНе указана улица!"_cp, "Оставить так"_cp);
        answerBoxExpect("Внимание!"_cp, "\rНе указан дом!"_cp, "Оставить так"_cp);
        EXPECT_TRUE(t::press(f, "Принять"_cp));
        return 0;
    });
    ASSERT_TRUE(d->Run("Адрес"_cp));
    EXPECT_EQ(d->caption(), "Адрес"_cp);
    EXPECT_EQ(country, "РОССИЯ"_cp);
    const fw::TAddress a = d->AddressGet();
    EXPECT_EQ(a[fw::afCountryCode], "643");
    // The names come back in upper case (Тверская becomes ТВЕРСКАЯ), and city code "1" comes back
    // padded to "001".
    EXPECT_EQ(a[fw::afRegion], "ТВЕРСКАЯ"_cp);
    EXPECT_EQ(a[fw::afCityCode], "001");
    EXPECT_EQ(a[fw::afCity], "ТВЕРЬ"_cp);
}

// An address with nothing below the country (an employee taken over
// without one) passes the check without a word: there is no table of the
// region "00" to open for the levels below it.
TEST_F(DialogTest, AddressWithoutRegionPassesWithoutBoxes) {
    auto d = dialog(addressOf({{fw::afCountryCode, "643"}, {fw::afCountry, "РОССИЯ"_cp}}));
    // AddressNormalize runs before the check, as in the other tests that read codes or call
    // AddressCheck directly.
    d->AddressNormalize();
    EXPECT_TRUE(d->AddressCheck());
    EXPECT_TRUE(t::unanswered().empty());
}

TEST_F(DialogTest, TypingANameClearsTheCodesOfItsLevelAndBelow) {
    auto d = dialog(addressOf({{fw::afRegionCode, "50"}, {fw::afDistrictCode, "020"}, {fw::afSettlementCode, "001"}}));
    d->AddressNormalize();
    // Appending a character makes the district name a hand-typed one. Its code and every code
    // below become zero, while region 50 stays.
    d->NameEdit(lvDistrict)->setText(d->NameEdit(lvDistrict)->text() + "X");
    EXPECT_EQ(d->Codes.Region(), "50");
    for (TLevel l : {lvDistrict, lvCity, lvTown, lvStreet}) EXPECT_TRUE(CodeIsZero(d->Codes.Code[l])) << l;
}

// "Найти код" for a region typed by hand sets its code; the check still
// fails this once, so that the user sees the corrected address.
TEST_F(DialogTest, FindCodeSetsTheCodeAndFailsTheCheckOnce) {
    auto d = dialog(addressOf({{fw::afCountry, "РОССИЯ"_cp}, {fw::afRegion, "ТВЕРСКАЯ"_cp}, {fw::afRegionAbbr, "ОБЛ"_cp}}));
    // The first box (region entered by hand) is answered with Оставить так. The second (mismatch)
    // is answered with Найти код, which looks up ТВЕРСКАЯ ОБЛ and puts code 69 into both Codes and
    // the region's code edit.
    answerBoxExpect("Внимание!"_cp, "\rРегион указан вручную!\rПредпочтительно выбрать его из справочника.\r"_cp,
                    "Оставить так"_cp);
    answerBoxExpect("Внимание!"_cp, "\rНаименование региона \r\"ТВЕРСКАЯ\" \"ОБЛ\"\rне соответствует"_cp,
                    "Найти код"_cp);
    EXPECT_FALSE(d->AddressCheck());
    EXPECT_EQ(d->Codes.Region(), "69");
    EXPECT_EQ(d->CodeEdit(lvRegion)->text(), "69");
    // The second check runs on the matching code and passes.
    EXPECT_TRUE(d->AddressCheck());
}

// АТЛАНТИДА has no code, so after Найти код a third box reports it. Answering Вернуться fails the
// check and moves focus to the region's pick button. answerBox answers without checking the text.
TEST_F(DialogTest, CodeNotFoundAsksAndGoingBackFocusesThePickButton) {
    auto d = dialog(addressOf({{fw::afCountry, "РОССИЯ"_cp}, {fw::afRegion, "АТЛАНТИДА"_cp}}));
    answerBox("Оставить так"_cp);
    answerBox("Найти код"_cp);
    answerBoxExpect("Внимание!"_cp, "\rКод региона не найден!\r\rЧтобы вернуться и выбрать регион"_cp, "Вернуться"_cp);
    EXPECT_FALSE(d->AddressCheck());
    EXPECT_EQ(d->activeControl(), d->PickButton(lvRegion));
}

// A street chosen from the list of the whole region sets the district,
// city and settlement of its code too.
TEST_F(DialogTest, StreetFromTheRegionsListFillsTheLevelsAbove) {
    auto d = dialog(addressOf({{fw::afCountry, "РОССИЯ"_cp}, {fw::afRegionCode, "50"}}));
    d->AddressNormalize();
    t::onModal([&](ui::Form& f) {
        // The pick button opens a TFormDLevel as the modal form. The handler selects street
        // 500000020000001, Ленина in city 002, and presses Выбор.
        auto& list = dynamic_cast<TFormDLevel&>(f);
        list.View().RowSelect(list.View().RowOfCode("500000020000001"));
        EXPECT_TRUE(t::press(f, "Выбор"_cp));
        return 0;
    });
    d->PickButton(lvStreet)->click();
    EXPECT_EQ(d->Codes.Joined(lvStreet), "500000020000001");
    // The city name, its abbreviation and the index 143500 come from Истра's row, since Ленина's
    // own row has no index.
    EXPECT_EQ(d->NameEdit(lvCity)->text(), "ИСТРА"_cp);
    EXPECT_EQ(d->AbbrEdit(lvCity)->text(), "Г"_cp);
    EXPECT_EQ(d->NameEdit(lvStreet)->text(), "ЛЕНИНА"_cp);
    EXPECT_EQ(d->EditPostind->text(), "143500");
    EXPECT_EQ(d->activeControl(), d->EditHouse);
    EXPECT_TRUE(d->PanelMain->enabled());
}

// With country code 000 nothing below can be picked: the box says so and focus goes to the country
// pick button.
TEST_F(DialogTest, PickWithoutACountrySaysSo) {
    auto d = dialog({});
    d->Codes.Code[lvCountry] = "000";
    answerBoxExpect("Внимание!"_cp, "\rСтрана не указана!\r"_cp, "OK");
    d->PickButton(lvRegion)->click();
    EXPECT_EQ(d->activeControl(), d->PickButton(lvCountry));
}

// Picking abbreviation 502, пр-кт, changes the street's abbreviation and zeroes its code. The key
// '7' with the middle modifier flag set then clears the region's name and code and disables its
// clear button.
TEST_F(DialogTest, AbbreviationFromItsListAndClearByShortcut) {
    auto d = dialog(arbatStreet());
    d->AddressNormalize();
    t::onModal([&](ui::Form& f) {
        auto& list = dynamic_cast<TFormDSht&>(f);
        list.View().RowSelect(list.View().RowOfCode("502"));
        EXPECT_TRUE(t::press(f, "Выбор"_cp));
        return 0;
    });
    d->AbbrButton(lvStreet)->click();
    EXPECT_EQ(d->AbbrEdit(lvStreet)->text(), "ПР-КТ"_cp);
    EXPECT_TRUE(CodeIsZero(d->Codes.Code[lvStreet]));  // the street no longer matches its code
    t::key(*d, '7', {false, true, false});
    EXPECT_TRUE(d->NameEdit(lvRegion)->text().empty());
    EXPECT_TRUE(CodeIsZero(d->Codes.Region()));
    EXPECT_FALSE(d->ClearButton(lvRegion)->enabled());
}

}  // namespace
