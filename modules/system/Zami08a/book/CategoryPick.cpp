#include "CategoryPick.h"

namespace zami {

bool CategoryPick(TPickRequest&) { return false; }

}  // namespace zami
