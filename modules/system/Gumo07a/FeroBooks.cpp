/*
 * Each code button of the period dialog maps to a dBase code-book file and the member of the bound
 * TDllFero07a that picks from it. Pick runs that member on the file in the system folder at the
 * period date. It first checks the module through ready(), which shows the missing-module box and
 * returns false when the module is not loaded.
 */
#include "FeroBooks.h"

namespace gumo07a {

namespace {

using Card = bool (fw::TDllFero07a::*)(const std::string&, const std::string&, std::string&) const;

// A book file name paired with the const member of the bound module that opens the picker on that
// file.
struct Book {
    const char* File;
    Card Picker;
};

// The grounds of both service kinds are picked in the window of the
// insurance-service grounds.
Book bookOf(gumo::CodeButton button) {
    switch (button) {
    case gumo::CodeButton::Ter: return {"TERRITOR.MOD", &fw::TDllFero07a::TerritorMODCard};
    case gumo::CodeButton::Work: return {"WORKCOND.MOD", &fw::TDllFero07a::WorkCondMODCard};
    case gumo::CodeButton::Stav: return {"LENBASE.MOD", &fw::TDllFero07a::LenBaseMODCard};
    case gumo::CodeButton::StPr: return {"DAYFREE.MOD", &fw::TDllFero07a::DayFreeMODCard};
    case gumo::CodeButton::Vys: break;
    }
    // Vys, and any value not listed above, lands here, using the same LenBaseMODCard picker as
    // Stav but on LONGBASE.MOD.
    return {"LONGBASE.MOD", &fw::TDllFero07a::LenBaseMODCard};
}

}  // namespace

bool TFeroBooks::Pick(gumo::CodeButton Button, std::string& Code) {
    if (!ready()) return false;
    const Book book = bookOf(Button);
    // The picker is called through the member pointer on books_. The path is the folder and file
    // name joined with no separator added, so the system folder text must already end with one.
    // Code is both the starting code and the chosen result.
    return (books_.*book.Picker)(systemFolder_ + book.File, periodDate_, Code);
}

}  // namespace gumo07a
