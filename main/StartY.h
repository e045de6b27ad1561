// The dialog of the first run that asks for the year the database starts
// with.
#pragma once

#include "YearDialog.h"

namespace tamo {

class TFormStartY : public YearDialog {
public:
    explicit TFormStartY(ui::Component* Owner = nullptr);

protected:
    bool YearAccept(int Year) override;
};

}  // namespace tamo
