/*
 * Builds the master block inside a host control: a right-hand button panel with three glyph
 * buttons, and a main panel holding a TOmMasterColLi. Button clicks, and the keys the list passes
 * on through OnKey, end in AddClick, EditClick or DeleteClick, which only call the owner's
 * handlers. The list keeps a reference to its master for cell texts and keys. The constructor
 * fills the list once inside BeginUpdate and EndUpdate, and the destructor frees the list before
 * the controls.
 */
#include "OmMaster.h"

#include "ColumnPresets.h"

#include "text/cp1251.h"

using om::operator""_cp;

namespace fw {

namespace {

// The panel belongs to the host's owner and is named after the host plus the suffix, so two
// masters on one form get different names.
ui::Panel* makePanel(ui::WinControl* host, const char* suffix) {
    auto* p = new ui::Panel(host->owner());
    p->setName(host->name() + suffix);
    p->setParent(host);
    p->setBevelOuter(ui::bvNone);
    p->setBevelInner(ui::bvNone);
    return p;
}

}  // namespace

// The base writes the text first, so OnCellText sees that result for the key and row and may
// replace it.
void TOmMasterColLi::CellText(int Key, int Row, const std::string& Default, std::string& Text) {
    TOmColLi::CellText(Key, Row, Default, Text);
    if (master_.OnCellText) master_.OnCellText(master_, *this, Key, Row, Text);
}

// The base handles the key first; Key goes on by reference, so OnKey sees any change the base
// made. A result of 2, for example, runs EditClick, as the edit button does.
void TOmMasterColLi::ListKeyDown(ui::Key& Key, ui::ShiftState Shift) {
    TOmColLi::ListKeyDown(Key, Shift);
    if (!master_.OnKey) return;
    switch (master_.OnKey(master_, Key, Shift)) {
    case 1: master_.AddClick(); break;
    case 2: master_.EditClick(); break;
    case 3: master_.DeleteClick(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------

TOmMaster::TOmMaster(ui::WinControl* HostPanel) : host_(HostPanel) {
    // The width 108 fits a button 100 wide at x = 4 with 4 pixels to spare on the right.
    panelButton_ = makePanel(host_, "OmMasterPanelButton");
    panelButton_->setWidth(108);
    panelButton_->setAlign(ui::alRight);
    panelMain_ = makePanel(host_, "OmMasterPanelMain");
    panelMain_->setAlign(ui::alClient);
    // The main panel comes first in tab order, so the list takes the focus before the buttons.
    panelMain_->setTabOrder(0);
    panelButton_->setTabOrder(1);

    // The tops 4, 32 and 60 put the buttons 28 pixels apart.
    bitBtnAdd_ = makeButton("OmMasterBitBtnAdd", "Добавить"_cp, 4);
    bitBtnEdit_ = makeButton("OmMasterBitBtnEdit", "Исправить"_cp, 32);
    bitBtnDel_ = makeButton("OmMasterBitBtnDel", "Удалить"_cp, 60);
    // The lambdas hold this; copying is deleted, so the pointer stays right for the master's life.
    bitBtnAdd_->onClick = [this] { AddClick(); };
    bitBtnEdit_->onClick = [this] { EditClick(); };
    bitBtnDel_->onClick = [this] { DeleteClick(); };

    list_ = std::make_unique<TOmMasterColLi>(panelMain_, *this);
    list_->TotalsHide();

    // OnFill can't be assigned yet while the constructor runs, so this Fill always takes
    // fillDefault.
    list_->BeginUpdate();
    Fill();
    list_->EndUpdate();
    list_->ClickNotify();
}

ui::GlyphButton* TOmMaster::makeButton(const char* suffix, const std::string& caption, int top) {
    auto* b = new ui::GlyphButton(host_->owner());
    b->setName(host_->name() + suffix);
    b->setParent(panelButton_);
    // Anchored on the right too, so a button widens with its panel; its height stays the control's
    // default.
    b->setBounds(4, top, 100, b->height());
    b->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    b->setCaption(caption);
    b->setHint(caption);
    return b;
}

TOmMaster::~TOmMaster() {
    // The list goes first because it lies in panelMain_ and refers to this master. The buttons go
    // before panelButton_, their parent.
    list_.reset();
    for (ui::Control* c : std::initializer_list<ui::Control*>{bitBtnAdd_, bitBtnEdit_, bitBtnDel_, panelButton_,
                                                              panelMain_})
        delete c;
}

void TOmMaster::Fill() {
    if (OnFill) OnFill(*this, *list_);
    else fillDefault();
}

void TOmMaster::fillDefault() {
    list_->ColumnsMake({ColumnIcon(), Sorted(ColumnText({}, 100)), ColumnFiller()});
}

void TOmMaster::AddClick() {
    // With no handler assigned, a click does nothing.
    if (OnAdd) OnAdd(*this);
}

void TOmMaster::EditClick() {
    if (OnEdit) OnEdit(*this);
}

void TOmMaster::DeleteClick() {
    if (OnDelete) OnDelete(*this);
}

}  // namespace fw
