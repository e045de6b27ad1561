// TFormNBFv: the tariff window over the tariff book (TNBFvUse): per payer
// category a tariff code, its names, its period and the rates of the three
// insurance funds; quick search by code; no import and no context menu.
// Under the list the selected tariff's full name.
#pragma once

#include "codebook/CodeBookForm.h"
#include "codebook/CodeCardForm.h"
#include "lists/OmBVisIt.h"

namespace xano {

class TNBFvView : public fw::TCodeBookView {
public:
    using TCodeBookView::TCodeBookView;

    void ColumnsDefine() override;
    void RowFill(om::TOmBase& Base) override;

protected:
    om::TOmForm* EditorCreate() override;
};

class TFormNBFvCard : public fw::TCodeCardForm {
public:
    explicit TFormNBFvCard(ui::Component* Owner);

    ui::Edit* EditK;
    ui::Edit* EditName;
    ui::Edit* EditSt;
    ui::Edit* EditFn;
    ui::Edit* EditP;
    ui::Label* LabelRates;
    ui::Edit* EditPFRF;
    ui::Edit* EditFOMS;
    ui::Edit* EditFSS;
};

class TNBFvRob : public fw::TOmBVisItJobIt {
public:
    void EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    void RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
};

class TFormNBFv : public fw::TCodeBookForm {
public:
    explicit TFormNBFv(ui::Component* Owner);

    void ColumnsSetup() override;
    void RowDisplay(int Kind, const std::string& Code) override;

    ui::Memo* Memo1;

protected:
    // The window reloads on activation, not before the show.
    void RunReload() override {}
    void FormActivate() override;

private:
    bool loaded_ = false;
};

}  // namespace xano
