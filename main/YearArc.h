// The archive-year command of the main window: while the older payroll
// package is in use (years up to 2014), an archived year of its tables comes
// back as the working year of both programs. The working year goes into the
// package's archive and the chosen year out of it, after a copy of the
// package's tables has been put aside.
#pragma once

#include <string>
#include <vector>

#include "Coordination.h"

namespace ui {
class WinControl;
}

namespace tamo {

class TFormLord;

class TYearArc {
public:
    explicit TYearArc(TFormLord& Lord);

    // The whole command under the service-procedure guard; the control that
    // should get the focus afterwards, or null.
    ui::WinControl* Run();

private:
    ui::WinControl* procedure();
    bool yearsRead(std::vector<std::string>& Years);
    ui::WinControl* install(const std::string& Year);
    bool tablesRoll(const std::string& Year);
    void statusShow(const std::string& Text);

    TFormLord& lord_;
    Refusal refuse_;
    std::string backup_;  // the copy of the tables, once made
    bool backupMade_ = false;
};

}  // namespace tamo
