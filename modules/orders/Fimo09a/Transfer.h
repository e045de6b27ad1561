// The transfer order T-5: its module description and its printed form.
#pragma once

#include "document/DocumentModule.h"

namespace fimo09a {

const fw::DocumentModule& Transfer();
fw::PrintForm PrintedT5();

}  // namespace fimo09a
