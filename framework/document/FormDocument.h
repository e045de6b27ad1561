// TFormDocument: the editor of every document module. It has the pages
// "Гру&ппа" (the group panel) and "Доку&мент" (the document), the buttons
// "Пе&чать", "Сохранить" and "Отменить", and once wired to its module's
// description (Wire) it moves the bound fields, keeps the card references
// that picks set, hosts the repeating tables, refuses a date outside the
// journal's year, and prints: the printed form is filled from the controls
// as they stand, saved or not.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DocumentModule.h"
#include "EditorData.h"
#include "PrintForm.h"
#include "journal/GardRob.h"

namespace fw {

class TFormDocument : public TFormGardRob, public PrintValues {
public:
    explicit TFormDocument(ui::Component* Owner = nullptr);
    ~TFormDocument() override;

    // Lays out the description's controls when it has a layout, then binds
    // the fields, picks, tables and the print button. Once, after the
    // module's own controls exist.
    void Wire(const DocumentModule& Module);
    const DocumentModule* Module() const { return module_; }

    // Record <-> editor, as the description binds them, through the
    // editor's data.
    void Load(om::TOmBase& Base);
    void Fill(om::TOmBase& Base);

    // The values without a control (card references), by field code.
    std::string Kept(std::string_view Field) const;
    void KeptSet(std::string_view Field, std::string Value);
    // The control of a binding; none when the editor lacks it.
    ui::Component* ControlOf(const FieldBinding& Binding) const;
    TLineList* LinesOf(std::string_view Table) const;
    // Every date edit's weekday label shows the weekday of its date now.
    void WeekdaysRefresh();
    // Only these date edits' labels (a form whose other labels follow only
    // their edits' changes).
    void WeekdaysRefresh(std::initializer_list<std::string_view> DateEdits);

    // The year of the document's date (МД) against the journal's year, then
    // the module's own check.
    bool EditorCheck() override;
    // Writes the printed form and opens it (DocumentPrint.h); with several
    // forms, opens their menu under the button instead.
    void BitBtnPrintClick();

    // PrintValues: the bound fields as shown, the lines as listed.
    std::string Value(std::string_view Field) const override;
    int LineCount(std::string_view Table) const override;
    std::string LineValue(std::string_view Table, int Line, std::string_view Field) const override;

    ui::Panel* PanelDown;
    ui::GlyphButton* BitBtnPrint;
    ui::PageControl* PageControl;
    ui::TabSheet* TabSheetGroup;
    ui::TabSheet* TabSheetMain;
    ui::Panel* PanelGroup;
    ui::PopupMenu* PopupMenuPrint = nullptr;  // with several printed forms

private:
    void pickRun(const CardPick& pick);
    void printMenuMake(const std::vector<PrintChoice>& Choices);
    void print(const PrintForm& Form, std::string_view FileSuffix);
    const FieldBinding* bindingOf(std::string_view Field) const;

    const DocumentModule* module_ = nullptr;
    EditorData data_;
    std::vector<std::unique_ptr<TLineList>> lines_;
};

}  // namespace fw
