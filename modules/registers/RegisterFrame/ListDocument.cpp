/*
 * Builds the shared parts of the list documents' module descriptions, each as a plain value that a
 * module copies and then extends. The control names these helpers produce are the names that the
 * bindings and picks look up. EditNum, EditKomment, ButtonNum and Edit<Stem>FIO/Job must therefore
 * stay the same across NumberRow, CommentRow, SignatoryRows, ListHeadBindings, SignatoryPick and
 * the Numbering entry.
 */
#include "ListDocument.h"

#include "RegisterColumns.h"
#include "document/DocumentHead.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace registers {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// Widths of the signatory's three columns; the row beneath reuses them so the gap and the two
// captions sit exactly under the button, the post and the name.
constexpr int kSignatoryButton = 180;
constexpr int kSignatoryJob = 140;
constexpr int kSignatoryName = 180;

}  // namespace

DocumentModule ListDocument(std::string_view Name, std::string_view Prefix, std::string Title) {
    // Numbering refers to ButtonNum by name, the button NumberRow creates, so a module built on
    // this description needs NumberRow in its editor.
    return {
        .Name = Name,
        .Version = "20170918",
        .FilePrefix = Prefix,
        .Title = std::move(Title),
        .Words = DocumentWords(),
        .Columns = RegisterColumns(),
        .NameColumn = kRegisterNameColumn,
        .Editor = {},
        // Numbered in its own journal; a list may be drawn up in another
        // year than the journal's.
        .Numbering = {"ButtonNum"},
        .YearCheck = false,
        .SaveLog = {.Employee = false},
        .DeleteLog = CardRefsLog::Document,
    };
}

std::vector<FieldBinding> ListHeadBindings(const std::string& DateEdit) {
    // МГ and МД both read DateEdit, МГ taking only its year: for example, 09.01.2017 is stored as
    // МГ 2017 and МД 20170109.
    return {BindYearOfDate("МГ"_fld, DateEdit), BindText("МН"_fld, "EditNum"), BindDate("МД"_fld, DateEdit),
            BindText("КМ"_fld, "EditKomment")};
}

EditorRow NumberRow(const std::string& Caption, const std::string& ButtonHint, const std::string& DateName,
                    const std::string& WeekdayLabel) {
    // EditNum is the edit ListHeadBindings binds МН to; DateName must be the same name the caller
    // passes to ListHeadBindings.
    return {{Label, "LabelNum", 76, Caption},
            {Edit, "EditNum", 60, {}, "Номер документа"_cp},
            {Button, "ButtonNum", 120, "Найти следующий"_cp, ButtonHint},
            {Label, "LabelDocDate", 30, "Дата"_cp},
            {.Kind = DateEdit,
             .Name = DateName,
             .Width = 76,
             .Hint = "Дата составления документа"_cp,
             .WeekdayLabel = WeekdayLabel}};
}

EditorRow CommentRow() {
    // 76 + 418 = 494, the full row width the register's other single-edit rows use.
    return {{Label, "LabelKomment", 76, "Комментарий"_cp}, {Edit, "EditKomment", 418, {}, "Комментарий"_cp}};
}

CardPick SignatoryPick(const std::string& Button, Field Ref, const std::string& Stem) {
    // The full name and the post go to the edits SignatoryRows builds from the same Stem, so Stem
    // Face means EditFaceFIO and EditFaceJob.
    return {Button, Ref, {{CardDatum::FullName, "Edit" + Stem + "FIO"}, {CardDatum::Job, "Edit" + Stem + "Job"}}};
}

std::vector<EditorRow> SignatoryRows(const std::string& ButtonName, const std::string& Caption,
                                     const std::string& Stem, const std::string& JobHint, const std::string& NameHint) {
    // The first row holds the button and two edits; the second holds a captionless gap label and
    // the two captions, with widths matching column by column.
    return {{{Button, ButtonName, kSignatoryButton, Caption, Caption},
             {Edit, "Edit" + Stem + "Job", kSignatoryJob, {}, JobHint},
             {Edit, "Edit" + Stem + "FIO", kSignatoryName, {}, NameHint}},
            {{Label, "Label" + Stem + "Gap", kSignatoryButton},
             {Label, "Label" + Stem + "JobUnder", kSignatoryJob, "должность"_cp},
             {Label, "Label" + Stem + "FIOUnder", kSignatoryName, "расшифровка подписи"_cp}}};
}

LineTable ListLines(std::vector<LineColumn> Columns, std::string AddCaption, std::string EditCaption) {
    // Every list's line table is named PanelB, so the module's editor needs a panel of that name.
    return {.Name = "PanelB",
            .Columns = std::move(Columns),
            .AddCaption = std::move(AddCaption),
            .EditCaption = std::move(EditCaption),
            .DeleteQuestion = "\rУдалить запись?\r"_cp,
            .AddStart = LineCopyOfSelected};
}

LineColumn KeptColumn(Field Code, LineCell Kind) { return {Code, Kind}; }

LineColumn ShownColumn(Field Code, std::string Caption, int Weight) {
    // The cell is always plain text, whatever the field stores.
    return {Code, LineCell::Text, Sorted(ColumnText(std::move(Caption), Weight), ColSort::Toggle, ColSortState::Off)};
}

}  // namespace registers
