// A list on a shown form, with helpers to define columns, fill rows and read
// the display order.
#pragma once

#include "lists/OmColLi.h"
#include "text/cp1251.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace colli_test {

using om::operator""_cp;

// Defines the columns, given left to right, as a view does.
inline void defineColumns(fw::TOmColLi& list, std::vector<fw::TOmColLiColumn> columns) {
    list.TextShow("Ожидайте..."_cp);
    list.BeginUpdate();
    list.ColumnsClear();
    fw::TOmColLiItem* next = nullptr;
    for (auto c = columns.rbegin(); c != columns.rend(); ++c) {
        c->Next = next;
        next = list.ColumnNew(*c);
    }
    list.setColumns(next);
    list.HeadersBuild();
    list.ColumnsWidthCalc();
    list.EndUpdate();
}

// One row: a value for each column key from 0 on.
inline void addRow(fw::TOmColLi& list, std::initializer_list<std::string> values) {
    int key = 0;
    for (const std::string& v : values) list.CellAdd(key++, v);
    list.RowAdd();
}

// The values of one column in display order.
inline std::vector<std::string> shown(const fw::TOmColLi& list, int key) {
    std::vector<std::string> out;
    for (int p = 0; p < list.rowCount(); ++p) out.push_back(list.CellGet(key, list.RowAt(p)));
    return out;
}

inline void clickCaption(fw::TOmColLi& list, int key) { list.headerTop()->userClick(key); }

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::reset();
        form.setClientSize(400, 300);
        host = form.add<ui::Panel>("PanelList");
        host->setBevelOuter(ui::bvNone);
        host->setAlign(ui::alClient);
        list = std::make_unique<fw::TOmColLi>(host);
        form.show();
    }
    void TearDown() override { list.reset(); }

    ui::Form form;
    ui::Panel* host = nullptr;
    std::unique_ptr<fw::TOmColLi> list;
};

}  // namespace colli_test
