/*
 * Runs a modal pick from the window that matches the request's book kind and copies the chosen
 * code back into the request. The runner is a replaceable function held in one static.
 * PickRunnerSet swaps it and returns the previous one, and an empty runner restores the window
 * runner.
 */
#include "PickWindow.h"

#include <utility>

#include "FormDocp.h"
#include "FormMain.h"
#include "FormNBFv.h"

namespace xano {

namespace {

// What every window takes from the request; then the modal run with all
// three panels, and the chosen card back into the request.
bool pickRun(fw::TCodeBookForm& form, TPickRequest& r) {
    form.InstanceId = r.Id;
    form.View().Job->Schema = r.Schema;
    form.setCaption(r.Caption);
    form.ItemKind = 0;
    form.ItemCode = r.Code;
    form.DateFilter = r.Date;
    // If the pick is cancelled, the request's Code is left as it was.
    if (!form.RunPick(true, true, true)) return false;
    r.Code = form.ItemCode;
    return true;
}

bool mainRun(TPickRequest& r) {
    TFormMain form(nullptr, r.IncomeTax, r.Deductions);
    // The mode settings go to the view before pickRun starts the modal run.
    form.MainView().PensionFund = r.PensionFund;
    if (TNDFLView* view = form.NDFLView()) {
        view->Filter.Rates = r.Rates;
        view->Filter.Reductions = r.Reductions;
        view->Filter.ReductionSwitch = r.ReductionSwitch;
    }
    return pickRun(form, r);
}

bool windowsRun(TPickRequest& r) {
    switch (r.Kind) {
    case BookKind::Main: return mainRun(r);
    case BookKind::Docp: {
        TFormDocp form(nullptr);
        return pickRun(form, r);
    }
    case BookKind::NBFv: {
        TFormNBFv form(nullptr);
        return pickRun(form, r);
    }
    }
    // Reached only for a kind outside the enumeration.
    return false;
}

PickRunner& runner() {
    static PickRunner current = windowsRun;
    return current;
}

}  // namespace

bool PickRun(TPickRequest& Request) { return runner()(Request); }

PickRunner PickRunnerSet(PickRunner Runner) {
    return std::exchange(runner(), Runner ? std::move(Runner) : PickRunner(windowsRun));
}

}  // namespace xano
