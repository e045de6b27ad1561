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

    // A value typed into Control, and the cell where the form prints it.
    struct Placed {
        const char* Control;
        std::string Typed;
        std::size_t Row, Cell;
        std::string Printed;
    };

    void set(const char* control, const std::string& text) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(editor->findComponent(control));
        ASSERT_TRUE(edit) << control;
        edit->setText(text);
    }
    // Printed as the print button prints: the editor's data taken from its controls.
    std::string rtf() {
        editor->Take();
        return fw::RtfDocument(Module().Print, *editor);
    }
    RtfTables printed() { return rtfTables(rtf()); }

    // Every text of a row, joined by "|".
    static std::string rowText(const std::vector<RtfCell>& row) {
        std::string text;
        for (const RtfCell& cell : row) text += cell.Text + "|";
        return text;
    }
    // Types every value, then prints the form of Rows rows; each value stands
    // bold in its cell.
    RtfTables printedPlaced(const std::vector<Placed>& Values, std::size_t Rows) {
        for (const Placed& v : Values) set(v.Control, v.Typed);
        const RtfTables t = printed();
        EXPECT_EQ(t.Rows.size(), Rows);
        if (t.Rows.size() != Rows) return t;
        for (const Placed& v : Values) {
            const RtfCell& cell = t.Rows[v.Row][v.Cell];
            EXPECT_EQ(cell.Text, v.Printed) << v.Control;
            EXPECT_EQ(cell.Bold, v.Printed) << v.Control;
        }
        return t;
    }

    // The rows of a form (as rowText, in UTF-8): the code box with Okud, the
    // number box, the title row of Title, the form's own Body, the signature
    // block and the acquaintance block with its date captioned DateCaption
    // (and a fifth, empty cell when FifthCell).
    static std::vector<std::string> formRows(const std::string& Okud, const std::string& Title,
                                             const std::vector<std::string>& Body, const std::string& DateCaption,
                                             bool FifthCell = false) {
        const std::string fifth = FifthCell ? "|" : "";
        std::vector<std::string> rows{"||Код|",
                                      "|Форма по ОКУД|" + Okud + "|",
                                      "|по ОКПО||",
                                      "наименование организации|||",
                                      "||Номер документа|Дата составления||",
                                      "|ПРИКАЗ||||",
                                      "|(распоряжение)||||",
                                      Title + "||"};
        rows.insert(rows.end(), Body.begin(), Body.end());
        rows.push_back("Руководитель организации||||||");
        rows.push_back("|должность||личная подпись||расшифровка подписи|");
        rows.push_back("С приказом (распоряжением) ||||" + fifth);
        rows.push_back("работник ознакомлен|личная подпись||" + DateCaption + "|" + fifth);
        return rows;
    }
    // The form's rows (as rowText, in UTF-8) and its text outside tables.
    static void expectForm(const RtfTables& t, const std::vector<std::string>& rows, const std::string& outside) {
        ASSERT_TRUE(t.Balanced);
        ASSERT_EQ(t.Rows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(om::cp1251ToUtf8(rowText(t.Rows[i])), rows[i]) << i;
        EXPECT_EQ(om::cp1251ToUtf8(t.Outside), outside);
    }
};
