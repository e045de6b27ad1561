// TOmMaster: the editing block of an item editor's repeating tables (periods,
// certificates and the like): a multi-column list with the buttons
// "Добавить", "Исправить" and "Удалить" beside it. It edits nothing itself:
// the buttons and the keys fire the owner's events, and the owner fills the
// list and decides how each cell is shown.
#pragma once

#include "OmColLi.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {

class TOmMaster;

// The master's list: cells of value kind 2 go through OnCellText, keys
// through OnKey.
class TOmMasterColLi : public TOmColLi {
public:
    TOmMasterColLi(ui::WinControl* HostPanel, TOmMaster& Master) : TOmColLi(HostPanel), master_(Master) {}
    TOmMaster& master() const { return master_; }

    void CellText(int Key, int Row, const std::string& Default, std::string& Text) override;
    void ListKeyDown(ui::Key& Key, ui::ShiftState Shift) override;

private:
    TOmMaster& master_;
};

class TOmMaster {
public:
    // Builds the panels, buttons and list in HostPanel (owned by its owner),
    // then fills the list once with the default columns.
    explicit TOmMaster(ui::WinControl* HostPanel);
    virtual ~TOmMaster();  // Done
    TOmMaster(const TOmMaster&) = delete;
    TOmMaster& operator=(const TOmMaster&) = delete;

    TOmMasterColLi& list() const { return *list_; }
    ui::Panel* panelMain() const { return panelMain_; }
    ui::Panel* panelButton() const { return panelButton_; }
    ui::GlyphButton* bitBtnAdd() const { return bitBtnAdd_; }
    ui::GlyphButton* bitBtnEdit() const { return bitBtnEdit_; }
    ui::GlyphButton* bitBtnDel() const { return bitBtnDel_; }

    // OnFill when assigned; otherwise the default columns: a 16-pixel icon
    // column (image 2), a column of the stored values sorted ascending by a
    // caption click (sort images 0 and 1), and a 10-pixel filler.
    void Fill();
    void AddClick();
    void EditClick();
    void DeleteClick();

    std::function<void(TOmMaster&)> OnAdd;
    std::function<void(TOmMaster&)> OnEdit;
    std::function<void(TOmMaster&)> OnDelete;
    std::function<void(TOmMaster&, TOmColLi& List)> OnFill;
    std::function<void(TOmMaster&, TOmColLi& List, int Key, int Row, std::string& Text)> OnCellText;
    // 1 adds, 2 edits, 3 deletes, anything else nothing; may change Key.
    std::function<int(TOmMaster&, ui::Key& Key, ui::ShiftState Shift)> OnKey;

private:
    ui::GlyphButton* makeButton(const char* suffix, const std::string& caption, int top);
    void fillDefault();

    ui::Panel* panelMain_ = nullptr;
    ui::Panel* panelButton_ = nullptr;
    ui::GlyphButton* bitBtnAdd_ = nullptr;
    ui::GlyphButton* bitBtnEdit_ = nullptr;
    ui::GlyphButton* bitBtnDel_ = nullptr;
    std::unique_ptr<TOmMasterColLi> list_;
    ui::WinControl* host_;
};

}  // namespace fw
