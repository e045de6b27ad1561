// A document module is its description plus the few hooks its Parts name:
// the module's name, version and file prefix, its dictionary and word
// forms, its journal columns, its editor (laid out from data, or a form of
// its own derived from TFormDocument), the typed bindings between record
// fields and editor controls, its card picks, its repeating tables and its
// printed form. The framework makes the rest from it: the instance hooks,
// the journal, the record mapper, the editor's wiring and the print action.
//
// A module names its description in its own namespace (nuvi09a::Assignment())
// and is declared in CMake with om_document_module(<Name> DOCUMENT ...)
// (cmake/Sotrudia.cmake), which makes the plug-in's ThisDocument() of it and
// links in the generic and document exports and the plug-in glue; its tests
// run DocumentCheck (DocumentCheck.h) and the conformance battery
// (DocumentConformance.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CardPick.h"
#include "DocumentSwitches.h"
#include "EditorLayout.h"
#include "FieldBinding.h"
#include "fields/Field.h"
#include "LineTable.h"
#include "PrintForm.h"
#include "db/WordForms.h"
#include "journal/CardRefs.h"
#include "journal/GardColumn.h"
#include "journal/GardRunModules.h"

namespace om {
class TOmBase;
}
namespace ui {
class Component;
}

namespace fw {

class TFormDocument;
struct GardJournal;
struct GardScheme;

struct DictionaryEntry {
    Field Code;
    std::string Caption;
};

using DocumentHook = std::function<void(TFormDocument& Editor, om::TOmBase& Base)>;
using EditorHook = std::function<void(TFormDocument& Editor)>;

// A button of the editor that runs a computation of the module's own.
struct EditorAction {
    std::string Button;
    EditorHook Run;
};

// A computation of the module's own run on every change of an edit's text
// (a figure the editor shows and recomputes as the user types).
struct EditorChange {
    std::string Control;
    EditorHook Run;
};

// A computation of the module's own run when the user leaves an edit.
struct EditorExit {
    std::string Control;
    EditorHook Run;
};

enum class DocumentBase { Journal, Cards };

struct DocumentModule {
    std::string_view Name;        // "Hule09a": the log prefix is Name + ": "
    std::string_view Version;     // "YYYYMMDD"
    std::string_view FilePrefix;  // the journal "Otps.OmB" and the printed "Otps0012.rtf"
    // Where the documents live. On the card base a document is fields of an
    // employee's card in the year's "Main.OmB": no document number, the
    // printed file named by FilePrefix and the card's personnel number ФН,
    // the window the card list's, cards deleted only in the card index.
    DocumentBase Base = DocumentBase::Journal;
    std::int32_t Year = 2008;     // the working year until the host sets one
    std::string Title = {};       // the root group's Н
    // The journal window without a caption from the host shows Title rather
    // than the plural noun.
    bool TitleCaption = false;
    // The dictionary after the common part, in the order of the system record.
    std::vector<DictionaryEntry> Dictionary = {};
    om::WordForms Words{};
    // Journal columns 2, 3 ... (journal/GardJournal.h: FieldColumn and kin).
    std::vector<GardColumn> Columns = {};
    int NameColumn = 5;  // where a group row shows its name
    // The editor's "Доку&мент" sheet as data, or a form of the module's
    // own (derived from TFormDocument, its controls made in its
    // constructor) when EditorNew is set.
    EditorLayout Editor;
    std::function<TFormDocument*(ui::Component* Owner)> EditorNew = nullptr;
    // False while the module's records are mapped (bindings, tables) but
    // it has no editor for them yet: none is offered, and DocumentCheck
    // looks for no controls.
    bool Editable = true;
    // In the order the fields are written on save.
    std::vector<FieldBinding> Bindings = {};
    std::vector<CardPick> Picks = {};
    std::vector<EditorAction> Actions = {};
    std::vector<EditorChange> Changes = {};
    std::vector<EditorExit> Exits = {};
    std::vector<LineTable> Tables = {};
    // The printed form "Пе&чать" writes at once; or, for a module of several,
    // the forms its menu offers (Print then unused). Written "= PrintForm()"
    // because GCC 12 wrongly warns of "= {}" where a description leaves it out.
    PrintForm Print = PrintForm();
    std::vector<PrintChoice> Prints = {};
    // Hooks only for what a module really computes: after the bindings
    // were loaded or saved, and the check before saving (after the year).
    DocumentHook OnLoad = nullptr;
    DocumentHook OnFill = nullptr;
    std::function<bool(TFormDocument& Editor)> OnCheck = nullptr;
    // When the editor opens (shown and active), after the document sheet is
    // shown; not again when one of its own dialogs or boxes closes.
    EditorHook OnActivate = nullptr;
    // Switches of what the frame does alike for every module: "Найти
    // следующий", the check of the date's year before saving, the line
    // each save writes to the log.
    NumberFinder Numbering = {};
    bool YearCheck = true;
    SaveLogLine SaveLog = {};
    // How PerformDelete's log names a document it clears: by the employee's
    // names, or by its date, number and comment.
    CardRefsLog DeleteLog = CardRefsLog::Employee;
    // The system modules loaded around each run of the journal window, in
    // this order (journal/GardRunModules.h); the editor reaches them through
    // its instance (GardVarItemGet of its schema's InstanceId).
    std::vector<GardRunModule> RunModules = {};
};

// The description of the plug-in being built: defined by the entry that
// om_document_module makes of the module's own description, linked into the
// plug-in and its tests only.
const DocumentModule& ThisDocument();

// What the framework makes of a description.
GardScheme DocumentScheme(const DocumentModule& Module);
GardJournal DocumentJournalOf(const DocumentModule& Module);
// The record file's base name: the journal's prefix, or "Main" on the card
// base; and the field that numbers a printed file: МН, or ФН.
std::string_view DocumentFileName(const DocumentModule& Module);
std::string_view DocumentPrintNumberField(const DocumentModule& Module);
// Where the module's records name employees' cards, from its picks: the
// field each editor pick sets, and each table's card-reference columns; on
// the card base the HR officer's КР as well. What PerformDelete drops when the card index deletes a card.
CardRefs DocumentCardRefs(const DocumentModule& Module);
// The editor of the description (laid out and wired), owned by Owner.
TFormDocument* DocumentEditorNew(const DocumentModule& Module, ui::Component* Owner);

}  // namespace fw
