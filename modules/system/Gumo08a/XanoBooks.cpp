/*
 * Each code button of the period dialog maps to a code-book file and the caption of its picker
 * window. Pick first turns the edit's code into the book entry valid at the period date, then
 * opens the module's period picker on that entry. It finally turns the chosen entry back into a
 * code. When the module is not loaded, ready() shows its missing-module box and Pick returns
 * false.
 */
#include "XanoBooks.h"

#include "text/cp1251.h"

namespace gumo08a {

using om::operator""_cp;

namespace {

// A book file name in the system folder, and the caption for the picker window.
struct Book {
    const char* File;
    std::string Caption;
};

Book bookOf(gumo::CodeButton button) {
    switch (button) {
    case gumo::CodeButton::Ter: return {"Territor.OmB", "ПФР Территориальные условия"_cp};
    case gumo::CodeButton::Work: return {"WorkCond.OmB", "ПФР Особые условия труда"_cp};
    case gumo::CodeButton::Stav: return {"StagOsn.OmB", "ПФР Исчисление страхового стажа (основание)"_cp};
    case gumo::CodeButton::StPr: return {"StagDop.OmB", "ПФР Исчисление страхового стажа (доп.сведения)"_cp};
    case gumo::CodeButton::Vys: break;
    }
    // Vys, and any value not listed above, picks from the early-pension conditions book.
    return {"DosrPens.OmB", "ПФР Условия досрочного назначения трудовой пенсии"_cp};
}

}  // namespace

bool TXanoBooks::Pick(gumo::CodeButton Button, std::string& Code) {
    if (!ready()) return false;
    const Book book = bookOf(Button);
    const std::string file = systemFolder_ + book.File;
    std::string k;
    // Without a card of the code the picker opens with none chosen.
    if (!books_.FindKOfPeriodKod(file, periodDate_, Code, {}, k)) k.clear();
    // A cancelled or failed picker returns false and leaves Code untouched, so the edit keeps its
    // old code.
    if (!books_.PFRExecutePeriodK(book.Caption, file, k, periodDate_)) return false;
    // The edit gets the code of the chosen entry k, converted back by FindKodOf.
    Code = books_.FindKodOf(file, k, {});
    return true;
}

}  // namespace gumo08a
