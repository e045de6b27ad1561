// A table whose rows a module's own dialog edits: the list hands it the
// caption and the line, keeps what it gives back when it was saved, and
// keeps the line as it was otherwise; no row dialog of the frame shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HeadlessTest.h"
#include "document/LineList.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;

class LineRowDialogTest : public HeadlessTest {};

TEST_F(LineRowDialogTest, TheTablesOwnDialogAddsAndChangesLines) {
    fw::LineTable table{.Name = "PanelLines",
                        .Columns = {{"ЛН"_fld}, {"ЛД"_fld, fw::LineCell::Date}},
                        .AddCaption = "Добавление"_cp,
                        .EditCaption = "Исправление"_cp,
                        .DeleteQuestion = {}};
    std::vector<std::pair<std::string, fw::Line>> asked;
    fw::Line answer;
    bool saved = true;
    table.RowDialog = [&](const std::string& caption, fw::Line& line) {
        asked.emplace_back(caption, line);
        line = answer;
        return saved;
    };
    ui::Form form;
    std::vector<fw::Line> lines;
    fw::TLineList list(*form.add<ui::Panel>("PanelLines"), table, lines, nullptr);

    answer = {"7", "20170701"};
    list.Add();
    list.Master().list().PositionSelect(0);
    answer = {"8", "20170702"};
    list.Edit();
    list.Master().list().PositionSelect(0);
    saved = false;
    answer = {"9", "20170703"};
    list.Edit();

    using Asked = std::vector<std::pair<std::string, fw::Line>>;
    EXPECT_EQ(asked, (Asked{{"Добавление"_cp, {"", ""}},
                            {"Исправление"_cp, {"7", "20170701"}},
                            {"Исправление"_cp, {"8", "20170702"}}}));
    EXPECT_EQ(lines, (std::vector<fw::Line>{{"8", "20170702"}}));
}

}  // namespace
