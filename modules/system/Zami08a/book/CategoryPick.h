// The one place where the category module opens its window: the book of
// the caller's instance, browsed, kept and picked from.
#pragma once

#include <cstdint>
#include <string>

#include "MainUse.h"

namespace zami {

struct TPickRequest {
    TMainUse* Schema = nullptr;  // the instance's book
    std::int32_t InstanceId = -1;
    std::string SystemFolder;  // where the import finds its table
    std::string Caption;
    std::string Date;  // "YYYYMMDD": a picker of the categories valid then; empty: the whole book
    std::string Code;  // К: the caller's category in (preselected), the chosen one out
};

// Shows the window modally; true when a category was chosen, its К then in
// Request.Code. False without a window when the book cannot be made ready.
bool CategoryPick(TPickRequest& Request);

}  // namespace zami
