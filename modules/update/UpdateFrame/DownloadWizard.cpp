/*
 * Adapts the generic wizard frame to downloads. Load turns the package rows of Download into
 * display entries, and the rule methods forward to the free functions of the same names. Execute
 * hands the chosen rows, with their new states, to PackagesExecute while the wait window is up.
 * rows_ and entries_ are rebuilt together and share indices, so a Row from the frame indexes rows_
 * directly. DownloadWizardRun shows the wizard and, once it has closed, asks for another run when
 * Delete was used.
 */
#include "DownloadWizard.h"

#include "WizardFrame/TFormLord.h"
#include "WizardRules.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

TDownloadWizard::TDownloadWizard(TRunContext& Run, PackageResumeFn Resume) : run_(Run), resume_(std::move(Resume)) {}

const WizardTexts& TDownloadWizard::Texts() const {
    // The texts are built once on the first call and returned by reference, so the frame can keep
    // the reference for as long as it likes.
    static const WizardTexts texts{.Caption = "Загрузка обновлений"_cp,
                                   .ThirdLabel = "Размер"_cp,
                                   .ThirdEdit = "EditSize",
                                   .SkipHint = "Отклонить загрузку обновления"_cp,
                                   .DelHint = "Удалить обновление для повторной загрузки"_cp,
                                   .LegendDone = "Загружено"_cp,
                                   .LegendToDo = "Загрузить"_cp};
    return texts;
}

void TDownloadWizard::Load(bool ShowAll) {
    // rows_ keeps the full rows, with sizes and descriptors, that the entries leave out. Entry i
    // always describes rows_[i] after each Load.
    rows_ = PackagesLoad(run_.Folders.Download, ShowAll);
    entries_.clear();
    for (const TWizardRow& row : rows_)
        entries_.push_back({row.State, row.Pkg, row.Desc.Date, row.Desc.Name, row.Desc.AppName, 0, {}});
}

std::string TDownloadWizard::InfoFile(const WizardEntry& Entry) const {
    // The description file sits in the package's own download folder. For example, package abc
    // gives Download/abc/abc.rtf.
    return run_.Folders.Download + Entry.Pkg + "/" + Entry.Pkg + ".rtf";
}

std::string TDownloadWizard::StatusText(PackageState State) const { return std::string(DownloadStatusText(State)); }

// Row must be an index into rows_ as filled by the last Load.
std::string TDownloadWizard::ThirdText(std::size_t Row) const { return SizeText(rows_[Row].Own.SizeRar); }

// Download rules depend on the state only, so the level is ignored. The upd:: prefix is needed
// because the member hides the free function of the same name.
InsLook TDownloadWizard::InsLookOf(PackageState State, int) const { return upd::InsLookOf(State); }

PackageState TDownloadWizard::InsToggled(PackageState State, int) const { return upd::InsToggled(State); }

bool TDownloadWizard::SkipEnabled(PackageState State, int) const { return upd::SkipEnabled(State); }

PackageState TDownloadWizard::SkipApplied(PackageState State, int) const { return upd::SkipApplied(State); }

std::string TDownloadWizard::DeleteQuestion(const WizardEntry& Entry, PackageState State) const {
    return upd::DeleteQuestion(State, Entry.Title);
}

void TDownloadWizard::Delete(const WizardEntry& Entry) {
    PackageDelete(run_.Folders.Download, Entry.Pkg);
    // The flag is set whatever PackageDelete did. DownloadWizardRun reads it after the wizard
    // closes.
    Deleted = true;
}

bool TDownloadWizard::Execute(const std::vector<WizardChoice>& Choices) {
    std::vector<TWizardRow> chosen;
    for (const WizardChoice& choice : Choices) {
        // The row is copied so that the chosen state can be set without changing rows_.
        chosen.push_back(rows_[choice.Row]);
        chosen.back().State = choice.State;
    }
    run_.Wait.show();
    // The wait window is shown here but hidden by the callback given to PackagesExecute, so
    // PackagesExecute decides when it goes away.
    PackagesExecute(chosen, run_.Folders.Download, run_.Messages, resume_, [this] { run_.Wait.hide(); });
    return false;
}

void DownloadWizardRun(TRunContext& Run, const PackageResumeFn& Resume) {
    TDownloadWizard wizard(Run, Resume);
    WizardShow(wizard, Run.Item.Id);
    // This box comes only after WizardShow has returned, that is, after the modal wizard is
    // closed.
    if (wizard.Deleted)
        om::MessageOKTextLast("Сообщение"_cp, "Да"_cp,
                              "\rНекоторые обновления были удалены,\rзапустите режим еще раз, чтобы проверить\r"
                              "доступность обновлений для загрузки.\r"_cp);
}

}  // namespace upd
