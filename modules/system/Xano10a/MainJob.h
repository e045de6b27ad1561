// The card editors of the code-book window and the jobs that fill them from
// a card and write them back: TFormMainJob / TMainJob for the plain books,
// TFormNDFLJob / TNDFLJob for the income-tax books, which add the rate
// letters and the deduction codes.
#pragma once

#include "CodeCardForm.h"
#include "OmBVisIt.h"

namespace xano {

class TFormMainJob : public fw::TCodeCardForm {
public:
    explicit TFormMainJob(ui::Component* Owner);

    ui::Edit* EditKod;
    ui::Edit* EditName;
    ui::Edit* EditMsg;
    ui::GroupBox* GroupBoxPeriod;
    ui::Edit* EditPeriod1;
    ui::Edit* EditPeriod2;
    ui::Edit* EditSort;
    ui::CheckBox* CheckBoxBlock;

protected:
    TFormMainJob(ui::Component* Owner, int MinHeight);
    // Where the rows below the check box begin.
    int RowsEnd() const { return rowsEnd_; }

private:
    int rowsEnd_ = 0;
};

class TFormNDFLJob : public TFormMainJob {
public:
    explicit TFormNDFLJob(ui::Component* Owner);

    ui::Edit* EditNDFLKod;
    ui::Edit* EditNDFLDed;
};

class TMainJob : public fw::TOmBVisItJobIt {
public:
    void EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    void RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
};

class TNDFLJob : public TMainJob {
public:
    void EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    void RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
};

// The edits of a period group: " Период действия (указывается в виде
// ГГГГММДД) " with "Начало" and "Конец" side by side.
ui::GroupBox* PeriodGroupAdd(fw::TCodeCardForm& Form, int Top, ui::Edit*& Start, ui::Edit*& End);

}  // namespace xano
