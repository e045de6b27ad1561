// The renumbering and the deletion: Rostum.dbf, then each Sync.cod group of
// the operation's column, file by file in the listing's order.
#include <functional>

#include "OldLog.h"
#include "WriteBack.h"
#include "oldpackage/OldFields.h"
#include "oldpackage/OldPackageFolder.h"
#include "oldpackage/SyncCod.h"
#include "os/files.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace oldbases {

using om::operator""_cp;

namespace {

// How one operation treats the files of a mask.
struct TMaskStep {
    std::string NoFiles;    // the line's beginning when nothing matches
    std::string FileStart;  // before the quoted name; "..." follows
    std::string FileEnd;    // before the quoted name; " завершено" follows
    // Changes the current live record of the number; false when the change
    // could not be written.
    std::function<bool(om::TOzBase&)> Change;
    std::string Failed;  // the log line of a failed change
};

// Every live record of the number in each file that matches the mask gets step.Change. A failed
// change is logged and marks the report, but the walk goes on.
void maskRun(const std::string& folder, const std::string& mask, const std::string& number, const TMaskStep& step,
             TOldReport& report) {
    const std::vector<std::string> names = fw::OldMaskFiles(folder, mask);
    if (names.empty()) OldLog(step.NoFiles + om::StrQuoted(folder + mask));
    for (const std::string& name : names) {
        const std::string path = folder + name;
        // A listed name that no longer exists as a file is logged and skipped.
        if (!os::fileExists(path)) {
            OldLogMissing(path);
            continue;
        }
        OldLog(step.FileStart + om::StrQuoted(path) + "...");
        const bool ok = fw::OldTableRun(path, [&](om::TOzBase& table) {
            for (int n = 1; n <= table.RecordCount && table.RecordGo(n); ++n) {
                if (!table.RecordRead() || !fw::OldRecordLive(table) ||
                    table.ValueGetByName(fw::kOldKeyField) != number || step.Change(table))
                    continue;
                OldLog(step.Failed);
                report.Failed = true;
            }
            return true;
        });
        if (!ok) report.Failed = true;
        OldLog(step.FileEnd + om::StrQuoted(path) + " завершено"_cp);
        // Runs after each file, whether the file succeeded or failed.
        om::LetMessagesRun();
    }
}

using MaskWork = std::function<void(const std::string& Mask)>;

// Rostum.dbf, then the groups marked in Column.
void groupsRun(const TOldBases& bases, std::string_view column, const MaskWork& work) {
    // Rostum.dbf is always done first, even when Sync.cod is missing; a missing Sync.cod is logged
    // but not counted as a failure.
    work(std::string(fw::kRostumDbf));
    std::vector<fw::TSyncRow> rows;
    if (fw::SyncRowsRead(bases.Folder, {column, "FILEEXT", {}}, rows) == fw::OldTableRead::Missing)
        OldLogMissing(bases.Folder + std::string(fw::kSyncCod));
    for (const fw::TSyncRow& row : rows) work(row.Mask);
}

// Stops at the first live match; a missing Rostum.dbf gives false.
bool liveNumberExists(const TOldBases& bases, const std::string& number) {
    const std::string path = fw::OldPackageFilePath(bases.Folder, fw::kRostumDbf);
    bool found = false;
    if (!path.empty())
        fw::OldTableRun(path, [&](om::TOzBase& table) {
            for (int n = 1; !found && n <= table.RecordCount && table.RecordGo(n); ++n)
                found = table.RecordRead() && fw::OldRecordLive(table) &&
                        table.ValueGetByName(fw::kOldKeyField) == number;
            return true;
        });
    return found;
}

// Example: old "12", new "15" and the tail " завершено" give "- Изменение номера карточки (12=>15)
// в старых БД завершено".
std::string renumberLine(const std::string& old, const std::string& now, const std::string& tail) {
    return "- Изменение номера карточки ("_cp + old + "=>" + now + ") в старых БД"_cp + tail;
}

}  // namespace

// Matches on Old and writes New into the key field, so a changed record no longer matches Old
// within the same walk.
void OldBasesCodeChange(const std::string& Folder, const std::string& Mask, const std::string& New,
                        const std::string& Old, TOldReport& Report) {
    const TMaskStep step{"- Нет файлов "_cp, "- ", "- ",
                         [&](om::TOzBase& table) {
                             table.ValueSet(table.FieldIndex(fw::kOldKeyField), New);
                             return table.RecordWrite();
                         },
                         "- изменение НЕ записано"_cp};
    maskRun(Folder, Mask, Old, step, Report);
}

// Marks each live record of the number deleted in every file of the mask.
void OldBasesCodeDelete(const std::string& Folder, const std::string& Mask, const std::string& Number,
                        TOldReport& Report) {
    const TMaskStep step{"- Нет файлов по шаблону "_cp, "- Удаление из файла "_cp, "- Удаление из файла "_cp,
                         [](om::TOzBase& table) { return table.RecordDelete(); }, "- удаление НЕ записано"_cp};
    maskRun(Folder, Mask, Number, step, Report);
}

// Returns false only when the new number is already live in Rostum.dbf. A disabled sync or an
// empty number is logged and counts as done.
bool OldBasesRenumber(const TOldBases& Bases, const std::string& Old, const std::string& New, TOldReport& Report) {
    if (!Bases.Sync) {
        OldLog(renumberLine(Old, New, " отключено"_cp));
        return true;
    }
    // Trimmed because the package's values are trimmed when read; the log lines still show the
    // numbers as passed in.
    const std::string old = om::StrTrim(Old), now = om::StrTrim(New);
    if (old.empty() || now.empty()) {
        OldLog(renumberLine(Old, New, " пропущено: пустой табельный номер"_cp));
        return true;
    }
    // Two records of one number would make the package's employees one.
    if (liveNumberExists(Bases, now)) {
        OldLog(renumberLine(Old, New, " НЕ выполнено: номер "_cp + now + " уже есть в "_cp +
                                          om::StrQuoted(Bases.Folder + std::string(fw::kRostumDbf))));
        Report.Failed = true;
        return false;
    }
    OldLog(renumberLine(Old, New, "..."));
    // The CARDEDIT column of Sync.cod picks the groups whose files are renumbered.
    groupsRun(Bases, "CARDEDIT",
              [&](const std::string& mask) { OldBasesCodeChange(Bases.Folder, mask, now, old, Report); });
    OldLog(renumberLine(Old, New, " завершено"_cp));
    return true;
}

void OldBasesItemDeleting(const TOldBases& Bases, const std::string& Number, TOldReport& Report) {
    if (!Bases.Sync) {
        OldLog("- Удаление из старых БД отключено"_cp);
        return;
    }
    const std::string number = om::StrTrim(Number);
    if (number.empty()) {
        OldLog("- Удаление из старых БД пропущено: пустой табельный номер"_cp);
        return;
    }
    OldLog("- Удаление из старых БД..."_cp);
    // The CARDDEL column of Sync.cod picks the groups; their records of the number are marked
    // deleted, not removed.
    groupsRun(Bases, "CARDDEL",
              [&](const std::string& mask) { OldBasesCodeDelete(Bases.Folder, mask, number, Report); });
    OldLog("- Удаление из старых БД завершено"_cp);
}

}  // namespace oldbases
