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

    // The card of personnel number TN, any Field of card K, and the name
    // variants for the tax service and the pension fund, the birth date and
    // the pension-fund number of card K; Default when the card index cannot
    // tell.
    std::string FindKOfTN(const std::string& TN, const std::string& Default) const;
    std::string FindValueOfKField(const std::string& K, const std::string& Field,
                                  const std::string& Default) const;
    std::string FindK_to_NameFNS0(const std::string& K, const std::string& Default) const;
    std::string FindK_to_NameFNS1(const std::string& K, const std::string& Default) const;
    std::string FindK_to_NameFNS2(const std::string& K, const std::string& Default) const;
    std::string FindK_to_NamePFR0(const std::string& K, const std::string& Default) const;
    std::string FindK_to_NamePFR1(const std::string& K, const std::string& Default) const;
    std::string FindK_to_NamePFR2(const std::string& K, const std::string& Default) const;
    std::string FindBornYMDOfK(const std::string& K, const std::string& Default) const;
    std::string FindPFNOfK(const std::string& K, const std::string& Default) const;

    // The period queries, in the card index's line formats. Result takes the
    // answer only on true; Capacity bounds what the caller accepts (a longer
    // answer is refused by the card index with a box).
    static constexpr int kQueryCapacity = 16 * 1024 * 1024;
    [[nodiscard]] bool FindInvalidDataset1OfKYear(const std::string& K, const std::string& Year, std::string& Result,
                                                  int Capacity = kQueryCapacity) const;
    [[nodiscard]] bool FindQCategoryOfKPeriod(const std::string& K, const std::string& From, const std::string& To,
                                              std::string& Result, int Capacity = kQueryCapacity) const;
    [[nodiscard]] bool FindQNBFvOfKPeriod(const std::string& K, const std::string& From, const std::string& To,
                                          std::string& Result, int Capacity = kQueryCapacity) const;
    [[nodiscard]] bool FindQKCategoryOfPeriod(const std::string& From, const std::string& To, std::string& Result,
                                              int Capacity = kQueryCapacity) const;
    [[nodiscard]] bool FindQKNBFvOfPeriod(const std::string& From, const std::string& To, std::string& Result,
                                          int Capacity = kQueryCapacity) const;
    [[nodiscard]] bool FindQKDataset1NBF16OfPeriod(const std::string& From, const std::string& To,
                                                   std::string& Result, int Capacity = kQueryCapacity) const;
    // Computes the data set and keeps it in the card index; then its length
    // and the data set itself (fetched at its own length).
    [[nodiscard]] bool QKDataset2NBF16Calculate(const std::string& From, const std::string& To) const;
    int QKDataset2NBF16MemorySizeGet() const;
    [[nodiscard]] bool QKDataset2NBF16Get(std::string& Result) const;

private:
    std::string cardField(const Export<exports::BoolIdStrBuf>& e, const std::string& K,
                          const std::string& Default) const;
};

}  // namespace fw
