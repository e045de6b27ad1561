/*
 * Implements the book readers: each operation opens the table named by FileName, walks its live
 * records in file order and closes it again, so no handle outlives a call. Load runs the hooks in
 * a fixed order: LoadOpen, then LoadStart, then LoadRecord for each record, then LoadFinish, then
 * LoadDone, which keeps the file stamp that Changed later compares against. Look-ups share Walk
 * and firstOfCode. TMOD_Use narrows firstOfCode to rows valid at its Date through PeriodFits.
 */
#include "DardUse.h"

#include "os/files.h"
#include "ui/ui.h"

namespace fero {

namespace {

// The folder keeps its trailing slash, and a bare name is looked for in "."; for example,
// "data/MPRO.DBF" searches "data/" for "MPRO.DBF" with os::findFileNoCase.
bool bookExists(const std::string& fileName) {
    const std::size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : fileName.substr(0, slash + 1);
    return os::findFileNoCase(folder, fileName.substr(slash == std::string::npos ? 0 : slash + 1)).has_value();
}

bool open(om::TOzBase& table, const std::string& fileName) {
    if (fileName.empty()) return false;
    table.NameAssign(fileName);
    return table.Open();
}

// The live records that read, in file order, until visit answers true; a
// record that cannot be reached ends the walk.
void visitRecords(om::TOzBase& table, const std::function<bool()>& visit) {
    // Records are numbered from 1 to RecordCount; a record that fails to read, or whose Flag is
    // not ' ', is skipped without ending the walk.
    for (int n = 1; n <= table.RecordCount; ++n) {
        if (!table.RecordGo(n)) return;
        if (!table.RecordRead() || table.Flag != ' ') continue;
        if (visit()) return;
    }
}

}  // namespace

bool PeriodFits(std::string_view Start, std::string_view Finish, std::string_view D) {
    return (Start.empty() || Start <= D) && (Finish.empty() || Finish >= D);
}

TDardUse::TDardUse() { FileStamp.Clear(); }

void TDardUse::LoadDone(const om::TOzBase& Table) { FileStamp.Assign(Table.FileStamp); }

void TDardUse::LoadRecord(om::TOzBase& Table) {
    if (OnRecord) OnRecord(Table);
}

void TDardUse::Load() {
    // Abort is reset, so a stop raised in an earlier load does not end this one.
    Abort = false;
    om::TOzBase table;
    // LoadOpen runs even when the table then fails to open; the later hooks run only for an opened
    // table.
    LoadOpen();
    if (!open(table, FileName)) return;
    LoadStart();
    visitRecords(table, [&] {
        LoadRecord(table);
        // Pumping messages after each record lets the user interface stay live and set Abort
        // during a long load.
        ui::application().processMessages();
        return Abort;
    });
    LoadFinish();
    table.Close();
    // LoadDone runs after Close and reads the stamp from the closed table object.
    LoadDone(table);
}

bool TDardUse::Walk(om::TOzBase& Table, const std::function<bool()>& Visit) {
    if (!open(Table, FileName)) return false;
    visitRecords(Table, Visit);
    // The result reports only opening and closing; whether anything matched is for the visitor to
    // record.
    return Table.Close();
}

bool TDardUse::firstOfCode(const std::string& Code, const std::string& Field, std::string& Value,
                           const std::function<bool(const om::TOzBase&)>& Fits) {
    om::TOzBase table;
    bool found = false;
    Walk(table, [&] {
        // The Fits test runs before the code comparison, so a MOD row outside the date never
        // counts as a match.
        if (!Fits(table) || table.ValueGetByName(CodeField) != Code) return false;
        Value = table.ValueGetByName(Field);
        found = true;
        return true;
    });
    return found;
}

bool TDardUse::FieldOfCodeFind(const std::string& Code, const std::string& FieldName, std::string& Value) {
    return firstOfCode(Code, FieldName, Value, [](const om::TOzBase&) { return true; });
}

std::string TDardUse::FieldOfCode(const std::string& Code, const std::string& FieldName,
                                  const std::string& Default) {
    std::string value;
    return FieldOfCodeFind(Code, FieldName, value) ? value : Default;
}

std::string TDardUse::CodeOfField(const std::string& FieldName, const std::string& Value,
                                  const std::string& Default) {
    om::TOzBase table;
    std::string code = Default;
    Walk(table, [&] {
        if (table.ValueGetByName(FieldName) != Value) return false;
        code = table.ValueGetByName(CodeField);
        return true;
    });
    return code;
}

bool TDardUse::CodeExists(om::TOzBase& Table, const std::string& Code) {
    bool found = false;
    // The assignment both records the result and stops the walk at the first record with the code.
    Walk(Table, [&] { return found = Table.ValueGetByName(CodeField) == Code; });
    return found;
}

bool TDardUse::DeleteWhere(const std::string& FieldName, const std::string& Value) {
    om::TOzBase table;
    // Every record is visited, because the visitor always answers false; RecordDelete is called
    // before the && so that one failed deletion does not stop later ones.
    bool deleted = true;
    bool closed = Walk(table, [&] {
        if (table.ValueGetByName(FieldName) == Value) deleted = table.RecordDelete() && deleted;
        return false;
    });
    return closed && deleted;
}

bool TDardUse::Changed() {
    if (FileName.empty() || !bookExists(FileName)) return false;
    om::TOzBase table;
    if (!open(table, FileName)) return false;
    // Any difference from the stamp kept by the last LoadDone counts as a change, including a
    // stamp still cleared by the constructor.
    const bool changed = table.FileStamp.Compare(FileStamp) != 0;
    table.Close();
    return changed;
}

bool TMOD_Use::FieldOfCodeFind(const std::string& Code, const std::string& FieldName, std::string& Value) {
    // For example, START "20170101", FINISH "" and Date "20180315" fit; FINISH "20171231" would
    // skip the row.
    return firstOfCode(Code, FieldName, Value, [this](const om::TOzBase& table) {
        return PeriodFits(table.ValueGetByName("START"), table.ValueGetByName("FINISH"), Date);
    });
}

}  // namespace fero
