// The dismissal calculation note T-61: the personnel part of the note (the
// employee, the end of the labour contract and its ground, the order, the
// leave days used in advance or not and their work period, the HR worker
// who signs); no amount is kept or printed.
#pragma once

#include <string>

#include "document/DocumentModule.h"

namespace soda09a {

const fw::DocumentModule& DismissalNote();

// The printed form T-61 with the editor's values.
fw::PrintForm PrintedT61();

// A DD.MM.YYYY date as the form frames it, "\"05\" Марта 2017"; a text
// that is no valid date as it stands.
std::string FramedDate(const std::string& DMY);

}  // namespace soda09a
