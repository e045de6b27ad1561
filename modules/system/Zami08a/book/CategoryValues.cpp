/*
 * Moves a card's five fields to and from TCategoryValues. Blanks are trimmed in both directions,
 * so edited, imported and stored values compare alike.
 */
#include "CategoryValues.h"

#include "CategoryFields.h"
#include "strings/OmSys.h"

namespace zami {

TCategoryValues CategoryValuesOf(const om::TOmBase& Base) {
    auto value = [&](std::string_view field) { return om::StrTrim(Base.ValueGet(field, "")); };
    return {value(kKod), value(kName), value(kRem), value(kStart), value(kEnd)};
}

void CategoryValuesPut(om::TOmBase& Base, const TCategoryValues& Values) {
    Base.ValueSet(kKod, om::StrTrim(Values.Kod));
    Base.ValueSet(kName, om::StrTrim(Values.Name));
    Base.ValueSet(kRem, om::StrTrim(Values.Rem));
    Base.ValueSet(kStart, om::StrTrim(Values.Start));
    Base.ValueSet(kEnd, om::StrTrim(Values.End));
}

}  // namespace zami
