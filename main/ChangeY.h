// The dialog that asks for the working year to change to: a year of the
// program's range, and from 2008 on only one that has been installed.
#pragma once

#include "YearDialog.h"

namespace tamo {

class TFormChangeY : public YearDialog {
public:
    explicit TFormChangeY(ui::Component* Owner = nullptr);

protected:
    bool YearAccept(int Year) override;
};

}  // namespace tamo
