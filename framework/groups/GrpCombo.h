// TGrpComboBox: the path of groups the user has opened in a journal or
// card-index window, one level per line of an owner-drawn combo box, each
// indented by its depth. The user goes back to any level by picking it, or
// one level up.
//
// Path is a separator character followed by the group codes, each preceded
// by the separator ("\" for the root, "\12\40" two levels down). A level's
// line is the separator, its icon id, the separator, the group code, the
// separator and the group name ("\0\12\Бухгалтерия"); its index is its depth.
#pragma once

#include "db/OmBUseIt.h"
#include "dialogs/OmImg.h"
#include "ui/ui.h"

#include <functional>
#include <string>
#include <vector>

namespace fw {

class TGrpComboBox {
public:
    using Event = std::function<void(TGrpComboBox& Sender)>;

    // Builds the combo box in HostPanel, owned by the panel's owner.
    explicit TGrpComboBox(ui::WinControl* HostPanel);
    virtual ~TGrpComboBox();  // frees the image list and the combo box, not the schema
    TGrpComboBox(const TGrpComboBox&) = delete;
    TGrpComboBox& operator=(const TGrpComboBox&) = delete;

    ui::ComboBox* comboBox() const { return combo_; }
    // The owner registers the level icons here.
    om::TOmImageList& imageList() { return imageList_; }

    // Rebuilds the levels from Path with the names read from the file,
    // selects the deepest and fires OnChange.
    void PathShow();
    // Selects the level of group Code, appending it (and extending Path)
    // when it is not shown yet.
    void GroupEnter(int Icon, const std::string& Code, const std::string& Name);
    void LevelUp();
    // Drops every level below the selected one; Code becomes the code of the
    // level just below it (unchanged when none was dropped). Fires
    // OnPathChange.
    void SelectedLevelGo(std::string& Code);

    // The combo box's click: at once while it is closed, else one OnChange
    // when the last drop-down closes.
    void ComboClick();
    void ComboDropDown();
    void ComboCloseUp();
    void ComboDrawItem(ui::Canvas& Canvas, int Index, const ui::Rect& Rect);

    std::string Path = "\\";
    om::TOmBUseIt* Schema = nullptr;  // the card base's schema; not owned
    Event OnChange;
    Event OnPathChange;

private:
    char separator() const { return Path.empty() ? '\\' : Path[0]; }
    void readNames(const std::vector<std::string>& codes);
    void changed();

    ui::ComboBox* combo_ = nullptr;
    om::TOmImageList imageList_;
    int dropDowns_ = 0;
    int pendingClicks_ = 0;
};

// The parts of a level line or a select line after its first character,
// split at that character.
std::vector<std::string> grpLineParts(const std::string& Line);

// Draws a line of a group chooser: Rect cleared, Text at Indent + the icon's
// height + 2 and the icon IconId of Images (none when absent) at Indent + 1,
// both one pixel below the top.
void grpLineDraw(ui::Canvas& Canvas, const ui::Rect& Rect, int Indent, const om::TOmImageList& Images, int IconId,
                 const std::string& Text);

}  // namespace fw
