// A list of the card editor: lines kept in the order they came (the data
// order, which the default start of a period reads) and shown sorted by the
// owner's order, in a TOmMaster with the keys Insert, Space and Delete.
// Every change rebuilds the view, so what the list shows is always its
// lines; "Исправить" and "Удалить" are enabled only while a row is selected.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/LineTable.h"
#include "lists/OmMaster.h"

namespace rost16a {

struct CardListLook {
    // Each shown column with the index of the line value it shows.
    std::vector<fw::TOmColLiColumn> Columns;
    std::vector<std::size_t> Values;
    std::size_t Width = 0;  // values in a line
    std::function<bool(const fw::Line&, const fw::Line&)> Less;
    // The cell's text from the stored value of its column.
    std::function<std::string(std::size_t Value, const std::string& Stored)> Shown;
};

class TCardList {
public:
    TCardList(ui::WinControl* Host, CardListLook Look);
    ~TCardList();

    fw::TOmMaster& Master() const { return *master_; }
    void LinesSet(std::vector<fw::Line> Lines);
    // In the order the list shows them.
    std::vector<fw::Line> Lines() const;
    std::size_t Width() const { return look_.Width; }
    const std::vector<fw::Line>& InDataOrder() const { return lines_; }
    // Data indexes in the order the list shows them.
    const std::vector<std::size_t>& Shown() const { return order_; }
    std::optional<std::size_t> Selected() const;

    void Append(fw::Line Line);
    void Replace(std::size_t Index, fw::Line Line);
    void SetValue(std::size_t Index, std::size_t Value, std::string Text);
    void Remove(std::size_t Index);

private:
    void show(std::optional<std::size_t> Select);
    void buttonsRefresh();

    CardListLook look_;
    std::vector<fw::Line> lines_;
    std::vector<std::size_t> order_;
    std::unique_ptr<fw::TOmMaster> master_;
};

}  // namespace rost16a
