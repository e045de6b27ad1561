// The official assignment T-10a: its module description and its printed
// form.
#pragma once

#include "document/DocumentModule.h"

namespace nuvi09a {

const fw::DocumentModule& Assignment();
// The assignment and the report on it, on one landscape page.
fw::PrintForm Printed();

}  // namespace nuvi09a
