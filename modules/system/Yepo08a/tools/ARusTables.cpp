/*
 * Writes classifier tables as DBF files through om::TOzBase. TableWrite creates one table with the
 * given fields and appends rows in order. ClassifierWrite uses it to write the shipped set: an
 * abbreviations table, the regions table Rg643.dbf with five regions, and, for each region, four
 * lower-level tables named kind + "643" + two-digit region for kinds Dt, Ct, Tn and St. A table is
 * written empty where its region has no rows of that kind. Row values are Windows-1251 text from
 * the _cp literal.
 */
#include "ARusTables.h"

#include <map>

#include "text/cp1251.h"

using om::operator""_cp;

namespace yepo08a {

namespace {

// A character field ('C') of the given width.
om::TOzField text(const char* name, int length) { return {name, 'C', length}; }

}  // namespace

// Values go to the fields by position, field 1 first; fields a row leaves out stay as ValuesClear
// left them. A failed append or write stops the loop, and the result is whatever Close returns.
bool TableWrite(const std::string& FileName, const std::vector<om::TOzField>& Fields, const TTableRows& Rows) {
    om::TOzBase table;
    table.NameAssign(FileName);
    if (!table.TableCreate(Fields) || !table.Open()) return false;
    for (const std::vector<std::string>& row : Rows) {
        table.ValuesClear();
        for (std::size_t i = 0; i < row.size(); ++i) table.ValueSet(int(i) + 1, row[i]);
        // Appending at RecordCount + 1 places each row after the last one.
        if (!table.RecordGoAppend(table.RecordCount + 1) || !table.RecordWrite()) break;
    }
    return table.Close();
}

// Street tables widen CODE from 13 to 17 characters, e.g. 77000000000000200 against 7700000000000.
// The vectors are static, so the returned references stay valid.
const std::vector<om::TOzField>& LevelFields(bool Street) {
    static const std::vector<om::TOzField> levels = {text("NAME", 40), text("SOCR", 10), text("CODE", 13),
                                                     text("INDEX", 6)};
    static const std::vector<om::TOzField> streets = {text("NAME", 40), text("SOCR", 10), text("CODE", 17),
                                                      text("INDEX", 6)};
    return Street ? streets : levels;
}

const std::vector<om::TOzField>& AbbrFields() {
    // LEVEL holds the level number as text, from 1 to 5; KOD_T_ST holds the abbreviation's own
    // code.
    static const std::vector<om::TOzField> fields = {text("LEVEL", 5), text("SCNAME", 10), text("SOCRNAME", 29),
                                                     text("KOD_T_ST", 3)};
    return fields;
}

namespace {

// The shipped classifier. The places are real; region numbers are those of
// the classifier, while the codes of districts, cities, settlements and
// streets within a region, and the abbreviation codes, are our own.
const TTableRows& abbreviations() {
    // The same short form can appear at more than one level, as г at levels 1 and 3 or пгт at
    // levels 3 and 4, with a different code at each.
    static const TTableRows rows = {
        {"1", "АО"_cp, "Автономный округ"_cp, "101"},   {"1", "Аобл"_cp, "Автономная область"_cp, "102"},
        {"1", "г"_cp, "Город"_cp, "103"},                {"1", "край"_cp, "Край"_cp, "104"},
        {"1", "обл"_cp, "Область"_cp, "105"},            {"1", "Респ"_cp, "Республика"_cp, "106"},
        {"2", "р-н"_cp, "Район"_cp, "201"},              {"2", "у"_cp, "Улус"_cp, "202"},
        {"3", "г"_cp, "Город"_cp, "301"},                {"3", "пгт"_cp, "Поселок городского типа"_cp, "302"},
        {"4", "д"_cp, "Деревня"_cp, "401"},              {"4", "п"_cp, "Поселок"_cp, "402"},
        {"4", "с"_cp, "Село"_cp, "403"},                 {"4", "пгт"_cp, "Поселок городского типа"_cp, "404"},
        {"5", "ул"_cp, "Улица"_cp, "501"},               {"5", "пр-кт"_cp, "Проспект"_cp, "502"},
        {"5", "пер"_cp, "Переулок"_cp, "503"},           {"5", "наб"_cp, "Набережная"_cp, "504"},
        {"5", "пл"_cp, "Площадь"_cp, "505"},             {"5", "ш"_cp, "Шоссе"_cp, "506"},
    };
    return rows;
}

const TTableRows& regions() {
    // The first two digits of each 13-digit CODE are the region number, which ClassifierWrite uses
    // to name that region's lower tables. INDEX is left empty.
    static const TTableRows rows = {
        {"Татарстан"_cp, "Респ"_cp, "1600000000000", ""},
        {"Московская"_cp, "обл"_cp, "5000000000000", ""},
        {"Тверская"_cp, "обл"_cp, "6900000000000", ""},
        {"Москва"_cp, "г"_cp, "7700000000000", ""},
        {"Санкт-Петербург"_cp, "г"_cp, "7800000000000", ""},
    };
    return rows;
}

// The lower levels' rows by table kind and region; a region without rows
// of a kind gets an empty table.
const std::map<std::string, TTableRows>& lowerLevels() {
    // Keys are the table kind plus the region number, so "St77" is written as St64377.dbf. Regions
    // 16, 50, 69, 77 and 78 appear under only some of the kinds.
    static const std::map<std::string, TTableRows> tables = {
        {"Dt50",
         {{"Одинцовский"_cp, "р-н"_cp, "5002000000000", ""}, {"Истринский"_cp, "р-н"_cp, "5003000000000", ""}}},
        {"Dt69", {{"Калининский"_cp, "р-н"_cp, "6901000000000", ""}}},
        {"Ct16", {{"Казань"_cp, "г"_cp, "1600000100000", ""}}},
        {"Ct50",
         {{"Одинцово"_cp, "г"_cp, "5000000100000", "143000"}, {"Истра"_cp, "г"_cp, "5000000200000", "143500"}}},
        {"Ct69", {{"Тверь"_cp, "г"_cp, "6900000100000", "170000"}}},
        {"Tn50",
         {{"Жаворонки"_cp, "с"_cp, "5002000000100", ""},
          {"Назарьево"_cp, "д"_cp, "5002000000200", ""},
          {"Павловская Слобода"_cp, "с"_cp, "5003000000100", ""}}},
        {"Tn69", {{"Эммаус"_cp, "п"_cp, "6901000000100", ""}}},
        {"St16", {{"Баумана"_cp, "ул"_cp, "16000001000000100", ""}}},
        {"St50",
         {{"Маршала Жукова"_cp, "ул"_cp, "50000001000000100", ""},
          {"Можайское"_cp, "ш"_cp, "50000001000000200", ""},
          {"Ленина"_cp, "ул"_cp, "50000002000000100", ""}}},
        {"St69",
         {{"Советская"_cp, "ул"_cp, "69000001000000100", ""}, {"Тверской"_cp, "пр-кт"_cp, "69000001000000200", ""}}},
        {"St77",
         {{"Тверская"_cp, "ул"_cp, "77000000000000100", "125009"},
          {"Арбат"_cp, "ул"_cp, "77000000000000200", "119002"},
          {"Ленинский"_cp, "пр-кт"_cp, "77000000000000300", ""},
          {"Мира"_cp, "пр-кт"_cp, "77000000000000400", ""}}},
        {"St78",
         {{"Невский"_cp, "пр-кт"_cp, "78000000000000100", "191025"},
          {"Садовая"_cp, "ул"_cp, "78000000000000200", ""}}},
    };
    return tables;
}

}  // namespace

bool ClassifierWrite(const std::string& Folder) {
    // Once any write fails, && skips every later TableWrite, so the remaining tables are not
    // written and the result is false.
    bool written = TableWrite(Folder + "SocrBase.dbf", AbbrFields(), abbreviations()) &&
                   TableWrite(Folder + "Rg643.dbf", LevelFields(false), regions());
    for (const std::vector<std::string>& region : regions()) {
        // Region code 5000000000000 gives "50", which names Dt64350.dbf, Ct64350.dbf, Tn64350.dbf
        // and St64350.dbf.
        const std::string code = region[2].substr(0, 2);
        for (const char* kind : {"Dt", "Ct", "Tn", "St"}) {
            const auto found = lowerLevels().find(kind + code);
            // A missing key gives an empty row set, so every region still gets all four files.
            const TTableRows rows = found == lowerLevels().end() ? TTableRows{} : found->second;
            written = written &&
                      TableWrite(Folder + kind + "643" + code + ".dbf", LevelFields(kind == std::string("St")), rows);
        }
    }
    return written;
}

}  // namespace yepo08a
