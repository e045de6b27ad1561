// What the exports of both generations of the code-book module share: each
// export names its book file, builds the reader or the window it needs,
// uses it and frees it before returning. A null book file does nothing and
// answers false; other null texts count as empty, and a null buffer answers
// false. Codes and names go back into fixed buffers of 1023 characters.
#pragma once

#include <string>

#include "Fero08a/books/DardUse.h"
#include "plugin/ResultBuffer.h"

namespace fero {

inline constexpr std::size_t kBookTextCapacity = 1023;

inline std::string TextOf(const char* text) { return text ? text : ""; }

template <class Form>
void BookView(const char* book) {
    if (!book) return;
    Form form;
    form.View(book);
}

// The window starts on the code in the buffer; a choice goes back into it.
// The dated books' windows take the date after the book.
template <class Form, class... Date>
bool BookCard(const char* book, char* code, const Date&... date) {
    if (!book || !code) return false;
    Form form;
    std::string chosen = code;
    if (!form.Card(book, date..., chosen)) return false;
    fw::FixedReturn(code, kBookTextCapacity, chosen);
    return true;
}

// A text the reader found goes back when it is not empty.
inline bool BookTextReturn(const std::string& text, char* buffer) {
    if (text.empty()) return false;
    fw::FixedReturn(buffer, kBookTextCapacity, text);
    return true;
}

// The name of the code (in the rows valid at the date, for a dated book).
template <class Use, class... Date>
bool BookFindName(const char* book, const char* code, char* name, const Date&... date) {
    if (!book || !name) return false;
    Use reader;
    reader.FileNameSet(book);
    ((reader.Date = date), ...);
    return BookTextReturn(reader.FieldOfCode(TextOf(code), "NAME", {}), name);
}

template <class Use>
bool BookFindCodeOfName(const char* book, const char* name, char* code) {
    if (!book || !code) return false;
    Use reader;
    reader.FileNameSet(book);
    return BookTextReturn(reader.CodeOfName(TextOf(name), {}), code);
}

}  // namespace fero
