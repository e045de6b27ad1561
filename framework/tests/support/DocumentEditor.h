// A document module's editor opened alone, without its plug-in or journal,
// driven by the names of its controls: typed into, read, clicked, loaded
// from a record, saved into one and printed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessTest.h"
#include "RtfCells.h"
#include "db/OmBase.h"
#include "document/DayButtons.h"
#include "document/DocumentModule.h"
#include "document/FormDocument.h"
#include "document/LineList.h"
#include "document/RtfWriter.h"
#include "ui/testing.h"
#include "ui/ui.h"

// A value typed into the edit Control and the cell of the printed form's
// tables that shows it: row and cell from 0, and the text printed there.
struct TypedCell {
    const char* Control;
    std::string Typed;
    std::size_t Row, Cell;
    std::string Printed;
};

class DocumentEditorTest : public HeadlessTest {
public:
    // A record's fields, name and value, in order.
    using Fields = std::vector<std::pair<std::string, std::string>>;

protected:
    explicit DocumentEditorTest(const fw::DocumentModule& Module) : module(Module) { reopen(); }

    // A fresh editor in place of the one open.
    void reopen() {
        editor.reset();  // its controls go before the next one's are made
        ui::testing::reset();
        editor.reset(fw::DocumentEditorNew(module, nullptr));
    }

    // The control Name as a T; a missing one ends the test.
    template <class T = ui::CustomEdit>
    T& control(const std::string& Name) {
        auto* found = dynamic_cast<T*>(editor->findComponent(Name));
        if (!found) throw std::logic_error("no such control: " + Name);
        return *found;
    }
    std::string text(const std::string& Edit) { return control(Edit).text(); }
    void set(const std::string& Edit, const std::string& Text) { control(Edit).setText(Text); }
    std::string label(const std::string& Label) { return control<ui::Label>(Label).caption(); }
    void click(const std::string& Control) { control<ui::Control>(Control).click(); }
    bool checked(const std::string& Radio) { return control<ui::RadioButton>(Radio).checked(); }
    bool enabled(const std::string& Control) { return control<ui::Control>(Control).enabled(); }

    // The list of the lines table on Panel holding Lines, shown.
    void linesSet(const std::string& Panel, std::vector<fw::Line> Lines) {
        editor->Lines(Panel) = std::move(Lines);
        editor->LinesOf(Panel)->Show();
    }

    // The editor loaded from a record of Stored, in order.
    void load(const Fields& Stored) {
        om::TOmBase record;
        for (const auto& [name, value] : Stored) record.PropAdd(name, value);
        editor->Load(record);
    }
    // The fields a save writes, in order.
    Fields saved() {
        om::TOmBase record;
        editor->Fill(record);
        Fields fields;
        for (const om::Prop& p : record.props()) fields.emplace_back(p.name, p.value);
        return fields;
    }
    // The value a save writes into Field, "-" for none.
    std::string savedValue(const std::string& Field) {
        for (const auto& [name, value] : saved())
            if (name == Field) return value;
        return "-";
    }

    // The module's printed form as the editor's values fill it.
    std::string printed() { return printed(module.Print); }
    std::string printed(const fw::PrintForm& Form) {
        editor->Take();
        return fw::RtfDocument(Form, *editor);
    }
    // The form the print menu's item MenuItem prints.
    std::string printedBy(const std::string& MenuItem) {
        for (const fw::PrintChoice& choice : module.Prints)
            if (choice.MenuItem == MenuItem) return printed(choice.Form);
        throw std::logic_error("no such print: " + MenuItem);
    }

    void type(const std::vector<TypedCell>& Values) {
        for (const TypedCell& v : Values) set(v.Control, v.Typed);
    }
    // Each value stands in its cell of Printed, all of it bold.
    static void expectBoldInCells(const RtfTables& Printed, const std::vector<TypedCell>& Values) {
        for (const TypedCell& v : Values) {
            ASSERT_LT(v.Row, Printed.Rows.size()) << v.Control;
            ASSERT_LT(v.Cell, Printed.Rows[v.Row].size()) << v.Control;
            const RtfCell& cell = Printed.Rows[v.Row][v.Cell];
            EXPECT_EQ(cell.Text, v.Printed) << v.Control;
            EXPECT_EQ(cell.Bold, v.Printed) << v.Control;
        }
    }

    // Row's buttons act on its edits as the frame's day row does (its own
    // tests hold the full table): "с" copies DateEdit, "по" ends 14 days on,
    // "на" counts back, and "по" from no start empties or keeps the end as
    // Row says. A row without some button skips it.
    void expectDayRow(const fw::DayRow& Row, const std::string& DateEdit) {
        auto expectAfter = [&](const std::string& Button, const std::string& Edit, const std::string& Shown) {
            if (Button.empty()) return;
            click(Button);
            EXPECT_EQ(text(Edit), Shown) << Button << " into " << Edit;
        };
        set(DateEdit, "01.03.2024");
        set(Row.StartEdit, "");
        expectAfter(Row.FromButton, Row.StartEdit, "01.03.2024");
        set(Row.StartEdit, "01.03.2024");
        set(Row.CountEdit, "14");
        expectAfter(Row.ToButton, Row.EndEdit, "14.03.2024");
        set(Row.EndEdit, "31.03.2024");
        expectAfter(Row.CountButton, Row.CountEdit, "31");
        set(Row.StartEdit, "");
        set(Row.EndEdit, "31.03.2024");
        const bool emptied = Row.EndOfNoStart == fw::DayEndOfNoStart::Emptied;
        expectAfter(Row.ToButton, Row.EndEdit, emptied ? "" : "31.03.2024");
    }

    const fw::DocumentModule& module;
    std::unique_ptr<fw::TFormDocument> editor;
};

// The editor fixture of the module Module() describes, as a test names it:
// using CertificateEditorTest = EditorTestOf<dalu09a::Certificate>;
template <const fw::DocumentModule& (*Module)()>
class EditorTestOf : public DocumentEditorTest {
protected:
    EditorTestOf() : DocumentEditorTest(Module()) {}
};
