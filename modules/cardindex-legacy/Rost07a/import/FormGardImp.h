// TFormGardImp: the protocol of an import from the older payroll package.
// Once shown it adds one card per chosen tab number, in the chosen order,
// through the card job's automatic add with a card editor that is never
// shown, filled from the package's row; every number gets its protocol
// line, and a rule of "=" closes the run.
#pragma once

#include <string>
#include <vector>

#include "genfile/FormEFFile.h"

namespace oldbases {
class TGardRob;
}

namespace rost07a {

class TFormGardImp : public fw::TFormEFFile {
public:
    explicit TFormGardImp(ui::Component* Owner = nullptr);

    void ProgressReset() override;
    void Run() override { ImportRun(); }
    void ImportRun();

    // The chooser's numbers and the window's card job; neither owned.
    const std::vector<std::string>* Chosen = nullptr;
    oldbases::TGardRob* Rob = nullptr;

private:
    void numberImport(const std::string& Number);
};

}  // namespace rost07a
