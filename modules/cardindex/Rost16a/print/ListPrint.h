// Printing a list document: every card row of a card-index window's list,
// in display order and numbered from 1, written into "PrnList.rtf" of the
// instance's Rtf folder (an older one is replaced) and opened with the
// print program, or the desktop's default program when none is set.
#pragma once

#include <string>

#include "ListCells.h"
#include "ListDocument.h"
#include "lists/OmBVisIt.h"
#include "ui/ui.h"

namespace rost16a {

struct ListRun {
    const THeadVarItem& Item;
    const fw::TOmBVisIt& View;
    const ListSources& Sources;
    // Shows "i / n" after each row of the list, groups included; empty at
    // the end.
    ui::Label& Progress;
};

std::string ListFileName(const THeadVarItem& Item);

// False, after the box that names the file, when the file could not be
// written; nothing is opened then.
bool ListPrint(const ListDocument& Document, const ListRun& Run);

}  // namespace rost16a
