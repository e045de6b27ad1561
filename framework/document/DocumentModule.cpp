/*
 * Derives what the journal, the card references and the editor are built from, all from one module
 * description, and branches on whether the module lives on the card base. On the card base the
 * file is Main, the scheme is the card index's, items cannot be added or deleted, and printing
 * numbers by personnel number. Otherwise the module's own file prefix, dictionary and document
 * number are used.
 */
#include "DocumentModule.h"

#include <algorithm>

#include "DocumentRob.h"
#include "journal/GardJournal.h"
#include "journal/GardUse.h"
#include "FormDocument.h"

namespace fw {

namespace {

constexpr std::string_view kCardBaseName = "Main";
constexpr Field kOfficerField = "КР"_fld;

bool onCards(const DocumentModule& Module) { return Module.Base == DocumentBase::Cards; }

}  // namespace

std::string_view DocumentFileName(const DocumentModule& Module) {
    return onCards(Module) ? kCardBaseName : Module.FilePrefix;
}

std::string_view DocumentPrintNumberField(const DocumentModule& Module) {
    return onCards(Module) ? kTabNumberField : kDocNumberField;
}

// The card base keeps the card index's dictionary: a card module only
// reads and writes fields of it.
GardScheme DocumentScheme(const DocumentModule& Module) {
    if (onCards(Module)) return CardScheme(CardModuleFields());
    GardFields fields;
    for (const DictionaryEntry& entry : Module.Dictionary) fields.push_back({entry.Code.text(), entry.Caption});
    // Each dictionary entry becomes one scheme field, with its code and caption, in dictionary
    // order.
    return {GardFlavour::Journal, Module.Title, std::move(fields), Module.Words, Module.TitleCaption};
}

CardRefs DocumentCardRefs(const DocumentModule& Module) {
    CardRefs refs{.Single = {}, .Log = Module.DeleteLog};
    auto add = [](std::vector<std::string>& fields, Field field) {
        // A code is added only once, so several picks or columns of one field give a single
        // reference.
        if (std::find(fields.begin(), fields.end(), field.code()) == fields.end()) fields.push_back(field.text());
    };
    // On the card base a card names the HR officer who drew it up, whether
    // or not the module's editor picks him.
    if (onCards(Module)) add(refs.Single, kOfficerField);
    // Picks go into Single; card-reference columns of line tables go into Lines.
    for (const CardPick& pick : Module.Picks) add(refs.Single, pick.Ref);
    for (const LineTable& table : Module.Tables)
        for (const LineColumn& column : table.Columns)
            if (column.Kind == LineCell::CardRef) add(refs.Lines, column.Code);
    return refs;
}

GardJournal DocumentJournalOf(const DocumentModule& Module) {
    return {
        .Columns = Module.Columns,
        .NameColumn = Module.NameColumn,
        .ItemsDeletable = !onCards(Module),
        .ItemsAddable = !onCards(Module),
        .ItemsEditable = Module.Editable,
        .UnlockInFirstInstanceOnly = onCards(Module),
        .Refs = DocumentCardRefs(Module),
        .RunModules = Module.RunModules,
        .RobNew = [] { return std::unique_ptr<TGardRob>(std::make_unique<TDocumentRob>()); },
        .CardFormNew = [&Module](ui::Component* Owner) -> TFormGardRob* { return DocumentEditorNew(Module, Owner); },
    };
}

TFormDocument* DocumentEditorNew(const DocumentModule& Module, ui::Component* Owner) {
    // A module's own factory makes its editor; without one a plain TFormDocument is made. Either
    // way, Wire then connects it to the module.
    TFormDocument* editor = Module.EditorNew ? Module.EditorNew(Owner) : new TFormDocument(Owner);
    editor->Wire(Module);
    return editor;
}

}  // namespace fw
