// A reference book of the reference-book module as the card editors show
// and pick its entries: by code, among the entries valid on 1 January of
// the working year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bindings/Xano10a.h"

namespace fw {

// "YYYY0101" of the working year.
std::string YearStartYMD(std::int32_t Year);

struct YearBook {
    const TDllXano10a* Books;  // none: no names, no picker
    std::string File;          // the book's full file name
    std::int32_t Year;

    // CodeNameText of the code and the name of its entry; the name is empty
    // when the book holds no entry of that code valid on the day.
    std::string CodeText(const std::string& Code) const;
    // The picker titled Caption, starting at Code's entry; a pick sets Code to the picked
    // entry's code and logs Chosen, the code in double quotes and the entry
    // in parentheses. False, Code unchanged, when nothing was picked.
    bool CodePick(const std::string& Caption, std::string& Code, std::string_view Chosen) const;

private:
    std::string entryOf(const std::string& Code) const;
};

}  // namespace fw
