// The printed order as the tests read it back with their own tokenizer
// (RtfCells.h): an order module's editor, its edits typed into, and the
// texts, cells and bold runs of the document its form makes of them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RtfCells.h"
#include "document/FormDocument.h"
#include "document/RtfWriter.h"
#include "text/cp1251.h"
#include "ui/testing.h"

template <const fw::DocumentModule& (*Module)()>
class PrintedOrderTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }

    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(Module(), nullptr)};

    void set(const char* control, const std::string& text) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(editor->findComponent(control));
        ASSERT_TRUE(edit) << control;
        edit->setText(text);
    }
    std::string rtf() { return fw::RtfDocument(Module().Print, *editor); }
    RtfTables printed() { return rtfTables(rtf()); }

    // Every text of a row, joined by "|".
    static std::string rowText(const std::vector<RtfCell>& row) {
        std::string text;
        for (const RtfCell& cell : row) text += cell.Text + "|";
        return text;
    }
    // The form's rows (as rowText, in UTF-8) and its text outside tables.
    static void expectForm(const RtfTables& t, const std::vector<std::string>& rows, const std::string& outside) {
        ASSERT_TRUE(t.Balanced);
        ASSERT_EQ(t.Rows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(om::cp1251ToUtf8(rowText(t.Rows[i])), rows[i]) << i;
        EXPECT_EQ(om::cp1251ToUtf8(t.Outside), outside);
    }
};
