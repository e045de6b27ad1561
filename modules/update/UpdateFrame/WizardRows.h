// What the download wizard works on, apart from its window: the rows it
// lists (packages described in Download), the "Выполнить" pass over them,
// and the delete of a package's download area.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "RunMessages.h"
#include "update/PackageState.h"
#include "update/Parsers.h"

namespace upd {

struct TWizardRow {
    PackageState State = PackageState::ToDo;
    std::string Pkg;
    Descriptor Desc;
    ListLine Own;  // the package's own list line; empty when it cannot be read
};

// The packages of Download with a descriptor; without ShowAll only those
// in states 0, 2, 4 and 5.
std::vector<TWizardRow> PackagesLoad(const std::string& Download, bool ShowAll);

// "Выполнить": per row, 0 is logged as postponed, 4 marked rejected, 5
// started anew and fetched, 2 fetched again; Resume fetches a row whose
// working log exists. The run's messages get the pass's own failures,
// shown at its end between their framing lines, after Finished (which
// hides the progress window).
void PackagesExecute(const std::vector<TWizardRow>& Rows, const std::string& Download, TRunMessages& Messages,
                     const std::function<void(const TWizardRow&)>& Resume,
                     const std::function<void()>& Finished = {});

// Deletes the package's markers, the files of its folder and the folder,
// each logged.
void PackageDelete(const std::string& Download, const std::string& Pkg);

}  // namespace upd
