// The lists of the code-book window: TMainView shows the cards of a code
// book, optionally only those valid on a date; TNDFLView, the income-tax
// flavour, adds the rate letters and deduction codes of the income and
// deduction kinds and filters the cards by them.
#pragma once

#include <string>
#include <vector>

#include "CodeRows.h"
#include "codebook/CodeBookView.h"

namespace xano {

class TMainView : public fw::TCodeBookView {
public:
    explicit TMainView(ui::WinControl* HostPanel);

    bool PensionFund = false;  // the column widths of the pension-fund picks

    void ColumnsDefine() override;
    void RowFill(om::TOmBase& Base) override;

    // The details kept with each row: the name, the comment and the period.
    enum Detail { dtName, dtRem, dtStart, dtEnd };

protected:
    om::TOmForm* EditorCreate() override;
    virtual std::vector<fw::TOmColLiColumn> Columns() const;
    // Whether the card has a row: valid on the date filter.
    virtual bool Shown(const TCodeCard& Card) const;
    virtual std::string Mark(const TCodeCard& Card) const { return MainMark(Card); }
    // The values of the book's columns, in Columns' order.
    virtual std::vector<std::string> Values(const om::TOmBase& Base) const;
};

class TNDFLView : public TMainView {
public:
    explicit TNDFLView(ui::WinControl* HostPanel);

    // The date is the view's DateFilter.
    TNdflFilter Filter;

protected:
    om::TOmForm* EditorCreate() override;
    std::vector<fw::TOmColLiColumn> Columns() const override;
    bool Shown(const TCodeCard& Card) const override;
    std::string Mark(const TCodeCard& Card) const override;
    std::vector<std::string> Values(const om::TOmBase& Base) const override;

private:
    TNdflFilter filter() const;
};

// The fields of the card the record holds.
TCodeCard CodeCardOf(const om::TOmBase& Base);

}  // namespace xano
