/*
 * Builds the card editor's display texts from raw field values. The INN and SNILS notes put the
 * value's length before the checker's message, and the date note comes from DMYWeekDayName. The
 * sex and address helpers work on the values exactly as they are given. The Russian literals pass
 * through _cp.
 */
#include "CardInfo.h"

#include <array>

#include "strings/OmDate.h"
#include "strings/OmINN.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

std::string InnInfoText(std::string_view Inn) {
    return om::IntToText(int(Inn.size())) + " - " + om::InnErrorTextChar(Inn, om::InnCheck(Inn));
}

std::string SnilsInfoText(std::string_view Snils) {
    return om::IntToText(int(Snils.size())) + " - " + om::SnilsErrorTextChar(Snils, om::SnilsCheck(Snils));
}

std::string DateInfoText(std::string_view Date) { return om::DMYWeekDayName(Date, "ДД.ММ.ГГГГ"_cp); }

std::string DocNumInfoText(std::string_view Series, std::string_view Number) {
    return om::IntToText(int(Series.size())) + " / " + om::IntToText(int(Number.size()));
}

std::string CodeNameText(const std::string& Code, const std::string& Name) {
    // An empty code gives the marker whatever Name holds.
    return Code.empty() ? "---=== ОТСУТСТВУЕТ ===---"_cp : Code + " - \"" + Name + "\"";
}

Sex SexOfPatronymic(std::string_view Patronymic) {
    struct Ending {
        std::string text;
        Sex sex;
    };
    // The two-letter endings come first: a patronymic ending in both kinds
    // is read by the shorter one.
    static const std::array<Ending, 4> endings = {{{"ИЧ"_cp, Sex::Male},
                                                   {"НА"_cp, Sex::Female},
                                                   {"ОГЛЫ"_cp, Sex::Male},
                                                   {"КЫЗЫ"_cp, Sex::Female}}};
    // ends_with is case-sensitive and the endings are upper case, so a lower-case patronymic gives
    // Unknown.
    for (const Ending& ending : endings)
        if (Patronymic.ends_with(ending.text)) return ending.sex;
    return Sex::Unknown;
}

std::string AddressLine(const fw::TAddress& Address) {
    // The parts are trimmed into a copy, so the caller's address stays as it was.
    fw::TAddress trimmed;
    for (std::size_t part = 0; part < Address.size(); ++part) trimmed[part] = om::StrTrim(Address[part]);
    trimmed[fw::afIndex] = Address[fw::afIndex];  // shown as stored
    return fw::AddrTextBuild(", ", false, fw::AddrPartsOf(trimmed));
}

}  // namespace rost16a
