/*
 * Fetches everything from a folder on an update disk: each list archive is copied from the base
 * folder into In/, each description from the package's FROM folder under the base, and each
 * package the wizard picks through PackageCopy. Every fetch goes through CopyShown, so the wait
 * window's gauge follows the copy. Paths are normalised by folderOfText to forward slashes and a
 * trailing "/". Results and failures go to Run.Messages; a missing FROM folder fails the run when
 * met in PackagePlaceCheck, but only adds a message when met in the wizard.
 */
#include "DiskSource.h"

#include "PackageCopy.h"
#include "UpdateFrame/DownloadWizard.h"
#include "UpdateFrame/UpdateFiles.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/PackageNames.h"

namespace upd {

using om::operator""_cp;

namespace {

// Turns backslashes into "/" and adds a trailing "/" unless the text is empty. For example,
// "Upd\2015" becomes "Upd/2015/", while an empty FROM stays empty, so folderOf yields the base
// folder itself.
std::string folderOfText(std::string_view text) {
    std::string folder = om::StrReplaceChar(text, '\\', '/');
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace

bool CopyShown(TUpdateWait& Wait, const std::string& From, const std::string& To) {
    // The gauge spans 0 to the source's size, or 0 if the size cannot be read. The callback
    // advances it by each copied piece, so a whole 40000-byte copy ends at 40000.
    Wait.ProgressSet(0, static_cast<int>(FileSizeOf(From).value_or(0)), 0);
    return FileCopyProgress(From, To, [&Wait](std::int64_t piece) { Wait.ProgressStepPump(piece); });
}

// The item's Base is trimmed and then normalised, so "/tmp/x/Disk" becomes "/tmp/x/Disk/".
std::string TDiskSource::BaseOf(const TUpdateItem& Item) const { return folderOfText(om::StrTrim(Item.Base)); }

ListFetchResult TDiskSource::ListFetch(TRunContext& Run, const std::string& Base, const std::string& Archive) {
    const std::string file = Base + Archive;
    Run.Wait.TextSet(om::StrQuoted(Archive) + " Поиск..."_cp);
    om::LogWrite(1, "Поиск..."_cp);
    const FileProbe probe = FileProbeOf(file);
    // A probe error, unlike a missing file, shows a warning box and abandons the whole run, so no
    // further set is tried.
    if (!probe.Error.empty()) {
        om::MessageCancelTextLast("Внимание"_cp, "Отмена"_cp,
                                  "\rОшибка доступа к устройству:\r\""_cp + probe.Error + "\"\r");
        return ListFetchResult::Abandoned;
    }
    // The first argument marks the message as a failure.
    Run.Messages.Message(!probe.Exists, "Поиск "_cp + om::StrQuoted(file) + Done(probe.Exists));
    if (!probe.Exists) return ListFetchResult::Missing;
    Run.Wait.TextSet(om::StrQuoted(Archive) + " Загрузка..."_cp);
    const bool loaded = CopyShown(Run.Wait, file, Run.Folders.In + Archive);
    Run.Wait.ProgressHide();
    Run.Messages.Message(!loaded, "Загрузка "_cp + om::StrQuoted(file) + DoneFem(loaded));
    // A failed copy is reported as Missing, the same result as a list that is not on the disk.
    return loaded ? ListFetchResult::Loaded : ListFetchResult::Missing;
}

std::string TDiskSource::folderOf(const TRunContext& Run, const ListLine& Line) const {
    return BaseOf(Run.Item) + folderOfText(Line.From);
}

bool TDiskSource::placeFound(TRunContext& Run, const ListLine& Line) const {
    // The FROM text must pass FolderAccept before the folder's existence is checked; a value such
    // as "..\Outside" is refused even if the folder exists.
    if (FolderAccept("FROM", Line.From) && FolderExists(folderOf(Run, Line))) return true;
    Run.Messages.Message(true, "Папки "_cp + om::StrQuoted(Line.From) + " нет в "_cp + om::StrQuoted(BaseOf(Run.Item)));
    return false;
}

bool TDiskSource::PackagePlaceCheck(TRunContext& Run, const ListLine& Line) {
    if (placeFound(Run, Line)) return true;
    // Unlike the wizard's use of placeFound, a failed check here also marks the whole run
    // unsuccessful.
    Run.Success = false;
    return false;
}

std::string TDiskSource::DescriptionSourceOf(TRunContext& Run, const ListLine& Line) {
    return folderOf(Run, Line) + Line.Name + "_Inf.rar";
}

bool TDiskSource::DescriptionFetch(TRunContext& Run, const ListLine& Line, const std::string& Target) {
    const std::string source = DescriptionSourceOf(Run, Line);
    // The copy alone is not enough: the copied file must also match SIZE2IN.
    const bool loaded = CopyShown(Run.Wait, source, Target) && SizeMatches(Line.Size2In, FileSizeOf(Target));
    Run.Wait.ProgressHide();
    Run.Messages.Indented(!loaded, "Загрузка "_cp + om::StrQuoted(source) + DoneFem(loaded));
    return loaded;
}

void TDiskSource::PackagesChoose(TRunContext& Run) {
    // Called for each package the wizard runs. A row whose FROM folder is missing gets only a
    // failure message and no copy.
    DownloadWizardRun(Run, [this, &Run](const TWizardRow& Row) {
        if (placeFound(Run, Row.Own))
            PackageCopy(Run.Wait, Run.Messages, Run.Folders.Download, folderOf(Run, Row.Own), Row.Pkg,
                        Row.Own.SizeRar);
    });
}

}  // namespace upd
