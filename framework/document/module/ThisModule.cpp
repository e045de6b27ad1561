// What a document module's plug-in file needs beside its description: the
// module record of the instance registry and the journal of the document
// exports, both made from ThisDocument(). Linked into the plug-in by
// om_document_module.
#include "document/DocumentModule.h"
#include "journal/GardExecute.h"
#include "journal/GardVar.h"
#include "plugin/HeadVar.h"

const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{
        .Name = ThisDocument().Name,
        .Version = ThisDocument().Version,
        .FileName = DocumentFileName(ThisDocument()),
        .Year = ThisDocument().Year,
        .ItemNew = GardVarItemNew,
        .ObjectsCreate =
            [](std::int32_t id) {
                return GardObjectsCreate(id, DocumentScheme(ThisDocument()), ThisDocument().RunModules);
            },
        .ObjectsFree = GardObjectsFree,
    };
    return module;
}

const fw::GardJournal& fw::DocumentJournal() {
    static const GardJournal journal = DocumentJournalOf(ThisDocument());
    return journal;
}
