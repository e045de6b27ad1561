/*
 * Wraps the category module's look-ups and its picker. Each call passes Id(), the string arguments
 * and one result buffer of kCapacity characters. The look-ups preset that buffer with Default,
 * which is what the caller keeps unless the call writes a value.
 */
#include "Zami08a.h"

namespace fw {

namespace {

constexpr int kCapacity = 1024;

}  // namespace

std::string TDllZami08a::FindNameOf(const std::string& Code, const std::string& Default) const {
    std::string name = Default;
    // The call's bool is dropped; the caller tells a miss only by getting Default back.
    CallBoolIdStrBuf(exports::zami08a::FindNameOf, Code, {name, kCapacity});
    return name;
}

bool TDllZami08a::FindKOfName(const std::string& Name, const std::string& Default, std::string& Code) const {
    // Code is set before the call, so the module receives Default as the buffer's content.
    Code = Default;
    return CallBoolIdStrBuf(exports::zami08a::FindKOfName, Name, {Code, kCapacity});
}

bool TDllZami08a::FindKOfNamePeriod(const std::string& Name, const std::string& Date, const std::string& Default,
                                    std::string& Code) const {
    Code = Default;
    return CallBoolIdStr2Buf(exports::zami08a::FindKOfNamePeriod, Name, Date, {Code, kCapacity});
}

bool TDllZami08a::ExecutePeriodCard(const std::string& Caption, const std::string& Date, std::string& Code) const {
    // Code goes in as it stands, serving as the picker's preselected category.
    return CallBoolIdStr2Buf(exports::zami08a::ExecutePeriodCard, Caption, Date, {Code, kCapacity});
}

}  // namespace fw
