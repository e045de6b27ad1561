/*
 * Imports the CATEGORY.MOD table into the category book. The user is asked first, the keys of the
 * book's existing cards are read, and a second question follows when the book is not empty. Then
 * each live table record is logged and, unless its key is already known, added through
 * TMainJob4Auto. The function returns the number added, or 0 when a question is cancelled or
 * either file does not open.
 */
#include "CategoryImport.h"

#include <set>
#include <tuple>

#include "CategoryFields.h"
#include "FormMainJob.h"
#include "MainJob.h"
#include "dbf/OzBase.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace zami {

using om::operator""_cp;

namespace {

// What makes two categories the same for the import.
using CardKey = std::tuple<std::string, std::string, std::string, std::string>;

// Rem is not part of the key, so two categories that differ only in their comment count as the
// same.
CardKey keyOf(const TCategoryValues& v) { return {v.Kod, v.Name, v.Start, v.End}; }

bool ask(const std::string& text) {
    return om::MessageOKCancel("Внимание!"_cp, text, "Импорт"_cp, "Отмена"_cp) == ui::mrOk;
}

// The keys of the book's categories; false when the book does not open.
bool bookKeysRead(om::TOmBUseIt& Schema, std::set<CardKey>& keys) {
    om::TOmBase base;
    base.FileNameSet(Schema.FileName());
    // The empty-name check comes before BaseOpen, so a schema with no file fails without any open
    // being tried.
    if (Schema.FileName().empty() || !base.BaseOpen()) return false;
    // The field names are joined with '\0' separators into the single list that RecordReadPart
    // takes. Only these five fields are read.
    const std::string names = std::string(om::kCodeField) + '\0' + std::string(kKod) + '\0' + std::string(kName) +
                              '\0' + std::string(kStart) + '\0' + std::string(kEnd);
    // Reading starts after the schema's SystemCount records, so system records are never keyed.
    // Records with an empty code field are skipped.
    if (base.RecordGo(Schema.SystemCount))
        while (base.RecordNext())
            if (base.RecordReadPart(names, true) && !base.ValueGet(om::kCodeField, "").empty())
                keys.insert(keyOf(CategoryValuesOf(base)));
    Schema.BaseFinish(base);
    return true;
}

// The five values of the current table record, by field number (0: the
// table lacks the field, the value is empty).
struct TableFields {
    int Start, Finish, Code, Name, Msg;

    explicit TableFields(const om::TOzBase& table)
        : Start(table.FieldIndex("START")),
          Finish(table.FieldIndex("FINISH")),
          Code(table.FieldIndex("CODE")),
          Name(table.FieldIndex("NAME")),
          Msg(table.FieldIndex("MSG")) {}

    TCategoryValues valuesOf(const om::TOzBase& table) const {
        // The table columns map in TCategoryValues order: CODE to Kod, NAME to Name, MSG to Rem,
        // START to Start and FINISH to End.
        return {table.ValueGet(Code), table.ValueGet(Name), table.ValueGet(Msg), table.ValueGet(Start),
                table.ValueGet(Finish)};
    }
};

// One line per record in place of a box per record.
void recordLog(int n, const TCategoryValues& v, bool skipped) {
    om::LogWrite(20, "Импорт "_cp + std::string(kImportTable) + " (" + om::IntToText(n) + "): sP1:=" + v.Start +
                         " sP2:=" + v.End + " sCode:=" + v.Kod + " sName:=" + v.Name + " sMsg:=" + v.Rem +
                         (skipped ? " - уже есть, пропущена"_cp : ""));
}

bool cardAdd(om::TOmBUseIt& Schema, fw::TOmBVisIt* View, const TCategoryValues& values) {
    // The editor is built but never shown. TMainJob4Auto's EditorExecuteAuto answers mrOk without
    // showing it, so ItemAddAuto saves the record.
    TFormMainJob editor(nullptr);
    TMainJob4Auto job(values);
    job.Schema = &Schema;
    job.View = View;
    std::string code;
    int errors = -1;
    return job.ItemAddAuto(0, code, errors, &editor);
}

}  // namespace

int CategoryImport(om::TOmBUseIt& Schema, fw::TOmBVisIt* View, const std::string& SystemFolder) {
    if (!ask("\rВыполнять импорт справочника\rиз файла \"CATEGORY.MOD\"?\r"_cp)) return 0;
    std::set<CardKey> keys;
    if (!bookKeysRead(Schema, keys)) return 0;
    // The second question is asked only when the book already holds at least one card.
    if (!keys.empty() && !ask("\rСправочник уже содержит категории.\r"
                              "\rКатегории с теми же кодом, наименованием\rи периодом действия будут пропущены.\r"
                              "\rПродолжить импорт?\r"_cp))
        return 0;

    om::TOzBase table;
    table.FileNameSet(SystemFolder + std::string(kImportTable));
    if (!table.Open()) return 0;
    int added = 0;
    if (table.FieldsRead()) {
        const TableFields fields(table);
        // Records are numbered from 1. Deleted or unreadable records are skipped before the log
        // line, so they leave no trace in the log.
        for (int n = 1; n <= table.RecordCount; ++n) {
            if (!table.RecordGo(n) || table.RecordDeleted() || !table.RecordRead()) continue;
            TCategoryValues values = fields.valuesOf(table);
            CardKey key = keyOf(values);
            bool known = keys.count(key) > 0;
            recordLog(n, values, known);
            if (known || !cardAdd(Schema, View, values)) continue;
            // The key is added only after a successful add, so a later identical record in the
            // same table is skipped. A record that failed to add leaves no key behind, so a
            // duplicate of it is tried again.
            keys.insert(key);
            ++added;
        }
    }
    table.Close();
    return added;
}

}  // namespace zami
