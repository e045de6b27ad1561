// TFormDocp: the category-type window over a TDocpUse book, whose cards
// carry a full name besides the name; quick search by name. Under the list
// the selected card's full name and comment.
#pragma once

#include "codebook/CodeBookForm.h"
#include "codebook/CodeCardForm.h"
#include "lists/OmBVisIt.h"

namespace xano {

class TDocpView : public fw::TCodeBookView {
public:
    using TCodeBookView::TCodeBookView;
    enum Detail { dtFull, dtRem };

    void ColumnsDefine() override;
    void RowFill(om::TOmBase& Base) override;

protected:
    om::TOmForm* EditorCreate() override;
};

class TFormDocpJob : public fw::TCodeCardForm {
public:
    explicit TFormDocpJob(ui::Component* Owner);

    ui::Edit* EditKod;
    ui::Edit* EditName;
    ui::Edit* EditFull;
    ui::Edit* EditMsg;
    ui::Edit* EditPeriod1;
    ui::Edit* EditPeriod2;
    ui::Edit* EditSort;
    ui::CheckBox* CheckBoxBlock;
};

class TDocpJob : public fw::TOmBVisItJobIt {
public:
    void EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    void RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
};

class TFormDocp : public fw::TCodeBookForm {
public:
    explicit TFormDocp(ui::Component* Owner);

    void ColumnsSetup() override;
    void RowDisplay(int Kind, const std::string& Code) override;

    ui::Memo* MemoName;
    ui::Memo* MemoRem;
};

}  // namespace xano
