// The hiring order T-1: its module description and its printed form.
#pragma once

#include "document/DocumentModule.h"

namespace wela09a {

const fw::DocumentModule& Hiring();
fw::PrintForm PrintedT1();

}  // namespace wela09a
