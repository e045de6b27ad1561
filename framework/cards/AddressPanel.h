// The panel under a card list that shows the selected employee's registered
// address: country, index, region, district, city, settlement and street
// (a name and its abbreviation joined by one blank), house, building and
// flat, in read-only edits of two halves.
#pragma once

#include "ui/ui.h"

namespace om {
class TOmBase;
}

namespace fw {

class TAddressPanel {
public:
    // Builds PanelARus at the bottom of Parent (105 pixels, not enabled).
    explicit TAddressPanel(ui::WinControl& Parent);

    // PanelARusResize: the left half gets half the panel's width.
    void Resize();
    // The card's address, or every edit emptied for none.
    void Show(const om::TOmBase* Card);
    // What the panel lacks, as it stands, for its rows to read whole.
    int WidthLacking() const;
    // Window, holding the panel, made at least as wide as the panel's rows
    // need, side buttons and all.
    void LeastWidthFit(ui::Form& Window) const;

    ui::Panel *PanelARus, *PanelARus1, *PanelARus2;
    ui::Edit *EditARusCntr, *EditARusRegn, *EditARusCity, *EditARusStrt, *EditARusPost, *EditARusDist,
        *EditARusTown, *EditARusHous, *EditARusBldn, *EditARusFlat;
};

}  // namespace fw
