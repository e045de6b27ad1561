/*
 * Gives the period-coded code book its field dictionary and its item caption. The caption is code
 * and name, then the comment on a second line after a carriage return.
 */
#include "MainUse.h"

#include "BookFields.h"
#include "BookSchema.h"

namespace xano {

void TMainUse::SystemRecordFill(om::TOmBase& Base, int N) {
    TOmBUseIt::SystemRecordFill(Base, N);
    // Other system records keep only what the base class wrote.
    if (N != 1) return;
    DictionarySet(Base, {{kName, "Наименование"_cpv},
                         {kKod, "Код"_cpv},
                         {kRem, "Комментарий"_cpv},
                         {kStart, "Период (начало)"_cpv},
                         {kEnd, "Период (конец)"_cpv},
                         {kSort, "Группа сортировки"_cpv},
                         {kTax, "Код ставки"_cpv},
                         {kRed, "Коды вычетов"_cpv},
                         {kBlocked, "Запрет выбора"_cpv}});
}

std::string TMainUse::ItemCaption(int, om::TOmBase& Base) {
    return QuotedValue(Base, kKod) + ": " + QuotedValue(Base, kName) + "\r" + QuotedValue(Base, kRem);
}

}  // namespace xano
