/*
 * The constructor ignores its arguments, so kind() stays Headless.
 */
#include "backend.h"

namespace ui {

struct BackendScope::Impl {};

BackendScope::BackendScope(int&, char**, BackendKind) {}

BackendScope::~BackendScope() = default;

}  // namespace ui
