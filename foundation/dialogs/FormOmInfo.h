// The window of InfoShow and InfoAsk (OmMsg.h): lines of text (a check
// report, a list of problems) with one or two buttons.
#pragma once

#include "OmForm.h"

namespace om {

class TFormOmInfo : public TOmFormMain {
public:
    explicit TFormOmInfo(ui::Component* Owner = nullptr);

    ui::Memo* MemoMain;
    ui::Panel* PanelBottom;
    ui::GlyphButton* BitBtnOK;      // 1, default
    ui::GlyphButton* BitBtnCancel;  // 2, cancel
};

}  // namespace om
