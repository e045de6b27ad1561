/*
 * Installs one package from start to end. PackageInstall opens the package's existing .log in Data
 * and picks Source/<pkg>/<pkg>.rar, or else the .exe. installArchive extracts it into the emptied
 * work folder Data/<pkg>/, makes the target beneath Omsoft, moves the files there, then makes the
 * shortcut and opens the MSI file found during the move. On success the .log is renamed to ._OK.
 * Then RunOnceApply may mark the package obsolete, and a descriptor with UpdtClose shows a box and
 * ends the run. All lines pass through one InstallSteps, so the module log, the package log and
 * the collected failures keep the same order.
 */
#include "PackageInstall.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "DesktopShortcut.h"
#include "MoveTree.h"
#include "os/files.h"
#include "prompt/UserPrompt.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/Markers.h"
#include "update/Obsolete.h"
#include "update/OmUnRar.h"
#include "update/PackageNames.h"

namespace dero {

using om::operator""_cp;

namespace fs = std::filesystem;

namespace {

void stageLine(InstallSteps& Steps, const rar::EntryHeader* Header, int Code, int Stage) {
    // Open, close and header stages add a line only when Code is nonzero; for an extracted entry,
    // success is logged only for files, while a failure is collected for folders too.
    if (Stage == upd::kStageOpened && Code != 0) Steps.Failure(" " + upd::RarOpenErrorText(Code));
    if (Stage == upd::kStageClosed && Code != 0) Steps.Failure(" " + upd::RarCloseErrorText(Code));
    if (Stage == upd::kStageHeader && Code != 0) Steps.Failure(" " + upd::RarHeaderErrorText(Code));
    if (Stage != upd::kStageExtracted || !Header) return;
    const std::string line = " Извлечение "_cp + om::StrQuoted(Header->fileName) + " " +
                             (Code != 0 ? upd::RarProcessErrorText(Code) : "выполнено"_cp);
    if (Code != 0) Steps.Failure(line);
    else if (!Header->isFolder) Steps.Step(line);
}

// The work folder is emptied first, so that leftovers of a failed attempt
// are never installed with this one.
int extract(const std::string& Archive, const std::string& Work, InstallSteps& Steps) {
    std::error_code ec;
    fs::remove_all(Work, ec);
    fs::create_directories(Work, ec);
    // Each extracted file updates the status as "<a>: <name>" and lets the UI run during a long
    // archive.
    const auto onFile = [&](const std::string& a, const std::string& name) {
        Steps.StatusSet(a + ": " + name);
        om::LetMessagesRun();
    };
    const auto onStage = [&](const std::string&, const rar::EntryHeader* h, int code, int stage, om::TOmFile*) {
        stageLine(Steps, h, code, stage);
    };
    // Returns RarExtract's code; installArchive treats 0 as success and moves files only then.
    return upd::RarExtract(Archive, Work, onFile, onStage, &Steps.PackageLog);
}

// Omsoft + PATH + "/", made when missing; PATH must stay beneath Omsoft.
bool targetMake(const InstallSetting& Setting, const std::string& Path, std::string& Target, InstallSteps& Steps) {
    // Backslashes become slashes and final slashes are dropped, so a PATH of "Tools\Bin\" gives
    // Omsoft + "Tools/Bin/"; an empty PATH gives Omsoft itself, and FolderAccept is not asked
    // about it.
    std::string relative = om::StrReplaceChar(Path, '\\', '/');
    while (!relative.empty() && relative.back() == '/') relative.pop_back();
    Target = Setting.Omsoft + relative + (relative.empty() ? "" : "/");
    std::error_code ec;
    const bool made = (relative.empty() || upd::FolderAccept("PATH", Path)) &&
                      (fs::create_directories(Target, ec), fs::is_directory(Target, ec));
    if (made) Steps.Step(" Создание "_cp + om::StrQuoted(Target) + " выполнено"_cp);
    else Steps.Failure(" Создание "_cp + om::StrQuoted(Setting.Omsoft + Path) + " НЕ выполнено"_cp);
    return made;
}

std::string shortcutName(const upd::Descriptor& Values, const std::string& Target) {
    // When LNKNAME is empty or refused by NameAccept, the name is built from the target's file
    // name; a target ".../tool.sh" gives a name ending in "tool.sh.lnk", and ShortcutCreate drops
    // the ".lnk" again.
    if (!Values.LnkName.empty() && upd::NameAccept("LNKNAME", Values.LnkName)) return Values.LnkName;
    return "Ярлык к файлу "_cp + fs::path(Target).filename().string() + ".lnk";
}

void shortcutMake(const InstallSetting& Setting, const upd::Descriptor& Values, const std::string& Target,
                  InstallSteps& Steps) {
    const std::string name = shortcutName(Values, Target);
    const std::string line = " Создание ярлыка "_cp + om::StrQuoted(name) + " к файлу "_cp + om::StrQuoted(Target);
    Steps.Step(line + "...");
    ShortcutCreate(Setting.ShortcutFolder, name, Target);
    // The step is logged as finished whatever ShortcutCreate returns.
    Steps.Step(line + " завершено"_cp);
}

void fileOpen(const InstallSetting& Setting, const std::string& File, InstallSteps& Steps) {
    const std::string line = " Исполнение "_cp + om::StrQuoted(File);
    Steps.Step(line + "...");
    // Without an Opener nothing is started, but both lines are still logged.
    if (Setting.Opener) Setting.Opener->Open(File);
    Steps.Step(line + " завершено"_cp);
}

int moveIntoPlace(const InstallSetting& Setting, const PackageRow& Row, const std::string& Work, MoveFinds& Finds,
                  InstallSteps& Steps) {
    std::string target;
    if (!targetMake(Setting, Row.Values.Path, target, Steps)) return -1;
    // With ExtractFlat all files go straight into the target; otherwise the archive's subfolders
    // are kept.
    return MoveTree(target, Work, !Row.Values.ExtractFlat(), Finds, Steps);
}

bool installArchive(const InstallSetting& Setting, const PackageRow& Row, const std::string& Archive,
                    InstallSteps& Steps) {
    const std::string work = Setting.Data + Row.Pkg + "/";
    // The heading is added as a failure so that it reaches Messages; if nothing else was collected
    // by the end, it is taken back, so a clean installation leaves no lines. Messages must be set,
    // which PackageInstall does.
    Steps.Failure("Установка "_cp + om::StrQuoted(Archive) + "...");
    const std::size_t firstLines = Steps.Messages->size();
    Steps.Step(" Архив "_cp + om::StrQuoted(Archive));
    Steps.Step(" Извлечение в "_cp + om::StrQuoted(work));
    Steps.StatusSet(Archive);
    int code = extract(Archive, work, Steps);
    MoveFinds finds{Row.Values.Lnk, Row.Values.Msi, {}, {}};
    // moveIntoPlace gives -1 when the target cannot be made, else MoveTree's 0 or kMoveFailed.
    if (code == 0) code = moveIntoPlace(Setting, Row, work, finds, Steps);
    // The shortcut is made whenever the LNK file was moved, even when a later move failed.
    if (!finds.Lnk.empty()) shortcutMake(Setting, Row.Values, finds.Lnk, Steps);
    // A file is opened only from a complete installation.
    if (!finds.Msi.empty() && code == 0) fileOpen(Setting, finds.Msi, Steps);
    const std::string result = "Установка "_cp + om::StrQuoted(Archive) + (code != 0 ? " НЕ"_cp : "") +
                               " выполнена"_cp;
    if (code != 0) Steps.Failure(result);
    else Steps.Step(result);
    // "Конец" is appended only on success, before PackageInstall closes the log and renames it.
    if (code == 0) upd::MarkerAppend(Steps.PackageLog, "Конец"_cp);
    if (Steps.Messages->size() == firstLines) Steps.Messages->pop_back();
    return code == 0;
}

std::string archiveOf(const InstallSetting& Setting, const std::string& Pkg) {
    const std::string base = Setting.Source + Pkg + "/" + Pkg;
    // A .rar is preferred over a .exe; when neither exists the .exe path is returned, and the
    // caller reports the archive as missing.
    return os::fileExists(base + ".rar") ? base + ".rar" : base + ".exe";
}

void archiveMissing(const InstallSetting& Setting, const std::string& Pkg, InstallSteps& Steps) {
    const std::string folder = om::StrQuoted(Setting.Source + Pkg + "/");
    // All three lines are failures, so they all reach Messages.
    Steps.Failure("Установка "_cp + folder + "...");
    Steps.Failure(" RAR(EXE)-архив НЕ обнаружен"_cp);
    Steps.Failure("Установка "_cp + folder + " НЕ выполнена"_cp);
}

bool logOpen(om::TOmFile& Log, const std::string& Name) {
    // Only an existing log is opened, at its end for appending; otherwise PackageLog is left
    // unnamed and false is returned.
    if (!os::fileExists(Name)) return false;
    Log.NameAssign(Name);
    Log.FileOpen();
    Log.Seek(Log.Size());
    return Log.IsOpen();
}

}  // namespace

upd::UpdateFolders InstallFolders(const InstallSetting& Setting) {
    // In and Download are found as siblings of Source.
    return {upd::UpdateSibling(Setting.Source, "In"), upd::UpdateSibling(Setting.Source, "Download"),
            Setting.Source, Setting.Data};
}

int PackageInstall(const InstallSetting& Setting, const PackageRow& Row, std::vector<std::string>& Messages,
                   const std::function<void(const std::string&)>& Status) {
    InstallSteps steps;
    steps.Messages = &Messages;
    steps.Status = Status;
    const std::string logName = Setting.Data + Row.Pkg + std::string(upd::kMarkerLog);
    logOpen(steps.PackageLog, logName);
    const std::string archive = archiveOf(Setting, Row.Pkg);
    bool installed = false;
    if (os::fileExists(archive)) installed = installArchive(Setting, Row, archive, steps);
    else archiveMissing(Setting, Row.Pkg, steps);
    // The log is closed before it is renamed to ._OK.
    steps.PackageLog.FileClose();
    steps.StatusSet("");
    const std::string okName = Setting.Data + Row.Pkg + std::string(upd::kMarkerOk);
    // 1 only when both the installation and the rename succeed; a failed rename leaves the .log in
    // place and gives 0.
    const int result = installed && std::rename(logName.c_str(), okName.c_str()) == 0 ? 1 : 0;
    // Runs after every installation, whether it succeeded or not; it acts only when a ._OK exists.
    RunOnceApply(Setting, Row);
    // A nonempty UpdtClose shows UpdtCloseMsg between "\r" characters and returns kInstallStop in
    // place of 1 or 0, even after a failure.
    if (Row.Values.UpdtClose.empty()) return result;
    om::MessageOKTextLast("Внимание!"_cp, "Продолжить"_cp, "\r" + Row.Values.UpdtCloseMsg + "\r");
    return kInstallStop;
}

int RunOnceApply(const InstallSetting& Setting, const PackageRow& Row) {
    // -1 both when RUNONCE is absent and when the package has no ._OK.
    if (Row.Values.RunOnce.empty()) return -1;
    if (!os::fileExists(Setting.Data + Row.Pkg + std::string(upd::kMarkerOk))) return -1;
    om::LogWrite(0, "Перевод в устаревшее "_cp + om::StrQuoted(Row.Pkg) + "...");
    const upd::UpdateFolders folders = InstallFolders(Setting);
    upd::ObsoleteMark(folders, Row.Pkg, upd::kTextObsoleteOnce, upd::MarkMode::Rewrite);
    // The package is marked obsolete before its files are destroyed; 3 when ObsoleteDestroy
    // reports true, else 1.
    const int result = upd::ObsoleteDestroy(folders, Row.Pkg) ? 3 : 1;
    om::LogWrite(0, "Перевод в устаревшее "_cp + om::StrQuoted(Row.Pkg) + " завершен"_cp);
    return result;
}

}  // namespace dero
