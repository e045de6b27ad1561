// TFormDocument: the editor of every document module. It has the pages
// "Гру&ппа" (the group panel) and "Доку&мент" (the document), the buttons
// "Пе&чать", "Сохранить" and "Отменить", and once wired to its module's
// description (Wire) it moves the bound fields, keeps the card references
// that picks set, hosts the repeating tables, refuses a date outside the
// journal's year, and prints. Its data (EditorData) is the one model: the
// controls show it, the lists show its lines, and the check and the printed
// form read it, taken from the controls as they stand, saved or not.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DocumentModule.h"
#include "EditorData.h"
#include "PrintForm.h"
#include "journal/GardRob.h"

namespace fw {

class TLineList;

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

    // The editor's data; Take brings the controls' values into it first.
    const EditorData& Data() const { return data_; }
    EditorData& Take();
    // The lines of a table, in the order entered; "Lines shown" in the
    // order the list shows them.
    std::vector<Line>& Lines(std::string_view Table);
    std::vector<Line> LinesShown(std::string_view Table) const;

    // The values without a control (card references), by field code.
    std::string Kept(std::string_view Field) const;
    void KeptSet(std::string_view Field, std::string Value);
    // The control of a binding; none when the editor lacks it.
    ui::Component* ControlOf(const FieldBinding& Binding) const;
    TLineList* LinesOf(std::string_view Table) const;
    // What the widest of the lists that widen with the window lacks to show
    // its captions and typical values side by side; 0 when all do. A list
    // that would make the window wider than the screen (ScreenWidth) is not
    // counted: it scrolls sideways.
    int ListsWidthLacking() const;
    int ListsWidthLacking(int ScreenWidth) const;
    // The year of the document's date (МД) against the journal's year
    // (unless the description switches it off), then the module's own check.
    bool EditorCheck() override;
    // Writes the printed form and opens it (DocumentPrint.h); with several
    // forms, opens their menu under the button instead.
    void BitBtnPrintClick();

    // PrintValues, over the data as last taken (Take): the bound fields as
    // shown, the lines in the order the list showed them then.
    std::string Value(std::string_view Field) const override;
    int LineCount(std::string_view Table) const override;
    std::string LineValue(std::string_view Table, int Line, std::string_view Field) const override;
    // The text of the edit named Control as it stands, trimmed.
    std::string Display(std::string_view Control) const override;
    // What the table's list shows under the column now.
    std::optional<std::string> LineTotal(std::string_view Table, std::string_view Field) const override;

    ui::Panel* PanelDown;
    ui::GlyphButton* BitBtnPrint;
    ui::PageControl* PageControl;
    ui::TabSheet* TabSheetGroup;
    ui::TabSheet* TabSheetMain;
    ui::Panel* PanelGroup;
    ui::PopupMenu* PopupMenuPrint = nullptr;  // with several printed forms

private:
    // The description's layout: size, sheets, date edits.
    void layoutMake(const EditorLayout& Layout);
    std::string weekdayLabelOf(const FieldBinding& Binding) const;
    // The weekday labels of the layout's date edits refreshed at When
    // (those refreshed on activation are refreshed on loading too).
    void weekdaysRefresh(WeekdayRefresh When);
    void pickRun(const CardPick& pick);
    const TDllRost16a* cardIndex() const;
    const LineTable* tableOf(std::string_view Table) const;
    void printMenuMake(const std::vector<PrintChoice>& Choices);
    // Lists too low for their least rows made higher, the window with them.
    void listsHeighten();
    void listsWiden();
    void leastWidthWiden();
    void print(const PrintForm& Form, std::string_view FileSuffix);
    const FieldBinding* bindingOf(std::string_view Field) const;

    const DocumentModule* module_ = nullptr;
    EditorData data_;
    // Each table's lines in the order shown, as of the last Take.
    std::map<std::string, std::vector<Line>, std::less<>> shown_;
    std::vector<std::unique_ptr<TLineList>> lines_;
    std::vector<LayoutDate> dates_;
};

}  // namespace fw
