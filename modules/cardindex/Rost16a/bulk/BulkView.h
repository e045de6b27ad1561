// The check-list of a bulk setter: the cards of the working year (groups
// are not listed) that have no, one, or several periods of the setter's
// kind, each with its state icon, a mark, the number and the name. The
// marks are the mark column's cells ("1" or empty) and are counted in its
// total. The list's job is the card job on the instance's card base.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BulkMember.h"
#include "Rost16a/GardRob.h"
#include "lists/OmBVisIt.h"

namespace rost16a {

class TBulkView : public fw::TOmBVisIt {
public:
    static constexpr int kStateColumn = 0, kMarkColumn = 1, kNumberColumn = 2;
    static constexpr int kSelectIcon = 5;

    TBulkView(ui::WinControl* Host, const BulkMember& Member);
    ~TBulkView() override;

    void ColumnsDefine() override;
    void RowFill(om::TOmBase& Base) override;
    void CellIconGet(int Key, int Row, int& Icon) override;
    void CellText(int Key, int Row, const std::string& Default, std::string& Text) override;

    bool Marked(int Row) const { return !CellGet(kMarkColumn, Row).empty(); }
    int MarkedCount() const;
    // The codes of the marked rows in display order.
    std::vector<std::string> MarkedCodes() const;

    int FilterMode = 0;  // 0 no period of the kind, 1 exactly one, 2 several
    std::string YearText;
    bool YearOn = false;
    TGardRob& Rob() { return *rob_; }
    // The build's card job in place of the card index's own, so that a
    // build's hooks (a write-back) run for the cards the setter writes.
    void RobSet(std::unique_ptr<TGardRob> Rob);

private:
    const BulkMember& member_;
    std::unique_ptr<TGardRob> rob_;
};

}  // namespace rost16a
