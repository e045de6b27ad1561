/*
 * Builds and drives the code-book window in one of two flavours chosen at construction: a plain
 * list with a TMainView and TMainJob, or the income-tax list with a TNDFLView and TNDFLJob plus a
 * row of filter check boxes. Each check box click writes its switch into the view's Filter and
 * reloads the list at once. ColumnsSetup passes DateFilter to the view before its columns are
 * defined. RowDisplay fills the two memos under the list from the selected row's details, adding
 * the validity period first when the income-tax filters may list cards outside the date.
 */
#include "FormMain.h"

#include "MainJob.h"
#include "Memos.h"
#include "codebook/MinimumHolds.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace xano {

TFormMain::TFormMain(ui::Component* Owner, bool IncomeTax, bool Deductions)
    : fw::TCodeBookForm(Owner), incomeTax_(IncomeTax), deductions_(Deductions) {
    setName("FormMain");
    RestoredShortCuts = {fw::ccCancel, fw::ccOK, fw::ccEdit, fw::ccDelete};
    ImageDel = PictureAdd("ImageDel", fw::ListPicture::Outside);
    buildMemos();
    buildFilterPanel();
    std::unique_ptr<TMainView> view;
    if (IncomeTax) {
        view = std::make_unique<TNDFLView>(PanelMain);
        view->JobSet(std::make_unique<TNDFLJob>());
    } else {
        view = std::make_unique<TMainView>(PanelMain);
        view->JobSet(std::make_unique<TMainJob>());
    }
    ViewSet(std::move(view));
}

void TFormMain::buildMemos() {
    MemoRem = MemoUnderList(*this, "MemoRem", 60, "Splitter2");
    MemoName = MemoUnderList(*this, "MemoName", 40, "Splitter1");
}

void TFormMain::buildFilterPanel() {
    PanelNDFL = add<ui::Panel>("PanelNDFL");
    // Placed just under the toolbar, one pixel below it, and docked to the top.
    PanelNDFL->setBounds(0, ToolBar1->top() + ToolBar1->height() + 1, clientWidth(), 28);
    PanelNDFL->setBevelOuter(ui::bvNone);
    PanelNDFL->setAlign(ui::alTop);
    LabelNDFL = PanelNDFL->add<ui::Label>("LabelNDFL");
    LabelNDFL->setBounds(8, 7, 80, 16);
    LabelNDFL->setCaption("Отобразить:"_cp);
    // Boxes are laid left to right from 92, each separated from the next by its width plus 8: 92,
    // 230, 348 and 456.
    int left = 92;
    auto box = [&](const char* name, const std::string& caption, int width, void (TFormMain::*handler)()) {
        auto* b = PanelNDFL->add<ui::CheckBox>(name);
        b->setBounds(left, 5, width, 20);
        b->setCaption(caption);
        b->setTabStop(true);
        // The handler is bound as a member pointer, so all four boxes share one lambda shape.
        b->onClick = [this, handler] { (this->*handler)(); };
        left += width + 8;
        return b;
    };
    CheckBoxNDFL = box("CheckBoxNDFL", "Весь справочник"_cp, 130, &TFormMain::CheckBoxNDFLClick);
    CheckBoxNDFLPeriod = box("CheckBoxNDFLPeriod", "Все периоды"_cp, 110, &TFormMain::CheckBoxNDFLPeriodClick);
    CheckBoxNDFLTax = box("CheckBoxNDFLTax", "Все ставки"_cp, 100, &TFormMain::CheckBoxNDFLTaxClick);
    CheckBoxNDFLRed = box("CheckBoxNDFLRed", "Все вычеты"_cp, 100, &TFormMain::CheckBoxNDFLRedClick);
    // The panel always exists but is hidden and disabled in the plain flavour; the deductions box
    // starts enabled only in the deductions flavour.
    PanelNDFL->setVisible(incomeTax_);
    PanelNDFL->setEnabled(incomeTax_);
    CheckBoxNDFLRed->setEnabled(deductions_);
    if (incomeTax_) fw::MinimumHolds(*this, *PanelNDFL);
}

void TFormMain::ColumnsSetup() {
    TMainView& view = MainView();
    view.DateFilter = DateFilter;
    view.ColumnsDefine();
    const bool dated = !DateFilter.empty();
    SearchSetup(dated ? 2 : 4, "Поиск по коду"_cp, "Код, который требуется найти"_cp);
}

void TFormMain::RowDisplay(int, const std::string&) {
    const std::vector<std::string>& card = View().RowDetails(View().RowSelected());
    // An index past the row's details reads as empty, so a short or empty detail list clears the
    // memo rather than failing.
    auto detail = [&](TMainView::Detail d) { return std::size_t(d) < card.size() ? card[d] : std::string(); };
    MemoName->setText(detail(TMainView::dtName));
    std::string rem;
    // The period line is added only when whole book or all periods is ticked; for example, start
    // 20200101 with a blank end gives the start, a dash and the no-end-bound text, then CRLF
    // before the comment.
    if (incomeTax_ && (CheckBoxNDFL->checked() || CheckBoxNDFLPeriod->checked())) {
        const std::string start = om::StrTrim(detail(TMainView::dtStart));
        const std::string end = om::StrTrim(detail(TMainView::dtEnd));
        rem = "Период действия кода: "_cp + (start.empty() ? "<нет начальной границы>"_cp : start) + "-" +
              (end.empty() ? "<нет конечной границы>"_cp : end) + "\r\n";
    }
    MemoRem->setText(rem + detail(TMainView::dtRem));
}

// ---------------------------------------------------------------------------
// Filters

void TFormMain::redEnable() {
    // The fields set here carry the names NdflShown tests, and NdflShown returns before the
    // reduction test when WholeBook is set or RateSwitch is off, so the deductions box is enabled
    // only in the deductions flavour with neither of those boxes ticked.
    CheckBoxNDFLRed->setEnabled(deductions_ && !CheckBoxNDFL->checked() && !CheckBoxNDFLTax->checked());
}

void TFormMain::CheckBoxNDFLClick() {
    TNDFLView* view = NDFLView();
    // In the plain flavour NDFLView() gives null, and each handler returns before touching the
    // filter.
    if (!view) return;
    view->Filter.WholeBook = CheckBoxNDFL->checked();
    // Whole book overrides the period and rate filters, so their boxes are greyed while it is
    // ticked.
    CheckBoxNDFLPeriod->setEnabled(!CheckBoxNDFL->checked());
    CheckBoxNDFLTax->setEnabled(!CheckBoxNDFL->checked());
    redEnable();
    View().ReloadNow();
}

void TFormMain::CheckBoxNDFLPeriodClick() {
    TNDFLView* view = NDFLView();
    if (!view) return;
    // A ticked "all" box turns its filter off, hence the negation; the rate and deduction handlers
    // work the same way.
    view->Filter.PeriodSwitch = !CheckBoxNDFLPeriod->checked();
    View().ReloadNow();
}

void TFormMain::CheckBoxNDFLTaxClick() {
    TNDFLView* view = NDFLView();
    if (!view) return;
    view->Filter.RateSwitch = !CheckBoxNDFLTax->checked();
    // Ticking all rates changes whether deductions can be filtered, so that box is re-evaluated
    // before the reload.
    redEnable();
    View().ReloadNow();
}

void TFormMain::CheckBoxNDFLRedClick() {
    TNDFLView* view = NDFLView();
    if (!view) return;
    view->Filter.ReductionSwitch = !CheckBoxNDFLRed->checked();
    View().ReloadNow();
}

}  // namespace xano
