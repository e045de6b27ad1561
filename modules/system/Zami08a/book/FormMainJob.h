// TFormMainJob: the editor of one category: its code, name, comment and the
// two days that bound its validity.
#pragma once

#include "CategoryValues.h"
#include "codebook/CodeCardForm.h"

namespace zami {

class TFormMainJob : public fw::TCodeCardForm {
public:
    explicit TFormMainJob(ui::Component* Owner = nullptr);

    ui::Edit* EditKod;
    ui::Edit* EditName;
    ui::Edit* EditMsg;
    ui::Label* LabelPeriod;
    ui::Edit* EditPeriod1;
    ui::Edit* EditPeriod2;

    void ValuesShow(const TCategoryValues& Values);
    TCategoryValues Values() const;
};

}  // namespace zami
