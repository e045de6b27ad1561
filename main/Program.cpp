#include "Program.h"

#include <filesystem>

#include "HeadVar.h"
#include "cp1251.h"
#include "native_name.h"

namespace tamo {

namespace {

void startTake(int argc, char** argv) {
    TStart& start = Start();
    for (int i = 1; i < argc; ++i) start.Args.push_back(om::utf8ToCp1251(argv[i]));
    std::error_code ec;
    start.ProgramFolder = os::fromNative(std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string());
    start.CurrentFolder = os::fromNative(std::filesystem::current_path(ec).string());
}

}  // namespace

int Run(int argc, char** argv) {
    startTake(argc, argv);
    return HV_ParamsDefine() ? 0 : 1;
}

}  // namespace tamo
