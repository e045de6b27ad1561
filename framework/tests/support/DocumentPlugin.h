// A document module's plug-in file driven as the main program and the card
// index drive it: on the fixture card index of a base folder (the tests'
// OM_FIXTURE_DIR: card 12, Иванов Пётр Сергеевич, Инженер, which its card
// chooser picks; card 70, Петрова Анна without a patronymic, Инспектор,
// picked where the chooser starts at it; 41 the highest order number of
// 2017),
// its folders in a fresh temporary folder, the working year 2017, raised
// for the test; a new document added through its journal and editor, and
// the editor's edits typed into.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "HeadlessTest.h"
#include "TempFolder.h"
#include "host/DllDocum.h"
#include "ui/testing.h"
#include "ui/ui.h"

// A new document in the module's journal of Year, edited by Edit, which
// answers the editor.
inline void documentAdd(const fw::TDllDocum& Doc, int Year, std::function<int(ui::Form&)> Edit) {
    ui::testing::onModal([](ui::Form& f) {
        if (auto* add = dynamic_cast<ui::MenuItem*>(f.findComponent("MenuEditCardAdd"))) add->click();
        return ui::mrCancel;
    });
    ui::testing::onModal(std::move(Edit));
    ASSERT_TRUE(Doc.Execute("", "", Year));
}

inline void editSet(ui::Form& f, const char* control, const std::string& text) {
    auto* edit = dynamic_cast<ui::CustomEdit*>(f.findComponent(control));
    ASSERT_TRUE(edit) << control;
    edit->setText(text);
}

inline std::string editText(ui::Form& f, const char* control) {
    auto* edit = dynamic_cast<ui::CustomEdit*>(f.findComponent(control));
    return edit ? edit->text() : "?";
}

class DocumentPluginTest : public HeadlessTest {
protected:
    TempFolder dir;
    fw::TDllDocum doc;

    // Loads File on the base folder Base and raises it; a test's SetUp
    // calls it.
    void pluginStart(const std::string& File, const std::string& Base) {
        doc.Candidates = {File};
        ASSERT_TRUE(doc.LoadQuiet()) << File;
        doc.PathOmBaseSet(Base);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (doc.*set)(dir.path());
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
    }
    void TearDown() override {
        doc.Retreat();
        doc.Unload();
        HeadlessTest::TearDown();
    }

    // The module's journal of 2017, made by opening its window once.
    void journalMade() {
        ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
        ASSERT_TRUE(doc.Execute("", "", 2017));
    }
    void add(std::function<int(ui::Form&)> Edit) { documentAdd(doc, 2017, std::move(Edit)); }
    static void set(ui::Form& f, const char* control, const std::string& text) { editSet(f, control, text); }
    static std::string text(ui::Form& f, const char* control) { return editText(f, control); }
};
