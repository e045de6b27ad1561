// The cells of a list document: what a column shows of one card, by the
// column's key. Values are the card's stored ones (an absent field is an
// empty text); the category and the citizenship are named by the
// instance's category and address modules.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "db/PropList.h"

namespace rost16a {

struct THeadVarItem;

class ListSources {
public:
    virtual ~ListSources() = default;
    // Empty when the module gives no name.
    virtual std::string CategoryName(const std::string& Code) const = 0;
    virtual std::string CountryName(const std::string& Code) const = 0;
};

// The names from the instance's modules; without them every name is empty.
std::unique_ptr<ListSources> ListSourcesOf(const THeadVarItem* Item);

// The cell of column Key for a card that is the Number-th of the list; an
// unknown key gives an empty cell.
std::string ListCellText(std::string_view Key, const om::PropList& Card, int Number, const ListSources& Sources);

}  // namespace rost16a
