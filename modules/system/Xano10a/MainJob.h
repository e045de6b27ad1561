// The card editors of the code-book window and the jobs that fill them from
// a card and write them back: TFormMainJob / TMainJob for the plain books,
// TFormNDFLJob / TNDFLJob for the income-tax books, which add the rate
// letters and the deduction codes.
#pragma once

#include <vector>

#include "codebook/CodeCardForm.h"
#include "lists/OmBVisIt.h"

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

// A card's edits and its choice prohibition: the box ticked when ЪЗ is
// set; written back as "1" when ticked, else removed.
void CardShow(const om::TOmBase& Base, const std::vector<fw::TFieldEdit>& Edits, ui::CheckBox* Blocked);
void CardPut(om::TOmBase& Base, const std::vector<fw::TFieldEdit>& Edits, const ui::CheckBox* Blocked);

// The edits of a period group: " Период действия (указывается в виде
// ГГГГММДД) " with "Начало" and "Конец" side by side.
ui::GroupBox* PeriodGroupAdd(fw::TCodeCardForm& Form, int Top, ui::Edit*& Start, ui::Edit*& End);

}  // namespace xano
