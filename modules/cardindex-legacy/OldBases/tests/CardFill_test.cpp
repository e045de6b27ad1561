// A new card added automatically from a row of the package's Rostum.dbf and
// the employee's Period.dbf records: one fixture row per rule of the fill.
#include <gtest/gtest.h>

#include <map>

#include "OldBasesFixture.h"
#include "oldpackage/OldFields.h"

using namespace oldbases_test;

namespace {

using Row = std::map<std::string, std::string>;

// Each case writes a one-row Rostum.dbf, adds a card automatically from it through the job and
// reads back the last card; the look-ups are fixed lambdas and the classifier is a small set of
// DBF files.
class CardFill : public OldBasesTest {
protected:
    void SetUp() override {
        OldBasesTest::SetUp();
        bases.Sync = false;  // the write-back has tests of its own
        // Unticked so the fill runs without opening the address dialogs.
        rob.AddressCheck = false;
        // Names outside each lambda's list give the empty code, as an unset or failed look-up
        // would.
        bases.Books.CountryCode = [](const std::string& name) {
            return name == "Россия"_cp ? "643" : name == "Казахстан"_cp ? "398" : "";
        };
        bases.Books.DocumentCode = [](const std::string& name) { return name == "Паспорт"_cp ? "21" : ""; };
        bases.Books.CategoryCode = [](const std::string& name) { return name == "Служащие"_cp ? "02" : ""; };
        classifierWrite();
        // An empty Period.dbf by default; the periods test writes its own.
        dbfWrite(folder + "Period.dbf", periodFields(), {});
    }

    // Moscow down to a street, and Dagestan with a one-digit code in
    // Region.cod.
    void classifierWrite() const {
        const std::string arus = bases.ARusFolder;
        dbfWrite(arus + "SocrBase.dbf",
                 {{"LEVEL", 'C', 5}, {"SCNAME", 'C', 10}, {"SOCRNAME", 'C', 29}, {"KOD_T_ST", 'C', 3}},
                 {live({"4", "г"_cp, "Город"_cp, "401"}), live({"4", "п"_cp, "Поселок"_cp, "402"}),
                  live({"5", "ул"_cp, "Улица"_cp, "529"})});
        // Dagestan is held as "5" here, and the address test expects "05", so the fill pads region
        // codes to two digits.
        dbfWrite(bases.SystemFolder + "Region.cod", {{"CODE", 'C', 3}, {"NAME", 'C', 30}},
                 {live({"5", "Дагестан"_cp}), live({"77", "Москва"_cp})});
        const std::vector<om::TOzField> level = {
            {"NAME", 'C', 40}, {"SOCR", 'C', 10}, {"CODE", 'C', 17}, {"INDEX", 'C', 6}};
        // The file names join a prefix with the country and region codes, and only Moscow has
        // district, city, town and street files.
        dbfWrite(arus + "Rg643.dbf", level,
                 {live({"Дагестан"_cp, "Респ"_cp, "0500000000000", ""}),
                  live({"Москва"_cp, "г"_cp, "7700000000000", ""})});
        dbfWrite(arus + "Dt64377.dbf", level, {live({"Зеленоградский"_cp, "р-н"_cp, "7700100000000", ""})});
        dbfWrite(arus + "Ct64377.dbf", level, {live({"Зеленоград"_cp, "г"_cp, "7700100200000", ""})});
        dbfWrite(arus + "Tn64377.dbf", level, {live({"Крюково"_cp, "п"_cp, "7700100200300", ""})});
        // The code splits as 77, 001, 002, 003, 0045 and a final 00, which is where the expected
        // district, city, town and street codes come from.
        dbfWrite(arus + "St64377.dbf", level, {live({"Ленина"_cp, "ул"_cp, "77001002003004500", ""})});
    }

    // The card added from a Rostum.dbf row of these fields (the others empty).
    Props added(const Row& fields) {
        // Every Rostum.dbf field becomes a 40-character text column, empty unless given, so the
        // row has the full layout the fill reads.
        std::vector<om::TOzField> columns;
        std::vector<std::string> values;
        for (const fw::TOldField& f : fw::RostumFields()) {
            columns.push_back({std::string(f.Name), 'C', 40});
            const auto given = fields.find(std::string(f.Name));
            values.push_back(given == fields.end() ? std::string() : given->second);
        }
        dbfWrite(folder + "Rostum.dbf", columns, {live(values)});
        om::TOzBase row;
        row.FileNameSet(folder + "Rostum.dbf");
        // The first record is read before the file is closed; the add then works on row as it
        // stands.
        EXPECT_TRUE(row.Open() && row.RecordGo(1) && row.RecordRead());
        row.Close();
        rost16a::TFormGardCard editor;
        editor.SchemaSet(schema.get());
        // Row is set for this add only and cleared after it, so a later add takes the inherited
        // editor step.
        rob.Row = &row;
        std::string code;
        int flags = 0;
        EXPECT_TRUE(rob.ItemAddAuto(fw::kItemKind, code, flags, &editor));
        rob.Row = nullptr;
        const std::vector<Props> all = cards();
        // An empty card list gives empty props, so failed expectations report missing values
        // instead of crashing.
        return all.empty() ? Props{} : all.back();
    }
};

}  // namespace

// Only the exact upper-case words give "1" for sex and status; lower case or empty give "2". ЖС is
// empty for the resident and for the unknown country, and otherwise takes the citizenship code.
TEST_F(CardFill, OnlyTheExactWordsGiveAMaleAndAResident) {
    struct Case {
        std::string sex, status, citizen;
        std::string wantSex, wantStatus, wantCitizen, wantResidence;
    };
    for (const Case& c : std::vector<Case>{{"МУЖСКОЙ"_cp, "РЕЗИДЕНТ"_cp, "Россия"_cp, "1", "1", "643", ""},
                                           {"ЖЕНСКИЙ"_cp, "НЕРЕЗИДЕНТ"_cp, "Казахстан"_cp, "2", "2", "398", "398"},
                                           {"мужской"_cp, "резидент"_cp, "Россия"_cp, "2", "2", "643", "643"},
                                           {"", "", "Атлантида"_cp, "2", "2", "", ""}}) {
        // The trace converts the CP1251 text to UTF-8 so that failures print readably.
        SCOPED_TRACE(om::cp1251ToUtf8(c.sex + "/" + c.status));
        const Props card = added({{"CODE", "7"}, {"SEX", c.sex}, {"STATUS", c.status}, {"CITIZEN", c.citizen}});
        EXPECT_EQ(valueOf(card, "ФП"_cp), c.wantSex);
        EXPECT_EQ(valueOf(card, "ФС"_cp), c.wantStatus);
        EXPECT_EQ(valueOf(card, "ФГ"_cp), c.wantCitizen);
        EXPECT_EQ(valueOf(card, "ЖС"_cp), c.wantResidence);
    }
}

// Dates in DD.MM.YYYY become YYYYMMDD, an impossible day such as 31.02.2001 gives the empty text,
// and the two comma-separated dates of MS_SROC split into ИДН and ИДК.
TEST_F(CardFill, PersonAndDatesAsTheyAreValid) {
    const Props card = added({{"CODE", "7"},
                              {"SURNAME", "Иванова"_cp},
                              {"NAME", "Анна"_cp},
                              {"NAME2", "Петровна"_cp},
                              {"BORNDATE", "02.03.1980"},
                              {"DOCUM", "Паспорт"_cp},
                              {"DOCDATE", "31.02.2001"},
                              {"MS_SROC", "01.02.2010,00.00.0000"},
                              {"MS_DATE", "15.01.2010"},
                              {"CATEGORY", "Служащие"_cp},
                              {"BORNTOWNN", "Тверь"_cp},
                              {"JOBDATE", "01.09.2005"},
                              {"NL", "ВМ"_cp}});
    EXPECT_EQ(valueOf(card, "ФН"_cp), "7");
    EXPECT_EQ(valueOf(card, "ФФ"_cp), "Иванова"_cp);
    EXPECT_EQ(valueOf(card, "ФДр"_cp), "19800302");
    EXPECT_EQ(valueOf(card, "ФМ"_cp), "21");
    EXPECT_EQ(valueOf(card, "ФМд"_cp), "");  // no such day
    EXPECT_EQ(valueOf(card, "ИД"_cp), "20100115");
    EXPECT_EQ(valueOf(card, "ИДН"_cp), "20100201");
    EXPECT_EQ(valueOf(card, "ИДК"_cp), "");  // "00.00.0000" is no date
    EXPECT_EQ(valueOf(card, "ПКат"_cp), "02");
    EXPECT_EQ(valueOf(card, "ПМПН"_cp), "Тверь"_cp);  // BORNCITY empty
    EXPECT_EQ(valueOf(card, "ДД"_cp), "20050901");
    EXPECT_EQ(valueOf(card, "ЫВУ"_cp), "2");
    // The add also logs one line with the number in brackets and the full name.
    const std::vector<std::string> lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "- Автодобавление карточки: (7) Иванова Анна Петровна"_cp),
              lines.end());
}

// Region names match regardless of case and the card takes the classifier's spelling; the town and
// street type words are matched in SocrBase.dbf, and their short forms come out upper-cased.
TEST_F(CardFill, AddressCodesComeFromTheClassifierPadded) {
    const Props card = added({{"CODE", "7"},
                              {"COUNTRY", "Россия"_cp},
                              {"REGION", "москва"_cp},
                              {"DISTRICT", "Зеленоградский"_cp},
                              {"CITY", "Зеленоград"_cp},
                              {"TOWNN", "Крюково"_cp},
                              {"TOWNC", "Поселок"_cp},
                              {"STREETN", "Ленина"_cp},
                              {"STREETC", "УЛИЦА"_cp},
                              {"HOUSE", "5"},
                              {"FCOUNTRY", "Россия"_cp},
                              {"FREGION", "Дагестан"_cp},
                              {"FHOUSE", "1"}});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"РС"_cp, "643"},     {"РР"_cp, "77"},           {"РРН"_cp, "Москва"_cp},  {"РРС"_cp, "г"_cp},
        {"РЙ"_cp, "001"},     {"РЙС"_cp, "р-н"_cp},      {"РГ"_cp, "002"},         {"РГН"_cp, "Зеленоград"_cp},
        {"РП"_cp, "003"},     {"РПС"_cp, "П"_cp},        {"РУ"_cp, "0045"},        {"РУС"_cp, "УЛ"_cp},
        {"РД"_cp, "5"},       {"ПРС"_cp, "643"},         {"ПРР"_cp, "05"},         {"ПРРН"_cp, "Дагестан"_cp},
        {"ПРРС"_cp, "Респ"_cp}, {"ПРЙ"_cp, "000"},       {"ПРД"_cp, "1"}};
    for (const auto& [field, value] : expected) EXPECT_EQ(valueOf(card, field), value) << om::cp1251ToUtf8(field);
}

// An unknown country keeps its name in РСН while its code falls back to "643"; an unknown region
// gives "00" and no name.
TEST_F(CardFill, UnknownRegionAndCountryFallBack) {
    const Props card = added({{"CODE", "7"}, {"COUNTRY", "Атлантида"_cp}, {"REGION", "Неведомая"_cp}});
    EXPECT_EQ(valueOf(card, "РСН"_cp), "Атлантида"_cp);
    EXPECT_EQ(valueOf(card, "РС"_cp), "643");
    EXPECT_EQ(valueOf(card, "РР"_cp), "00");
    EXPECT_EQ(valueOf(card, "РРН"_cp), "");  // what the region file holds for "00": nothing
}

// Nothing of the actual address typed: it is cleared, not left with the
// defaults of an address (country "643", region "00").
TEST_F(CardFill, EmptyActualAddressIsCleared) {
    const Props empty = added({{"CODE", "7"}});
    for (const std::string& field : {"ПРС"_cp, "ПРР"_cp, "ПРЙ"_cp, "ПРУ"_cp})
        EXPECT_EQ(valueOf(empty, field), "") << om::cp1251ToUtf8(field);
    // A house alone is enough to fill the actual address, which then takes the country default.
    const Props house = added({{"CODE", "8"}, {"FHOUSE", "5"}});
    EXPECT_EQ(valueOf(house, "ПРД"_cp), "5");
    EXPECT_EQ(valueOf(house, "ПРС"_cp), "643");
}

// Ten characters that name no day, or a shorter date, leave the date empty.
TEST_F(CardFill, PeriodsAreTheNumbersLiveRecordsInFileOrder) {
    // Builds one Period.dbf row for an employee number: count fills three columns and rate one,
    // and deleted marks the record deleted.
    auto period = [](const std::string& number, const std::string& first, const std::string& last,
                     const std::string& count, const std::string& rate, bool deleted = false) {
        return DbfRow{deleted,
                      {number, first, last, "РКС"_cp, "", "1", count, count, "", "", count, "0", rate, "П1"_cp}};
    };
    // Of five records, only the three live ones of number 7 become periods, in file order; the
    // deleted 1990 record and number 8's record are skipped.
    dbfWrite(folder + "Period.dbf", periodFields(),
             {period("7", "01.01.2000", "31.12.2000", "05", "0.00"),
              period("7", "01.01.1990", "31.12.1990", "1", "1", true),
              period("8", "01.01.1995", "31.12.1995", "1", "1"),
              period("7", "01.01.2001", "31.02.2001", "0", "1.50"),
              period("7", "01.01.2002", "1.1.2002", "00", "0")});
    const Props card = added({{"CODE", "7"}});
    EXPECT_EQ(valuesOf(card, "С1"_cp), (std::vector<std::string>{"20000101", "20010101", "20020101"}));
    // Unfilled period values are a single space, not the empty text.
    EXPECT_EQ(valuesOf(card, "С2"_cp), (std::vector<std::string>{"20001231", " ", " "}));
    // The count "05" stays as given while "0" and "00" come out blank.
    for (const std::string& counted : {"СС1"_cp, "СС2"_cp, "СД1"_cp})
        EXPECT_EQ(valuesOf(card, counted), (std::vector<std::string>{"05", " ", " "})) << om::cp1251ToUtf8(counted);
    // The rate goes the other way: "0.00" comes out blank, yet "0" stays.
    EXPECT_EQ(valuesOf(card, "СДс"_cp), (std::vector<std::string>{" ", "1.50", "0"}));
    EXPECT_EQ(valuesOf(card, "СТ"_cp), (std::vector<std::string>{"РКС"_cp, "РКС"_cp, "РКС"_cp}));
    EXPECT_EQ(valuesOf(card, "СДк"_cp), (std::vector<std::string>{"П1"_cp, "П1"_cp, "П1"_cp}));
}
