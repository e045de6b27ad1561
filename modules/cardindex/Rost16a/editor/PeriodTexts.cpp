/*
 * Turns stored codes, signs and dates into the texts the card lists show. Each function is an
 * independent mapping with no shared state.
 */
#include "PeriodTexts.h"

#include <array>

#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using om::operator""_cpv;

std::string StatusShown(const std::string& Code) {
    static constexpr std::array<std::string_view, 6> names = {
        " - Резидент"_cpv,
        " - Нерезидент"_cpv,
        " - Нерезидент-высококвалифицированный специалист"_cpv,
        " - Нерезидент (добровольное переселение / член экипажа)"_cpv,
        " - Нерезидент-беженец (временное убежище)"_cpv,
        " - Иностранный гражданин (труд по патенту)"_cpv,
    };
    if (Code.empty()) return {};
    const int status = om::StrToIntLead(Code);
    // Status 1 picks the first name and 6 the last; 0, 7 or a negative value gets the unknown
    // marker.
    const bool known = status >= 1 && status <= int(names.size());
    // The code text is kept as given and the name is appended after it.
    return Code + std::string(known ? names[std::size_t(status - 1)] : " - === НЕИЗВЕСТНО ==="_cpv);
}

std::string SignShown(const std::string& Sign) {
    if (Sign.empty()) return {};
    if (Sign == "1") return std::string("Да"_cpv);
    if (Sign == "2") return std::string("Нет"_cpv);
    // Any other non-empty value, "3" included, shows as "?".
    return "?";
}

std::string NoticeTypeShown(const std::string& Type) {
    if (Type == "1") return "1 - Имущественный вычет"_cp;
    if (Type == "2") return "2 - Социальный вычет"_cp;
    if (Type == "3") return "3 - Уменьшение на авансовые платежи"_cp;
    return Type;
}

std::string DateCut(const std::string& Stored) { return om::YMDToDMYPlain(Stored); }

}  // namespace rost16a
