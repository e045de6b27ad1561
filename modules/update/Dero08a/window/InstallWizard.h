// The install wizard: the packages in Source with their state from the
// markers in Data, their priority level, the install rules per state and
// level, delete, re-install, and on "Выполнить" the installation of the
// chosen packages one after the other until one stops the run.
#pragma once

#include "Dero08a/PackageList.h"
#include "WizardFrame/WizardKind.h"

namespace dero {

class TInstallWizard : public upd::TWizardKind {
public:
    explicit TInstallWizard(const InstallSetting& Setting);

    const upd::WizardTexts& Texts() const override;
    void Load(bool ShowAll) override;
    void ShowAllChosen(bool ShowAll) override;
    const std::vector<upd::WizardEntry>& Entries() const override { return entries_; }
    std::string InfoFile(const upd::WizardEntry& Entry) const override;
    std::string StatusText(upd::PackageState State) const override;
    std::string ThirdText(std::size_t Row) const override;
    bool ThirdMarked(const upd::WizardEntry& Entry) const override { return Entry.Level > 0; }
    upd::InsLook InsLookOf(upd::PackageState State, int Level) const override;
    upd::PackageState InsToggled(upd::PackageState State, int Level) const override;
    bool SkipEnabled(upd::PackageState State, int Level) const override;
    upd::PackageState SkipApplied(upd::PackageState State, int Level) const override;
    bool DeleteAllowed(const upd::WizardEntry& Entry) const override;
    std::string DeleteQuestion(const upd::WizardEntry& Entry, upd::PackageState State) const override;
    void Delete(const upd::WizardEntry& Entry) override;
    bool Reinstall(const upd::WizardEntry& Entry) override;
    bool Execute(const std::vector<upd::WizardChoice>& Choices) override;

private:
    InstallSetting setting_;
    std::vector<RunRow> rows_;
    std::vector<upd::WizardEntry> entries_;
};

// The run of Execute: the wizard over Source, shown modally for the instance.
void InstallWizardRun(const InstallSetting& Setting, int InstanceId);

}  // namespace dero
