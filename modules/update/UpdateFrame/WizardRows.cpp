/*
 * Builds the wizard's rows from the package folders in Download. It carries out "Выполнить" by
 * writing or removing marker files and handing rows to Resume, and deletes a package's markers,
 * files and folder. A package's markers sit beside its folder as Download + pkg + marker, while
 * its descriptor and own list are inside the folder. Rows are independent, and their state comes
 * only from those markers.
 */
#include "WizardRows.h"

#include "UpdateFiles.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/Markers.h"
#include "update/TextFile.h"

namespace upd {

using om::operator""_cp;

namespace {

// A descriptor or own list that cannot be read leaves that field at its default. The state is read
// from the markers beside the folder path, which has no trailing slash.
TWizardRow rowOf(const std::string& Download, const std::string& name) {
    TWizardRow row;
    row.Pkg = name;
    std::vector<std::string> lines;
    if (TextFileLines(Download + name + "/" + name + ".1st", lines)) row.Desc = DescriptorParse(lines);
    if (std::string text; TextFileRead(Download + name + "/Pelmora.lst", text)) row.Own = OwnListLineRead(text);
    row.State = PackageStateGet(Download + name);
    return row;
}

// Logs either outcome. Folder chooses FolderRemoveEmpty over a file delete.
void deleteLogged(const std::string& file, bool folder) {
    const bool done = folder ? FolderRemoveEmpty(file) : os::deleteFile(file);
    om::LogWrite(0, " Удаление "_cp + om::StrQuoted(file) + DoneNeut(done));
}

}  // namespace

// Skips entries that are not folders, names starting with a dot, and folders without <name>.1st.
// Rows keep listFolder's order.
std::vector<TWizardRow> PackagesLoad(const std::string& Download, bool ShowAll) {
    std::vector<TWizardRow> rows;
    for (const os::FolderEntry& entry : os::listFolder(Download)) {
        if (!entry.isFolder || entry.name.starts_with(".") ||
            !os::fileExists(Download + entry.name + "/" + entry.name + ".1st"))
            continue;
        TWizardRow row = rowOf(Download, entry.name);
        if (ShowAll || PackageStateActive(row.State)) rows.push_back(std::move(row));
        om::LetMessagesRun();
    }
    return rows;
}

void PackagesExecute(const std::vector<TWizardRow>& Rows, const std::string& Download, TRunMessages& Messages,
                     const std::function<void(const TWizardRow&)>& Resume,
                     const std::function<void()>& Finished) {
    Messages.Add("Выполнение загрузки..."_cp);
    // The count is taken after the header, so only messages added by this pass count as its own.
    const std::size_t first = Messages.Lines().size();
    for (const TWizardRow& row : Rows) {
        const std::string base = Download + row.Pkg;
        switch (row.State) {
            case PackageState::Postpone:
                om::LogWrite(0, "Загрузка "_cp + om::StrQuoted(base + "/") + " отложена"_cp);
                break;
            case PackageState::RejectNow:
                om::LogWrite(0, "Загрузка "_cp + om::StrQuoted(base + "/") + " отклонена"_cp);
                // The rejection marker's write result is ignored.
                static_cast<void>(MarkerWrite(base + std::string(kMarkerNo), kTextRejected));
                break;
            case PackageState::ToDo:
                // Both the no and ok markers are cleared and a fresh working log is written. The
                // fallthrough then resumes the row because that log now exists; if the write
                // failed, there is no log and Resume is skipped.
                for (std::string_view marker : {kMarkerNo, kMarkerOk})
                    if (os::fileExists(base + std::string(marker))) static_cast<void>(os::deleteFile(base + std::string(marker)));
                static_cast<void>(MarkerWrite(base + std::string(kMarkerLog), kTextStart));
                [[fallthrough]];
            case PackageState::NotFinished:
                if (os::fileExists(base + std::string(kMarkerLog))) Resume(row);
                break;
            default:
                break;
        }
        om::LetMessagesRun();
    }
    // Finished runs before the messages are checked, so the progress window is hidden before any
    // info window opens.
    if (Finished) Finished();
    std::vector<std::string>& lines = Messages.Lines();
    // Nothing new was added, so the header Add put last is taken back and no window is shown.
    if (lines.size() == first) {
        lines.pop_back();
        return;
    }
    // The copy starts after the header and is taken before the closing line. The window shows only
    // the pass's own messages, while both framing lines stay in the run's list.
    const std::vector<std::string> added(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
    Messages.Add("Выполнение загрузки завершено"_cp);
    om::InfoShow("Сообщения..."_cp, "Отмена"_cp, added);
}

void PackageDelete(const std::string& Download, const std::string& Pkg) {
    om::LogWrite(0, "Удаление обновления "_cp + om::StrQuoted(Pkg) + "...");
    const std::string base = Download + Pkg;
    // Markers go first, then the plain files in the folder, then the folder itself. Subfolders are
    // not entered.
    for (std::string_view marker : {kMarkerNo, kMarkerOk, kMarkerLog})
        if (os::fileExists(base + std::string(marker))) deleteLogged(base + std::string(marker), false);
    for (const os::FolderEntry& entry : os::listFolder(base + "/"))
        if (!entry.isFolder) deleteLogged(base + "/" + entry.name, false);
    deleteLogged(base + "/", true);
    om::LogWrite(0, "Удаление обновления "_cp + om::StrQuoted(Pkg) + " завершено"_cp);
}

}  // namespace upd
