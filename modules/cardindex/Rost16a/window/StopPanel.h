// The bottom panel of a run over the cards: a gauge and "Стоп", hidden and
// disabled until a run shows it.
#pragma once

#include "ui/ui.h"

namespace rost16a {

struct TStopPanel {
    ui::Panel* Panel;
    ui::Gauge* Gauge;
    ui::GlyphButton* Stop;
};

// Adds PanelProgress with Gauge1 and BitBtnStop (ButtonWidth by
// ButtonHeight, at the right) along the bottom of Form.
TStopPanel StopPanelCreate(ui::Form& Form, int ButtonWidth, int ButtonHeight);

}  // namespace rost16a
