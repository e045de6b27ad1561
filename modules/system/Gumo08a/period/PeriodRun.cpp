/*
 * Copies the caller's thirteen buffers into a period dialog and, only after OK, back out of it. It
 * also wraps the full dialog in the code-book binding: load, log settings, icon, folders, Alarm,
 * the dialog, then Retreat and release. Scope guards make the Retreat and the release run on every
 * exit path, in reverse order of creation.
 */
#include "PeriodRun.h"

#include "plugin/ModuleWide.h"
#include "plugin/ResultBuffer.h"

namespace gumo {

namespace {

// One less than the 1024 bytes of each caller buffer.
constexpr std::size_t kValueCapacity = 1023;

// Runs its action when the scope ends, however it ends.
struct Finally {
    std::function<void()> action;
    ~Finally() { action(); }
};

}  // namespace

bool PeriodDialogRun(TFormSimple& Dialog, const PeriodBuffers& Buffers) {
    PeriodValues values;
    for (std::size_t k = 0; k < kPeriodValues; ++k) values[k] = Buffers[k] ? Buffers[k] : "";
    Dialog.ValuesSet(values);
    if (Dialog.showModal() != ui::mrOk) return false;
    const std::vector<std::string> edited = Dialog.ValuesGet();
    for (std::size_t k = 0; k < edited.size() && k < kPeriodValues; ++k)
        fw::FixedReturn(Buffers[k], kValueCapacity, edited[k]);
    return true;
}

bool PeriodExecute(fw::TOmDllFrm& Books, const std::function<void()>& Configure,
                   const std::function<bool()>& Dialog) {
    if (!Books.LoadShow()) return false;
    // This guard is created only after a successful load, so a failed load releases nothing; it is
    // destroyed last, after retreat.
    Finally release{[&Books] { fw::BindingRelease(Books); }};
    const fw::TModuleWide& wide = fw::ModuleWide();
    Books.LogPathSet(wide.LogFolder);
    Books.LogLevelSet(wide.LogLevel);
    Books.LogDefine();
    Books.LogEnable();
    Books.AppIconDefine(wide.AppIcon);
    Configure();
    if (!Books.Alarm()) return false;
    // This guard exists only once Alarm has succeeded, so a failed Alarm is never followed by
    // Retreat.
    Finally retreat{[&Books] { Books.Retreat(); }};
    return Dialog();
}

}  // namespace gumo
