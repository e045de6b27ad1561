/*
 * Implements the category book window. The constructor puts a TMainView into PanelMain, and
 * ColumnsSetup builds its columns and points the quick search at the name column. The import menu
 * runs CategoryImport on the view's schema.
 */
#include "FormMain.h"

#include <memory>

#include "CategoryImport.h"
#include "text/cp1251.h"

namespace zami {

using om::operator""_cp;

TFormMain::TFormMain(ui::Component* Owner) : fw::TCodeBookForm(Owner) {
    ViewSet(std::make_unique<TMainView>(PanelMain));
}

TMainView& TFormMain::MainView() const { return static_cast<TMainView&>(View()); }

void TFormMain::ColumnsSetup() {
    MainView().ColumnsDefine();
    SearchSetup(MainView().NameKey(), "Поиск по наименованию"_cp, "Наименование, которое требуется найти"_cp);
}

void TFormMain::MenuEditImportClick() {
    om::TOmBUseIt* schema = View().Job->Schema;
    if (!schema) return;
    CategoryImport(*schema, &View(), SystemFolder);
    // The view reloads after every import, even when nothing was added or the questions were
    // cancelled.
    View().ReloadNow();
}

}  // namespace zami
