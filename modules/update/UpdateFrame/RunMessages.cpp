/*
 * Logs each step's outcome at level 0 and keeps the texts of failures in lines_, which the caller
 * reads through Lines. It also gives the " выполнен" endings in three genders.
 */
#include "RunMessages.h"

#include <algorithm>

#include "files/OmFile.h"
#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

void TRunMessages::Message(bool failed, std::string_view text) {
    om::LogWrite(0, text);
    if (failed) Add(text);
}

void TRunMessages::Indented(bool failed, std::string_view text) {
    // Only the log copy gets the leading blank; the kept failure text has none.
    om::LogWrite(0, " " + std::string(text));
    if (failed) Add(text);
}

void TRunMessages::DropSearchFailures() {
    static const std::string head = "Поиск"_cp;
    static const std::string tail = "НЕ выполнен"_cp;
    // A kept line is dropped when it starts with "Поиск" and ends with "НЕ выполнен". Each dropped
    // line is logged, and all other lines keep their order.
    std::erase_if(lines_, [](const std::string& line) {
        const bool search = line.starts_with(head) && line.ends_with(tail);
        if (search) om::LogWrite(0, "- Сообщение об ошибке \""_cp + line + "\" удалено"_cp);
        return search;
    });
}

// Each ending starts with a blank so that it can be appended straight after a step's text.
std::string Done(bool ok) { return ok ? " выполнен"_cp : " НЕ выполнен"_cp; }
std::string DoneFem(bool ok) { return ok ? " выполнена"_cp : " НЕ выполнена"_cp; }
std::string DoneNeut(bool ok) { return ok ? " выполнено"_cp : " НЕ выполнено"_cp; }

}  // namespace upd
