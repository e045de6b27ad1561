// The journal window that a document module's Execute export shows: for one
// instance, filtered to an employee (a card reference) and a year, titled by
// the caller or by the journal's nouns with the employee's name and the
// year, run maximised at the root group. The card index must answer, since
// the documents are filled from it, and the system modules the journal
// names must load for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Gard.h"
#include "GardDoc.h"
#include "GardVar.h"
#include "bindings/Rost16a.h"
#include "cards/RunModules.h"

namespace fw {

// Defined by each document module: its journal list. The document exports
// (om_plugin ... DOCUMENT_EXPORTS: Execute, PerformDelete, FindNumMax) show
// it.
const GardJournal& DocumentJournal();

// False, after the card-index binding's missing-module box, when the card
// index is not loaded or refuses its Alarm; else the window runs and the
// card index retreats again, whatever happens in the run. True when the
// window was shown: a journal that could not be made usable ends the run
// before it shows, and that is not reported as done.
template <class Form = TFormGard>
bool GardExecute(const GardJournal& Journal, TGardUse& Schema, const TDllRost16a& CardIndex, std::int32_t Id,
                 const std::string& Caption, const std::string& G, std::int32_t Year) {
    if (!CardIndex.IsLoaded() || !CardIndex.Alarm()) {
        CardIndex.MissingShow();
        return false;
    }
    struct Retreat {
        const TDllRost16a& dll;
        ~Retreat() { dll.Retreat(); }
    } retreat{CardIndex};
    std::optional<TRunModules> modules;
    if (TGardVarItem* item = GardVarItemGet(Id); item && !Journal.RunModules.empty()) {
        modules.emplace(GardRunModulesOf(*item, Journal.RunModules));
        if (!modules->Load()) return false;
        modules->Activate();
    }
    std::unique_ptr<Form> window = GardFormCreate<Form>(Journal, &Schema, Id, G, Year);
    window->setCaption(GardCaption(Schema, CardIndex, Caption, G, Year));
    window->Chooser().Path = "\\ ";
    window->ItemKind = -1;
    window->ItemCode.clear();
    window->RunMaximized(true, true, true);
    return window->modalResult() != ui::mrNone;
}

}  // namespace fw
