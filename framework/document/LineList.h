// A table in an editor: the list with the buttons "Добавить", "Исправить",
// "Удалить" (TOmMaster) showing the editor's lines of the table, sorted as
// the user sorts, and the row dialog that adds and changes them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LineTable.h"
#include "lists/OmMaster.h"

namespace fw {

class TDllRost16a;

// The table in an editor: the list on the host panel showing Lines (the
// editor's data, in entry order), and the row dialog.
class TLineList {
public:
    // CardIndex: the card index the picks choose with, looked up when a
    // pick is made.
    TLineList(ui::WinControl& Host, const LineTable& Table, std::vector<Line>& Lines,
              std::function<const TDllRost16a*()> CardIndex);
    ~TLineList();

    const LineTable& Table() const { return table_; }
    TOmMaster& Master() const { return *master_; }

    // Shows the lines as they stand in the data.
    void Show();
    // The entry indexes of the lines in the order the list shows them.
    std::vector<std::size_t> ShownOrder() const;
    // The lines in that order.
    std::vector<Line> LinesShown() const;
    // What the bottom header shows under the column of Code; none for a
    // column the list does not show.
    std::optional<std::string> TotalShown(std::string_view Code) const;

    // The commands of the buttons and the keys Insert, Space and Delete.
    // OnChanged is the table's hook, run by the editor.
    void Add();
    void Edit();
    void Delete();
    std::function<void(LineChange)> OnChanged = nullptr;

private:
    void fill(TOmColLi& List);
    bool lineAsk(const std::string& caption, Line& line);
    // The row dialog until the line passes the table's check; true and the
    // lines as the check left them when it was saved.
    bool lineTake(const std::string& caption, Line& line, std::optional<std::size_t> replacing,
                  std::vector<Line>& after);
    void buttonsRefresh();
    void select(std::size_t entry);
    int selectedEntry() const;
    void changed(LineChange change);

    const LineTable& table_;
    std::vector<Line>& lines_;
    std::function<const TDllRost16a*()> cardIndex_;
    std::unique_ptr<TOmMaster> master_;
    bool edited_ = false;  // a line was added, changed or deleted here
};

}  // namespace fw
