/*
 * Hands the module the year's first day and the length-of-service line, each value capped at 1023
 * characters.
 */
#include "Gumo08a.h"

namespace fw {

namespace {

constexpr int kValueCapacity = 1023;

}  // namespace

void TDllGumo08a::PeriodSet(const std::string& Text) const { CallProcIdStr(exports::gumo08a::PeriodSet, Text); }

bool TDllGumo08a::Execute(TStagLine& Line) const {
    return CallBoolFixedFields(exports::gumo08a::Execute, Line, kValueCapacity, Id());
}

}  // namespace fw
