#include "AddressPanel.h"

#include <algorithm>

#include "db/OmBase.h"
#include "fields/Field.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

constexpr int kARusHeight = 105, kARusDesignWidth = 512, kRowHeight = 25, kLabelWidth = 60, kLabelGap = 4;
// The house, building and flat share the last row, each label as wide as
// its text and each edit as its number usually is, so that the row fits
// half of the least window.
constexpr int kNumberWidth = 42;

ui::Panel* panelAdd(ui::WinControl& parent, const char* name, ui::Align align) {
    auto* panel = parent.add<ui::Panel>(name);
    panel->setAlign(align);
    panel->setBevelOuter(ui::bvNone);
    return panel;
}

// A display edit with its label, one row of a panel, from Left to the
// panel's right edge (or Width wide); the label takes the caption column,
// or, Tight, only its text's width.
ui::Edit* addressEdit(ui::Panel& panel, const char* name, const std::string& caption, int row, int left = 0,
                      int width = 0, bool Tight = false) {
    auto* label = panel.add<ui::Label>(std::string(name) + "Label");
    label->setCaption(caption);
    const int labelWidth = Tight ? ui::application().textExtent(label->font(), caption).width : kLabelWidth;
    label->setBounds(left + 4, 6 + row * kRowHeight, labelWidth, 16);
    auto* edit = panel.add<ui::Edit>(name);
    edit->setReadOnly(true);
    edit->setColor(ui::clBtnFace);
    edit->setTabStop(false);
    const int x = left + 4 + labelWidth + (Tight ? kLabelGap : 0);
    edit->setBounds(x, 2 + row * kRowHeight, width ? width : panel.width() - x - 4, 21);
    if (!width) edit->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    label->setFocusControl(edit);
    return edit;
}

int rightOf(const ui::Control& c) { return c.left() + c.width(); }

std::string joined(const om::TOmBase& card, Field name, Field abbreviation) {
    return card.ValueGet(name, "") + " " + card.ValueGet(abbreviation, "");
}

}  // namespace

TAddressPanel::TAddressPanel(ui::WinControl& Parent) {
    PanelARus = panelAdd(Parent, "PanelARus", ui::alBottom);
    // The designed size, from which the edits stretch with the window.
    PanelARus->setBounds(0, 0, kARusDesignWidth, kARusHeight);
    PanelARus->setEnabled(false);
    PanelARus->onResize = [this] { Resize(); };
    PanelARus1 = panelAdd(*PanelARus, "PanelARus1", ui::alLeft);
    PanelARus2 = panelAdd(*PanelARus, "PanelARus2", ui::alClient);
    PanelARus1->setEnabled(false);
    PanelARus2->setEnabled(false);
    Resize();
    PanelARus2->setBounds(PanelARus1->width(), 0, kARusDesignWidth - PanelARus1->width(), kARusHeight);
    EditARusCntr = addressEdit(*PanelARus1, "EditARusCntr", "Страна"_cp, 0);
    EditARusRegn = addressEdit(*PanelARus1, "EditARusRegn", "Регион"_cp, 1);
    EditARusCity = addressEdit(*PanelARus1, "EditARusCity", "Город"_cp, 2);
    EditARusStrt = addressEdit(*PanelARus1, "EditARusStrt", "Улица"_cp, 3);
    EditARusPost = addressEdit(*PanelARus2, "EditARusPost", "Индекс"_cp, 0);
    EditARusDist = addressEdit(*PanelARus2, "EditARusDist", "Район"_cp, 1);
    EditARusTown = addressEdit(*PanelARus2, "EditARusTown", "Нас.пункт"_cp, 2);
    EditARusHous = addressEdit(*PanelARus2, "EditARusHous", "Дом"_cp, 3, 0, kNumberWidth, true);
    EditARusBldn = addressEdit(*PanelARus2, "EditARusBldn", "Корп."_cp, 3, rightOf(*EditARusHous), kNumberWidth, true);
    EditARusFlat = addressEdit(*PanelARus2, "EditARusFlat", "Кв."_cp, 3, rightOf(*EditARusBldn), kNumberWidth, true);
}

int TAddressPanel::WidthLacking() const {
    // The right half is what the left one leaves; the left half is half.
    return 2 * std::max(0, rightOf(*EditARusFlat) + 4 - PanelARus2->clientWidth());
}

void TAddressPanel::LeastWidthFit(ui::Form& Window) const {
    ui::Constraints limits = Window.constraints();
    const ui::Rect designed = Window.boundsRect();
    Window.setBounds(designed.left, designed.top, limits.minWidth, std::max(limits.minHeight, designed.height()));
    limits.minWidth += WidthLacking();
    Window.setConstraints(limits);
    Window.setBounds(designed.left, designed.top, std::max(designed.width(), limits.minWidth), designed.height());
}

void TAddressPanel::Resize() { PanelARus1->setWidth(PanelARus->width() / 2); }

void TAddressPanel::Show(const om::TOmBase* Card) {
    if (!Card) {
        for (ui::Edit* edit : {EditARusCntr, EditARusRegn, EditARusCity, EditARusStrt, EditARusPost, EditARusDist,
                               EditARusTown, EditARusHous, EditARusBldn, EditARusFlat})
            edit->setText("");
        return;
    }
    const om::TOmBase& c = *Card;
    EditARusCntr->setText(c.ValueGet("РСН"_fld, ""));
    EditARusPost->setText(c.ValueGet("РИ"_fld, ""));
    EditARusRegn->setText(joined(c, "РРН"_fld, "РРС"_fld));
    EditARusDist->setText(joined(c, "РЙН"_fld, "РЙС"_fld));
    EditARusCity->setText(joined(c, "РГН"_fld, "РГС"_fld));
    EditARusTown->setText(joined(c, "РПН"_fld, "РПС"_fld));
    EditARusStrt->setText(joined(c, "РУН"_fld, "РУС"_fld));
    EditARusHous->setText(c.ValueGet("РД"_fld, ""));
    EditARusBldn->setText(c.ValueGet("РО"_fld, ""));
    EditARusFlat->setText(c.ValueGet("РК"_fld, ""));
}

}  // namespace fw
