#include "DocumentModule.h"

#include "DocumentRob.h"
#include "FormDocument.h"

namespace fw {

GardScheme DocumentScheme(const DocumentModule& Module) {
    GardFields fields;
    for (const DictionaryEntry& entry : Module.Dictionary) fields.push_back({entry.Code.text(), entry.Caption});
    return {GardFlavour::Journal, Module.Title, std::move(fields), Module.Words};
}

GardJournal DocumentJournalOf(const DocumentModule& Module) {
    std::vector<std::string> cardRefFields;
    for (Field field : Module.CardRefFields) cardRefFields.push_back(field.text());
    return {
        .Columns = Module.Columns,
        .NameColumn = Module.NameColumn,
        .CardRefFields = std::move(cardRefFields),
        .RobNew = [] { return std::unique_ptr<TGardRob>(std::make_unique<TDocumentRob>()); },
        .CardFormNew = [&Module](ui::Component* Owner) -> TFormGardRob* { return DocumentEditorNew(Module, Owner); },
    };
}

TFormDocument* DocumentEditorNew(const DocumentModule& Module, ui::Component* Owner) {
    TFormDocument* editor = Module.EditorNew ? Module.EditorNew(Owner) : new TFormDocument(Owner);
    editor->Wire(Module);
    return editor;
}

}  // namespace fw
