// Order modules driven through their plug-in files as the main program
// drives them: a new order added through a module's journal and editor,
// the editor's edits typed into, and a journal's orders read back from its
// file.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/OmBase.h"
#include "host/DllDocum.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

// A record's properties, name and value, in file order.
using OrderProps = std::vector<std::pair<std::string, std::string>>;

// A new order in the module's journal of Year, edited by Edit, which
// answers the editor.
inline void orderAdd(const fw::TDllDocum& Doc, int Year, std::function<int(ui::Form&)> Edit) {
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

// The properties of the orders in the journal File, in file order.
inline std::vector<OrderProps> journalOrders(const std::string& File) {
    std::vector<OrderProps> all;
    om::TOmBase b;
    b.FileNameSet(File);
    EXPECT_TRUE(b.BaseOpen()) << File;
    if (b.RecordGo(1))
        while (b.RecordNext() && b.RecordRead()) {
            if (b.ValueGet(om::utf8ToCp1251("К"), "").empty()) continue;
            OrderProps props;
            for (bool on = b.PropFirst(); on; on = b.PropNext()) props.emplace_back(b.PropName(), b.PropValue());
            all.push_back(props);
        }
    b.BaseClose();
    return all;
}
