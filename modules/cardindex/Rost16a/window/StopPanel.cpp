/*
 * Builds the progress panel of a run over the cards along the bottom of a form: a gauge filling
 * the left and a "Стоп" button at the right. It sizes both from the form's client width at the
 * time of the call. The panel is returned hidden and disabled with its three controls, so the
 * caller shows and enables it when a run starts.
 */
#include "StopPanel.h"

#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

TStopPanel StopPanelCreate(ui::Form& Form, int ButtonWidth, int ButtonHeight) {
    constexpr int kHeight = 37;
    const int width = Form.clientWidth();
    auto* panel = Form.add<ui::Panel>("PanelProgress");
    panel->setAlign(ui::alBottom);
    panel->setBounds(0, 0, width, kHeight);
    panel->setVisible(false);
    panel->setEnabled(false);
    auto* gauge = panel->add<ui::Gauge>("Gauge1");
    // Leaves 8 pixels at the left, between gauge and button, and at the right. Example: width 400
    // and button 75 give a gauge 301 wide.
    gauge->setBounds(8, 8, width - ButtonWidth - 24, 21);
    auto* stop = panel->add<ui::GlyphButton>("BitBtnStop");
    // Centres the button in the 37-pixel panel; a 25-pixel button gets top 6.
    stop->setBounds(width - ButtonWidth - 8, (kHeight - ButtonHeight) / 2, ButtonWidth, ButtonHeight);
    stop->setCaption("Стоп"_cp);
    return {panel, gauge, stop};
}

}  // namespace rost16a
