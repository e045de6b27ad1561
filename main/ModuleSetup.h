// What the main program hands a module it has bound, before the module's
// first Alarm.
#pragma once

namespace fw {
class TOmDllFrm;
class TTamo16;
}  // namespace fw

namespace tamo {

// The program's log folder and level, the module's log set up and enabled,
// then the program's icon.
void ModuleLogSetup(const fw::TOmDllFrm& Dll);

// A module of the third generation derives its folders from the four roots;
// it gets no print program and the year given.
void Tamo16Setup(const fw::TTamo16& Dll, int Year);

}  // namespace tamo
