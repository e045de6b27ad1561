// TMainView: the list of the category book. Without a date it shows every
// category with its period; with one, only the categories valid then.
#pragma once

#include "codebook/CodeBookView.h"

namespace zami {

class TMainView : public fw::TCodeBookView {
public:
    explicit TMainView(ui::WinControl* HostPanel);

    void ColumnsDefine() override;
    void RowFill(om::TOmBase& Base) override;
    // The key of the name column, where the quick search looks.
    int NameKey() const;

protected:
    om::TOmForm* EditorCreate() override;
};

}  // namespace zami
