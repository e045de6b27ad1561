// The row dialog of a repeating table, made from the table's description:
// for each edit in tab order a label (or the edit's computing button) and
// the edit, a date edit with its key filter and weekday label; a line's
// pick button in the label place of the first edit it fills that has no
// caption (beside the names it fills), or else above the edits;
// "Сохранить" accepts what stands, nothing is checked. A computed column
// follows its inputs as they change. A table with a form of its own
// (LineForm.h) gets that form's controls, size and check instead.
#pragma once

#include <string>

#include "LineForm.h"
#include "LineTable.h"
#include "dialogs/OmForm.h"

namespace fw {

class TFormLine : public om::TOmFormMain {
public:
    TFormLine(const LineTable& Table, const TDllRost16a* CardIndex);

    const LineTable& Table() const { return table_; }

    void LineSet(const Line& Value);
    Line LineGet() const;

    // The stored value of one column as the dialog holds it now, and a
    // stored value shown in its edit (kept, for a column without one).
    std::string Value(Field Code) const;
    void ValueSet(Field Code, const std::string& Stored);

    // The name of the edit of column Index (0-based) when its edit is not
    // named.
    static std::string EditName(std::size_t Index);
    ui::Edit* EditOf(Field Code) const;

    // The line shown, the dialog run, and the line as saved back: true only
    // when the user saved.
    bool Run(Line& Value);

    // For a form's check and hooks. A control of the dialog by name.
    template <class C>
    C* Control(const std::string& Name) const {
        return dynamic_cast<C*>(findComponent(Name));
    }
    // An edit's text as typed.
    std::string TextOf(const std::string& EditName) const;
    // The weekday note of a date edit reads "ДД.ММ.ГГГГ": no valid date.
    bool DateWrong(const std::string& EditName) const;
    void DateNoteRefresh(const std::string& EditName);
    // An error box with the one button "Вернуться", the focus then on the
    // field; false.
    bool Refuse(const std::string& Title, const std::string& Text, const std::string& Field);
    // The steps every period takes: a valid start, a valid end or an open
    // one the user accepts, and a start not after the end.
    bool PeriodCheck(const PeriodMessages& Messages, const std::string& StartEdit, const std::string& EndEdit);

    ui::Panel* PanelDown;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;
    ui::Panel* PanelMain = nullptr;  // a form's controls

private:
    void formCreate(const LineForm& form);
    void formControlCreate(const LineControl& control, ui::WinControl& host, int right, int first);
    bool formMakes(const LineForm& form, const LineControl& control) const;
    std::string formValue(std::size_t column) const;
    void formValueSet(std::size_t column, const std::string& stored);

    int picksCreate(int top);
    int editsCreate(int top);
    void computedWire();
    void inputChanged(Field input);
    void cardPick(const LinePick& pick);

    const LineTable& table_;
    const TDllRost16a* cardIndex_;
    std::vector<std::string> editNames_;  // by column; "" for a column without an edit
    std::vector<std::string> comboNames_;  // a form's lists, by column
    std::vector<bool> formDates_;          // a form's date edits, by column
    Line kept_;                           // the values of the columns without an edit
    bool loading_ = false;
};

}  // namespace fw
