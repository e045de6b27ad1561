// What the framework asks of a module, made from the card module's variant:
// its document description, its module record and its card list. The entry
// of one plug-in (personalcard_entry), so not in the core's library.
#include "CardVar.h"
#include "CardVariant.h"
#include "journal/GardExecute.h"
#include "journal/GardVar.h"
#include "plugin/HeadVar.h"

const fw::DocumentModule& fw::ThisDocument() { return personalcard::ThisVariant().Document; }

const fw::TPluginModule& fw::PluginModule() {
    static const TPluginModule module{
        .Name = ThisDocument().Name,
        .Version = ThisDocument().Version,
        .FileName = DocumentFileName(ThisDocument()),
        .Year = ThisDocument().Year,
        .ItemNew = GardVarItemNew,
        .ObjectsCreate = personalcard::CardObjectsCreate,
        .ObjectsFree = GardObjectsFree,
    };
    return module;
}

const fw::GardJournal& fw::DocumentJournal() {
    static const GardJournal journal = DocumentJournalOf(ThisDocument());
    return journal;
}
