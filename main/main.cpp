#include "Program.h"
#include "os/memory.h"
#include "ui/backend.h"

int main(int argc, char** argv) {
    os::freedMemoryKept();
    // Real windows when there is a display, none otherwise.
    ui::BackendScope backend(argc, argv);
    return tamo::Run(argc, argv);
}
