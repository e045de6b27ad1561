/*
 * Binds the employee card's single fields and period lists to the editor, trims them to what a
 * build carries, and moves a card between its record and the editor's data. CardBindings is built
 * once; shapeMake filters it and CardTables by two features, and CardShapeOf caches the four
 * results so a TCardData can point at one. CardFormFill loads the editor and snapshots the logged
 * fields in AtLoad; CardRecordFill logs the save and each change against that snapshot, then
 * writes the editor back. CardFormFill must run first on the same data, or every non-empty logged
 * field is reported as changed from an empty text.
 */
#include "CardRecord.h"

#include <algorithm>
#include <array>
#include <map>

#include "files/OmFile.h"
#include "journal/RecordColumns.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using fw::operator""_fld;
using om::operator""_cp;

namespace {

// The code field has no binding; CardFormFill and CardRecordFill carry it by hand, as a kept value
// and in the EditCode control.
constexpr fw::Field kCodeField = "К"_fld;
// The citizenship is read from the editor's kept values at save, trimmed, and compared with
// kRecordRussia to decide whether ЖИНН is written.
constexpr fw::Field kRecordCitizenship = "ФГ"_fld;
constexpr fw::Field kForeignInnField = "ЖИНН"_fld;
constexpr std::string_view kRecordRussia = "643";

// The 21 parts of an address, in their one order (card, settings, dialog).
constexpr std::array<fw::Field, 21> kAddress = {
    "РС"_fld,  "РСН"_fld, "РИ"_fld,  "РР"_fld,  "РРН"_fld, "РРС"_fld, "РЙ"_fld,
    "РЙН"_fld, "РЙС"_fld, "РГ"_fld,  "РГН"_fld, "РГС"_fld, "РП"_fld,  "РПН"_fld,
    "РПС"_fld, "РУ"_fld,  "РУН"_fld, "РУС"_fld, "РД"_fld,  "РО"_fld,  "РК"_fld};
// Each entry is its kAddress counterpart with a leading П, index for index, so one position names
// the same part in both addresses.
constexpr std::array<fw::Field, 21> kActualAddress = {
    "ПРС"_fld,  "ПРСН"_fld, "ПРИ"_fld,  "ПРР"_fld,  "ПРРН"_fld, "ПРРС"_fld, "ПРЙ"_fld,
    "ПРЙН"_fld, "ПРЙС"_fld, "ПРГ"_fld,  "ПРГН"_fld, "ПРГС"_fld, "ПРП"_fld,  "ПРПН"_fld,
    "ПРПС"_fld, "ПРУ"_fld,  "ПРУН"_fld, "ПРУС"_fld, "ПРД"_fld,  "ПРО"_fld,  "ПРК"_fld};

void keptAdd(std::vector<fw::FieldBinding>& bindings, const std::array<fw::Field, 21>& fields) {
    for (fw::Field field : fields) bindings.push_back(fw::BindKept(field));
}

// The vector's order is the order a save writes the single fields: the name, document and status
// fields, the 21 address parts, the foreign and invalidity fields, the 21 actual-address parts,
// then the rest.
std::vector<fw::FieldBinding> bindingsMake() {
    using namespace fw;
    std::vector<FieldBinding> b = {
        BindNumber("ФН"_fld, "EditNumber"),
        BindText("ФФ"_fld, "EditName"),
        BindText("ФИ"_fld, "EditName1"),
        BindText("ФО"_fld, "EditName2"),
        BindKept("ФФф"_fld),
        BindKept("ФИф"_fld),
        BindKept("ФОф"_fld),
        BindKept("ФФп"_fld),
        BindKept("ФИп"_fld),
        BindKept("ФОп"_fld),
        BindNumber("ФИНН"_fld, "EditINN"),
        BindText("ФПФН"_fld, "EditPFN"),
        BindComboNumber("ФП"_fld, "ComboBoxSex"),
        BindDateKept("ФДр"_fld, "EditDateBorn"),
        BindKept("ФМ"_fld),
        BindText("ФМс"_fld, "EditDocSer"),
        BindText("ФМн"_fld, "EditDocNum"),
        BindDateKept("ФМд"_fld, "EditDocDate"),
        BindText("ФМв"_fld, "EditDocGive"),
        BindComboNumber("ФС"_fld, "ComboBoxStatus"),
        BindText("ФСм"_fld, "EditStatusDoc"),
        BindKept(kRecordCitizenship),
    };
    keptAdd(b, kAddress);
    b.insert(b.end(), {
                          BindKept("ЖС"_fld),
                          BindText("ЖА"_fld, "EditAOther"),
                          BindText(kForeignInnField, "EditINNOther"),
                          BindText("ИН"_fld, "EditInvNum"),
                          BindDateKept("ИД"_fld, "EditInvDate"),
                          BindText("ИГ"_fld, "EditInvGrp"),
                          BindDateKept("ИДН"_fld, "EditInvDate1"),
                          BindDateKept("ИДК"_fld, "EditInvDate2"),
                          BindText("ПТел"_fld, "EditSpecialPFTel"),
                          BindKept("ПКат"_fld),
                      });
    keptAdd(b, kActualAddress);
    b.insert(b.end(), {
                          BindText("ПМСН"_fld, "EditSpecialPFBornCountry"),
                          BindText("ПМРН"_fld, "EditSpecialPFBornRegion"),
                          BindText("ПМЙН"_fld, "EditSpecialPFBornDistrict"),
                          BindText("ПМПН"_fld, "EditSpecialPFBornTown"),
                          BindText("ДН"_fld, "EditJobName"),
                          BindDateKept("ДД"_fld, "EditJobDate"),
                          BindComboIndex("ЫВУ"_fld, "ComboBoxSpecialNL"),
                      });
    return b;
}

// What the builds without the later fields lack.
constexpr std::array<fw::Field, 7> kNameVariantFields = {"ФФф"_fld, "ФИф"_fld, "ФОф"_fld, "ФФп"_fld,
                                                         "ФИп"_fld, "ФОп"_fld, kForeignInnField};
// Columns dropped from every table when a build lacks InsuredSigns, as kNameVariantFields are
// dropped from the bindings when it lacks NameVariants.
constexpr std::array<fw::Field, 3> kInsuredSignFields = {"фВп"_fld, "фВм"_fld, "фВс"_fld};

// Matches by code, so two Field values with the same code count as one field.
template <std::size_t N>
bool among(const std::array<fw::Field, N>& fields, fw::Field field) {
    return std::any_of(fields.begin(), fields.end(), [field](fw::Field f) { return f.code() == field.code(); });
}

// Starts from the full card and erases what the features turn off; erase_if keeps the survivors'
// order, so the write order stays that of bindingsMake.
CardShape shapeMake(const CardFeatures& features) {
    CardShape shape{CardBindings(), CardTables()};
    if (!features.NameVariants)
        std::erase_if(shape.Bindings, [](const fw::FieldBinding& b) { return among(kNameVariantFields, b.Code); });
    if (!features.InsuredSigns)
        for (fw::LineTable& table : shape.Tables)
            std::erase_if(table.Columns, [](const fw::LineColumn& c) { return among(kInsuredSignFields, c.Code); });
    return shape;
}

// Searches the full bindings, not a shape, so callers check Binds first; the code must be one of
// CardBindings, as each kChangeLogs code is.
const fw::FieldBinding& bindingOf(std::string_view code) {
    const auto& all = CardBindings();
    return *std::find_if(all.begin(), all.end(), [code](const fw::FieldBinding& b) { return b.Code.code() == code; });
}

// What a change is logged against, and how.
struct ChangeLog {
    fw::Field Code;
    const char* Prefix;  // UTF-8, as the log line begins
    bool Trimmed;        // the new text trimmed (names, birth date) or as held
    bool Dated;          // "(old) => (new)" instead of quoted texts
};

// Checked in this order at each save, so the log lines follow it. A dated entry logs "(A) => (B)";
// the others log StrQuoted(A) => StrQuoted(B).
constexpr std::array<ChangeLog, 10> kChangeLogs = {{
    {"ФФ"_fld, "  Фамилия изменена: ", true, false},
    {"ФИ"_fld, "  Имя изменено: ", true, false},
    {"ФО"_fld, "  Отчество изменено: ", true, false},
    {"ФФф"_fld, "  Фамилия (ФНС) изменена: ", false, false},
    {"ФИф"_fld, "  Имя (ФНС) изменено: ", false, false},
    {"ФОф"_fld, "  Отчество (ФНС) изменено: ", false, false},
    {"ФФп"_fld, "  Фамилия (ПФР) изменена: ", false, false},
    {"ФИп"_fld, "  Имя (ПФР) изменено: ", false, false},
    {"ФОп"_fld, "  Отчество (ПФР) изменено: ", false, false},
    {"ФДр"_fld, "  Дата рождения изменена: (", true, true},
}};

// Reads through the field's binding, as CardFormFill read it into AtLoad, then trims when the
// entry asks.
std::string shownNow(const TCardData& data, const ChangeLog& change) {
    const std::string value = data.Editor.Of(bindingOf(change.Code));
    return change.Trimmed ? om::StrTrim(value) : value;
}

// The transparent comparator of AtLoad lets the view be looked up without building a key; a code
// never snapshotted reads as empty.
std::string atLoad(const TCardData& data, std::string_view code) {
    auto it = data.AtLoad.find(code);
    return it == data.AtLoad.end() ? std::string() : it->second;
}

// A field outside the shape is skipped, since CardFormFill made no AtLoad entry for it; the UTF-8
// prefix is converted to CP1251 before the values are joined.
void changesLog(const TCardData& data) {
    for (const ChangeLog& change : kChangeLogs) {
        if (!data.Shape->Binds(change.Code.code())) continue;
        const std::string before = atLoad(data, change.Code);
        const std::string now = shownNow(data, change);
        if (now == before) continue;
        const std::string prefix = om::utf8ToCp1251(change.Prefix);
        om::LogWrite(0, change.Dated ? prefix + before + ") => (" + now + ")"
                                     : prefix + om::StrQuoted(before) + " => " + om::StrQuoted(now));
    }
}

// The first line of every save, from the controls' untrimmed texts: the number in brackets, then
// the three name parts.
void saveLog(const fw::EditorData& data) {
    om::LogWrite(0, "- Сохранение карточки: ("_cp + data.Value("EditNumber") + ") " + data.Value("EditName") + " " +
                        data.Value("EditName1") + " " + data.Value("EditName2"));
}

// The separator is added only once text is non-empty, so leading empty parts vanish: {"", "a",
// "b"} gives "a, b", while {"a", "", "b"} gives "a, , b".
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : std::string(separator)) + part;
    return text;
}

// A group written by another program or damaged: its rows are read with
// the missing cells empty, and the next save writes them aligned.
void raggedWarn(const om::PropList& record, const fw::LineTable& group) {
    // Codes and columns are gathered in the same order, so the n-th code and the n-th count of the
    // warning belong to the same column.
    std::vector<std::string_view> columns;
    std::vector<std::string> codes;
    for (const fw::LineColumn& column : group.Columns) {
        columns.push_back(column.Code);
        codes.push_back(column.Code.text());
    }
    const fw::RecordTable read = fw::RecordTableRead(record, columns);
    if (!read.Ragged()) return;
    std::vector<std::string> counts;
    // E.g. codes ФС1, ФС2, ФСк with counts 3, 3, 2 log "(3, 3, 2)".
    for (int count : read.Counts) counts.push_back(om::IntToText(count));
    om::LogWrite(0, "- Внимание! Карточка ("_cp + om::StrTrim(record.ValueGet("ФН"_fld, "")) + "): поля "_cp +
                        joined(codes, ", ") + " разной длины ("_cp + joined(counts, ", ") +
                        "), недостающие значения пусты"_cp);
}

bool hasData(const fw::Line& line) {
    return std::any_of(line.begin(), line.end(), [](const std::string& cell) { return !om::StrTrim(cell).empty(); });
}

}  // namespace

const std::vector<fw::FieldBinding>& CardBindings() {
    static const std::vector<fw::FieldBinding> bindings = bindingsMake();
    return bindings;
}

const std::array<fw::Field, 21>& CardAddressFields() { return kAddress; }

const std::array<fw::Field, 21>& CardActualAddressFields() { return kActualAddress; }

bool CardShape::Binds(std::string_view Code) const {
    return std::any_of(Bindings.begin(), Bindings.end(), [Code](const fw::FieldBinding& b) { return b.Code.code() == Code; });
}

// All four combinations are built together on the first call and never freed, so the returned
// reference, and TCardData's default Shape, stay valid for the program's life; only NameVariants
// and InsuredSigns choose the shape.
const CardShape& CardShapeOf(const CardFeatures& Features) {
    static const std::map<std::pair<bool, bool>, CardShape> shapes = [] {
        std::map<std::pair<bool, bool>, CardShape> all;
        for (bool names : {false, true})
            for (bool signs : {false, true})
                all.emplace(std::pair{names, signs}, shapeMake({.NameVariants = names, .InsuredSigns = signs}));
        return all;
    }();
    return shapes.at({Features.NameVariants, Features.InsuredSigns});
}

// Name must be a table of that shape.
const fw::LineTable& CardTableOf(std::string_view Name, const CardFeatures& Features) {
    const auto& tables = CardShapeOf(Features).Tables;
    return *std::find_if(tables.begin(), tables.end(), [Name](const fw::LineTable& t) { return t.Name == Name; });
}

void CardFormFill(TCardData& Data, const om::PropList& Record) {
    const CardShape& shape = *Data.Shape;
    // The ragged groups are reported before the load reads their missing cells as empty.
    for (const fw::LineTable& group : shape.Tables) raggedWarn(Record, group);
    // Cleared so nothing of a card loaded earlier lingers where this load sets nothing.
    Data.Editor = {};
    fw::EditorDataLoad(Data.Editor, Record, shape.Bindings, shape.Tables);
    // As held into Kept, which CardRecordFill writes back as the card's own code, and trimmed into
    // EditCode for display.
    Data.Editor.Kept[kCodeField.text()] = Record.ValueGet(kCodeField, "");
    Data.Editor.Values[std::string(kCodeControl)] = om::StrTrim(Record.ValueGet(kCodeField, ""));
    // Rebuilt from scratch: the number from its control, then each logged field the shape binds,
    // read as changesLog will read it.
    Data.AtLoad.clear();
    Data.AtLoad["ФН"_cp] = Data.Editor.Value("EditNumber");
    for (const ChangeLog& change : kChangeLogs)
        if (shape.Binds(change.Code.code())) Data.AtLoad[change.Code.text()] = Data.Editor.Of(bindingOf(change.Code));
}

void CardRecordFill(const TCardData& Data, om::PropList& Record, bool Auto) {
    const fw::EditorData& editor = Data.Editor;
    saveLog(editor);
    const std::string shownCode = om::StrTrim(editor.Value(kCodeControl));
    const std::string ownCode = om::StrTrim(editor.KeptValue(kCodeField));
    // With Auto and a non-blank EditCode the shown code wins, else the card's own kept code; when
    // both are blank, К stays as the record has it. E.g. Auto false, EditCode X, own code Y: Y is
    // written.
    if (Auto && !shownCode.empty())
        Record.ValueSet(kCodeField, shownCode);
    else if (!ownCode.empty())
        Record.ValueSet(kCodeField, ownCode);
    changesLog(Data);
    // Blank notice rows are dropped from a copy, so Data keeps the rows the editor shows while the
    // record gets only rows with data.
    fw::EditorData written = editor;
    auto& notices = written.Lines[std::string(kNoticeList)];
    std::erase_if(notices, [](const fw::Line& line) { return !hasData(line); });
    fw::EditorDataFill(written, Record, Data.Shape->Bindings, Data.Shape->Tables);
    // Done after the fill, so the clearing overrides what the fill wrote; a blank citizenship
    // counts like Russia's, and a shape without ЖИНН leaves the record's value alone.
    const std::string citizenship = om::StrTrim(editor.KeptValue(kRecordCitizenship));
    if (Data.Shape->Binds(kForeignInnField.code()) && (citizenship.empty() || citizenship == kRecordRussia))
        Record.ValueSet(kForeignInnField, "");
}

}  // namespace rost16a
