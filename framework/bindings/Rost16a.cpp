/*
 * Forwards each card-index call to the module's matching export, passing the instance id where the
 * export takes one. Single-field look-ups share cardField, which seeds the output with Default
 * before the call. Period queries write into the caller's own string at the caller's capacity. The
 * second NBF16 data set takes three calls in order: calculate, then size, then get.
 */
#include "Rost16a.h"

namespace fw {

namespace {

// Two capacities: the picker's card reference crosses in a buffer of 1023 characters, while every
// field look-up through cardField or FindValueOfKField gets 1024.
constexpr int kCardCapacity = 1023;
constexpr int kRostFieldCapacity = 1024;

}  // namespace

// Unlike the other calls, this goes through the generic Call with the id and the caption's raw
// pointer, to the cardindex export set rather than the rost16a one.
bool TDllRost16a::Execute(const std::string& Caption) const {
    return Call(exports::cardindex::Execute, Id(), Caption.c_str());
}

// G goes to the module as the preselected card and comes back through the same buffer, bounded by
// kCardCapacity.
bool TDllRost16a::ExecuteCard(const std::string& Caption, std::string& G) const {
    return CallBoolIdStrBuf(exports::rost16a::ExecuteCard, Caption, {G, kCardCapacity});
}

std::string TDllRost16a::cardField(const Export<exports::BoolIdStrBuf>& e, const std::string& K,
                                   const std::string& Default) const {
    // The call's boolean is dropped and the buffer is what the caller gets; because it starts as
    // Default, Default is returned wherever the module leaves the buffer as it was.
    std::string result = Default;
    CallBoolIdStrBuf(e, K, {result, kRostFieldCapacity});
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

// N is handed over by address, in and out: the module gets the caller's current value and the
// raised one comes back in the same variable.
bool TDllRost16a::FindOrderNumMax(std::int32_t& N) const {
    return CallBoolIdPtr(exports::rost16a::FindOrderNumMax, &N);
}

std::string TDllRost16a::FindKOfTN(const std::string& TN, const std::string& Default) const {
    return cardField(exports::rost16a::FindKOfTN, TN, Default);
}

std::string TDllRost16a::FindValueOfKField(const std::string& K, const std::string& Field,
                                           const std::string& Default) const {
    // The same Default seeding as cardField, but with two inputs: card K and the field's name.
    std::string result = Default;
    CallBoolIdStr2Buf(exports::rost16a::FindValueOfKField, K, Field, {result, kRostFieldCapacity});
    return result;
}

std::string TDllRost16a::FindK_to_NameFNS0(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindK_to_NameFNS0, K, Default);
}

std::string TDllRost16a::FindK_to_NameFNS1(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindK_to_NameFNS1, K, Default);
}

std::string TDllRost16a::FindK_to_NameFNS2(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindK_to_NameFNS2, K, Default);
}

std::string TDllRost16a::FindK_to_NamePFR0(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindK_to_NamePFR0, K, Default);
}

std::string TDllRost16a::FindK_to_NamePFR1(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindK_to_NamePFR1, K, Default);
}

std::string TDllRost16a::FindK_to_NamePFR2(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindK_to_NamePFR2, K, Default);
}

std::string TDllRost16a::FindBornYMDOfK(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindBornYMDOfK, K, Default);
}

std::string TDllRost16a::FindPFNOfK(const std::string& K, const std::string& Default) const {
    return cardField(exports::rost16a::FindPFNOfK, K, Default);
}

bool TDllRost16a::FindInvalidDataset1OfKYear(const std::string& K, const std::string& Year, std::string& Result,
                                             int Capacity) const {
    // Result goes straight to the module with the caller's Capacity, 16 MiB unless given; unlike
    // the field look-ups it is not preset, so read it only after a true return.
    return CallBoolIdStr2Buf(exports::rost16a::FindInvalidDataset1OfKYear, K, Year, {Result, Capacity});
}

bool TDllRost16a::FindQCategoryOfKPeriod(const std::string& K, const std::string& From, const std::string& To,
                                         std::string& Result, int Capacity) const {
    return CallBoolIdStr3Buf(exports::rost16a::FindQCategoryOfKPeriod, K, From, To, {Result, Capacity});
}

bool TDllRost16a::FindQNBFvOfKPeriod(const std::string& K, const std::string& From, const std::string& To,
                                     std::string& Result, int Capacity) const {
    return CallBoolIdStr3Buf(exports::rost16a::FindQNBFvOfKPeriod, K, From, To, {Result, Capacity});
}

bool TDllRost16a::FindQKCategoryOfPeriod(const std::string& From, const std::string& To, std::string& Result,
                                         int Capacity) const {
    return CallBoolIdStr2Buf(exports::rost16a::FindQKCategoryOfPeriod, From, To, {Result, Capacity});
}

bool TDllRost16a::FindQKNBFvOfPeriod(const std::string& From, const std::string& To, std::string& Result,
                                     int Capacity) const {
    return CallBoolIdStr2Buf(exports::rost16a::FindQKNBFvOfPeriod, From, To, {Result, Capacity});
}

bool TDllRost16a::FindQKDataset1NBF16OfPeriod(const std::string& From, const std::string& To, std::string& Result,
                                              int Capacity) const {
    return CallBoolIdStr2Buf(exports::rost16a::FindQKDataset1NBF16OfPeriod, From, To, {Result, Capacity});
}

bool TDllRost16a::QKDataset2NBF16Calculate(const std::string& From, const std::string& To) const {
    // Leaves the data set inside the card index; QKDataset2NBF16Get only fetches what the
    // calculation left there, so this call comes first.
    return Call(exports::rost16a::QKDataset2NBF16Calculate, Id(), From.c_str(), To.c_str());
}

int TDllRost16a::QKDataset2NBF16MemorySizeGet() const {
    // QKDataset2NBF16Get calls this itself, so a caller needs it only to learn the length ahead of
    // the fetch.
    return CallFuncId(exports::rost16a::QKDataset2NBF16MemorySizeGet);
}

bool TDllRost16a::QKDataset2NBF16Get(std::string& Result) const {
    // The buffer's capacity is the length the module reports just before the fetch, so the whole
    // data set is requested without a limit chosen by the caller.
    return CallBoolIdBuf(exports::rost16a::QKDataset2NBF16Get, {Result, QKDataset2NBF16MemorySizeGet()});
}

}  // namespace fw
