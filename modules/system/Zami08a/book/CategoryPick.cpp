/*
 * Opens the category window for one pick. It builds a TFormMain for the caller's instance and
 * gives it the schema, the folder, the caption, the preselected К and the date filter. It then
 * runs the window modally and copies the chosen К back only when RunPick succeeds.
 */
#include "CategoryPick.h"

#include "FormMain.h"

namespace zami {

bool CategoryPick(TPickRequest& Request) {
    auto window = om::CloneFormCreate<TFormMain>(nullptr, Request.InstanceId);
    window->View().Job->Schema = Request.Schema;
    window->SystemFolder = Request.SystemFolder;
    window->setCaption(Request.Caption);
    window->ItemKind = 0;
    window->ItemCode = Request.Code;
    window->DateFilter = Request.Date;
    if (!window->RunPick(true, true, true)) return false;
    Request.Code = window->ItemCode;
    return true;
}

}  // namespace zami
