// TFormMain: the window of the category book: browsing and keeping the
// categories, picking one, and importing the classifier table CATEGORY.MOD.
#pragma once

#include <string>

#include "MainView.h"
#include "codebook/CodeBookForm.h"

namespace zami {

class TFormMain : public fw::TCodeBookForm {
public:
    explicit TFormMain(ui::Component* Owner = nullptr);

    TMainView& MainView() const;
    // The date to the view, its columns, and the quick search on the names.
    void ColumnsSetup() override;
    void MenuEditImportClick() override;

    std::string SystemFolder;  // where the import finds CATEGORY.MOD

protected:
    bool ImportAllowed() const override { return true; }
};

}  // namespace zami
