// What the category module's exports do, the same in both protocol
// generations: the pick windows and the look-ups, each on the schema of the
// caller's instance (null while there is none: the call fails).
//
// Every call writes the caller's buffer back, whether it succeeds or not:
// the answer, or on failure the buffer's own previous text, at most the
// capacity's number of characters and a terminating zero (the buffer holds
// capacity + 1 bytes); the capacity becomes the length written.
#pragma once

#include <cstdint>
#include <string>

#include "MainUse.h"

namespace zami {

// The window over the book: Date "YYYYMMDD" lists the categories valid
// then; an empty Date (ExecuteCard) lists the whole book for keeping.
// Buffer holds the current К in and the chosen one out.
bool CategoryPickCall(TMainUse* Schema, std::int32_t InstanceId, const std::string& SystemFolder,
                      const char* Caption, const char* Date, char* Buffer, std::int32_t* Capacity);

// Н of the category with that К.
bool CategoryNameCall(TMainUse* Schema, const char* Code, char* Buffer, std::int32_t* Capacity);
// К of the first category with that name.
bool CategoryCodeOfNameCall(TMainUse* Schema, const char* Name, char* Buffer, std::int32_t* Capacity);
// The same among the categories valid on Date (empty: any).
bool CategoryCodeOfNamePeriodCall(TMainUse* Schema, const char* Name, const char* Date, char* Buffer,
                                  std::int32_t* Capacity);

}  // namespace zami
