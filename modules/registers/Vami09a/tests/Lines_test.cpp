// The register's lines in the editor: the order the list shows them in at
// first, "Добавить" as a copy of the selected line, the dialog's caption,
// and the signature fields a save drops.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "LineAnswer.h"
#include "Vami09a/PayrollRegister.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "document/LineDialog.h"
#include "document/LineList.h"
#include "lists/OmColLi.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

// A line in the record's order: number in order, date, sheet number,
// payment, department, sum, who handed it over (card, names), who accepted
// it (card, names).
fw::Line sheet(const std::string& Order, const std::string& Date, const std::string& Number = "1") {
    return {Order, Date, Number, "Зарплата"_cp, "", "100", "\\ \\12", "Иванов"_cp, "Пётр"_cp, "", "\\ \\70",
            "Петрова"_cp, "Анна"_cp, ""};
}

class RegisterEditorTest : public EditorTestOf<vami09a::PayrollRegister> {
protected:
    fw::TLineList& lines = *editor->LinesOf("PanelB");
    fw::TOmColLi& list = lines.Master().list();

    std::vector<fw::Line>& data() { return editor->Lines("PanelB"); }
    void linesSet(std::vector<fw::Line> Lines) { DocumentEditorTest::linesSet("PanelB", std::move(Lines)); }
    std::vector<std::string> shownOrders() const {
        std::vector<std::string> out;
        for (const fw::Line& l : editor->LinesShown("PanelB")) out.push_back(l[0]);
        return out;
    }
};

// Sorted by the sheet's date when the window opens, across a year's end;
// equal dates keep their stored order; the date shown DD.MM.YYYY.
TEST_F(RegisterEditorTest, LinesShowInTheOrderOfTheirDates) {
    linesSet({sheet("a", "20170110"), sheet("b", "20161231"), sheet("c", "20170110"), sheet("d", "20170102")});
    EXPECT_EQ(shownOrders(), (std::vector<std::string>{"b", "d", "a", "c"}));
    std::string cell;
    list.CellText(2, 1, {}, cell);  // the second line stored
    EXPECT_EQ(cell, "31.12.2016");
    list.SectionClick(list.headerTop()->section(2));  // the date's sorting off: as stored
    EXPECT_EQ(shownOrders(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

// "Добавить" with a line selected copies it, both card references
// included, under the same caption as a change of a line.
TEST_F(RegisterEditorTest, AddCopiesTheSelectedLineWithBothReferences) {
    linesSet({sheet("1", "20170105")});
    list.PositionSelect(0);
    std::string added, changed;
    lineDialogAnswer(added, {{"EditNum2", "2"}});
    lines.Add();
    ASSERT_EQ(data().size(), 2u);
    fw::Line copy = sheet("2", "20170105");
    EXPECT_EQ(data()[1], copy);
    EXPECT_EQ(data()[0], sheet("1", "20170105"));
    lineDialogAnswer(changed, {{"EditSum", "1 234,50 руб"_cp}});
    lines.Edit();
    EXPECT_EQ(added, "Данные о ведомости"_cp);
    EXPECT_EQ(changed, "Данные о ведомости"_cp);
}

// A record that still holds the signatures ПС and ПП loses them on its
// next save; a sum stays as typed.
TEST_F(RegisterEditorTest, SaveDropsTheSignatureFields) {
    om::TOmBase record;
    const fw::Line line = sheet("1", "20170105");
    const char* codes[] = {"Пп", "ДВ", "НВ", "НП", "СПв", "СВ", "ФК1", "ФС", "ИС", "ОС", "ФК2", "ФП", "ИП", "ОП"};
    for (std::size_t c = 0; c < line.size(); ++c) record.PropAdd(om::utf8ToCp1251(codes[c]), line[c].empty() ? " " : line[c]);
    record.PropAdd("ПС"_cp, "подпись"_cp);
    record.PropAdd("ПП"_cp, " ");
    editor->Load(record);
    ASSERT_EQ(data().size(), 1u);
    data()[0][5] = "1 234,50 руб"_cp;
    editor->Take();
    editor->Fill(record);
    EXPECT_EQ(record.PropCount("ПС"_cp), 0);
    EXPECT_EQ(record.PropCount("ПП"_cp), 0);
    EXPECT_EQ(record.PropCount("ФК2"_cp), 1);
    EXPECT_EQ(record.ValueGet("СВ"_cp, ""), "1 234,50 руб"_cp);
}

// The dialog, never smaller than 460 x 340, holds its edits.
TEST_F(RegisterEditorTest, LineDialogAtItsLeastSize) {
    fw::TFormLine dialog(vami09a::SheetLines(), nullptr);
    EXPECT_GE(dialog.constraints().minWidth, 460);
    EXPECT_GE(dialog.constraints().minHeight, 340);
    for (const char* name : {"EditNum2", "EditDateVed", "EditNumVed", "EditPay", "EditDep1", "EditSum", "EditNameS0",
                             "EditNameS1", "EditNameS2", "EditNameP0", "EditNameP1", "EditNameP2"}) {
        auto* edit = dynamic_cast<ui::Edit*>(dialog.findComponent(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_LE(edit->left() + edit->width(), dialog.clientWidth()) << name;
        EXPECT_LE(edit->top() + edit->height(), dialog.PanelDown->top()) << name;
    }
    EXPECT_TRUE(dialog.findComponent("LabelDateVedInfo"));
}

}  // namespace
