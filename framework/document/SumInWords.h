// A sum of money in words for the printed forms: the sum typed in an edit
// or shown under a list (an award, a total of works).
#pragma once

#include <string>
#include <string_view>

namespace fw {

// Roubles in words, kopecks in figures, of the sum's absolute value; an
// empty sum is zero. The sum is read as a decimal with "," or "." as its
// point and blanks ignored. A text that is no such number gives no words
// (words of a guessed number would print an amount nobody typed) and the
// log line "- " Noun " не является числом, прописью не выводится: " with
// the text in double quotes.
std::string SumInWords(std::string_view Sum, std::string_view Noun);

}  // namespace fw
