// TGrpPanel: the "Принадлежит группам:" panel of an item's editor: the
// groups the item belongs to, a button that offers the groups it is not in
// yet, and one that removes a membership after a question. Each change
// raises or lowers the group's busy counter З in the file at once; the
// editor that owns the panel balances them when it closes. An item always
// keeps at least one group.
//
// The owner sets Schema, fills the list with one row per group (CellAdd of
// the code to column 0 and the name to column 1, RowAdd) and reads the codes
// back with CellGet(0, Row) when the item is saved.
#pragma once

#include "db/OmBUseIt.h"
#include "lists/OmColLi.h"
#include "ui/ui.h"

#include <memory>
#include <string>

namespace fw {

class TGrpPanel;

// The group list: column 0 keeps the code and shows only image 2, column 1
// the name, sorted ascending; column 2 a filler.
class TGrpPanelColLi : public TOmColLi {
public:
    TGrpPanelColLi(ui::WinControl* HostPanel, TGrpPanel& Panel) : TOmColLi(HostPanel), panel_(Panel) {}
    TGrpPanel& panel() const { return panel_; }

    void GroupsFill();
    void CellText(int Key, int Row, const std::string& Default, std::string& Text) override;
    // The add button is always enabled, the delete button only while the
    // list has more than one row and one is selected.
    void ListClick() override;
    // Insert offers groups, Delete removes one (no Shift, Ctrl or Alt).
    void ListKeyDown(ui::Key& Key, ui::ShiftState Shift) override;

private:
    TGrpPanel& panel_;
};

class TGrpPanel {
public:
    // Builds the components in HostPanel, owned by the panel's owner.
    explicit TGrpPanel(ui::WinControl* HostPanel);
    virtual ~TGrpPanel();  // Done: frees the list and the components, not the schema
    TGrpPanel(const TGrpPanel&) = delete;
    TGrpPanel& operator=(const TGrpPanel&) = delete;

    TGrpPanelColLi& list() const { return *list_; }
    ui::Label* labelTop() const { return labelTop_; }
    ui::Panel* panelMain() const { return panelMain_; }
    ui::Panel* panelButton() const { return panelButton_; }
    ui::GlyphButton* bitBtnAdd() const { return bitBtnAdd_; }
    ui::GlyphButton* bitBtnDel() const { return bitBtnDel_; }
    ui::Panel* panelSelect() const { return panelSelect_; }
    ui::ComboBox* comboBoxSelect() const { return comboSelect_; }

    // Shows the select line with the groups the item is not in yet, or a
    // box when it is in all of them.
    void AvailableShow();
    // Adds the group picked in the select line (its focus loss).
    void GroupAdd();
    // Removes the selected membership, unless it is the last one.
    void GroupRemove();
    void SelectDrawItem(ui::Canvas& Canvas, int Index, const ui::Rect& Rect);

    om::TOmBUseIt* Schema = nullptr;  // not owned
    int MemberKind = 0;
    int GroupKind = 1;
    std::string NameField;  // "Н"

private:
    template <class T>
    T* make(ui::WinControl* parent, const char* suffix);
    ui::Panel* makePanel(ui::WinControl* parent, const char* suffix);
    ui::GlyphButton* makeButton(const char* suffix, const std::string& caption, const std::string& hint, int top);
    bool listed(const std::string& code) const;

    ui::WinControl* host_;
    ui::Label* labelTop_ = nullptr;
    ui::Panel* panelMain_ = nullptr;
    ui::Panel* panelButton_ = nullptr;
    ui::GlyphButton* bitBtnAdd_ = nullptr;
    ui::GlyphButton* bitBtnDel_ = nullptr;
    ui::Panel* panelSelect_ = nullptr;
    ui::ComboBox* comboSelect_ = nullptr;
    std::unique_ptr<TGrpPanelColLi> list_;
};

}  // namespace fw
