// TCodeCardForm: the editor of one card of a code book: the card's edits on
// PanelMain, and "Сохранить" (default) and "Отменить" (cancel, result 2)
// below them. Saving closes with result 1 once SaveCheck agrees; the base
// check refuses a period bound that is not a day of the calendar written
// "YYYYMMDD" (an empty bound is open), with a box, and puts the focus on it.
//
// The edits map to the card's fields one to one: FieldsToEdits fills them
// from the record (trimmed), EditsToFields writes them back trimmed, an
// empty edit removing its field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/OmBase.h"
#include "dialogs/OmForm.h"

namespace fw {

class TCodeCardForm : public om::TOmFormMain {
public:
    TCodeCardForm(ui::Component* Owner, int Width, int MinHeight, int MaxHeight);

    // A label with Caption at Left and an edit right of it, LabelWidth
    // further, Width wide (0: to the right edge, anchored), on Parent
    // (PanelMain when null).
    ui::Edit* EditAdd(const char* Name, const std::string& Caption, int Top, int Left, int LabelWidth, int Width,
                      ui::WinControl* Parent = nullptr);
    // The two edits of a validity period, checked on save.
    void PeriodEditsSet(ui::Edit* Start, ui::Edit* End);
    virtual bool SaveCheck();

    ui::Panel* PanelMain;
    ui::Panel* PanelButtons;
    ui::Button* BitBtnSave;
    ui::Button* BitBtnCancel;
    // Takes the focus whenever the editor is activated.
    ui::WinControl* FocusFirst = nullptr;

private:
    std::vector<ui::Edit*> periodEdits_;
};

struct TFieldEdit {
    std::string_view Field;
    ui::Edit* Edit;
};

void FieldsToEdits(const om::TOmBase& Base, const std::vector<TFieldEdit>& Edits);
void EditsToFields(om::TOmBase& Base, const std::vector<TFieldEdit>& Edits);

}  // namespace fw
