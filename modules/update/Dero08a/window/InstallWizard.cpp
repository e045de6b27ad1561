/*
 * Fits the generic update wizard to installing packages: TInstallWizard supplies the texts, the
 * rows, the button looks and the state changes that upd::WizardShow asks for, and passes the rules
 * on to InstallToggled, InstallRejectAllowed and InstallRejected. Load fills rows_ from
 * PackagesLoad and a parallel entries_ for display; both keep the same order, so a row index from
 * the wizard points to the same package in either. Execute copies the chosen rows with the states
 * the user picked and hands them to InstallRun, so Load has to run before any call that takes a
 * row index.
 */
#include "InstallWizard.h"

#include "WizardFrame/TFormLord.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "prompt/UserPrompt.h"
#include "text/cp1251.h"

namespace dero {

using om::operator""_cp;
using upd::PackageState;

namespace {

std::string skipHint(PackageState State) {
    switch (State) {
        case PackageState::NotFinished:
            return "Установка не была завершена должным образом"_cp;
        case PackageState::Done:
            return "Установка выполнена"_cp;
        case PackageState::Obsolete:
            return "Обновление недоступно (устарело)"_cp;
        default:
            return "Обновление должно быть установлено"_cp;
    }
}

upd::DeleteReasons deleteReasons(PackageState State) {
    // The three pairs read as the texts for a rejected, an unfinished and an installed package;
    // DeleteReasonsOf picks the pair for the given state.
    static const upd::DeleteReasonTable table{{
        {"\rУстановка обновления отклонена."_cp,
         "\rОтклоненное обновление можно удалить\rбез каких-либо опасений, т.к. никаких\r"
         "изменений в систему не вносилось.\r\rНажмите \"Удалить\", если уверены."_cp},
        {"\rУстановка обновления не завершена."_cp,
         "\rЕсли после нескольких попыток установка данного\rобновления не выполняется, нажмите \"Удалить\"."_cp},
        {"\rУстановка обновления выполнена."_cp,
         "\rЕсли обновление установлено удачно,\rто, в принципе, нет смысла его удалять\r"
         "(удаляется сам пакет обновления, а не\rрезультат его выполнения; иными словами\r"
         "удаление не затронет изменений, внесенных\rпри установке данного обновления).\r\r"
         "Если настаиваете на удалении, нажмите \"Удалить\"."_cp},
    }};
    return upd::DeleteReasonsOf(State, table);
}

std::string reinstallQuestion(const std::string& Name) {
    // The package title goes into the question; each \r starts a new line in the box.
    return "\rУстановка обновления выполнена.\rПодготовить обновление \""_cp + Name + "\"\rк повторной установке?\r"_cp +
           "\rВНИМАНИЕ!\r"_cp + "\rПовторная установка обновления может затронуть"_cp +
           "\rизменения, внесенные более поздними обновлениями."_cp +
           "\rВозможно, что их также нужно будет переустановить."_cp + "\rЕсли УВЕРЕНЫ в своих действиях, нажмите"_cp +
           "\r\"Установить\", иначе - \"Отменить\"."_cp + "\rЗа консультацией обратитесь к обслуживающему"_cp +
           "\rперсоналу или поставщику программы.\r"_cp;
}

}  // namespace

TInstallWizard::TInstallWizard(const InstallSetting& Setting) : setting_(Setting) {}

const upd::WizardTexts& TInstallWizard::Texts() const {
    // LevelColumn turns the third column into the priority level, shown in EditLevel, and
    // Reinstall brings up the re-install button for installed packages.
    static const upd::WizardTexts texts{.Caption = "Установка обновлений"_cp,
                                        .ThirdLabel = "Приоритет"_cp,
                                        .ThirdEdit = "EditLevel",
                                        .SkipHint = "Отклонить установку обновления"_cp,
                                        .DelHint = "Удалить обновление для повторной загрузки и установки"_cp,
                                        .LegendDone = "Установлено"_cp,
                                        .LegendToDo = "Установить"_cp,
                                        .LevelColumn = true,
                                        .Reinstall = true};
    return texts;
}

void TInstallWizard::Load(bool ShowAll) {
    // The counts are not used here; they are discarded after the load.
    ListCounts counts;
    rows_ = PackagesLoad(setting_, ShowAll, counts);
    entries_.clear();
    for (const RunRow& row : rows_) {
        const upd::Descriptor& d = row.Row.Values;
        // entries_ is rebuilt in the same order as rows_, keeping both index-aligned.
        entries_.push_back({row.State, row.Row.Pkg, d.Date, d.Name, d.AppName, d.Level(), d.UpdtLevel});
    }
}

void TInstallWizard::ShowAllChosen(bool ShowAll) {
    // The switch is only written to the log; reloading the list is left to the caller.
    om::LogWrite(0, ShowAll ? "Команда=\"Показать все обновления\""_cp : "Команда=\"Показать активные обновления\""_cp);
}

std::string TInstallWizard::InfoFile(const upd::WizardEntry& Entry) const {
    // For example, Tamo0301 gives Source/Tamo0301/Tamo0301.rtf.
    return setting_.Source + Entry.Pkg + "/" + Entry.Pkg + ".rtf";
}

std::string TInstallWizard::StatusText(PackageState State) const { return std::string(upd::InstallStatusText(State)); }

// Row must be smaller than the number of entries from the latest Load.
std::string TInstallWizard::ThirdText(std::size_t Row) const { return entries_[Row].LevelText; }

upd::InsLook TInstallWizard::InsLookOf(PackageState State, int Level) const {
    switch (State) {
        case PackageState::Postpone:
        case PackageState::Rejected:
        case PackageState::RejectNow:
            return {"Установить"_cp, "ImageCardOK", "Обновление должно быть установлено"_cp};
        case PackageState::ToDo:
            if (Level == 0) return {"Отложить"_cp, "ImageCard", "Отложить установку обновления"_cp};
            [[fallthrough]];
        default:
            return {"Пропустить"_cp, "Image90", skipHint(State)};
    }
}

PackageState TInstallWizard::InsToggled(PackageState State, int Level) const { return InstallToggled(State, Level); }

bool TInstallWizard::SkipEnabled(PackageState State, int Level) const { return InstallRejectAllowed(State, Level); }

PackageState TInstallWizard::SkipApplied(PackageState State, int Level) const {
    return InstallRejected(State, Level);
}

bool TInstallWizard::DeleteAllowed(const upd::WizardEntry& Entry) const {
    // Level 0 deletes without asking; a priority package needs the warning to be answered with
    // "Продолжить".
    return Entry.Level == 0 ||
           om::MessageOKCancelTextLast("Внимание"_cp, "Продолжить"_cp, "Отменить"_cp,
                                       "\rПРИОРИТЕТНОЕ ОБНОВЛЕНИЕ!\r\rВы собираетесь удалять приоритетное "
                                       "обновление.\rЕсли уверены, нажмите \"Продолжить\".\r"_cp) == ui::mrOk;
}

std::string TInstallWizard::DeleteQuestion(const upd::WizardEntry& Entry, PackageState State) const {
    // The question joins the state's reasons with the title and a note that the package can be
    // downloaded and installed again.
    return upd::DeleteQuestionOf(deleteReasons(State), Entry.Title,
                                 "\rОбновление будет удалено и его можно будет"_cp + "\rзагрузить (и установить) заново.\r"_cp);
}

void TInstallWizard::Delete(const upd::WizardEntry& Entry) { PackageDelete(setting_, Entry.Pkg); }

bool TInstallWizard::Reinstall(const upd::WizardEntry& Entry) {
    // Cancelling leaves everything as it was and returns false; after confirmation the package's
    // OK marker is cleared and true is returned.
    if (om::MessageOKCancelTextLast("Внимание"_cp, "Установить"_cp, "Отменить"_cp, reinstallQuestion(Entry.Title)) !=
        ui::mrOk)
        return false;
    PackageReinstallPrepare(setting_, Entry.Pkg);
    return true;
}

bool TInstallWizard::Execute(const std::vector<upd::WizardChoice>& Choices) {
    std::vector<RunRow> chosen;
    for (const upd::WizardChoice& choice : Choices) {
        // The user's choice replaces the state loaded for that row, so InstallRun acts on what was
        // picked in the wizard.
        chosen.push_back(rows_[choice.Row]);
        chosen.back().State = choice.State;
    }
    std::vector<std::string> messages;
    const bool stopped = InstallRun(setting_, chosen, messages, Status);
    // All messages are shown together in one window, and only when there are any.
    if (!messages.empty()) om::InfoShow("Сообщения..."_cp, "Закрыть"_cp, messages);
    return stopped;
}

void InstallWizardRun(const InstallSetting& Setting, int InstanceId) {
    TInstallWizard wizard(Setting);
    // Blocks until the wizard window is closed; InstanceId is passed on unchanged.
    upd::WizardShow(wizard, InstanceId);
}

}  // namespace dero
