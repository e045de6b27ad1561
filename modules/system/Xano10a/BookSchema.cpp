/*
 * Fills a schema's field dictionary from a table, and wraps a field's first value in double quotes
 * for item captions.
 */
#include "BookSchema.h"

#include "strings/OmSys.h"

namespace xano {

void DictionarySet(om::TOmBase& Base, DictionaryEntries Entries) {
    for (const auto& [field, caption] : Entries) Base.ValueSet(field, caption);
}

std::string QuotedValue(const om::TOmBase& Base, std::string_view Field) {
    return om::StrQuoted(Base.ValueGet(Field, ""));
}

}  // namespace xano
