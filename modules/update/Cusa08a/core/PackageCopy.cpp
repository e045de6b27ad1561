/*
 * Copies one package archive from its folder on the disk into Download/<pkg>/, trying <pkg>.rar
 * and then <pkg>.exe. Every search and copy step goes into the package's TPackageLog with the bare
 * file name, and searches also go into the program log with the full path. Success needs both a
 * finished copy and a size that SizeMatches accepts against SizeRar. Only the outcome of the last
 * attempt reaches Messages, and log.Finish receives that same result.
 */
#include "PackageCopy.h"

#include "DiskSource.h"
#include "UpdateFrame/PackageLog.h"
#include "UpdateFrame/UpdateFiles.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

namespace {

std::string searched(bool found) { return found ? " выполнен"_cp : " НЕ выполнен"_cp; }

}  // namespace

bool PackageCopy(TUpdateWait& Wait, TRunMessages& Messages, const std::string& Download, const std::string& From,
                 const std::string& Pkg, const std::string& SizeRar) {
    TPackageLog log(Download, Pkg);
    log.Line("Исходная папка="_cp + om::StrQuoted(From));
    log.Line("Целевая папка="_cp + om::StrQuoted(Download + Pkg + "/"));
    std::string name = Pkg + ".rar";
    // A missing .rar is logged but not reported as a failure message, because the .exe may still
    // be found.
    if (!os::fileExists(From + name)) {
        om::LogWrite(0, "Поиск "_cp + om::StrQuoted(From + name) + searched(false));
        log.Line("Поиск "_cp + om::StrQuoted(name) + searched(false));
        name = Pkg + ".exe";
    }
    bool loaded = false;
    if (os::fileExists(From + name)) {
        om::LogWrite(0, "Поиск "_cp + om::StrQuoted(From + name) + searched(true));
        log.Line("Поиск "_cp + om::StrQuoted(name) + searched(true));
        Wait.TextSet(om::StrQuoted(name) + " Загрузка..."_cp);
        const std::string target = Download + Pkg + "/" + name;
        loaded = CopyShown(Wait, From + name, target) && SizeMatches(SizeRar, FileSizeOf(target));
        Wait.ProgressHide();
        Messages.Message(!loaded, "Загрузка "_cp + om::StrQuoted(From + name) + DoneFem(loaded));
        log.Line("Загрузка "_cp + om::StrQuoted(name) + DoneFem(loaded));
    } else {
        // Neither archive exists. The single failure message names the .exe path, the last name
        // tried.
        Messages.Message(true, "Поиск "_cp + om::StrQuoted(From + name) + searched(false));
        log.Line("Поиск "_cp + om::StrQuoted(name) + searched(false));
    }
    // Closes the package log with the outcome; a failed copy leaves <pkg>.log in place, as a later
    // run sees.
    log.Finish(loaded);
    return loaded;
}

}  // namespace upd
