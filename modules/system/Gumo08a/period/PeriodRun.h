// What both generations of the service-period module do around the dialog:
// the caller's thirteen buffers in and out, and the code-book module bound
// for the time of the full dialog.
#pragma once

#include <array>
#include <functional>

#include "FormSimple.h"
#include "host/OmDllFrm.h"

namespace gumo {

// The caller's buffers, each of 1024 bytes; a null one reads as empty and
// is never written.
using PeriodBuffers = std::array<char*, kPeriodValues>;

// Shows the dialog with the buffers' values; when it closes with OK writes
// back the values it edits (each cut to 1023 characters) and answers true.
// Otherwise no buffer is touched.
bool PeriodDialogRun(TFormSimple& Dialog, const PeriodBuffers& Buffers);

// The run of the full dialog with the code-book module that its buttons
// use: loaded with its missing-module box (false when it is missing), given
// the module's log settings and icon, then Configure (its folders), then
// its Alarm; Dialog runs only after a successful Alarm and is followed by
// the Retreat. LogDisable and the unload end every run, also one left by
// an exception.
bool PeriodExecute(fw::TOmDllFrm& Books, const std::function<void()>& Configure,
                   const std::function<bool()>& Dialog);

}  // namespace gumo
