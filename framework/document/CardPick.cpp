/*
 * Helpers over TDllRost16a, the card index. The last field of reference G (om::StrLastField) is
 * the key K that every look-up takes. CardDatumOf picks one look-up, or a combination of them, per
 * datum. CardChoose runs the card chooser on a copy of G, so G changes only on success.
 */
#include "CardPick.h"

#include "bindings/Rost16a.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// Takes the first char and a dot, for example "Петр" gives "П.", and an empty name gives nothing.
std::string initialOf(const std::string& name) { return name.empty() ? std::string() : name.substr(0, 1) + "."; }

}  // namespace

std::string ShortNameOf(const std::string& Surname, const std::string& Name, const std::string& Patronymic) {
    std::string text = Surname;
    for (const std::string* part : {&Name, &Patronymic})
        if (!part->empty()) text += " " + initialOf(*part);
    return text;
}

std::string CardDatumOf(const TDllRost16a& CardIndex, const std::string& G, CardDatum Datum) {
    const std::string K = om::StrLastField(G);
    switch (Datum) {
        case CardDatum::Reference:
            return G;
        case CardDatum::TabNumber:
            return CardIndex.FindTNOfK(K, "");
        case CardDatum::Surname:
            return CardIndex.FindNameOfK(K, "");
        case CardDatum::Name:
            return CardIndex.FindName1OfK(K, "");
        case CardDatum::Patronymic:
            return CardIndex.FindName2OfK(K, "");
        case CardDatum::FullName:
            // The parts are joined with blanks even when one is empty, so a missing part leaves an
            // extra blank.
            return CardIndex.FindNameOfK(K, "") + " " + CardIndex.FindName1OfK(K, "") + " " +
                   CardIndex.FindName2OfK(K, "");
        case CardDatum::ShortName:
            return ShortNameOf(CardIndex.FindNameOfK(K, ""), CardIndex.FindName1OfK(K, ""),
                               CardIndex.FindName2OfK(K, ""));
        case CardDatum::Job:
            return CardIndex.FindJobOfK(K, "");
    }
    return {};
}

bool CardChoose(const TDllRost16a* CardIndex, std::string& G) {
    // Working on a copy keeps G unchanged when there is no card index or the chooser is cancelled.
    std::string chosen = G;
    if (!CardIndex || !CardIndex->ExecuteCard("", chosen)) return false;
    G = chosen;
    return true;
}

}  // namespace fw
