// The dialog of one service period: its dates and eleven further values,
// five of them codes picked from reference books through the code buttons.
// Where the codes come from is the module's affair (TCodeBooks).
#pragma once

#include <array>
#include <string>

#include "FormSimple.h"

namespace gumo {

enum class CodeButton { Ter, Work, Stav, StPr, Vys };
inline constexpr std::size_t kCodeButtons = 5;

// The books behind the code buttons.
class TCodeBooks {
public:
    virtual ~TCodeBooks() = default;
    // Lets the user pick the code of that button's book, starting on Code;
    // true, with Code the chosen one, when the user chose.
    virtual bool Pick(CodeButton Button, std::string& Code) = 0;
};

// Books of a code-book module bound by the caller (Dll), lying in the
// system folder, whose rows are taken as valid at the period date.
template <class Dll>
class TBoundBooks : public TCodeBooks {
public:
    TBoundBooks(const Dll& Books, std::string SystemFolder, std::string PeriodDate)
        : books_(Books), systemFolder_(std::move(SystemFolder)), periodDate_(std::move(PeriodDate)) {}

protected:
    // The module is there; else its missing-module box is shown.
    bool ready() const {
        if (books_.IsLoaded()) return true;
        books_.MissingShow();
        return false;
    }

    const Dll& books_;
    std::string systemFolder_;
    std::string periodDate_;
};

class TFormMain : public TFormSimple {
public:
    TFormMain(ui::Component* Owner, TCodeBooks& Books);

    void ValuesSet(const PeriodValues& Values) override;
    std::vector<std::string> ValuesGet() const override;

    void CodeButtonClick(CodeButton Button);

    ui::Panel* PanelCodes;
    ui::Button* ButtonTer;
    ui::Edit* EditTer;
    ui::Button* ButtonWork;
    ui::Edit* EditWork;
    ui::GroupBox* GroupBoxStav;
    ui::Button* ButtonStav;
    ui::Edit* EditStav;
    ui::Edit* EditSt_M;
    ui::Edit* EditSt_D;
    ui::Button* ButtonSt_Pr;
    ui::Edit* EditSt_Pr;
    ui::GroupBox* GroupBoxVys;
    ui::Button* ButtonVys;
    ui::Edit* EditVys;
    ui::Edit* EditVys_M;
    ui::Edit* EditVys_D;
    ui::Edit* EditVys_St;
    ui::Edit* EditVys_Kod;

    // The clear button of each code edit, in the order of CodeButton.
    std::array<ui::Button*, kCodeButtons> ClearButtons{};

private:
    struct CodeRow {
        ui::Edit* Edit;
        ui::WinControl* Next;  // takes the focus after a pick
    };

    // A group of one service kind: its ground's code row and its further
    // months or hours (Edit<valueName>_M) and days or minutes (_D).
    ui::GroupBox* serviceGroup(const char* name, const char* valueName, const char* caption, int top,
                               CodeButton which, ui::Button*& button, ui::Edit*& code, ui::Edit*& months,
                               ui::Edit*& days);
    ui::Edit* codeRow(ui::WinControl* parent, CodeButton which, const char* name, const char* caption, int top,
                      int buttonWidth, ui::Button*& button);
    ui::Edit* numberEdit(ui::WinControl* parent, const char* name, const char* caption, int left, int top,
                         int labelWidth, int width);
    // The eleven edits after the dates, in the order of the values.
    std::array<ui::Edit*, kPeriodValues - 2> valueEdits() const;
    CodeRow row(CodeButton which) const;

    TCodeBooks& books_;
};

}  // namespace gumo
