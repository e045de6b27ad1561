/*
 * Binds a code-book module in two ways. The two CODCard pickers pass a book name and let Code go
 * in and come back through CallBoolStrBuf. The four Find lookups translate a code to a name or a
 * name to a code through found(), which starts from a caller-supplied Default. Every buffer uses
 * the same 1024 capacity.
 */
#include "Fero08a.h"

namespace fw {

namespace {

// A buffer of 1025 bytes; the module writes at most 1023 characters and the
// zero.
constexpr int kFero08aCapacity = 1024;

}  // namespace

// Code serves both as the preselected code and as the result buffer.
bool TDllFero08a::DocumentCODCard(const std::string& Book, std::string& Code) const {
    return CallBoolStrBuf(exports::fero08a::DocumentCODCard, Book, {Code, kFero08aCapacity});
}

bool TDllFero08a::CountryCODCard(const std::string& Book, std::string& Code) const {
    return CallBoolStrBuf(exports::fero08a::CountryCODCard, Book, {Code, kFero08aCapacity});
}

// A refusal copies nothing back, so the default stays.
std::string TDllFero08a::found(const Export<exports::BoolStr2Buf>& e, const std::string& Book,
                               const std::string& Key, const std::string& Default) const {
    // Default is copied in first, and the call's answer is discarded. A caller therefore cannot
    // tell a refusal from a found text that equals Default.
    std::string text = Default;
    CallBoolStr2Buf(e, Book, Key, {text, kFero08aCapacity});
    return text;
}

// For example, with Default "?", a book lacking the code yields "?".
std::string TDllFero08a::DocumentCODFindName(const std::string& Book, const std::string& Code,
                                             const std::string& Default) const {
    return found(exports::fero08a::DocumentCODFindName, Book, Code, Default);
}

// The reverse lookup: Name is the key, and the answer is a code, or Default when the module
// refuses.
std::string TDllFero08a::DocumentCODFindCodeOfName(const std::string& Book, const std::string& Name,
                                                   const std::string& Default) const {
    return found(exports::fero08a::DocumentCODFindCodeOfName, Book, Name, Default);
}

std::string TDllFero08a::CountryCODFindName(const std::string& Book, const std::string& Code,
                                            const std::string& Default) const {
    return found(exports::fero08a::CountryCODFindName, Book, Code, Default);
}

std::string TDllFero08a::CountryCODFindCodeOfName(const std::string& Book, const std::string& Name,
                                                  const std::string& Default) const {
    return found(exports::fero08a::CountryCODFindCodeOfName, Book, Name, Default);
}

}  // namespace fw
