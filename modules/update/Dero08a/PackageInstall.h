// Installing one package: its archive is unpacked into the work folder
// Data/<pkg>/, its files are moved beneath the installation, a shortcut is
// made and a file opened when the descriptor asks, its markers are set, a
// one-time package is made obsolete, and a package may stop the run.
#pragma once

#include <string>
#include <vector>

#include "Launcher.h"
#include "update/Parsers.h"
#include "update/UpdateFolders.h"
#include "InstallSteps.h"

namespace dero {

// What the run hands each installation. Folders end with "/".
struct InstallSetting {
    std::string App;             // where the RAR library is looked for
    std::string Source;
    std::string Data;
    std::string Omsoft;          // the installation root
    std::string ShortcutFolder;  // where shortcuts are made
    Launcher* Opener = nullptr;
};

// One row of the wizard: the package and its descriptor.
struct PackageRow {
    std::string Pkg;
    upd::Descriptor Values;
};

inline constexpr int kInstallStop = -1;

// 1 when the installation succeeded and its ._OK is in place, 0 when it
// failed (its .log stays), kInstallStop when the package ends the run.
// Failure lines are added to Messages; Status shows progress.
int PackageInstall(const InstallSetting& Setting, const PackageRow& Row, std::vector<std::string>& Messages,
                   const std::function<void(const std::string&)>& Status = {});

// For a package with RUNONCE that is installed: marks it obsolete and
// destroys its files. -1 when there is nothing to do, 3 when something was
// destroyed, else 1.
int RunOnceApply(const InstallSetting& Setting, const PackageRow& Row);

// The folders of the service as the install module derives them from Source.
upd::UpdateFolders InstallFolders(const InstallSetting& Setting);

}  // namespace dero
