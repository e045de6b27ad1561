/*
 * Rolls the older package's year over its dBase tables. Each public step reads the Sync.cod rows
 * that fill its column and runs a worker over the files matching each row's mask. maskRun opens
 * each file through OldTableRun and stops at the first failure. The workers pass over deleted
 * records and write, delete or copy the live ones; copies go through TSlots, which refills deleted
 * records before a table grows. RostumSteps binds one shared TRostum to the main window's step
 * list, with RostumBackup to copy the folder aside first.
 */
#include "Rostum.h"

#include <algorithm>
#include <memory>

#include "TamoVar.h"
#include "dbf/OzBase.h"
#include "files/OmDir.h"
#include "files/OmFile.h"
#include "oldpackage/SyncCod.h"
#include "os/files.h"
#include "os/folder_tree.h"
#include "os/local_time.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

constexpr std::string_view kIni = "Rostum.ini";
constexpr std::string_view kArchive = "Rostum.dba";
constexpr std::string_view kYear = "YEAR";
// Copies go to a sibling of the package folder under PathSys, so copying the package folder never
// takes earlier copies with it.
constexpr std::string_view kBackupFolder = "RostumBak";

bool live(const om::TOzBase& table) { return fw::OldRecordLive(table); }

void missingLog(const std::string& path) { om::LogWrite(0, "- Нет файла "_cp + om::StrQuoted(path)); }

// With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path comes back.
std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The name with its extension (from the last ".") replaced.
std::string extChange(const std::string& name, const std::string& ext) {
    // With no '.', substr keeps the whole name, so "A" with "dbf" gives "A.dbf", and "ZP.dba"
    // gives "ZP.dbf".
    return name.substr(0, name.rfind('.')) + "." + ext;
}

using TableWork = fw::OldTableWork;

// Deletes the current record; a failure is logged with the record's number and returns false,
// which ends the caller's visit.
bool recordDelete(om::TOzBase& table, int n) {
    if (table.RecordDelete()) return true;
    om::LogWrite(0, "- удаление записи ("_cp + om::IntToText(n) + ") НЕ выполнено"_cp);
    return false;
}

TableWork yearWrite(const std::string& year) {
    // The year is captured by value because the returned work runs after this call has returned.
    return [year](om::TOzBase& table) {
        return fw::OldRecordsVisit(table, [&](int) {
            if (!live(table)) return true;
            table.ValueSet(table.FieldIndex(kYear), year);
            // A failed write returns false and ends the visit of this table.
            return table.RecordWrite();
        });
    };
}

// Where records are copied into a table: its deleted records from the
// first on, then new records behind the last. Every slot taken becomes live,
// so the search for the next one goes on behind it.
class TSlots {
public:
    explicit TSlots(om::TOzBase& table) : table_(table) {}

    // Makes the next slot the current record, live and without values.
    bool take() {
        // next_ advances before the record is examined, so a slot once offered is never offered
        // again.
        while (next_ <= table_.RecordCount) {
            const int n = next_++;
            if (!table_.RecordGo(n) || !table_.RecordRead()) return false;
            if (!live(table_)) {
                // Clearing the deletion flag makes the reused record live.
                table_.Flag = ' ';
                table_.ValuesClear();
                return true;
            }
        }
        // Example: with RecordCount 5 and no deleted record left, the append goes to record 6 and
        // next_ becomes 7, past it.
        next_ = table_.RecordCount + 2;  // the record appended now is live
        table_.ValuesClear();
        return table_.RecordGoAppend(table_.RecordCount + 1);
    }

private:
    om::TOzBase& table_;
    int next_ = 1;
};

std::string personName(const om::TOzBase& record) {
    return om::StrTrim(record.ValueGetByName("SURNAME") + " " + record.ValueGetByName("NAME") + " " +
                       record.ValueGetByName("NAME2"));
}

// Copies the source's current record field by field name into a slot of the
// target, with the year.
bool recordCopy(om::TOzBase& target, TSlots& slots, const om::TOzBase& source, const std::string& year) {
    bool written = slots.take();
    if (written) {
        // Fields are matched by name, so the two tables need not list their fields in the same
        // order.
        for (int k = 1; k <= target.FieldCount(); ++k) target.ValueSet(k, source.ValueGetByName(target.FieldName(k)));
        // The year is set after the field loop, so it overrides the source's year.
        target.ValueSet(target.FieldIndex(kYear), year);
        written = target.RecordWrite();
    }
    // Logged whether or not the copy succeeded, naming the record by CODE and person.
    om::LogWrite(0, "    Добавление ("_cp + source.ValueGetByName("CODE") + ") " + personName(source) +
                        (written ? " выполнено"_cp : " НЕ выполнено (ОШИБКА)"_cp));
    return written;
}

// Opens the table beside the given one whose name has the extension ext.
bool partnerOpen(const om::TOzBase& table, const std::string& ext, om::TOzBase& partner) {
    // Example: for the table "ZP.dbf" and ext "dba", "ZP.dba" is looked for in the package folder
    // in any letter case.
    const std::string name = extChange(fileNameOf(table.FileName()), ext);
    const std::string path = RostumFilePath(name);
    if (path.empty()) {
        om::LogWrite(0, "  Нет файла "_cp + om::StrQuoted(RostumFolder() + name));
        return false;
    }
    om::LogWrite(0, "    " + om::StrQuoted(path));
    partner.FileNameSet(path);
    return partner.Open();
}

// Runs the work on every table of the package's folder that matches the
// mask, until one fails.
bool maskRun(const std::string& mask, const TableWork& work) {
    const std::string folder = RostumFolder();
    const std::vector<std::string> names = fw::OldMaskFiles(folder, mask);
    // No matching file is only logged; the run then succeeds.
    if (names.empty()) om::LogWrite(0, "  Нет файлов "_cp + om::StrQuoted(folder + mask));
    for (const std::string& name : names) {
        const std::string path = folder + name;
        // A listed file that has gone before it is opened fails the run.
        if (!os::fileExists(path)) {
            om::LogWrite(0, "  Нет файла "_cp + om::StrQuoted(path));
            return false;
        }
        om::LogWrite(0, "  " + om::StrQuoted(path) + "...");
        const bool ok = fw::OldTableRun(path, work);
        om::LogWrite(0, "  " + om::StrQuoted(path) + " завершено"_cp);
        // Messages run after each file, a failed one included, before the result is checked.
        om::LetMessagesRun();
        if (!ok) return false;
    }
    return true;
}

// The per-mask workers.

bool RecordsDeleteByYear(const std::string& mask, const std::string& year) {
    return maskRun(mask, [&](om::TOzBase& table) {
        return fw::OldRecordsVisit(table, [&](int n) {
            // A record is kept when it is deleted or of another year; only a live record of the
            // year reaches recordDelete.
            return !live(table) || table.ValueGetByName(kYear) != year || recordDelete(table, n);
        });
    });
}

bool RecordsDeleteAll(const std::string& mask) {
    return maskRun(mask, [](om::TOzBase& table) {
        // No record is read and no live check is made; every record number is simply deleted in
        // turn.
        for (int n = 1; n <= table.RecordCount; ++n) {
            if (!table.RecordGo(n) || !recordDelete(table, n)) return false;
            om::LetMessagesRun();
        }
        return true;
    });
}

bool YearFieldWrite(const std::string& mask, const std::string& year) { return maskRun(mask, yearWrite(year)); }

// The mask names archive tables; the records of their working tables are
// added to them.
bool RecordsAppendFromWorking(const std::string& mask, const std::string& workingExt, const std::string& year) {
    return maskRun(mask, [&](om::TOzBase& archive) {
        om::TOzBase working;
        // A missing or unopenable partner fails this table and so ends the whole run.
        if (!partnerOpen(archive, workingExt, working)) return false;
        // Slots are taken in the archive, so its deleted records are refilled before it grows.
        TSlots slots(archive);
        const bool ok = fw::OldRecordsVisit(
            working, [&](int) { return !live(working) || recordCopy(archive, slots, working, year); });
        // Close is called first so the partner closes even after a failed copy.
        return working.Close() && ok;
    });
}

// The mask names working tables; the year's records of their archive
// tables move into them.
bool RecordsRestoreFromArchive(const std::string& mask, const std::string& archiveExt, const std::string& year) {
    return maskRun(mask, [&](om::TOzBase& working) {
        om::TOzBase archive;
        if (!partnerOpen(working, archiveExt, archive)) return false;
        TSlots slots(working);
        const bool ok = fw::OldRecordsVisit(archive, [&](int n) {
            if (!live(archive) || archive.ValueGetByName(kYear) != year) return true;
            // Restored records carry the year "0", as working records.
            if (!recordCopy(working, slots, archive, "0")) return false;
            // The archive record is deleted only after its copy is written; a failure leaves it in
            // both tables, never in neither.
            if (archive.RecordDelete()) return true;
            om::LogWrite(0, "    Удаление записи ("_cp + om::IntToText(n) + ") из архива НЕ выполнено"_cp);
            return false;
        });
        return archive.Close() && ok;
    });
}

// One step of Sync.cod: its columns, the status text (also the start
// line, after "- ") and the end line.
struct TSyncStep {
    // The step's own column in Sync.cod, the column holding the mask and, for two-table steps, the
    // partner's extension column.
    fw::TSyncColumns Columns;
    std::string Status;
    std::string End;
};

using RowWork = std::function<bool(const fw::TSyncRow& Row)>;

bool syncRowsRun(const TSyncStep& step, const RowWork& work) {
    std::vector<fw::TSyncRow> rows;
    // All rows are read before any table changes.
    const fw::OldTableRead read = fw::SyncRowsRead(RostumFolder(), step.Columns, rows);
    if (read == fw::OldTableRead::Missing) {
        missingLog(RostumFolder() + std::string(fw::kSyncCod));
        // A missing Sync.cod is logged and counts as the step done.
        return true;
    }
    if (read == fw::OldTableRead::Failed) return false;
    for (const fw::TSyncRow& row : rows)
        if (!work(row)) return false;
    return true;
}

bool syncRun(const TRostum::StatusShow& status, const TSyncStep& step, const RowWork& work) {
    // Status opens both the log line and the status bar; End is logged even after a failure.
    om::LogWrite(0, "- " + step.Status);
    status(step.Status);
    const bool ok = syncRowsRun(step, work);
    om::LogWrite(0, step.End);
    return ok;
}

// Visits the live records of the package's table from the first until
// Visit says stop.
TableRead liveRecordsRead(std::string_view name, const std::function<bool(const om::TOzBase&)>& visit) {
    const std::string path = RostumFilePath(name);
    if (path.empty()) return TableRead::Missing;
    const bool ok = fw::OldTableRun(path, [&](om::TOzBase& table) {
        for (int n = 1; n <= table.RecordCount; ++n) {
            if (!table.RecordGo(n) || !table.RecordRead()) return false;
            // A visit that says stop ends the scan as a success, since the caller has found what
            // it looked for.
            if (live(table) && !visit(table)) return true;
            om::LetMessagesRun();
        }
        return true;
    });
    return ok ? TableRead::Done : TableRead::Failed;
}

}  // namespace

bool RostumBackup(std::string& Folder) {
    const os::LocalTime t = os::localNow();
    // Year in full, then two-digit fields: month 5 becomes "05".
    auto two = [](int v) { return om::StrPadLeft(om::IntToText(v), '0', 2); };
    const std::string stamp =
        om::IntToText(t.year) + two(t.month) + two(t.day) + "-" + two(t.hour) + two(t.minute) + two(t.second);
    const std::string base = Layout().PathSys + std::string(kBackupFolder) + "/";
    // A copy made earlier in the same second stays as it is.
    std::string name = stamp;
    // Example: when stamp and stamp-2 both exist, k reaches 3 and the name becomes stamp-3.
    for (int k = 2; os::entryKind(base + name) != os::EntryKind::None; ++k) name = stamp + "-" + om::IntToText(k);
    Folder = base + name + "/";
    om::LogWrite(0, " Резервная копия таблиц "_cp + om::StrQuoted(RostumFolder()) + " => " + om::StrQuoted(Folder));
    std::string made = Layout().PathSys;
    // The copy runs only when its target folder was made.
    const bool ok = om::FolderEnsure(made, std::string(kBackupFolder) + "/" + name, true, true) &&
                    om::FolderCopy(RostumFolder(), Folder, "  ", false);
    om::LogWrite(0, ok ? " Резервная копия создана"_cp : " Резервная копия НЕ создана"_cp);
    return ok;
}

// An empty Status becomes a no-op, so steps call status_ without checking.
TRostum::TRostum(StatusShow Status) : status_(Status ? std::move(Status) : [](const std::string&) {}) {}

bool TRostum::ArchiveYearFind(const std::string& Year, bool& Error) {
    status_("Проверка наличия "_cp + Year + " года в архиве..."_cp);
    bool found = false;
    const TableRead read = liveRecordsRead(kArchive, [&](const om::TOzBase& record) {
        // Returning false on the first match stops the scan, so found tells whether it stopped
        // there.
        found = record.ValueGetByName(kYear) == Year;
        return !found;
    });
    if (read == TableRead::Missing) missingLog(RostumFolder() + std::string(kArchive));
    // Error is only ever set here, so the caller must start it false.
    if (read == TableRead::Failed) Error = true;
    if (found) om::LogWrite(0, "- "_cp + Year + " год обнаружен в архиве"_cp);
    return found;
}

TableRead TRostum::ArchiveYearsRead(std::vector<std::string>& Years) {
    Years.clear();
    return liveRecordsRead(kArchive, [&](const om::TOzBase& record) {
        const std::string year = record.ValueGetByName(kYear);
        // The linear search keeps the order of first appearance and drops repeated years.
        if (std::find(Years.begin(), Years.end(), year) == Years.end()) Years.push_back(year);
        return true;
    });
}

bool TRostum::RostumIniYearWrite(const std::string& Year) {
    const std::string what = "- Запись "_cp + Year + " года в \"Rostum.ini\""_cp;
    om::LogWrite(0, what + "...");
    status_(what + "...");
    const std::string path = RostumFilePath(kIni);
    if (path.empty()) missingLog(RostumFolder() + std::string(kIni));
    // A missing ini fails the step without opening anything.
    const bool ok = !path.empty() && fw::OldTableRun(path, yearWrite(Year));
    om::LogWrite(0, what + " завершена"_cp);
    return ok;
}

bool TRostum::ArchiveYearDelete(const std::string& Year) {
    const std::string what = "Удаление "_cp + Year + " года из архива"_cp;
    // YARCDEL rows give a mask with the archive extension and need no partner.
    return syncRun(status_, {{"YARCDEL", "FILEARC", {}}, what + "...", "- " + what + " завершено"_cp},
                   [&](const fw::TSyncRow& row) { return RecordsDeleteByYear(row.Mask, Year); });
}

bool TRostum::ArchiveYearAppend(const std::string& Year) {
    const std::string what = "Добавление "_cp + Year + " года в архив"_cp;
    // Masks name archive tables; FILEEXT gives each one its working partner.
    return syncRun(status_, {{"YARCAPP", "FILEARC", "FILEEXT"}, what + "...", "- " + what + " завершено"_cp},
                   [&](const fw::TSyncRow& row) { return RecordsAppendFromWorking(row.Mask, row.PartnerExt, Year); });
}

bool TRostum::WorkingTablesClear() {
    const std::string what = "Инициализация БД (удаление всех записей)"_cp;
    return syncRun(status_, {{"YEARDEL", "FILEEXT", {}}, what + "...", "- " + what + " завершена"_cp},
                   [](const fw::TSyncRow& row) { return RecordsDeleteAll(row.Mask); });
}

bool TRostum::WorkingYearSet(const std::string& Year) {
    const std::string what = "Запись "_cp + Year + " года в ini-файлы"_cp;
    return syncRun(status_, {{"YEARSET", "FILEEXT", {}}, what + "...", "- " + what + " завершена"_cp},
                   [&](const fw::TSyncRow& row) { return YearFieldWrite(row.Mask, Year); });
}

bool TRostum::ArchiveYearSelect(const std::string& Year) {
    const std::string what = "Выбор "_cp + Year + " года из архива"_cp;
    return syncRun(status_, {{"YEARARC", "FILEEXT", "FILEARC"}, what + "...", "- " + what + " завершен"_cp},
                   [&](const fw::TSyncRow& row) {
                       // The working tables are emptied first; if that fails, nothing is restored.
                       return RecordsDeleteAll(row.Mask) && RecordsRestoreFromArchive(row.Mask, row.PartnerExt, Year);
                   });
}

OldPackageSteps RostumSteps(TRostum::StatusShow Status) {
    // Each lambda holds the shared TRostum, so it lives as long as any step that uses it.
    auto rostum = std::make_shared<TRostum>(std::move(Status));
    return {
        [rostum](const std::string& year, bool& error) { return rostum->ArchiveYearFind(year, error); },
        [rostum](const std::string& year) { return rostum->ArchiveYearDelete(year); },
        [rostum](const std::string& year) { return rostum->ArchiveYearAppend(year); },
        [rostum] { return rostum->WorkingTablesClear(); },
        [rostum](const std::string& year) { return rostum->RostumIniYearWrite(year); },
        [rostum](const std::string& year) { return rostum->WorkingYearSet(year); },
        [](std::string& folder) { return RostumBackup(folder); },
    };
}

}  // namespace tamo
