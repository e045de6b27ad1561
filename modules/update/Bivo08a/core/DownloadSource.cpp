/*
 * Fetches update lists, package descriptions and packages over HTTP for the shared update run.
 * ListFetch probes the list's URL first and downloads it into the run's In folder only when the
 * probe succeeds. DescriptionFetch downloads a package's "_Inf.rar" from the folder of the list
 * line's URL and keeps it only when its size agrees with the list's. PackagesChoose runs the
 * download wizard and hands each chosen row to PackageFetch. Every step reports through the run's
 * wait window and messages.
 */
#include "DownloadSource.h"

#include "PackageFetch.h"
#include "UpdateFrame/DownloadWizard.h"
#include "UpdateFrame/UpdateFiles.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/OmInet.h"

namespace upd {

using om::operator""_cp;

// "a/b" becomes "a/b/" and "a/b/" stays as it is; an empty URL becomes "/".
std::string UrlFolder(std::string_view Url) {
    std::string folder(Url);
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

// An all-blank base stays empty instead of becoming "/".
std::string TDownloadSource::BaseOf(const TUpdateItem& Item) const {
    const std::string base = om::StrTrim(Item.Base);
    return base.empty() ? base : UrlFolder(base);
}

// The URL is the base, which ends in "/", followed by the archive name; a failed probe and a
// failed download both give Missing.
ListFetchResult TDownloadSource::ListFetch(TRunContext& Run, const std::string& Base, const std::string& Archive) {
    const std::string url = Base + Archive;
    Run.Wait.TextSet(om::StrQuoted(Archive) + " Поиск..."_cp);
    om::LogWrite(0, "Поиск..."_cp);
    const bool found = UrlProbe(Transport, kUserAgent, url, Run.Wait.ProbeEvents());
    Run.Messages.Message(!found, "Поиск "_cp + om::StrQuoted(url) + Done(found));
    if (!found) return ListFetchResult::Missing;
    Run.Wait.TextSet(om::StrQuoted(Archive) + " Загрузка..."_cp);
    om::LogWrite(0, "Прием..."_cp);
    // The body is written as it arrives: received is also loaded.
    const bool received =
        UrlDownload(Transport, kUserAgent, url, Run.Wait.DownloadEvents(), Run.Folders.In + Archive, 0);
    Run.Messages.Message(!received, "Прием "_cp + om::StrQuoted(url) + Done(received));
    if (!received) return ListFetchResult::Missing;
    Run.Wait.ProgressHide();
    Run.Messages.Message(false, "Загрузка "_cp + om::StrQuoted(url) + DoneFem(true));
    return ListFetchResult::Loaded;
}

std::string TDownloadSource::DescriptionSourceOf(TRunContext&, const ListLine& Line) {
    return UrlFolder(Line.Url) + Line.Name + "_Inf.rar";
}

bool TDownloadSource::DescriptionFetch(TRunContext& Run, const ListLine& Line, const std::string& Target) {
    const std::string url = DescriptionSourceOf(Run, Line);
    om::LogWrite(0, " Прием..."_cp);
    // The two-space prefix indents log lines for the duration of the download; it is set back to
    // one space afterwards.
    Run.Wait.LogPrefix = "  ";
    const bool received =
        UrlDownload(Transport, kUserAgent, url, Run.Wait.DownloadEvents(), Target, SizeOf(Line.Size2In));
    Run.Wait.LogPrefix = " ";
    Run.Messages.Indented(!received, "Прием "_cp + om::StrQuoted(url) + " " + (received ? "" : "НЕ "_cp) + "выполнен"_cp);
    bool loaded = false;
    if (received) {
        // A received file counts as loaded only if its size matches Size2In; otherwise it is
        // deleted so that a partial file is not kept.
        loaded = SizeMatches(Line.Size2In, FileSizeOf(Target));
        Run.Wait.ProgressHide();
        if (!loaded && os::fileExists(Target) && !os::deleteFile(Target))
            om::LogWrite(0, " Удаление "_cp + om::StrQuoted(Target) + " НЕ выполнено"_cp);
    }
    Run.Messages.Indented(!loaded, "Загрузка "_cp + om::StrQuoted(url) + DoneFem(loaded));
    return loaded;
}

void TDownloadSource::PackagesChoose(TRunContext& Run) {
    // Each row the wizard picks is fetched into the Download folder; the result of PackageFetch is
    // not used.
    DownloadWizardRun(Run, [this, &Run](const TWizardRow& Row) {
        PackageFetch({Transport, Run.Folders.Download, Run.Wait, Run.Messages}, Row.Own.Url, Row.Pkg, Row.Own.SizeRar);
    });
}

}  // namespace upd
