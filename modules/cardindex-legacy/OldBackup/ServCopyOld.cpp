/*
 * Drives the backup command: it names the day's next archive folder, asks the user, then creates
 * that folder and walks the package folder's plain files. Each DBF, DBA or INI file, matched by
 * extension in any case, is copied into the archive. A DBF other than the password table is then
 * packed in place, and only once its copy has succeeded. The Backup record carries the folders,
 * the wait window and the pacer through every step.
 */
#include "ServCopyOld.h"

#include "ArchiveFolder.h"
#include "TablePack.h"
#include "dialogs/Wait.h"
#include "files/OmDir.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/pacer.h"

namespace oldbak {

using om::operator""_cp;

namespace {

const std::string kCaption = "Внимание!"_cp;

// One backup run: the package's folder, the archive folder inside it, and
// the wait window shown meanwhile.
struct Backup {
    const std::string& folder;
    std::string archive;
    om::TFormWait& wait;
    ui::PacedPump pump;
};

bool userAgrees(const std::string& archiveName) {
    const int answer = om::MessageOKCancelTextLast(
        kCaption, "Да"_cp, "Нет"_cp,
        "\rСкопировать файлы базы данных\rстарой программы \"Фаюлия\"\rв архивную папку \""_cp + archiveName +
            "\"?\r");
    // The first button, "Да", answers 1; any other answer counts as a refusal.
    return answer == 1;
}

bool isTaken(const std::string& extension) {
    return extension == "DBF" || extension == "DBA" || extension == "INI";
}

bool isPacked(const std::string& name) {
    return om::upperText(om::StrAfterLastChar(name, '.')) == "DBF" &&
           om::upperText(om::StrBeforeLastChar(name, '.')) != "PASSWORD";
}

bool fileCopy(const Backup& backup, const std::string& name) {
    om::TOmFile source;
    source.NameAssign(backup.folder + name);
    int targetFlags = 0;
    return source.CopyTo(backup.archive + name, targetFlags);
}

bool tablePack(Backup& backup, const std::string& name) {
    // The temporary sits beside the table in the package folder, e.g. "ROSTUM.DBF" packs through
    // "ROSTUM._db".
    const std::string temporary = backup.folder + om::StrBeforeLastChar(name, '.') + "._db";
    return TablePack(backup.folder + name, temporary, [&](int record, int count) {
        backup.wait.TextSet(name + " " + om::IntToText(record) + "/" + om::IntToText(count));
        backup.pump();
    });
}

void entryBackup(Backup& backup, const std::string& name) {
    std::string line = " \"" + name + "\"";
    // Files of other extensions are only logged by name, without "скопирован".
    if (!isTaken(om::upperText(om::StrAfterLastChar(name, '.')))) {
        om::LogWrite(0, line);
        return;
    }
    backup.wait.TextSet(name);
    const bool copied = fileCopy(backup, name);
    line += (copied ? "" : " НЕ"_cp) + " скопирован"_cp;
    om::LogWrite(0, line);
    // A failed copy is shown and the walk goes on with the next file. That table is not packed, so
    // a live table is changed only when its archived copy exists.
    if (!copied) om::MessageOKTextLast(kCaption, "Продолжить"_cp, "\r" + om::StrTrim(line) + "\r");
    if (copied && isPacked(name)) {
        const bool packed = tablePack(backup, name);
        om::LogWrite(0, " \"" + name + "\" PACK" + (packed ? "" : " НЕ"_cp) + " выполнен"_cp);
    }
    backup.pump();
}

void filesBackup(const std::string& folder, const std::string& archiveName) {
    auto wait = om::WaitFormCreate(nullptr);
    wait->show();
    wait->TextSet("Резервное копирование..."_cp);
    // archive starts as the package folder and is handed to FolderEnsure with the new folder's
    // name; fileCopy then joins each name to whatever it holds.
    Backup backup{folder, folder, *wait, {}};
    if (!om::FolderEnsure(backup.archive, archiveName, true, true)) {
        om::LogWrite(0, " Папка \""_cp + archiveName + "\" НЕ создана"_cp);
    } else {
        om::LogWrite(0, " Папка \""_cp + archiveName + "\" создана"_cp);
        // Subfolders are skipped, and with them everything inside them.
        for (const os::FolderEntry& entry : os::listFolder(folder))
            if (!entry.isFolder) entryBackup(backup, entry.name);
    }
    wait->hide();
}

}  // namespace

void ServCopyOld(const std::string& Folder) {
    om::LogWrite(0, "Резервное копирование..."_cp);
    const std::string archiveName = ArchiveFolderName(Folder, om::TodayYMD());
    if (userAgrees(archiveName))
        filesBackup(Folder, archiveName);
    else
        om::LogWrite(0, " Отказ пользователя"_cp);
    om::LogWrite(0, "Резервное копирование завершено"_cp);
}

}  // namespace oldbak
