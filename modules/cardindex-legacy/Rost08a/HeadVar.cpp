#include "HeadVar.h"

#include "plugin/HeadVar.h"

namespace rost08a {

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew() { return std::make_unique<THeadVarItem>(); }

THeadVarItem* HeadVarItemGet(std::int32_t id) { return fw::HeadVarItemGetAs<THeadVarItem>(id); }

void THeadVarItem::BooksSet() {
    oldbases::THeadVarItem::BooksSet();
    Bases.Books.CountryName = [this](const std::string& Code) { return Yepo08a->CountryNameOfKod(Code, ""); };
}

}  // namespace rost08a
