// TFormImpY: the picker of a working year, one row per year folder of the
// shared data folder (a sub-folder whose name begins with a digit). The
// list is read from the folder itself into memory each time: a list file
// in the shared folder would be rebuilt under every other user's feet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/OmForm.h"
#include "lists/OmColLi.h"

namespace rost16a {

// The names of DataRoot's sub-folders that begin with a digit, sorted.
std::vector<std::string> YearFoldersOf(const std::string& DataRoot);

class TFormImpY : public om::TOmFormMain {
public:
    explicit TFormImpY(ui::Component* Owner = nullptr);
    ~TFormImpY() override;

    // The years listed, Year preselected when it is one of them.
    void YearsSet(const std::vector<std::string>& Years, const std::string& Year);
    // The selected year; empty for none.
    std::string Selected() const;
    // "Да" and a double click: closes with OK when a year is selected.
    void ChooseClick();

    fw::TOmColLi& List() const { return *list_; }

    ui::Panel *PanelMain, *PanelDown;
    ui::GlyphButton *BitBtnOK, *BitBtnCancel;

private:
    void buttonsRefresh();

    std::unique_ptr<fw::TOmColLi> list_;
};

// The year picker for the instance: true and Year when the user chose one.
bool ImpYExecute(int InstanceId, const std::string& Caption, std::string& Year);

}  // namespace rost16a
