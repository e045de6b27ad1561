// The address dialog: country, postcode, region, district, city,
// settlement, street, house, building and flat. Each level from the region
// to the street has a code, a name and the abbreviation of its type; the
// user picks the element from a list or types it. Typing a name or an
// abbreviation clears the codes of that level and every level below it,
// since the typed text no longer needs to match them.
//
// TFormOmARus is the form and what needs no classifier; TFormMainARus adds
// the look-ups, the picks, the name tests and the remembering. The per-level
// operations take the level (country to street): normalise, show, changed,
// pick, code reset, cleared.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Levels.h"
#include "bindings/Yepo08a.h"
#include "dialogs/OmForm.h"

namespace yepo08a {

class TFormOmARus : public om::TOmFormMain {
public:
    explicit TFormOmARus(ui::Component* Owner);

    // The 21 values in the order of the exports.
    void AddressSet(const fw::TAddress& Address);
    fw::TAddress AddressGet() const;

    // Caption, the country shown, everything normalised, then modal; true
    // when the address was accepted.
    bool Run(const std::string& Caption);
    bool CheckToList(std::vector<std::string>& List) { return AddressCheckList(List); }

    // While locked the dialog fills edits itself and typing clears no code.
    void UpdateLock() { ++lock_; }
    void UpdateUnlock() { lock_ = lock_ > 0 ? lock_ - 1 : 0; }

    virtual void BitBtnSaveClick() {}
    virtual void BitBtnLoadClick() {}
    virtual void BitBtnCheckClick();

    // The level's code padded to its width (a zero country becomes 643),
    // its edits trimmed, its clear button set; the code's value.
    virtual int LevelNormalize(TLevel Level);
    virtual void AddressNormalize();
    // The first level typed without a code, or -1.
    virtual int ManualLevel();
    // The manual-entry and forbidden-character warnings, each with the
    // choice to go back.
    virtual bool AddressCheckAsk();
    virtual bool AddressCheck() { return AddressCheckAsk(); }
    // The problems as lines, without boxes; true when there are none.
    virtual bool AddressCheckList(std::vector<std::string>& List);
    virtual bool AcceptCheck();
    // Enables or disables Control and everything in it, except the clear
    // buttons (their state follows their level).
    virtual void ControlsEnable(ui::Control* Control, bool Enabled);

    virtual int AbbrLevelOf(int N) { return N - 2; }
    virtual std::string AbbrCodeFind(const std::string& /*LevelText*/, const std::string& /*Abbr*/,
                                     const std::string& Default) {
        return Default;
    }
    virtual void AbbrPick(int /*Level*/, std::string& /*Code*/, std::string& /*Abbr*/) {}
    void AbbrChoose(ui::Edit* Edit, int Level);

    virtual void LevelShow(TLevel /*Level*/) {}
    // Shows the level when it has a code.
    virtual void LevelChanged(TLevel Level);
    virtual bool LevelPick(TLevel /*Level*/) { return false; }
    // Clears the level's code and those below it (not while locked).
    virtual void LevelCodeReset(TLevel Level);
    virtual void LevelCleared(TLevel /*Level*/) {}

    // Controls of a level; the country has no abbreviation edit, button or
    // clear menu item.
    ui::Button* PickButton(TLevel Level) const { return pick_[Level]; }
    ui::Edit* NameEdit(TLevel Level) const { return name_[Level]; }
    ui::Edit* AbbrEdit(TLevel Level) const { return abbr_[Level]; }
    ui::Button* AbbrButton(TLevel Level) const { return abbrPick_[Level]; }
    ui::Edit* CodeEdit(TLevel Level) const { return code_[Level]; }
    ui::Button* ClearButton(TLevel Level) const { return clear_[Level]; }
    ui::MenuItem* ClearMenu(TLevel Level) const { return clearMenu_[Level]; }

    TAddressCodes Codes;

    ui::Panel* PanelMain;
    ui::GroupBox* GroupBox;
    ui::Edit* EditPostind;
    ui::Edit* EditHouse;
    ui::Edit* EditBuilding;
    ui::Edit* EditFlat;
    ui::Button* BitBtnLoad;
    ui::Button* BitBtnCheck;
    ui::Button* BitBtnSave;
    ui::Panel* PanelDown;
    ui::Button* BitBtnOK;
    ui::Button* BitBtnCancel;
    ui::PopupMenu* PopupMenu1;

protected:
    // The box that offers to go back: true when the user went back.
    static bool AskBack(const std::string& Text);
    // Runs Body with both panels disabled; then enables them and focuses
    // the control Body answers (none: the control that was active before).
    void WithPanelsDisabled(const std::function<ui::WinControl*()>& Body);
    ui::WinControl* NextOf(TLevel Level) const;
    // The level is typed but has no code.
    bool LevelManual(TLevel Level) const;

private:
    void build();
    void buildLevelRow(TLevel Level, int Top);
    ui::Edit* buildCounted(const char* Name, const char* Label, const std::string& Caption, const std::string& Hint,
                           int Left, int LabelWidth, int Width, int Top);
    void FormActivate();
    void FormKeyPress(char& Key);
    void EditTextChange(ui::Edit* Sender);
    void LevelButtonClick(TLevel Level);
    void LevelClearClick(TLevel Level);
    void AbbrButtonClick(TLevel Level);

    std::array<ui::Button*, kLevelCount> pick_{};
    std::array<ui::Edit*, kLevelCount> name_{};
    std::array<ui::Edit*, kLevelCount> abbr_{};
    std::array<ui::Button*, kLevelCount> abbrPick_{};
    std::array<ui::Edit*, kLevelCount> code_{};
    std::array<ui::Button*, kLevelCount> clear_{};
    std::array<ui::MenuItem*, kLevelCount> clearMenu_{};
    int lock_ = 0;
    bool checkedOnShow_ = false;
};

// The first character of a house number that may not stand in it (a blank,
// quotes, brackets, a comma, "-", ";"), or 0; Position is 1-based.
char HouseForbidden(const std::string& House, int& Position);
// The same for a flat number (a comma or "-").
char FlatForbidden(const std::string& Flat, int& Position);

// The nouns of a level for the messages: genitive and accusative.
const std::string& LevelGenitive(TLevel Level);
const std::string& LevelAccusative(TLevel Level);

}  // namespace yepo08a
