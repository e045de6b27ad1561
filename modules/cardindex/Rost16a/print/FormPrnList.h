// TFormPrnList "Печать списка...": the user ticks the columns of the list
// of cards the card-index window shows and gives each its number, its
// width in whole centimetres and its font size; "Печать" writes the list
// (ListPrint.h) on a portrait page, or a landscape one when the widths
// add up to more than 17 cm, and opens it. The dialog stays open for
// another print.
#pragma once

#include <memory>
#include <vector>

#include "ListCells.h"
#include "ListDocument.h"
#include "dialogs/OmForm.h"
#include "lists/OmBVisIt.h"

namespace rost16a {

class TFormPrnList : public om::TOmFormMain {
public:
    explicit TFormPrnList(ui::Component* Owner = nullptr);

    // Handlers.
    void FormActivate();
    void CheckBoxNppClick(ui::Component* Sender);
    void EditWidthTNChange();
    void BitBtnPrintClick();

    // The ticked columns in print order, on the page their width total
    // asks for.
    ListDocument Document() const;
    // The sum of the whole centimetres in the width edits.
    int WidthTotal() const;

    // Set by the caller before the dialog is shown; not owned.
    fw::TOmBVisIt* ListView = nullptr;
    // The category and address names; the instance's when none is set.
    const ListSources* Sources = nullptr;

    // A column's check box and its three edits, in the order of the table.
    struct ColumnControls {
        ui::CheckBox* Box;
        ui::Edit* Number;
        ui::Edit* Width;
        ui::Edit* FontSize;
    };
    std::vector<ColumnControls> Columns;

    ui::GroupBox *GroupBoxColumns, *GroupBoxN, *GroupBoxWidth, *GroupBoxFS;
    ui::Label* LabelWidth;
    ui::GlyphButton* BitBtnPrint;
    ui::Label* LabelProgress;
    ui::GlyphButton* BitBtnCancel;

private:
    void columnsCreate();
    void bottomCreate();
    ui::GroupBox* groupCreate(const char* Name, const std::string& Caption, int Left, int Width);
    ui::Edit* editCreate(ui::GroupBox& Group, const std::string& Name, int Row);
    void editsEnable(const ColumnControls& C) const;
    int firstFreeNumber() const;
};

// The dialog for the instance; the caller sets its list view, shows it
// modally and frees it.
std::unique_ptr<TFormPrnList> PrnListCreate(int InstanceId);

}  // namespace rost16a
