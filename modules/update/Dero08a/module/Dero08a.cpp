// The install module's own export: its run, the install wizard over the
// packages in Source. It answers 1 whatever the person did in the wizard.
#include <cstdint>

#include "Dero08a/DesktopShortcut.h"
#include "UpdateFrame/UpdateExports.h"
#include "UpdateFrame/UpdateItem.h"
#include "UpdateFrame/UpdateModule.h"
#include "plugin/ExportGuard.h"
#include "window/InstallWizard.h"

const upd::TUpdateModule& upd::ThisModule() {
    static const TUpdateModule module{.Name = "Dero08a"};
    return module;
}

OM_EXPORT_API std::int32_t Execute(std::int32_t id) {
    return fw::ExportGuard("Execute", std::int32_t{0}, [&]() -> std::int32_t {
        const upd::TUpdateItem* item = upd::UpdateItemGet(id);
        if (!item) return 0;
        dero::DesktopLauncher opener;
        const dero::InstallSetting setting{item->App,    item->Source, item->Data,
                                           item->Omsoft, dero::ShortcutFolderDefault(), &opener};
        dero::InstallWizardRun(setting, id);
        return 1;
    });
}

namespace {

static_assert(fw::declaredAs(upd::exports::InstallExecute, &Execute));

}  // namespace
