// The readers of pick windows: every record a load passes becomes a row of
// the window's list, and the list shows how far the load has come.
#pragma once

#include <utility>

#include "DbfUse.h"
#include "DbfView.h"

namespace fw {

template <class Reader>
class TDListUse : public Reader {
public:
    template <class... Args>
    explicit TDListUse(TDBF_View& View, Args&&... args) : Reader(std::forward<Args>(args)...), view_(View) {}

    void LoadStart(om::TOzBase& Table) override { view_.LoadStart(Table); }
    void LoadRecord(om::TOzBase& Table) override {
        view_.RecordRowAdd(Table);
        view_.ProgressShow(Table);
    }

private:
    TDBF_View& view_;
};

}  // namespace fw
