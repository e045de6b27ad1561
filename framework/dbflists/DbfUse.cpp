/*
 * Implements the table readers. Each operation opens its own TOzBase on FileName and walks records
 * 1 to RecordCount. Records that cannot be read or whose Flag is not blank are skipped, and the
 * table is closed through a Finally. Load drives the virtual hooks through LoadRun, the look-ups
 * go through TableScan, and Changed compares the file stamp with the one that LoadDone kept.
 */
#include "DbfUse.h"

#include "Finally.h"
#include "os/files.h"
#include "text/cp1251.h"
#include "ui/ui.h"

namespace fw {

bool RecordLive(om::TOzBase& Table, int N) {
    // Only a blank Flag counts as live; any other flag, such as dBase's deletion mark, does not.
    return Table.RecordGo(N) && Table.RecordRead() && Table.Flag == ' ';
}

bool TableScan(const std::string& FileName, const std::function<bool(om::TOzBase&)>& Visit) {
    om::TOzBase table;
    table.NameAssign(FileName);
    if (!table.Open()) return false;
    Finally close([&] { table.Close(); });
    for (int n = 1; n <= table.RecordCount; ++n) {
        // A failed move ends the walk, while a failed read only skips that record.
        if (!table.RecordGo(n)) break;
        if (!table.RecordRead() || table.Flag != ' ') continue;
        if (Visit(table)) break;
    }
    // True whether or not Visit found anything, so callers keep their Default until Visit sets a
    // value.
    return true;
}

bool TableExists(const std::string& FileName) {
    const std::size_t slash = FileName.rfind('/');
    // For example, "data/codes.dbf" gives folder "data/" and name "codes.dbf"; a name with no
    // slash is looked up in ".".
    const std::string folder = slash == std::string::npos ? std::string(".") : FileName.substr(0, slash + 1);
    return os::findFileNoCase(folder, FileName.substr(slash == std::string::npos ? 0 : slash + 1)).has_value();
}

void TDBF_Use::LoadDone(om::TOzBase& Table) { Stamp.Assign(Table.FileStamp); }

void TDBF_Use::LoadRun(const std::function<void(om::TOzBase&)>& Walk) {
    om::TOzBase table;
    table.NameAssign(FileName);
    LoadOpen(table);
    // When the open fails, no hook runs and Stamp keeps its old value.
    if (!table.Open()) return;
    // The order matters: LoadFinish still sees the open table, and LoadDone runs last, after
    // Close.
    Finally finish([&] {
        LoadFinish(table);
        table.Close();
        LoadDone(table);
    });
    LoadStart(table);
    Walk(table);
}

void TDBF_Use::Load() {
    Abort = false;
    LoadRun([this](om::TOzBase& table) {
        for (int n = 1; n <= table.RecordCount; ++n) {
            if (!table.RecordGo(n)) break;
            if (table.RecordRead() && table.Flag == ' ') LoadRecord(table);
            // Letting messages through here is what allows a handler to set Abort mid-load; the
            // check follows the record, so the current one always finishes.
            ui::application().processMessages();
            if (Abort) break;
        }
    });
}

std::string TDBF_Use::FieldOfCode(const std::string& Code, const std::string& FieldName,
                                  const std::string& Default) {
    std::string value = Default;
    if (FileName.empty()) return value;
    TableScan(FileName, [&](om::TOzBase& t) {
        if (t.ValueGetByName(CodeField) != Code) return false;
        value = t.ValueGetByName(FieldName);
        return true;
    });
    return value;
}

bool TDBF_Use::CodeExists(om::TOzBase& Table, const std::string& Code) {
    if (FileName.empty()) return false;
    Table.NameAssign(FileName);
    if (!Table.Open()) return false;
    // On a match the Finally closes the caller's table while it keeps the file name and the record
    // last read.
    Finally close([&] { Table.Close(); });
    for (int n = 1; n <= Table.RecordCount; ++n) {
        if (!Table.RecordGo(n)) break;
        if (Table.RecordRead() && Table.Flag == ' ' && Table.ValueGetByName(CodeField) == Code) return true;
    }
    return false;
}

std::string TDBF_Use::CodeOfField(const std::string& FieldName, const std::string& Value,
                                  const std::string& Default) {
    std::string code = Default;
    if (FileName.empty()) return code;
    TableScan(FileName, [&](om::TOzBase& t) {
        const std::string field = t.ValueGetByName(FieldName);
        // With CodeOfFieldIgnoresCase, both sides pass through om::upperText before comparing.
        if (CodeOfFieldIgnoresCase ? om::upperText(field) != om::upperText(Value) : field != Value) return false;
        code = t.ValueGetByName(CodeField);
        return true;
    });
    return code;
}

bool TDBF_Use::Changed() {
    // The existence check runs first, so a missing file is reported as unchanged without trying to
    // open it.
    if (FileName.empty() || !TableExists(FileName)) return false;
    om::TOzBase table;
    table.NameAssign(FileName);
    if (!table.Open()) return false;
    const bool changed = table.FileStamp.Compare(Stamp) != 0;
    table.Close();
    return changed;
}

}  // namespace fw
