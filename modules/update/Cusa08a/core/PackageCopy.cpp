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

std::string quoted(std::string_view text) { return om::StrQuoted(text); }

std::string searched(bool found) { return found ? " выполнен"_cp : " НЕ выполнен"_cp; }

}  // namespace

bool PackageCopy(TUpdateWait& Wait, TRunMessages& Messages, const std::string& Download, const std::string& From,
                 const std::string& Pkg, const std::string& SizeRar) {
    TPackageLog log(Download, Pkg);
    log.Line("Исходная папка="_cp + quoted(From));
    log.Line("Целевая папка="_cp + quoted(Download + Pkg + "/"));
    std::string name = Pkg + ".rar";
    if (!os::fileExists(From + name)) {
        om::LogWrite(0, "Поиск "_cp + quoted(From + name) + searched(false));
        log.Line("Поиск "_cp + quoted(name) + searched(false));
        name = Pkg + ".exe";
    }
    bool loaded = false;
    if (os::fileExists(From + name)) {
        om::LogWrite(0, "Поиск "_cp + quoted(From + name) + searched(true));
        log.Line("Поиск "_cp + quoted(name) + searched(true));
        Wait.TextSet(quoted(name) + " Загрузка..."_cp);
        const std::string target = Download + Pkg + "/" + name;
        loaded = CopyShown(Wait, From + name, target) && SizeMatches(SizeRar, FileSizeOf(target));
        Wait.ProgressHide();
        Messages.Message(!loaded, "Загрузка "_cp + quoted(From + name) + DoneFem(loaded));
        log.Line("Загрузка "_cp + quoted(name) + DoneFem(loaded));
    } else {
        Messages.Message(true, "Поиск "_cp + quoted(From + name) + searched(false));
        log.Line("Поиск "_cp + quoted(name) + searched(false));
    }
    log.Finish(loaded);
    return loaded;
}

}  // namespace upd
