// The dialog of a service period's dates: start and end, each with the
// weekday it falls on (or "ДД.ММ.ГГГГ" while it is no date), and the check
// that runs before saving. The full period dialog adds the codes to it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogs/OmForm.h"

namespace gumo {

// The thirteen values of a period, in the order the exports pass them:
// start, end, then the codes and numbers of the full dialog.
inline constexpr std::size_t kPeriodValues = 13;
using PeriodValues = std::array<std::string, kPeriodValues>;

class TFormSimple : public om::TOmFormMain {
public:
    explicit TFormSimple(ui::Component* Owner = nullptr);

    // Dates come as "YYYYMMDD"; the values the dialog edits go back in the
    // same order (the dates only, here).
    virtual void ValuesSet(const PeriodValues& Values);
    virtual std::vector<std::string> ValuesGet() const;

    // True when the dates may be saved; otherwise the user was told why and
    // the focus is on the date to mend.
    bool DatesCheck();
    void BitBtnOKClick();

    ui::Panel* PanelTop;
    ui::Label* LabelStart;
    ui::Edit* EditStart;
    ui::Label* LabelStartInfo;
    ui::Label* LabelFinish;
    ui::Edit* EditFinish;
    ui::Label* LabelFinishInfo;
    ui::Panel* PanelBottom;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;

protected:
    // Lays the window out for a client area of this size.
    void clientFit(int Width, int Height);

private:
    ui::Edit* dateEdit(const char* name, int top, const char* label, const char* hint, ui::Label*& caption,
                       ui::Label*& info);
};

}  // namespace gumo
