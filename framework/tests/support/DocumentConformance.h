// The conformance battery of the document modules: what every module does
// alike, through its real plug-in file as the main program and the card
// index drive it, its description checked, and every bound field carried
// through its editor both ways. A module's tests include this header once
// and instantiate it with their plug-in's path:
//
//   INSTANTIATE_TEST_SUITE_P(Hule09a, DocumentConformance, ::testing::Values(OM_MODULE_FILE));
//
// The module's description (fw::ThisDocument, its plug-in's entry) says
// what to expect; the fixture card index in OM_FIXTURE_DIR "Tamo/" knows
// card 12.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FileAppears.h"
#include "RtfFit.h"
#include "TempFolder.h"
#include "db/OmBase.h"
#include "document/DocumentCheck.h"
#include "document/FormDocument.h"
#include "document/LineDialog.h"
#include "document/RtfWriter.h"
#include "host/DllDocum.h"
#include "journal/Gard.h"
#include "journal/GardUse.h"
#include "lists/ColumnPresets.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace document_conformance {

using om::operator""_cp;
using Record = std::vector<std::pair<std::string, std::string>>;

// Whether a radio button bound later shares Control's group: of a group
// only the last bound is chosen, the others are not stored.
inline bool laterRadioOfItsGroup(const fw::FieldBinding& b, const fw::TFormDocument& editor) {
    const auto* radio = dynamic_cast<const ui::RadioButton*>(editor.ControlOf(b));
    if (!radio || !editor.Module()) return false;
    const std::vector<fw::FieldBinding>& all = editor.Module()->Bindings;
    bool after = false;
    for (const fw::FieldBinding& other : all) {
        const auto* otherRadio = dynamic_cast<const ui::RadioButton*>(editor.ControlOf(other));
        if (after && otherRadio && otherRadio->parent() == radio->parent()) return true;
        after = after || &other == &b;
    }
    return false;
}

// A stored value of the binding's kind that its control shows and gives
// back unchanged ("" for a field it does not store).
inline std::string sampleOf(const fw::FieldBinding& b, const fw::TFormDocument& editor) {
    switch (b.Kind) {
        case fw::BindKind::Date:
            return "20170301";
        case fw::BindKind::Number:
        case fw::BindKind::Integer:
            return "12";
        case fw::BindKind::Money:
            return "1234.50";
        case fw::BindKind::Check:
            return laterRadioOfItsGroup(b, editor) ? "" : "1";
        case fw::BindKind::Choice:
        case fw::BindKind::RadioFlag:
            return "1";
        case fw::BindKind::ComboNumber:
            return "2";
        case fw::BindKind::Kept:
            return "\\ \\12";
        case fw::BindKind::YearOfDate:
            return "2017";
        case fw::BindKind::ComboIndex:
        case fw::BindKind::ComboSelection:
            return "1";
        case fw::BindKind::ComboCode: {
            auto* combo = dynamic_cast<ui::ComboBox*>(editor.ControlOf(b));
            const std::string item = combo && combo->items().size() > 1 ? combo->items()[1] : std::string();
            return om::StrTrim(item.substr(0, item.find('-')));
        }
        default: {
            const std::string text = "Текст "_cp + b.Code.text();
            const auto* edit = dynamic_cast<const ui::CustomEdit*>(editor.ControlOf(b));
            return edit && edit->charCase() == ui::ecUpperCase ? om::upperText(text) : text;
        }
    }
}

// Line n's stored value of a column; lines grow in every column, so that
// the list's sorting keeps them in order.
inline std::string lineSampleOf(const fw::LineColumn& c, int n) {
    const std::string digit = std::to_string(n);
    switch (c.Kind) {
        case fw::LineCell::Date:
            return "2017010" + digit;
        case fw::LineCell::Number:
        case fw::LineCell::Integer:
            return digit;
        case fw::LineCell::Money:
            return digit + "0.50";
        case fw::LineCell::CardRef:
            return "\\ \\1" + digit;
        default:
            return "Строка "_cp + digit;
    }
}

// The widest value of its kind a clerk types: an amount up to 9 999 999.99,
// a date, a personnel number; "" for the kinds whose width depends on
// the text.
inline std::string widestOf(fw::BindKind Kind) {
    switch (Kind) {
        case fw::BindKind::Date:
        case fw::BindKind::DateKept:
            return "20181102";
        case fw::BindKind::Money:
            return "9999999.99";
        case fw::BindKind::Number:
            return "123456";
        default:
            return {};
    }
}

inline std::string widestOf(fw::LineCell Kind) {
    switch (Kind) {
        case fw::LineCell::Date:
            return "20181102";
        case fw::LineCell::Money:
            return "9999999.99";
        case fw::LineCell::Number:
            return "123456";
        default:
            return {};
    }
}

// The long values a clerk meets in the fields named here: the longest
// surname, name and patronymic, a document numbered with a suffix, a
// personnel number of five digits, an address with a building and a flat
// of four digits, the identity numbers and document.
using LongValues = std::map<std::string, std::string, std::less<>>;
inline const LongValues& longValues() {
    static const LongValues values = {
        {"ФФ"_cp, "КОНСТАНТИНОПОЛЬСКАЯ"_cp},
        {"ФИ"_cp, "АЛЕКСАНДРА"_cp},
        {"ФО"_cp, "ВЛАДИМИРОВНА"_cp},
        {"МН"_cp, std::string(fw::kTypicalDocNumber)},
        {"ФН"_cp, "12345"},
        {"ФИНН"_cp, "772401234567"},
        {"ФПФН"_cp, "123-456-789 01"},
        {"ФМ"_cp, "21"},
        {"ФМс"_cp, "45 06"},
        {"ФМн"_cp, "123456"},
        {"РСН"_cp, "Россия"_cp},
        {"РИ"_cp, "119019"},
        {"РГН"_cp, "Москва"_cp},
        {"РГС"_cp, "г"_cp},
        {"РУН"_cp, "Арбат"_cp},
        {"РУС"_cp, "ул"_cp},
        {"РД"_cp, "125А"_cp},
        {"РО"_cp, "12"},
        {"РК"_cp, "1234"},
    };
    return values;
}

inline std::string longValueOf(std::string_view Field) {
    const auto found = longValues().find(Field);
    return found == longValues().end() ? std::string() : found->second;
}

// Line n of a table: as lineSampleOf, a date of its own on each of up to
// 28 lines.
inline std::string lineOf(const fw::LineColumn& c, int n) {
    if (c.Kind != fw::LineCell::Date) return lineSampleOf(c, n);
    return "201701" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// A record the journal's columns show with long values: the fields of
// longValueOf, dates and amounts as the editor binds them.
inline Record journalRecordOf(const fw::DocumentModule& module) {
    Record record = {{"К"_cp, "1"}};
    for (const fw::GardColumn& column : module.Columns)
        for (const std::string& field : column.Fields) {
            std::string value = longValueOf(field);
            for (const fw::FieldBinding& b : module.Bindings)
                if (value.empty() && b.Code.text() == field) value = widestOf(b.Kind);
            if (!value.empty()) record.push_back({field, value});
        }
    return record;
}

}  // namespace document_conformance

using om::operator""_cp;

class DocumentConformance : public ::testing::TestWithParam<std::string> {
protected:
    using Record = document_conformance::Record;

    TempFolder dir;
    fw::TDllDocum doc;
    const fw::DocumentModule& module = fw::ThisDocument();

    void SetUp() override {
        ui::testing::reset();
        doc.Candidates = {GetParam()};
        ASSERT_TRUE(doc.LoadQuiet()) << GetParam();
        doc.PathOmBaseSet(OM_FIXTURE_DIR);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (doc.*set)(dir.path());
        doc.YearSet(2017);
    }
    void TearDown() override {
        doc.Unload();
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // The module's journal, or the year's card base.
    std::string journal() const {
        return dir.path() + "Tamo/Data/2017/" + std::string(fw::DocumentFileName(module)) + ".OmB";
    }
    bool onCards() const { return module.Base == fw::DocumentBase::Cards; }
    // The journal made by a run of the window, closed at once.
    void journalMake() {
        ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
        ASSERT_TRUE(doc.Execute("", "", 0));
    }
    void append(const std::vector<Record>& records) {
        om::TOmBase b;
        b.FileNameSet(journal());
        ASSERT_TRUE(b.BaseOpen());
        for (const Record& props : records) {
            b.PropClear();
            for (const auto& [name, value] : props) b.PropAdd(name, value);
            ASSERT_TRUE(b.RecordAppend());
        }
        ASSERT_TRUE(b.BaseClose());
    }
    // The values of Field ("-" where absent) of the documents, in file order.
    std::vector<std::string> documentValues(const std::string& field) {
        std::vector<std::string> values;
        om::TOmBase b;
        b.FileNameSet(journal());
        EXPECT_TRUE(b.BaseOpen());
        if (b.RecordGo(1))
            while (b.RecordNext() && b.RecordRead())
                if (!b.ValueGet("К"_cp, "").empty()) values.push_back(b.ValueGet(field, "-"));
        b.BaseClose();
        return values;
    }
};

TEST_P(DocumentConformance, DescriptionIsSound) { EXPECT_EQ(fw::DocumentCheck(module), std::vector<std::string>{}); }

TEST_P(DocumentConformance, EveryBindingInstanceIsApart) {
    fw::TDllDocum other;
    other.Candidates = {GetParam()};
    ASSERT_TRUE(other.LoadQuiet());
    EXPECT_NE(other.Id(), doc.Id());
    other.Unload();
}

// Alarm and Retreat count; the objects live from the first Alarm to the
// last Retreat, and a journal not made yet holds no documents.
TEST_P(DocumentConformance, AlarmAndRetreatCount) {
    if (onCards()) {
        // Without its objects an instance cannot say that no card names the
        // deleted one; with them an empty base names none.
        EXPECT_EQ(doc.PerformDelete("\\ \\12"), -1);
        ASSERT_TRUE(doc.Alarm());
        ASSERT_TRUE(doc.Alarm());
        EXPECT_TRUE(doc.Retreat());
        EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
        EXPECT_TRUE(doc.Retreat());
        EXPECT_EQ(doc.PerformDelete("\\ \\12"), -1);
        return;
    }
    std::int32_t max = 3;
    EXPECT_FALSE(doc.FindNumMax(max));
    ASSERT_TRUE(doc.Alarm());
    ASSERT_TRUE(doc.Alarm());
    EXPECT_TRUE(doc.FindNumMax(max));
    EXPECT_EQ(max, 3);
    EXPECT_TRUE(doc.Retreat());
    EXPECT_TRUE(doc.FindNumMax(max));
    EXPECT_TRUE(doc.Retreat());
    EXPECT_FALSE(doc.FindNumMax(max));
}

// A cancelled journal window: titled by the plural noun (or the journal's
// title, where that is its caption), the journal made with the module's
// dictionary and its root group.
TEST_P(DocumentConformance, ExecuteCancelledMakesTheJournal) {
    ASSERT_TRUE(doc.Alarm());
    std::string caption;
    ui::testing::onModal([&](ui::Form& f) {
        caption = f.caption();
        return ui::mrCancel;
    });
    EXPECT_TRUE(doc.Execute("", "", 0));
    // The card base's dictionary, words and title are the card index's.
    const fw::GardScheme scheme = fw::DocumentScheme(module);
    EXPECT_EQ(caption, scheme.titleCaption ? scheme.title : om::StrCapitalize(std::string(scheme.itemWords[6])));
    om::TOmBase b;
    b.FileNameSet(journal());
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordFirst() && b.RecordRead());
    for (const fw::GardField& field : scheme.fields)
        EXPECT_EQ(b.ValueGet(field.code, ""), field.caption) << om::cp1251ToUtf8(field.code);
    ASSERT_TRUE(b.RecordNext() && b.RecordRead());
    EXPECT_EQ(b.ValueGet("Н"_cp, ""), scheme.title);
    b.BaseClose();
    doc.Retreat();
}

TEST_P(DocumentConformance, FindNumMaxTakesLeadingDigits) {
    if (onCards()) GTEST_SKIP() << "the card base has no document numbers";
    ASSERT_TRUE(doc.Alarm());
    journalMake();
    append({{{"К"_cp, "1"}, {"МН"_cp, "15"}},
            {{"К"_cp, "2"}, {"МН"_cp, "17/2"}},
            {{"К"_cp, "3"}, {"МН"_cp, "А-5"_cp}},
            {{"К"_cp, "4"}, {"МН"_cp, "007"}},
            {{"К"_cp, "5"}, {"ФФ"_cp, "Без номера"_cp}}});
    std::int32_t max = 3;
    EXPECT_TRUE(doc.FindNumMax(max));
    EXPECT_EQ(max, 17);
    max = 20;
    EXPECT_TRUE(doc.FindNumMax(max));
    EXPECT_EQ(max, 20);
    doc.Retreat();
}

// Every card reference of the module that names the deleted card is
// dropped, whatever group the reference was made in: a single field goes, a
// line's reference becomes the root group's and the line stays; others stay.
TEST_P(DocumentConformance, PerformDeleteClearsTheDeletedCard) {
    const fw::CardRefs refs = fw::DocumentCardRefs(module);
    ASSERT_FALSE(refs.empty());
    ASSERT_TRUE(doc.Alarm());
    journalMake();
    std::vector<Record> records;
    for (const auto* fields : {&refs.Single, &refs.Lines})
        for (const std::string& field : *fields)
            records.push_back({{"К"_cp, field}, {field, "\\3\\12"}, {"ФФ"_cp, "Иванов"_cp}});
    const std::string first = refs.Single.empty() ? refs.Lines.front() : refs.Single.front();
    records.push_back({{"К"_cp, "9"}, {first, "\\ \\120"}});
    append(records);
    EXPECT_EQ(doc.PerformDelete("\\ \\12"), 0);
    std::size_t i = 0;
    for (const std::string& field : refs.Single) EXPECT_EQ(documentValues(field)[i++], "-") << om::cp1251ToUtf8(field);
    for (const std::string& field : refs.Lines) EXPECT_EQ(documentValues(field)[i++], "\\ \\") << om::cp1251ToUtf8(field);
    EXPECT_EQ(documentValues(first).back(), "\\ \\120");
    EXPECT_EQ(documentValues("ФФ"_cp).front(), "Иванов"_cp);
    doc.Retreat();
}

// What the person sees of the editor on each of its sheets, as designed
// and at its least size: no control over another, none cut off by its
// parent, none too low for its text.
TEST_P(DocumentConformance, EditorLayoutIsSoundOnEverySheet) {
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    for (int i = 0; i < editor->PageControl->pageCount(); ++i) {
        editor->PageControl->setActivePageIndex(i);
        EXPECT_EQ(ui::testing::layoutFaults(*editor), std::vector<std::string>{})
            << editor->PageControl->page(i)->name();
    }
}

// Each sheet of the editor, as designed and at its least size, with a date,
// the largest amount and a number with its suffix in their edits: every
// list shows five rows and its columns whole, every memo two whole lines,
// every edit its whole text.
TEST_P(DocumentConformance, EditorReadsWholeOnEverySheet) {
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    for (const fw::FieldBinding& b : module.Bindings) {
        auto* edit = dynamic_cast<ui::Edit*>(editor->ControlOf(b));
        const bool date = b.Kind == fw::BindKind::Date || b.Kind == fw::BindKind::DateKept;
        if (edit && (date || b.Kind == fw::BindKind::Money)) edit->setText(date ? "28.02.2017" : "9999999.99");
        if (edit && b.Code.text() == "МН"_cp) edit->setText(std::string(fw::kTypicalDocNumber));
    }
    for (int i = 0; i < editor->PageControl->pageCount(); ++i) {
        editor->PageControl->setActivePageIndex(i);
        EXPECT_EQ(ui::testing::readabilityFaults(*editor), std::vector<std::string>{})
            << editor->PageControl->page(i)->name();
    }
    // The lists' captions and typical values side by side, as the window
    // opens and at its least width.
    const ui::Rect designed = editor->boundsRect();
    for (int width : {designed.width(), editor->constraints().minWidth}) {
        if (width <= 0) continue;
        editor->setBounds(designed.left, designed.top, width, designed.height());
        EXPECT_EQ(editor->ListsWidthLacking(), 0) << "at " << width;
    }
}

// On a screen wider than the smallest one an editor is made for (1024 by
// 768), it may open wider, within the screen, but its least size, frame
// included, fits the smallest screen, and every sheet reads whole there. A
// card's editor does so with the long values a clerk meets on a card (the
// longest names, an address with a building and a flat of four digits,
// numbers with a suffix) and ten lines in every table.
TEST_P(DocumentConformance, EditorLeastSizeFitsTheSmallestScreen) {
    const ui::Size screen{1280, 1024};
    ui::testing::setScreenSize(screen);
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    EXPECT_LE(editor->width(), screen.width);
    EXPECT_LE(editor->height(), 768);
    const ui::Constraints least = editor->constraints();
    EXPECT_LE(least.minWidth, 1024);
    EXPECT_LE(least.minHeight, 768);
    om::TOmBase record;
    for (const fw::FieldBinding& b : module.Bindings)
        if (const std::string widest = document_conformance::widestOf(b.Kind); !widest.empty())
            record.ValueSet(b.Code, widest);
    if (onCards()) {
        for (const auto& [field, value] : document_conformance::longValues()) record.ValueSet(field, value);
        for (const fw::LineTable& table : module.Tables)
            for (int n = 1; n <= 10; ++n)
                for (const fw::LineColumn& c : table.Columns) record.PropAdd(c.Code, document_conformance::lineOf(c, n));
    }
    editor->Load(record);
    for (int i = 0; i < editor->PageControl->pageCount(); ++i) {
        editor->PageControl->setActivePageIndex(i);
        EXPECT_EQ(ui::testing::readabilityFaults(*editor), std::vector<std::string>{})
            << editor->PageControl->page(i)->name();
    }
}

// The journal's window (the card list of a card module) with a document or
// card of long values, maximised as it opens and at its least size: every
// caption and value of the list reads whole, the number with its suffix
// too.
TEST_P(DocumentConformance, JournalReadsWhole) {
    ASSERT_TRUE(doc.Alarm());
    journalMake();
    append({document_conformance::journalRecordOf(module)});
    std::vector<std::string> faults = {"the window did not open"};
    ui::testing::onModal([&](ui::Form& window) {
        faults = ui::testing::readabilityFaults(window);
        return ui::mrCancel;
    });
    EXPECT_TRUE(doc.Execute("", "", 0));
    EXPECT_EQ(faults, std::vector<std::string>{});
    doc.Retreat();
}

// What a record holds comes back unchanged through the editor: every bound
// field and every line of every table; a read-only field or table is never
// written.
TEST_P(DocumentConformance, EditorCarriesEveryBoundField) {
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    om::TOmBase source, target;
    for (const fw::FieldBinding& b : module.Bindings)
        if (b.Kind != fw::BindKind::YearOfDate) source.ValueSet(b.Code, document_conformance::sampleOf(b, *editor));
    for (const fw::LineTable& table : module.Tables)
        for (int n = 1; n <= 2; ++n)
            for (const fw::LineColumn& c : table.Columns)
                source.PropAdd(c.Code, document_conformance::lineSampleOf(c, n));
    editor->Load(source);
    editor->Fill(target);
    for (const fw::FieldBinding& b : module.Bindings) {
        const std::string sample = b.Written ? document_conformance::sampleOf(b, *editor) : std::string();
        EXPECT_EQ(target.ValueGet(b.Code, "-"), sample.empty() ? "-" : sample) << om::cp1251ToUtf8(b.Code);
    }
    for (const fw::LineTable& table : module.Tables)
        EXPECT_EQ(fw::LinesRead(target, table), table.Written ? fw::LinesRead(source, table) : std::vector<fw::Line>{})
            << table.Name;
}

// "Пе&чать" in a new document's editor, or on the card base in a card's
// (and, for a module of several printed forms, the first item of its menu)
// writes the file named by the prefix and the number into the Rtf folder
// and starts the print program with that file as its one argument; the
// journal stays as it was.
TEST_P(DocumentConformance, PrintStartsThePrintProgramWithTheFile) {
    if (module.Print.empty() && module.Prints.empty()) GTEST_SKIP() << "the module prints nothing";
    if (!module.Editable) GTEST_SKIP() << "the module offers no editor to print from";
    const std::string printed = dir.path() + "printed.txt";
    const std::string program = dir.path() + "print program";
    {
        std::ofstream script(program);
        // Written aside and moved, so that the file appears whole.
        script << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << printed << ".part\" && mv \"" << printed << ".part\" \""
               << printed << "\"\n";
    }
    ::chmod(program.c_str(), 0755);
    doc.PrnAppSet(program);
    ASSERT_TRUE(doc.Alarm());
    if (onCards()) {
        // A card is not added here: the card index's card number 7 is opened.
        journalMake();
        append({{{"К"_cp, "20170007"}, {"П"_cp, " "}, {"ФН"_cp, "7"}}});
        ui::testing::onModal([](ui::Form& f) {
            auto* window = dynamic_cast<fw::TFormGard*>(&f);
            EXPECT_TRUE(window);
            if (!window) return ui::mrCancel;
            window->View().RowSelect(window->View().itemCode().ItemFind(fw::kItemKind, "20170007"));
            window->View().ClickNotify();
            window->MenuEditItemEditClick();
            return ui::mrCancel;
        });
    } else {
        ui::testing::onModal([](ui::Form& f) {
            if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"))) add->click();
            return ui::mrCancel;
        });
    }
    std::string numberEdit;
    for (const fw::FieldBinding& b : module.Bindings)
        if (b.Code.code() == fw::DocumentPrintNumberField(module)) numberEdit = b.Control;
    ui::testing::onModal([&](ui::Form& editor) {
        auto* number = dynamic_cast<ui::Edit*>(editor.findComponent(numberEdit));
        EXPECT_TRUE(number) << numberEdit;
        if (number) number->setText(" 7 ");
        EXPECT_TRUE(ui::testing::press(editor, "Печать"_cp));
        if (!module.Prints.empty()) {
            ui::PopupMenu* menu = ui::testing::lastPopup();
            EXPECT_TRUE(menu && !menu->items().items().empty());
            if (menu && !menu->items().items().empty()) menu->items().items().front()->click();
        }
        return ui::mrCancel;
    });
    EXPECT_TRUE(doc.Execute("", "", 0));
    const std::string suffix = module.Prints.empty() ? std::string() : module.Prints.front().FileSuffix;
    const std::string file = dir.path() + "Tamo/Rtf/" + std::string(module.FilePrefix) + "0007" + suffix + ".rtf";
    ASSERT_TRUE(fileAppears(printed));
    std::ifstream in(printed);
    std::string argument((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(argument, file);
    std::ifstream rtf(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(rtf)), {});
    EXPECT_TRUE(text.starts_with("{\\rtf1")) << text.substr(0, 40);
    if (onCards())
        EXPECT_EQ(documentValues("ФН"_cp), std::vector<std::string>{"7"});
    else
        EXPECT_EQ(documentValues("МН"_cp), std::vector<std::string>{});
    doc.Retreat();
}

// Every printed form keeps each amount, date and number on one line of its
// cell, filled with the widest of their kind, in the fields and in two
// lines of every table (their texts left empty).
TEST_P(DocumentConformance, PrintedValuesStayWhole) {
    std::vector<std::pair<std::string, fw::PrintForm>> forms;
    if (!module.Print.empty()) forms.emplace_back("", module.Print);
    for (const fw::PrintChoice& choice : module.Prints) forms.emplace_back(choice.MenuItem, choice.Form);
    if (forms.empty()) GTEST_SKIP() << "the module prints nothing";
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    om::TOmBase record;
    for (const fw::FieldBinding& b : module.Bindings)
        if (const std::string value = document_conformance::widestOf(b.Kind); !value.empty())
            record.ValueSet(b.Code, value);
    for (const fw::LineTable& table : module.Tables)
        for (int n = 1; n <= 2; ++n)
            for (const fw::LineColumn& c : table.Columns)
                record.PropAdd(c.Code, document_conformance::widestOf(c.Kind));
    editor->Load(record);
    editor->Take();
    for (const auto& [item, form] : forms)
        EXPECT_EQ(rtfBrokenValues(fw::RtfDocument(form, *editor)), std::vector<std::string>{}) << item;
}

// Each row dialog lays out, at its least size, without a fault a person
// would see (a table never written has none).
TEST_P(DocumentConformance, RowDialogsLayOutSoundly) {
    for (const fw::LineTable& table : module.Tables) {
        if (!table.Written) continue;
        fw::TFormLine dialog(table, nullptr);
        EXPECT_EQ(ui::testing::layoutFaults(dialog), std::vector<std::string>{}) << table.Name;
    }
}
