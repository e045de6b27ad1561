// The document windows of the main program: TFormDocums for the fifteen
// modules of single documents and TFormDocumsA for the nine modules of list
// documents and registers. A button opens its module's journal for the
// working year or for all years.
#pragma once

#include <span>
#include <vector>

#include "DocumLaunch.h"
#include "dialogs/OmForm.h"

namespace tamo {

// What both windows share.
class TFormDocumsBase : public om::TOmFormMain {
public:
    // Keeps the working year and names it on the year's radio button.
    void YearSet(int Year);
    int Year() const { return year_; }
    void ButtonsDisable();
    void ButtonsEnable();
    // The press of a row's button.
    void RowClick(const TDocumRow& Row);
    // The button of a row by its name, or null.
    ui::GlyphButton* ButtonOf(std::string_view Name) const;

    ui::Panel* PanelMain;
    ui::RadioButton* RadioButtonYear;
    ui::RadioButton* RadioButtonAll;
    ui::GlyphButton* BitBtnCancel;

protected:
    // The window's size comes first: the buttons stretch with it.
    TFormDocumsBase(ui::Component* Owner, std::span<const TDocumRow> Rows, ui::Size Size, int ButtonStep);

private:
    // The document buttons share the height above "Выход", up to their
    // designed step: at the window's smallest size they stand closer.
    void buttonsPlace();

    std::vector<ui::GlyphButton*> buttons_;
    int buttonStep_;
    int year_ = 0;
};

class TFormDocums : public TFormDocumsBase {
public:
    explicit TFormDocums(ui::Component* Owner = nullptr);
    static std::span<const TDocumRow> Rows();
};

class TFormDocumsA : public TFormDocumsBase {
public:
    explicit TFormDocumsA(ui::Component* Owner = nullptr);
    static std::span<const TDocumRow> Rows();
};

}  // namespace tamo
