// TFormGardCard: the card editor of the card index as the card job sees it:
// the editor's data (CardRecord.h) and the panel of the groups the card
// belongs to. The job fills the data from the card and writes it back; the
// window's tabs and controls show the data and give it back, so a card can
// be loaded, changed and saved by an editor that is never shown.
#pragma once

#include "CardRecord.h"
#include "journal/GardRob.h"

namespace rost16a {

class TFormGardCard : public fw::TFormGardRob {
public:
    explicit TFormGardCard(ui::Component* Owner = nullptr);

    TCardData Data;
    ui::Panel* PanelGroup;
};

}  // namespace rost16a
