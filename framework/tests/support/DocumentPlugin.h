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

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DayLog.h"
#include "HeadlessTest.h"
#include "TempFolder.h"
#include "host/DllDocum.h"
#include "text/cp1251.h"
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

// The caption of the module's journal window of Year opened without one.
inline std::string journalCaption(const fw::TDllDocum& Doc, int Year) {
    std::string caption;
    ui::testing::onModal([&](ui::Form& f) {
        caption = f.caption();
        return ui::mrCancel;
    });
    EXPECT_TRUE(Doc.Execute("", "", Year));
    return caption;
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

// The fields a saved document of card 12 begins with: its year, number and
// date, then the employee's reference, personnel number and names; then
// Own.
inline std::vector<std::pair<std::string, std::string>> cardDocumentFields(
    const std::string& Year, const std::string& Number, const std::string& Date,
    const std::vector<std::pair<std::string, std::string>>& Own) {
    using om::utf8ToCp1251;
    std::vector<std::pair<std::string, std::string>> fields{
        {utf8ToCp1251("МГ"), Year},           {utf8ToCp1251("МН"), Number},
        {utf8ToCp1251("МД"), Date},           {utf8ToCp1251("ФК"), "\\ \\12"},
        {utf8ToCp1251("ФН"), "0012"},         {utf8ToCp1251("ФФ"), utf8ToCp1251("Иванов")},
        {utf8ToCp1251("ФИ"), utf8ToCp1251("Пётр")}, {utf8ToCp1251("ФО"), utf8ToCp1251("Сергеевич")}};
    fields.insert(fields.end(), Own.begin(), Own.end());
    return fields;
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
    // The plug-in's day log from now on, at level 10, in the folder "log/".
    void logOn() {
        std::filesystem::create_directories(logFolder());
        doc.LogPathSet(logFolder());
        doc.LogLevelSet(10);
        doc.LogDefine();
        doc.LogEnable();
    }
    // The lines logged since logOn, the log ended.
    std::vector<std::string> logOff() {
        doc.LogDisable();
        return dayLogLines(logFolder());
    }
    std::string logFolder() const { return dir.path() + "log/"; }
    // Whether, since logOn, the module logged a line that holds Part: its
    // lines begin with its file's name.
    bool logged(const std::string& Part) const {
        const std::string module = std::filesystem::path(doc.Candidates.at(0)).stem().string() + ": ";
        const std::vector<std::string> lines = dayLogLines(logFolder());
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(module) && l.find(Part) != std::string::npos;
        });
    }

    void add(std::function<int(ui::Form&)> Edit) { documentAdd(doc, 2017, std::move(Edit)); }
    // What "Найти следующий" proposes in a new document's number, over
    // Typed where one is given.
    std::string nextNumber(const char* Typed = nullptr) {
        std::string proposed;
        add([&](ui::Form& f) {
            if (Typed) editSet(f, "EditNum", Typed);
            EXPECT_TRUE(ui::testing::press(f, om::utf8ToCp1251("Найти следующий")));
            proposed = editText(f, "EditNum");
            return ui::mrCancel;
        });
        return proposed;
    }
    static void set(ui::Form& f, const char* control, const std::string& text) { editSet(f, control, text); }
    static std::string text(ui::Form& f, const char* control) { return editText(f, control); }
};
