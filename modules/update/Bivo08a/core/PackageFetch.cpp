#include "PackageFetch.h"

#include "DownloadSource.h"
#include "UpdateFrame/PackageLog.h"
#include "UpdateFrame/UpdateFiles.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/OmInet.h"
#include "update/Parsers.h"

namespace upd {

using om::operator""_cp;

namespace {

// A package archive may be large: when its list leaves its size out it is
// held to the limit of an archive, and to no deadline, not to a list's.
http::Options archiveTransport(const http::Options& Transport) {
    http::Options options = Transport;
    options.bodyHardLimit = http::kUnsizedArchiveLimit;
    options.unsizedDeadline = {};
    return options;
}

// One attempt: Name from the server into the package's folder.
bool attempt(const TPackageFetch& f, TPackageLog& log, const std::string& url, const std::string& pkg,
             const std::string& name, const std::string& sizeRar) {
    f.Wait.TextSet(om::StrQuoted(name) + " Загрузка..."_cp);
    om::LogWrite(0, "Прием..."_cp);
    const std::string file = f.Download + pkg + "/" + name;
    const bool received = UrlDownload(archiveTransport(f.Transport), kUserAgent, url + name, f.Wait.DownloadEvents(),
                                      file, SizeOf(sizeRar));
    log.RunLine(f.Messages, !received, "Прием "_cp + om::StrQuoted(url + name) + " " + (received ? "" : "НЕ "_cp) + "выполнен"_cp);
    bool loaded = false;
    if (received) {
        loaded = SizeMatches(sizeRar, FileSizeOf(file));
        if (!loaded && os::fileExists(file) && !os::deleteFile(file))
            om::LogWrite(0, " Удаление "_cp + om::StrQuoted(file) + " НЕ выполнено"_cp);
    }
    f.Wait.ProgressHide();
    log.RunLine(f.Messages, !loaded, "Загрузка "_cp + om::StrQuoted(url + name) + DoneFem(loaded));
    return loaded;
}

}  // namespace

bool PackageFetch(const TPackageFetch& Fetch, const std::string& Url, const std::string& Pkg,
                  const std::string& SizeRar) {
    TPackageLog log(Fetch.Download, Pkg);
    log.Line("Целевая папка=\""_cp + Fetch.Download + Pkg + "/\"");
    const std::string url = UrlFolder(Url);
    const std::size_t before = Fetch.Messages.Lines().size();
    bool loaded = attempt(Fetch, log, url, Pkg, Pkg + ".rar", SizeRar);
    if (!loaded) {
        loaded = attempt(Fetch, log, url, Pkg, Pkg + ".exe", SizeRar);
        // The ".exe" stands in for the ".rar": the failed attempt is no failure.
        if (loaded) Fetch.Messages.Lines().resize(before);
    }
    log.Finish(loaded);
    return loaded;
}

}  // namespace upd
