/*
 * Forwards four service-period book pickers to the module. Each passes the book file and the date
 * as strings, and Code as a buffer of fixed capacity, through CallBoolStr2Buf, and returns that
 * call's answer unchanged.
 */
#include "Fero07a.h"

namespace fw {

namespace {

// The module writes at most 1023 characters and the zero.
constexpr int kFero07aCapacity = 1024;

}  // namespace

// All four pickers share kFero07aCapacity, so changing it changes how long a returned code may be
// for every book.
bool TDllFero07a::TerritorMODCard(const std::string& BookFile, const std::string& Date, std::string& Code) const {
    return CallBoolStr2Buf(exports::fero08a::TerritorMODCard, BookFile, Date, {Code, kFero07aCapacity});
}

bool TDllFero07a::WorkCondMODCard(const std::string& BookFile, const std::string& Date, std::string& Code) const {
    return CallBoolStr2Buf(exports::fero08a::WorkCondMODCard, BookFile, Date, {Code, kFero07aCapacity});
}

bool TDllFero07a::LenBaseMODCard(const std::string& BookFile, const std::string& Date, std::string& Code) const {
    return CallBoolStr2Buf(exports::fero08a::LenBaseMODCard, BookFile, Date, {Code, kFero07aCapacity});
}

bool TDllFero07a::DayFreeMODCard(const std::string& BookFile, const std::string& Date, std::string& Code) const {
    return CallBoolStr2Buf(exports::fero08a::DayFreeMODCard, BookFile, Date, {Code, kFero07aCapacity});
}

}  // namespace fw
