// TFormMain: the code-book window of the module, in its plain flavour
// (TMainView) and its income-tax flavour (TNDFLView, with the panel of
// filter check boxes). Under the list, the selected card's name and its
// comment (in the income-tax flavour led by its period when all periods or
// the whole book are shown).
#pragma once

#include "MainView.h"
#include "codebook/CodeBookForm.h"

namespace xano {

class TFormMain : public fw::TCodeBookForm {
public:
    // CreateView: the plain flavour, or with IncomeTax the income-tax one,
    // whose "Все вычеты" is enabled with Deductions.
    TFormMain(ui::Component* Owner, bool IncomeTax, bool Deductions);

    bool IncomeTax() const { return incomeTax_; }
    bool Deductions() const { return deductions_; }
    TMainView& MainView() const { return static_cast<TMainView&>(View()); }
    // Null in the plain flavour.
    TNDFLView* NDFLView() const { return incomeTax_ ? static_cast<TNDFLView*>(&View()) : nullptr; }

    void ColumnsSetup() override;
    void RowDisplay(int Kind, const std::string& Code) override;

    void CheckBoxNDFLClick();
    void CheckBoxNDFLPeriodClick();
    void CheckBoxNDFLTaxClick();
    void CheckBoxNDFLRedClick();

    ui::Image* ImageDel;
    ui::Memo* MemoName;
    ui::Memo* MemoRem;
    ui::Panel* PanelNDFL;
    ui::Label* LabelNDFL;
    ui::CheckBox* CheckBoxNDFL;
    ui::CheckBox* CheckBoxNDFLPeriod;
    ui::CheckBox* CheckBoxNDFLTax;
    ui::CheckBox* CheckBoxNDFLRed;

private:
    void buildMemos();
    void buildFilterPanel();
    void redEnable();

    bool incomeTax_;
    bool deductions_;
};

}  // namespace xano
