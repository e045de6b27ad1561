/*
 * Builds a book from nothing. The old file is removed, the schema's BaseControl prepares the file,
 * and a second base opened on it gets one record per card. Each record carries a fresh code from
 * the schema, then the card's non-empty fields, sorted before it is appended.
 */
#include "BookWrite.h"

#include <filesystem>

#include "OmBase.h"
#include "os/native_name.h"

namespace om {

namespace {

bool cardsAppend(TOmBUseIt& schema, const std::vector<TCardFields>& cards) {
    TOmBase base;
    base.FileNameSet(schema.FileName());
    if (!base.BaseOpen()) return false;
    bool ok = true;
    for (const TCardFields& fields : cards) {
        const std::string code = schema.CodeNew(0, base);
        base.PropClear();
        base.ValueSet(kCodeField, code);
        for (const auto& [name, value] : fields)
            if (!value.empty()) base.ValueSet(name, value);
        base.PropSort();
        // A card with an empty code or a failed append stops the loop, yet BaseFinish still runs
        // on the base.
        ok = !code.empty() && base.RecordAppend();
        if (!ok) break;
    }
    schema.BaseFinish(base);
    return ok && base.Error().Ok();
}

}  // namespace

bool BookWriteAfresh(TOmBUseIt& Schema, const std::string& File, const std::vector<TCardFields>& Cards) {
    std::error_code ignored;
    std::filesystem::remove(os::toNative(File), ignored);
    Schema.FileNameSet(File);
    return Schema.BaseControl(false, false, false) && cardsAppend(Schema, Cards);
}

}  // namespace om
