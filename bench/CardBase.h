// The card index of the benchmarks: 10,000 cards as the card index keeps
// them (names, numbers, a post and periods) in a card base with its index.
#pragma once

#include <cstdlib>
#include <string>

#include "db/OmBase.h"
#include "db/OmIndUs.h"
#include "journal/GardUse.h"
#include "text/cp1251.h"

namespace bench_cards {

using om::operator""_cp;

inline constexpr int kCards = 10000;
inline constexpr int kYear = 2017;

inline std::string codeOf(int card) { return std::to_string(kYear * 100000 + card); }

inline void cardFill(om::TOmBase& base, int card) {
    base.PropClear();
    base.PropAdd(om::kCodeField, codeOf(card));
    base.PropAdd("ФН"_cp, std::to_string(card + 1));
    base.PropAdd("ФФ"_cp, "Фамилия"_cp + std::to_string(card));
    base.PropAdd("ФИ"_cp, "Имя"_cp);
    base.PropAdd("ФО"_cp, "Отчество"_cp);
    base.PropAdd("ФДр"_cp, "19800102");
    base.PropAdd("ДН"_cp, "Инженер"_cp);
    base.PropAdd("ФПФН"_cp, "112-233-445 95");
    for (const char* first : {"20170101", "20180101"}) {
        base.PropAdd("ПКа"_cp, "01");
        base.PropAdd("ПК1"_cp, first);
        base.PropAdd("ПК2"_cp, " ");
        base.PropAdd("С1"_cp, first);
        base.PropAdd("С2"_cp, " ");
    }
}

// The cards, as Fill writes each, into a new card base File, indexed by
// code; aborts on a failure.
inline void cardsWrite(const std::string& File, void (*Fill)(om::TOmBase&, int) = cardFill) {
    fw::TGardUse schema(fw::CardScheme(fw::CardFields()));
    schema.FileNameSet(File);
    if (!schema.BaseControl(false, false, false)) std::abort();
    om::TOmBase base;
    base.FileNameSet(File);
    if (!base.BaseOpen()) std::abort();
    for (int card = 0; card < kCards; ++card) {
        Fill(base, card);
        if (!base.RecordAppend()) std::abort();
    }
    om::TOmIndUs index;
    index.FileNameSet(File);
    if (!base.RecordGo(schema.SystemCount) || !index.IndxBuild(&base)) std::abort();
    base.BaseClose();
}

}  // namespace bench_cards
