// The printed order as the tests read it back with their own tokenizer
// (RtfCells.h): an order module's editor opened alone (DocumentEditor.h),
// its edits typed into, and the rows and bold runs of the document its form
// makes of them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "RtfCells.h"
#include "text/cp1251.h"

template <const fw::DocumentModule& (*Module)()>
class PrintedOrderTest : public EditorTestOf<Module> {
protected:
    // The printed form's tables.
    RtfTables tables() { return rtfTables(this->printed()); }
    // Types every value, then prints the form of Rows rows; each value stands
    // bold in its cell.
    RtfTables printedPlaced(const std::vector<TypedCell>& Values, std::size_t Rows) {
        this->type(Values);
        const RtfTables t = tables();
        EXPECT_EQ(t.Rows.size(), Rows);
        if (t.Rows.size() == Rows) DocumentEditorTest::expectBoldInCells(t, Values);
        return t;
    }

    // The rows of a form (as rtfRowTexts): the code box with Okud, the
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
    // The form's rows (as rtfRowTexts) and its text outside tables, in UTF-8.
    static void expectForm(const RtfTables& t, const std::vector<std::string>& rows, const std::string& outside) {
        ASSERT_TRUE(t.Balanced);
        EXPECT_EQ(rtfRowTexts(t), rows);
        EXPECT_EQ(om::cp1251ToUtf8(t.Outside), outside);
    }
};
