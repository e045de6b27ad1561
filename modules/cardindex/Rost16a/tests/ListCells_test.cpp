// What a printed list's cell shows of a card, for the keys whose cell is
// more than a field's value.
#include "Rost16a/print/ListCells.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

namespace {

using om::operator""_cp;
using Props = std::vector<std::pair<std::string, std::string>>;

// Names answers only category "1" and country "643" and returns an empty name for any other code,
// so the cases show each fallback: an unknown category cell shows the raw code ("9"), an unknown
// country an empty cell.
class Names : public rost16a::ListSources {
public:
    std::string CategoryName(const std::string& Code) const override {
        return Code == "1" ? "Наемные работники"_cp : std::string();
    }
    std::string CountryName(const std::string& Code) const override {
        return Code == "643" ? "РОССИЯ"_cp : std::string();
    }
};

// One case: the key asked for, the card's properties as name/value pairs, and the exact cell text
// ListCellText must return.
struct CellCase {
    const char* key;
    Props card;
    std::string cell;
};

TEST(ListCells, CellsOfACard) {
    // Traced examples: "19800215" reads as 15.02.1980 but month 13 gives an empty cell; a card
    // without ФП still shows "Муж."; ARusHouse trims " 3 " and joins house and block with ", Корп.
    // "; PlaceBorn drops the blank district and the parts' spaces; "Npp" shows the row number 4
    // passed below, whatever the card holds.
    const CellCase cases[] = {
        {"Npp", {}, "4"},
        {"Name0", {{"ФФ"_cp, " Ив{ан}\\ов "_cp}}, " Ив{ан}\\ов "_cp},
        {"Sex", {}, "Муж."_cp},
        {"Sex", {{"ФП"_cp, "1"}}, "Муж."_cp},
        {"Sex", {{"ФП"_cp, "2"}}, "Жен."_cp},
        {"DateBorn", {{"ФДр"_cp, "19800215"}}, "15.02.1980"},
        {"DateBorn", {{"ФДр"_cp, "19801315"}}, ""},
        {"Doc", {}, "()   Выдан:  "_cp},
        {"Doc",
         {{"ФМ"_cp, "21"}, {"ФМс"_cp, "45 01"}, {"ФМн"_cp, "123456"}, {"ФМв"_cp, "ОВД"_cp}, {"ФМд"_cp, "20010310"}},
         "(21) 45 01 123456 Выдан: ОВД 10.03.2001"_cp},
        {"SpecialPFCategory", {{"ПКат"_cp, "1"}}, "Наемные работники"_cp},
        {"SpecialPFCategory", {{"ПКат"_cp, "9"}}, "9"},
        {"Citizen", {{"ФГ"_cp, "643"}}, "РОССИЯ"_cp},
        {"Citizen", {{"ФГ"_cp, "999"}}, ""},
        {"PlaceBorn", {{"ПМСН"_cp, " РОССИЯ"_cp}, {"ПМРН"_cp, " "}, {"ПМПН"_cp, "Тверь "_cp}}, "РОССИЯ, Тверь"_cp},
        {"ARusReg", {{"РРН"_cp, "Тверская "_cp}, {"РРС"_cp, " обл"_cp}}, "Тверская обл"_cp},
        {"ARusReg", {{"РРН"_cp, "Тверская"_cp}}, "Тверская"_cp},
        {"ARusGorod",
         {{"РГН"_cp, "Тверь"_cp}, {"РГС"_cp, "г"_cp}, {"РПН"_cp, "Мигалово"_cp}, {"РПС"_cp, "п"_cp}},
         "Тверь г, Мигалово п"_cp},
        {"ARusGorod", {{"РПН"_cp, "Мигалово"_cp}}, "Мигалово"_cp},
        {"ARusHouse", {{"РД"_cp, "12"}, {"РО"_cp, "3"}}, "12, Корп. 3"_cp},
        {"ARusHouse", {{"РД"_cp, "12"}}, "12"},
        {"ARusHouse", {{"РО"_cp, " 3 "}}, "Корп. 3"_cp},
        {"DocDMY", {{"ФМд"_cp, "2001"}}, ""},
        {"Unknown", {{"ФФ"_cp, "Иванов"_cp}}, ""},
    };
    const Names names;
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case gets a fresh PropList, so no property of one case reaches the next.
        om::PropList card;
        for (const auto& [name, value] : c.card) card.PropAdd(name, value);
        // The 4 is the row number that the "Npp" cell shows.
        EXPECT_EQ(rost16a::ListCellText(c.key, card, 4, names), c.cell);
    }
}

}  // namespace
