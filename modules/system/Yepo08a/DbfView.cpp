/*
 * Supplies the columns and rows of the country, abbreviation and address-level pick lists. The
 * framework reader hands each table record to the view's RecordRowAdd, which filters it and
 * appends a row keyed by a code. The level view also caches field indices per load and throttles
 * its progress text. When no region is chosen, it loads the tables of every region in turn.
 */
#include "DbfView.h"

#include "lists/ColumnPresets.h"
#include "text/cp1251.h"
#include "ui/ui.h"

using om::operator""_cp;

namespace yepo08a {

namespace {

using fw::ColSort;
using fw::ColSortState;

// Builds a sortable text column that takes a share of the width by weight; the country list uses
// the weights 10 and 90.
fw::TOmColLiColumn share(const std::string& caption, int weight, ColSort sortKind, ColSortState sortState) {
    return fw::Sorted(fw::ColumnText(caption, weight), sortKind, sortState);
}

// Builds a sortable column sized to fit the sample text rather than given a weight.
fw::TOmColLiColumn fitted(const std::string& caption, std::string sample, ColSort sortKind, ColSortState sortState) {
    return fw::Sorted(fw::ColumnFitted(caption, std::move(sample)), sortKind, sortState);
}

}  // namespace

std::vector<fw::TOmColLiColumn> TDCznView::Columns() const {
    return {share("Код"_cp, 10, ColSort::Cycle, ColSortState::Ascending), share("Наименование"_cp, 90, ColSort::Cycle, ColSortState::Ascending)};
}

void TDCznView::RecordRowAdd(om::TOzBase& Table) {
    // The CODE value is both the row's key and its first column, so a chosen code can be found
    // again by RowOfCode.
    const std::string code = Table.ValueGetByName("CODE");
    RowAppend(code, {code, Table.ValueGetByName("NAME")});
}

std::vector<fw::TOmColLiColumn> TDShtView::Columns() const {
    return {share("Наименование"_cp, 70, ColSort::Cycle, ColSortState::Ascending), share("Сокращение"_cp, 20, ColSort::Cycle, ColSortState::Off), share("Код"_cp, 10, ColSort::Cycle, ColSortState::Off)};
}

void TDShtView::RecordRowAdd(om::TOzBase& Table) {
    // Keeps only the records of the level LevelText names, compared as text, so level 3 matches
    // only a LEVEL of exactly "3".
    if (Table.ValueGetByName("LEVEL") != LevelText) return;
    const std::string code = Table.ValueGetByName("KOD_T_ST");
    RowAppend(code, {Table.ValueGetByName("SOCRNAME"), Table.ValueGetByName("SCNAME"), code});
}

// ---------------------------------------------------------------------------

TDLevelView::TDLevelView(ui::WinControl* Panel, TLevel Level) : TDBF_View(Panel), Level(Level) {}

std::vector<fw::TOmColLiColumn> TDLevelView::Columns() const {
    const int length = LevelBook(Level).CodeLength;
    std::vector<fw::TOmColLiColumn> columns = {share("Наименование"_cp, Level == lvRegion ? 70 : 80, ColSort::Toggle, ColSortState::Ascending),
                                               share("Сокращение"_cp, 20, ColSort::Toggle, ColSortState::Off)};
    if (Level >= lvCity) columns.push_back(fitted("Индекс"_cp, "000000", ColSort::Toggle, ColSortState::Off));
    // The sample is the level's code length in zeros plus a variant, e.g. a length of 4 gives
    // "0000:00", so the widest shown code fits.
    columns.push_back(fitted("Код"_cp, std::string(std::size_t(length), '0') + ":00", ColSort::Toggle, ColSortState::Ascending));
    return columns;
}

void TDLevelView::LoadStart(om::TOzBase& Table) {
    // The indices are looked up once per load, so RecordRowAdd reads every record by index instead
    // of by field name.
    fCode_ = Table.FieldIndex("CODE");
    fName_ = Table.FieldIndex("NAME");
    fAbbr_ = Table.FieldIndex("SOCR");
    fIndex_ = Table.FieldIndex("INDEX");
}

void TDLevelView::RecordRowAdd(om::TOzBase& Table) {
    const std::string code = Table.ValueGet(fCode_);
    // The cast relies on TFormDLevel pairing this view with a TDLevelList, built over TADR_Use.
    const std::string& prefix = static_cast<const TADR_Use*>(Reader)->Prefix;
    if (!code.starts_with(prefix)) return;
    const std::string abbr = Table.ValueGet(fAbbr_);
    // AbbrFilter is kept upper case, so the record's abbreviation is upper-cased before the
    // comparison.
    if (!AbbrFilter.empty() && om::upperText(abbr) != AbbrFilter) return;
    // The row key is the code cut to the level's length, and the last two characters are the
    // variant. E.g. with length 4, "123405" gives key "1234" and shows "1234:05", while "123400"
    // shows "1234".
    const std::string rowCode = om::StrLeft(code, LevelBook(Level).CodeLength);
    const std::string variant = om::StrRight(code, 2);
    std::vector<std::string> texts = {Table.ValueGet(fName_), abbr};
    if (Level >= lvCity) texts.push_back(Table.ValueGet(fIndex_));
    texts.push_back(variant == "00" ? rowCode : rowCode + ":" + variant);
    RowAppend(rowCode, texts);
}

void TDLevelView::ProgressShow(om::TOzBase& Table) {
    const int n = Table.Current;
    const std::string count = om::IntToText(n) + "/" + om::IntToText(Table.RecordCount);
    if (Level == lvRegion) return StatusSet(count);
    // Regions report every record without the file name. Towns report every 100th record and
    // streets every 200th, so at a street n = 300 is skipped and n = 400 shows. Other levels
    // report each record with the table's file name.
    const int every = Level == lvTown ? 100 : Level == lvStreet ? 200 : 1;
    if (n % every == 0) StatusSet(om::StrAfterLastChar(Table.FileName(), '/') + ":" + count);
}

void TDLevelView::ReaderLoad() {
    if (Level == lvRegion || Opened.Region() != "00") return TDBF_View::ReaderLoad();
    const std::string remembered = Reader->FileName;
    Reader->Abort = false;
    // Tries FileStem + "01" up to "99" in turn. Regions without a table are skipped, and the loop
    // stops early once Abort is set.
    for (int n = 1; n <= 99 && !Reader->Abort; ++n) {
        const std::string name = FileStem + om::StrPadLeft(om::IntToText(n), '0', 2) + ".dbf";
        if (TableExists(name)) {
            Reader->FileNameSet(name);
            Reader->Load();
        }
        // Messages are pumped after each region, so a Cancel click can raise Abort between tables.
        ui::application().processMessages();
    }
    // Restores the reader's own file name, which the loop replaced once per region.
    Reader->FileNameSet(remembered);
    // The table of region "00" is normally not there: no box for it.
    if (TableExists(remembered)) Reader->Load();
}

}  // namespace yepo08a
