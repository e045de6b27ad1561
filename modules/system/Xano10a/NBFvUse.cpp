/*
 * Gives the tariff book its field dictionary on system record 1 and its item wording: the forms of
 * one noun chosen by case, and a caption made of the code and the name.
 */
#include "NBFvUse.h"

#include "BookFields.h"
#include "BookSchema.h"

namespace xano {

namespace {

constexpr om::WordForms kCodeWords = {
    "код"_cpv,  "кода"_cpv,  "коду"_cpv,  "код"_cpv,  "кодом"_cpv,  "коде"_cpv,
    "коды"_cpv, "кодов"_cpv, "кодам"_cpv, "коды"_cpv, "кодами"_cpv, "кодах"_cpv,
};

}  // namespace

void TNBFvUse::SystemRecordFill(om::TOmBase& Base, int N) {
    TOmBUseIt::SystemRecordFill(Base, N);
    // Other system records keep only what the base class wrote.
    if (N != 1) return;
    DictionarySet(Base, {{kNBFvKod, "Код"_cpv},
                         {kNBFvName, "Наименование"_cpv},
                         {kNBFvFull, "Полное наименование"_cpv},
                         {kNBFvStart, "Начало действия"_cpv},
                         {kNBFvEnd, "Конец действия"_cpv}});
}

// Kind is ignored. Case selects one of the twelve forms in kCodeWords.
std::string TNBFvUse::ItemWord(int, int Case) { return om::WordFormOf(kCodeWords, Case); }

std::string TNBFvUse::ItemCaption(int, om::TOmBase& Base) {
    return QuotedValue(Base, kNBFvKod) + " : " + QuotedValue(Base, kNBFvName);
}

}  // namespace xano
