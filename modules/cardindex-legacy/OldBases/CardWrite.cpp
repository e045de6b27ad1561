/*
 * A saved card is written back into the package's Rostum.dbf and Period.dbf when Sync is on and
 * the trimmed card number is not empty. Each table goes through tableStep, which logs a missing
 * file and skips it; personWrite then updates or appends the person, and periodsWrite matches the
 * card's periods to the number's records. written converts each card field into the package's form
 * according to the field's Write kind. A failure sets report.Failed and the remaining writes go
 * on; nothing is rolled back.
 */
#include "Abbreviations.h"
#include "CardPeriods.h"
#include "OldLog.h"
#include "WriteBack.h"
#include "oldpackage/OldFields.h"
#include "oldpackage/OldPackageFolder.h"
#include "oldpackage/OldTables.h"
#include "oldpackage/OldValues.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace oldbases {

using om::operator""_cp;

namespace {

// The card field holding the employee number, which keys the records of both tables.
const std::string kWrittenNumberField = "ФН"_cp;

std::string cardValue(const om::PropList& card, std::string_view field) {
    // An empty card field name gives empty text without asking the card.
    return field.empty() ? std::string() : card.ValueGet(field, "");
}

// The package's values are trimmed when read, so the card's number is too.
std::string numberOf(const om::PropList& card) { return om::StrTrim(cardValue(card, kWrittenNumberField)); }

// A date as the card editor shows it; a text kept as typed stays so.
std::string shown(const std::string& stored) { return om::YMDToDMY(stored, stored); }

// Example for RegionName: a name with the abbreviation "г" in Card2 gives the name, a space and
// "ГОРОД" when SocrBase.dbf has that abbreviation; if it does not, the result ends with a bare
// space.
std::string written(const TOldBases& bases, const om::PropList& card, const fw::TOldField& field) {
    const std::string v = cardValue(card, field.Card);
    switch (field.Write) {
        case fw::OldWrite::Same: return v;
        case fw::OldWrite::Sex: return fw::OldSexOf(v);
        case fw::OldWrite::Date: return shown(v);
        case fw::OldWrite::PeriodDate: return fw::OldDateOf(v);
        case fw::OldWrite::DocumentName: return OldBookFind(bases.Books.DocumentName, v);
        case fw::OldWrite::Status: return fw::OldStatusOf(v);
        case fw::OldWrite::CountryName: return OldBookFind(bases.Books.CountryName, v);
        case fw::OldWrite::RegionName:
            return v + " " + AbbrFullName(bases.ARusFolder, cardValue(card, field.Card2));
        case fw::OldWrite::AbbrFull: return AbbrFullName(bases.ARusFolder, v);
        // Both term ends are turned into the shown date form before they are joined.
        case fw::OldWrite::InvalidTerm: return fw::OldInvalidTermOf(shown(v), shown(cardValue(card, field.Card2)));
        case fw::OldWrite::CategoryName: return OldBookFind(bases.Books.CategoryName, v);
        case fw::OldWrite::Taxation: return fw::OldTaxationOf(v);
    }
    return v;
}

void fieldSet(om::TOzBase& table, std::string_view name, const std::string& value) {
    table.ValueSet(table.FieldIndex(name), value);  // a field the table lacks is skipped
}

// Logs the path and the current record number; a failed write does not stop later writes.
void recordWrite(om::TOzBase& table, const std::string& path, TOldReport& report) {
    if (table.RecordWrite()) return;
    OldLog("- "_cp + om::StrQuoted(path) + ": запись ("_cp + om::IntToText(table.Current) + ") НЕ выполнена"_cp);
    report.Failed = true;
}

// Runs Work on the package's table when it is there; logs its start and
// end, or that it is missing.
void tableStep(const TOldBases& bases, std::string_view name, TOldReport& report,
               const std::function<void(om::TOzBase&, const std::string&)>& work) {
    const std::string path = fw::OldPackageFilePath(bases.Folder, name);
    // An empty path means the package file was not found; this is logged but does not mark the
    // report failed.
    if (path.empty()) {
        OldLogMissing(bases.Folder + std::string(name));
        return;
    }
    OldLogFileStart(path);
    // A failed table run marks the report, and the end of the file is logged either way.
    if (!fw::OldTableRun(path, [&](om::TOzBase& table) {
            work(table, path);
            return true;
        }))
        report.Failed = true;
    OldLogFileEnd(path);
}

// The first live readable record of the number, 0 when none; the walk
// stops at the first record that cannot be reached.
int liveRecordOf(om::TOzBase& table, const std::string& number) {
    for (int n = 1; n <= table.RecordCount && table.RecordGo(n); ++n)
        if (table.RecordRead() && fw::OldRecordLive(table) && table.ValueGetByName(fw::kOldKeyField) == number)
            return n;
    return 0;
}

void personWrite(const TOldBases& bases, const om::PropList& card, om::TOzBase& table, const std::string& path,
                 TOldReport& report) {
    const std::string number = numberOf(card);
    const int n = liveRecordOf(table, number);
    // An existing record is gone to again and reread before it is changed. A new record is
    // appended at RecordCount + 1; a failure in either case leaves the table unchanged.
    if (n > 0 ? !(table.RecordGo(n) && table.RecordRead()) : !table.RecordGoAppend(table.RecordCount + 1)) {
        report.Failed = true;
        return;
    }
    // A new record starts cleared, so fields the card does not supply stay empty, while an
    // existing record keeps them.
    if (n == 0) table.ValuesClear();
    // A blank flag makes the record live.
    table.Flag = ' ';
    for (const fw::TOldField& field : fw::RostumFields()) fieldSet(table, field.Name, written(bases, card, field));
    // Written after the field list, so the trimmed number wins over anything the list put in the
    // key field.
    fieldSet(table, fw::kOldKeyField, number);
    recordWrite(table, path, report);
}

// One period into the current record, live.
void OldBasesPeriodsWrite(om::TOzBase& table, const std::string& number, const fw::Line& period) {
    // Columns and cells are paired by index and the shorter of the two ends the loop; only
    // PeriodDate fields are converted.
    const std::vector<fw::LineColumn>& columns = CardServiceTable().Columns;
    table.Flag = ' ';
    fieldSet(table, fw::kOldKeyField, number);
    for (std::size_t c = 0; c < columns.size() && c < period.size(); ++c) {
        const fw::TOldField* field = PeriodFieldOf(columns[c]);
        if (!field) continue;
        fieldSet(table, field->Name, field->Write == fw::OldWrite::PeriodDate ? fw::OldDateOf(period[c]) : period[c]);
    }
}

// The number's records, deleted ones too, take the periods in file order;
// those left over are marked deleted and missing ones appended.
void periodsWrite(const om::PropList& card, om::TOzBase& table, const std::string& path, TOldReport& report) {
    // Example: three records of the number (one deleted) and two periods. The first two records in
    // file order take the periods; a deleted one comes back live because Flag is blanked. The
    // third is marked deleted if live. With four periods, two more records are appended.
    const std::string number = numberOf(card);
    const std::vector<fw::Line> periods = fw::LinesRead(card, CardServiceTable());
    std::size_t k = 0;
    for (int n = 1; n <= table.RecordCount && table.RecordGo(n); ++n) {
        if (!table.RecordRead() || table.ValueGetByName(fw::kOldKeyField) != number) continue;
        if (k < periods.size()) {
            OldBasesPeriodsWrite(table, number, periods[k++]);
            recordWrite(table, path, report);
        } else if (fw::OldRecordLive(table) && !table.RecordDelete()) {
            OldLog("- "_cp + om::StrQuoted(path) + ": удаление ("_cp + om::IntToText(n) + ") НЕ выполнено"_cp);
            report.Failed = true;
        }
    }
    for (; k < periods.size(); ++k) {
        // An append that fails stops the loop, so the periods after it are not written.
        if (!table.RecordGoAppend(table.RecordCount + 1)) {
            report.Failed = true;
            return;
        }
        table.ValuesClear();
        OldBasesPeriodsWrite(table, number, periods[k]);
        recordWrite(table, path, report);
    }
}

}  // namespace

void OldBasesCardWrite(const TOldBases& Bases, const om::PropList& Card, TOldReport& Report) {
    // When syncing is off or the number is empty, only a log line is written and the report is
    // left alone.
    if (!Bases.Sync) {
        OldLog("- Запись в старые БД отключена"_cp);
        return;
    }
    if (numberOf(Card).empty()) {
        OldLog("- Запись в старые БД пропущена: пустой табельный номер"_cp);
        return;
    }
    OldLog("- Запись в старые БД..."_cp);
    tableStep(Bases, fw::kRostumDbf, Report,
              [&](om::TOzBase& table, const std::string& path) { personWrite(Bases, Card, table, path, Report); });
    tableStep(Bases, fw::kPeriodDbf, Report,
              [&](om::TOzBase& table, const std::string& path) { periodsWrite(Card, table, path, Report); });
    OldLog("- Запись в старые БД завершена"_cp);
}

}  // namespace oldbases
