// The download wizard of a run: the packages described in Download, their
// size, the download rules per state, and on "Выполнить" the fetch of the
// chosen archives by the module's own fetch (over HTTP or from the disk),
// with the progress window on top.
#pragma once

#include <functional>

#include "UpdateRun.h"
#include "WizardFrame/WizardKind.h"
#include "WizardRows.h"

namespace upd {

// Fetches the archive of a row whose working log exists.
using PackageResumeFn = std::function<void(const TWizardRow&)>;

class TDownloadWizard : public TWizardKind {
public:
    TDownloadWizard(TRunContext& Run, PackageResumeFn Resume);

    const WizardTexts& Texts() const override;
    void Load(bool ShowAll) override;
    const std::vector<WizardEntry>& Entries() const override { return entries_; }
    std::string InfoFile(const WizardEntry& Entry) const override;
    std::string StatusText(PackageState State) const override;
    std::string ThirdText(std::size_t Row) const override;
    InsLook InsLookOf(PackageState State, int Level) const override;
    PackageState InsToggled(PackageState State, int Level) const override;
    bool SkipEnabled(PackageState State, int Level) const override;
    PackageState SkipApplied(PackageState State, int Level) const override;
    std::string DeleteQuestion(const WizardEntry& Entry, PackageState State) const override;
    void Delete(const WizardEntry& Entry) override;
    bool Execute(const std::vector<WizardChoice>& Choices) override;

    // Some package's download area was deleted.
    bool Deleted = false;

private:
    TRunContext& run_;
    PackageResumeFn resume_;
    std::vector<TWizardRow> rows_;
    std::vector<WizardEntry> entries_;
};

// Step 7 of a successful run: the wizard, shown modally for the run's
// instance, and the box that asks for another run when a package was deleted.
void DownloadWizardRun(TRunContext& Run, const PackageResumeFn& Resume);

}  // namespace upd
