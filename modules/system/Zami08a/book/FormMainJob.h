// TFormMainJob: the editor of one category: its code, name, comment and the
// two days that bound its validity. "Сохранить" closes it with result 1 and
// checks nothing.
#pragma once

#include "CategoryValues.h"
#include "OmForm.h"

namespace zami {

class TFormMainJob : public om::TOmFormMain {
public:
    explicit TFormMainJob(ui::Component* Owner = nullptr);

    ui::Panel* PanelMain;
    ui::Edit* EditKod;
    ui::Edit* EditName;
    ui::Edit* EditMsg;
    ui::Label* LabelPeriod;
    ui::Edit* EditPeriod1;
    ui::Edit* EditPeriod2;

    void ValuesShow(const TCategoryValues& Values);
    TCategoryValues Values() const;
    ui::Panel* PanelButtons;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;

private:
    // An edit with its caption above it, or on its left.
    ui::Edit* captioned(const char* name, int left, int top, int width, const char* caption, const char* hint,
                        bool captionLeft = false);
};

}  // namespace zami
