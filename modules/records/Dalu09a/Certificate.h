// The travel certificate T-10: its module description and the two sides
// of its printed form.
#pragma once

#include "document/DocumentModule.h"

namespace dalu09a {

const fw::DocumentModule& Certificate();
// The certificate itself, with the editor's values; the table of departure
// and arrival marks on its back, the same for every certificate.
fw::PrintForm FrontSide();
fw::PrintForm BackSide();

}  // namespace dalu09a
