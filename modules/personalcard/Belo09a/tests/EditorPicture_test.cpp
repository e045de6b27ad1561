// The card editor of T-2GS(MS) with a whole card as a real window at its
// least size, every page saved as a picture to look at (build/pictures)
// and checked for controls cut off or overlapping.
#include "../../tests/CardPictures.h"

namespace {

using om::operator""_cp;

TEST(CardEditorPictureTest, EveryPageAtTheLeastSize) {
    card_test::everyPagePictured("Личная карточка государственного служащего"_cp);
}

TEST(CardEditorTablesTest, EveryTableReadsToItsLastColumn) { card_test::everyTableReadsToItsLastColumn(); }

}  // namespace
