// The card editor of T-2 with a whole card as a real window at its least
// size, every page saved as a picture to look at (build/pictures) and
// checked for controls cut off or overlapping.
#include "../../tests/CardPictures.h"

namespace {

using om::operator""_cp;

TEST(CardEditorPictureTest, EveryPageAtTheLeastSize) {
    card_test::everyPagePictured("Личная карточка работника"_cp,
                                 {{"ПФО", "ТОКАРЬ-УНИВЕРСАЛ"}, {"ПФК1", "19149"}, {"ПФД", "ФРЕЗЕРОВЩИК"},
                                  {"ПФК2", "19479"}, {"СПД", "5"}, {"СПМ", "4"}, {"СПГ", "12"},
                                  {"ОП", "АСПИРАНТУРА"}, {"ОПК2", "12"}, {"УЗ", "РЯДОВОЙ"}});
}

TEST(CardEditorTablesTest, EveryTableReadsToItsLastColumn) { card_test::everyTableReadsToItsLastColumn(); }

}  // namespace
