// A sum of money in words: roubles in words and kopecks in figures of the
// sum's absolute value; no words, and a log line naming the sum, for a
// text that is no number.
#include <gtest/gtest.h>

#include "DayLog.h"
#include "TempFolder.h"
#include "document/SumInWords.h"
#include "text/cp1251.h"

namespace {

TEST(SumInWords, WordsTheSum) {
    const struct {
        const char* sum;
        const char* words;
    } cases[] = {
        {"150.5", "Сто пятьдесят рублей 50 копеек"},
        {"1 500,50", "Одна тысяча пятьсот рублей 50 копеек"},
        {"2001.01", "Две тысячи один рубль 01 копейка"},
        {"-3.14", "Три рубля 14 копеек"},
        {"", "Ноль рублей 00 копеек"},
        {"   ", "Ноль рублей 00 копеек"},
        {"0.004", "Ноль рублей 00 копеек"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(om::cp1251ToUtf8(fw::SumInWords(om::utf8ToCp1251(c.sum), om::utf8ToCp1251("Итого"))), c.words)
            << c.sum;
}

TEST(SumInWords, NoNumberNoWordsAndTheLogNamesTheSum) {
    TempFolder logs;
    DayLog log(logs.path(), "Gavi09a: ");
    EXPECT_EQ(fw::SumInWords(om::utf8ToCp1251(" 12 руб. "), om::utf8ToCp1251("Итого по акту")), "");
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(om::cp1251ToUtf8(lines[0]),
              "Gavi09a: (0) - Итого по акту не является числом, прописью не выводится: \"12 руб.\"");
}

}  // namespace
