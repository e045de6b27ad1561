/*
 * Creates the 2008–2015 instance record; its books take the base set, then a country-name lookup
 * through Yepo08a with an empty default.
 */
#include "HeadVar.h"


namespace rost08a {

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew() { return std::make_unique<THeadVarItem>(); }

void THeadVarItem::BooksSet() {
    oldbases::THeadVarItem::BooksSet();
    Bases.Books.CountryName = [this](const std::string& Code) { return Yepo08a->CountryNameOfKod(Code, ""); };
}

}  // namespace rost08a
