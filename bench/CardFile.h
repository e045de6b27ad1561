// Card files for the benchmarks: cards of the size the card index keeps
// (the code and 39 more properties, about 600 bytes of text each), the same
// cards for every benchmark that reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/OmBase.h"

namespace bench {

inline constexpr int kCardFields = 40;  // the code and 39 more

const std::string& codeName();
// Two-letter field codes, as the cards use them.
const std::vector<std::string>& fieldNames();
std::string codeOf(int card);
std::string valueOf(int card, int field);
// The card's properties, ready to be written.
void cardFill(om::TOmBase& base, int card);

// One sequential read of the whole file, in pieces of 1 MiB: the limit for
// any walk over it. The count of bytes read.
std::size_t fileReadWhole(const std::string& path);
// One sequential write of bytes into a new file at path (an old one is
// replaced): the limit for any writer of a file that size. False when it
// failed.
bool fileWriteWhole(const std::string& path, std::string_view bytes);

// A fresh temporary folder for the process, with a final "/".
const std::string& tempFolder();

// A new file at path: one system record, then the cards 0 .. cards-1,
// written in one open.
bool cardFileWrite(const std::string& path, int cards);

}  // namespace bench
