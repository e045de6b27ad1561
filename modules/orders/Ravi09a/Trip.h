// The business-trip order T-9: its module description and its printed form.
#pragma once

#include "document/DocumentModule.h"

namespace ravi09a {

const fw::DocumentModule& Trip();
fw::PrintForm PrintedT9();

}  // namespace ravi09a
