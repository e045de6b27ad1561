/*
 * Gives the category-type book its dictionary captions and the caption of each item, which is
 * built from the card's code, names and comment.
 */
#include "DocpUse.h"

#include "BookFields.h"
#include "BookSchema.h"

namespace xano {

void TDocpUse::SystemRecordFill(om::TOmBase& Base, int N) {
    TOmBUseIt::SystemRecordFill(Base, N);
    // The captions go only into record 1, and only after the base class has filled record N.
    if (N != 1) return;
    DictionarySet(Base, {{kName, "Наименование"_cpv},
                         {kKod, "Код"_cpv},
                         {kFullName, "Наименование (полное)"_cpv},
                         {kRem, "Наименование (комментарий)"_cpv},
                         {kStart, "Период (начало)"_cpv},
                         {kEnd, "Период (конец)"_cpv},
                         {kSort, "Группа сортировки"_cpv},
                         {kBlocked, "Запрет выбора"_cpv}});
}

std::string TDocpUse::ItemCaption(int, om::TOmBase& Base) {
    // Example: code 12, name A, full name B and comment C give "12": "A", then "B" and "C", with
    // each part after the first starting after a \r.
    return QuotedValue(Base, kKod) + ": " + QuotedValue(Base, kName) + "\r" + QuotedValue(Base, kFullName) + "\r" +
           QuotedValue(Base, kRem);
}

}  // namespace xano
