// The run of "Выполнить": every listed package in display order, by the
// state the user chose for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PackageInstall.h"
#include "update/PackageState.h"

namespace dero {

struct RunRow {
    PackageRow Row;
    upd::PackageState State = upd::PackageState::ToDo;
};

// Postponed rows are logged, rejected ones get their ._NO, new ones and
// unfinished ones are installed. True when a package stopped the run; the
// rows after it are left alone.
bool InstallRun(const InstallSetting& Setting, const std::vector<RunRow>& Rows, std::vector<std::string>& Messages,
                const std::function<void(const std::string&)>& Status = {});

}  // namespace dero
