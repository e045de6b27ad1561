// The three schemas: their field dictionaries, word forms and captions.
#include <gtest/gtest.h>

#include "BaseCheck.h"
#include "TempFolder.h"
#include "Xano10a/BookFields.h"
#include "Xano10a/DocpUse.h"
#include "Xano10a/MainUse.h"
#include "Xano10a/NBFvUse.h"
#include "Xano10a/tools/ShippedBooks.h"
#include "db/OmBase.h"
#include "text/cp1251.h"

using om::operator""_cp;
using xano::BookKind;

namespace {

// Writes an empty book of the given kind into a fresh temporary folder and returns the properties
// of its only record, which is the field dictionary. Any other record count gives an empty list,
// so the caller's comparison fails rather than indexing past the end.
basecheck::Props dictionaryOf(BookKind kind) {
    TempFolder dir;
    std::string file = dir.path() + "Book.OmB";
    std::string problem;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void. After a failure the walk still runs and reports its own problems.
    EXPECT_TRUE(xano::BookWrite(file, kind, {}, problem)) << problem;
    basecheck::Layout layout = basecheck::walk(file);
    // An empty problems string means the walker read the file without complaint.
    EXPECT_EQ(layout.problems, "");
    return layout.records.size() == 1 ? layout.records[0].props : basecheck::Props{};
}

// Every schema dictionary begins with the same four item-layer fields. The schema's own fields
// follow them in the order given, and the expected lists in the tests are written in that order.
basecheck::Props withItemLayer(basecheck::Props own) {
    basecheck::Props all{
        {"К"_cp, "Код"_cp}, {"В"_cp, "Востребованность"_cp}, {"И"_cp, "Исправление"_cp}, {"З"_cp, "Занятость"_cp}};
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

}  // namespace

// Each kind is written empty and its dictionary compared pair by pair, short name to caption. Main
// and Docp share most short names but differ in captions and extras: Docp adds a full name and
// gives НК another caption, while Main adds rate and deduction codes. NBFv uses names of its own.
TEST(Schemas, FieldDictionaries) {
    EXPECT_EQ(dictionaryOf(BookKind::Main), withItemLayer({{"Н"_cp, "Наименование"_cp},
                                                           {"КК"_cp, "Код"_cp},
                                                           {"НК"_cp, "Комментарий"_cp},
                                                           {"П1"_cp, "Период (начало)"_cp},
                                                           {"П2"_cp, "Период (конец)"_cp},
                                                           {"ГС"_cp, "Группа сортировки"_cp},
                                                           {"%КК"_cp, "Код ставки"_cp},
                                                           {"-КК"_cp, "Коды вычетов"_cp},
                                                           {"ЪЗ"_cp, "Запрет выбора"_cp}}));
    EXPECT_EQ(dictionaryOf(BookKind::Docp), withItemLayer({{"Н"_cp, "Наименование"_cp},
                                                           {"КК"_cp, "Код"_cp},
                                                           {"Нп"_cp, "Наименование (полное)"_cp},
                                                           {"НК"_cp, "Наименование (комментарий)"_cp},
                                                           {"П1"_cp, "Период (начало)"_cp},
                                                           {"П2"_cp, "Период (конец)"_cp},
                                                           {"ГС"_cp, "Группа сортировки"_cp},
                                                           {"ЪЗ"_cp, "Запрет выбора"_cp}}));
    EXPECT_EQ(dictionaryOf(BookKind::NBFv), withItemLayer({{"КОД"_cp, "Код"_cp},
                                                           {"НАЗ"_cp, "Наименование"_cp},
                                                           {"СБЩ"_cp, "Полное наименование"_cp},
                                                           {"СТР"_cp, "Начало действия"_cp},
                                                           {"КОН"_cp, "Конец действия"_cp}}));
}

// ItemWord(0, case) returns the item noun in a grammatical form. Cases 0 to 5 are singular. Adding
// 256 gives the plural of the same case, so 257 is the plural of 1. Numbers outside both ranges,
// such as 6, 255, 262 and -1, give an empty string.
TEST(Schemas, WordForms) {
    xano::TMainUse main;
    xano::TDocpUse docp;
    xano::TNBFvUse nbfv;
    const std::pair<int, const char*> codes[] = {
        {0, "код"},    {1, "кода"},    {2, "коду"},    {3, "код"},    {4, "кодом"},    {5, "коде"},
        {256, "коды"}, {257, "кодов"}, {258, "кодам"}, {259, "коды"}, {260, "кодами"}, {261, "кодах"},
        {6, ""},       {255, ""},      {262, ""},      {-1, ""},
    };
    // The expected words are written in UTF-8 and converted before comparing. The streamed case
    // number names the failing row.
    for (const auto& [wordCase, word] : codes)
        EXPECT_EQ(nbfv.ItemWord(0, wordCase), om::utf8ToCp1251(word)) << wordCase;
    // Main and Docp use another noun; one plural and one singular form are spot-checked.
    EXPECT_EQ(main.ItemWord(0, 256), "карточки"_cp);
    EXPECT_EQ(docp.ItemWord(0, 4), "карточкой"_cp);
}

// One card carries the fields of every schema, so each ItemCaption must pick only its own. Main
// gives code and name and then the remark after a "\r". Docp puts the full name between them. NBFv
// uses its own code and name fields and a " : " separator with spaces.
TEST(Schemas, ItemCaptions) {
    om::TOmBase card;
    card.ValueSet(xano::kKod, "2000");
    card.ValueSet(xano::kName, "Оплата труда"_cp);
    card.ValueSet(xano::kFullName, "Вознаграждение за труд"_cp);
    card.ValueSet(xano::kRem, "По трудовому договору"_cp);
    card.ValueSet(xano::kNBFvKod, "01");
    card.ValueSet(xano::kNBFvName, "Основной"_cp);
    xano::TMainUse main;
    xano::TDocpUse docp;
    xano::TNBFvUse nbfv;
    EXPECT_EQ(main.ItemCaption(0, card), "\"2000\": \"Оплата труда\"\r\"По трудовому договору\""_cp);
    EXPECT_EQ(docp.ItemCaption(0, card),
              "\"2000\": \"Оплата труда\"\r\"Вознаграждение за труд\"\r\"По трудовому договору\""_cp);
    EXPECT_EQ(nbfv.ItemCaption(0, card), "\"01\" : \"Основной\""_cp);
    // A card with no fields still yields the whole quoted pattern, with every value empty.
    om::TOmBase empty;
    EXPECT_EQ(main.ItemCaption(0, empty), "\"\": \"\"\r\"\"");
}

// Each bad end bound is refused: seven digits, 30 February, a dashed form, a zero year and nine
// digits. The problem text must quote the value, and no file may be left at the path afterwards.
TEST(Schemas, BoundsThatAreNoDatesAreNotWritten) {
    TempFolder dir;
    for (std::string_view bad : {"2017011", "20170230", "2017-01-01", "00000101", "201701011"}) {
        std::string problem;
        // The first card is valid; the second holds only the bad end bound, so the refusal comes
        // from that value.
        EXPECT_FALSE(xano::BookWrite(dir.path() + "Bad.OmB", BookKind::Main,
                                     {{{xano::kKod, "1"}, {xano::kStart, "20170101"}}, {{xano::kEnd, bad}}}, problem))
            << bad;
        EXPECT_NE(problem.find(bad), std::string::npos) << problem;
        EXPECT_FALSE(std::filesystem::exists(dir.path() + "Bad.OmB")) << bad;
    }
}
