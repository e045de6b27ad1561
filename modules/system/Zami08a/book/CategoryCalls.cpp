/*
 * Adapts the raw C-string exports to calls on the category schema. Each call goes through
 * buffered, which reads the caller's buffer, runs a lambda that may replace that text, and writes
 * back either the lambda's answer or the old text. A null C string is read as empty text. A null
 * schema makes the lambda fail, but the buffer is still rewritten with its own previous text.
 */
#include "CategoryCalls.h"

#include <cstring>
#include <functional>

#include "CategoryFields.h"
#include "CategoryPick.h"
#include "codebook/CodeBookForm.h"
#include "periods/PeriodBook.h"
#include "plugin/ResultBuffer.h"

namespace zami {

namespace {

std::string textOf(const char* text) { return text ? text : ""; }

// Runs Body on the buffer's text (at most the capacity's characters) and
// writes back Body's answer or, when Body fails, that text.
bool buffered(char* buffer, std::int32_t* capacity, const std::function<bool(std::string& text)>& body) {
    // Null pointers or a negative capacity fail at once and leave the buffer untouched, because
    // nothing is written back.
    if (!buffer || !capacity || *capacity < 0) return false;
    // strnlen stops at the capacity, so the buffer does not need a zero inside it. For example,
    // capacity 4 over "previous" reads "prev", and that is also what a failure writes back.
    const std::string previous(buffer, strnlen(buffer, static_cast<std::size_t>(*capacity)));
    std::string text = previous;
    bool result = body(text);
    fw::TextCutReturn(buffer, capacity, result ? text : previous);
    return result;
}

}  // namespace

bool CategoryPickCall(TMainUse* Schema, std::int32_t InstanceId, const std::string& SystemFolder,
                      const char* Caption, const char* Date, char* Buffer, std::int32_t* Capacity) {
    // The lambda starts with the buffer's text, which is the caller's current К, and hands it to
    // the picker as the preselection. It overwrites that text only when a category was chosen.
    return buffered(Buffer, Capacity, [&](std::string& code) {
        if (!Schema) return false;
        TPickRequest request{.Schema = Schema,
                             .InstanceId = InstanceId,
                             .SystemFolder = SystemFolder,
                             .Caption = fw::CodeBookCaption(textOf(Caption), *Schema),
                             .Date = textOf(Date),
                             .Code = code};
        if (!CategoryPick(request)) return false;
        code = request.Code;
        return true;
    });
}

bool CategoryNameCall(TMainUse* Schema, const char* Code, char* Buffer, std::int32_t* Capacity) {
    return buffered(Buffer, Capacity, [&](std::string& name) {
        std::string code = textOf(Code);
        // An empty code fails before the schema is asked. Kind 0 is the only kind the category
        // book uses here.
        return Schema && !code.empty() && Schema->ItemValueGet(0, code, std::string(kName), name);
    });
}

bool CategoryCodeOfNameCall(TMainUse* Schema, const char* Name, char* Buffer, std::int32_t* Capacity) {
    return buffered(Buffer, Capacity, [&](std::string& code) {
        std::string name = textOf(Name);
        return Schema && !name.empty() && Schema->CodeByValue(0, std::string(kName), name, code);
    });
}

bool CategoryCodeOfNamePeriodCall(TMainUse* Schema, const char* Name, const char* Date, char* Buffer,
                                  std::int32_t* Capacity) {
    return buffered(Buffer, Capacity, [&](std::string& code) {
        // Name and Date are passed on as given, empty included. Matching the date against П1/П2 is
        // left to PeriodCodeFind with CategoryPeriod's bounds.
        return Schema &&
               fw::PeriodCodeFind(*Schema, CategoryPeriod(), textOf(Date), std::string(kName), textOf(Name), code);
    });
}

}  // namespace zami
