#include "Rost16a.h"

namespace fw {

namespace {

constexpr int kCardCapacity = 1023;
constexpr int kFieldCapacity = 1024;

}  // namespace

bool TDllRost16a::Execute(const std::string& Caption) const {
    return Call(exports::cardindex::Execute, Id(), Caption.c_str());
}

bool TDllRost16a::ExecuteCard(const std::string& Caption, std::string& G) const {
    return CallBoolIdStrBuf(exports::rost16a::ExecuteCard, Caption, {G, kCardCapacity});
}

std::string TDllRost16a::cardField(const Export<exports::BoolIdStrBuf>& e, const std::string& K,
                                   const std::string& Default) const {
    std::string result = Default;
    CallBoolIdStrBuf(e, K, {result, kFieldCapacity});
    return result;
}

std::string TDllRost16a::FindTNOfK(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindTNOfK, K, Default);
}

std::string TDllRost16a::FindNameOfK(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindNameOfK, K, Default);
}

std::string TDllRost16a::FindName1OfK(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindName1OfK, K, Default);
}

std::string TDllRost16a::FindName2OfK(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindName2OfK, K, Default);
}

std::string TDllRost16a::FindJobOfK(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindJobOfK, K, Default);
}

bool TDllRost16a::FindOrderNumMax(std::int32_t& N) const {
    return CallBoolIdPtr(exports::rost16a::FindOrderNumMax, &N);
}

}  // namespace fw
