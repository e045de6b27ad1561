// Driving a wizard window of the update service in a test (headless): its
// rows by package name, the choice of a row as its state column shows it,
// and the keys of the list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "WizardFrame/TFormLord.h"
#include "ui/testing.h"

// The wizard window of Kind, loaded (with every package when All) and shown.
inline std::unique_ptr<upd::TFormLord> WizardOpen(upd::TWizardKind& Kind, bool All) {
    auto form = std::make_unique<upd::TFormLord>(nullptr, Kind);
    form->CheckBoxAll->setChecked(All);
    form->PackagesLoad();
    form->show();
    return form;
}

struct WizardDriver {
    upd::TFormLord& form;

    upd::TWizardView& view() { return form.View(); }

    // The packages in display order.
    std::vector<std::string> pkgs() {
        std::vector<std::string> out;
        for (int p = 0; p < view().rowCount(); ++p) out.push_back(view().CellGet(1, view().RowAt(p)));
        return out;
    }
    int positionOf(const std::string& pkg) {
        const std::vector<std::string> all = pkgs();
        for (std::size_t p = 0; p < all.size(); ++p)
            if (all[p] == pkg) return static_cast<int>(p);
        return -1;
    }
    // Selects the package's row as a click would.
    void select(const std::string& pkg) {
        view().PositionSet(positionOf(pkg));
        ui::testing::focus(*view().listBox());
    }
    upd::PackageState stateOf(const std::string& pkg) { return view().StateOf(view().RowAt(positionOf(pkg))); }
    void key(ui::Key k) { ui::testing::key(form, k); }
    // What a person would see wrong in the layout, one fault a line; empty
    // when it is sound.
    std::string layoutFaults() {
        std::string text;
        for (const std::string& fault : ui::testing::layoutFaults(form)) text += fault + "\n";
        return text;
    }
};
