// The binding of the card index: for the main program its window, for the
// document modules their employees' names, personnel numbers and posts, the
// card picker and the common order numbering.
#pragma once

#include <cstdint>
#include <string>

#include "host/Tamo16.h"

namespace fw {

class TDllRost16a : public TTamo16 {
public:
    // The card-index window; an empty Caption lets it make its own.
    bool Execute(const std::string& Caption) const;

    // The card picker, starting from the card reference G; G becomes the
    // picked card's reference only when one was picked.
    [[nodiscard]] bool ExecuteCard(const std::string& Caption, std::string& G) const;

    // A field of card K, or Default when the card index cannot tell.
    std::string FindTNOfK(const std::string& K, const std::string& Default) const;
    std::string FindNameOfK(const std::string& K, const std::string& Default) const;
    std::string FindName1OfK(const std::string& K, const std::string& Default) const;
    std::string FindName2OfK(const std::string& K, const std::string& Default) const;
    std::string FindJobOfK(const std::string& K, const std::string& Default) const;

    // Raises N to the highest order number of all order modules; the next
    // order takes N + 1.
    [[nodiscard]] bool FindOrderNumMax(std::int32_t& N) const;

private:
    std::string cardField(const Export<exports::BoolIdStrBuf>& e, const std::string& K,
                          const std::string& Default) const;
};

}  // namespace fw
