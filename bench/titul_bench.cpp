// The title window's hold at start-up on Qt (offscreen unless a display is
// set): it lasts its second, and the processor should sleep through it.
// Counters:
//   cpu_s      processor time of the whole process per hold, in seconds
//              (the goal: under 0.2)
//   cpu_share  that time against the hold's wall time
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "main/Titul.h"
#include "ui/ui.h"

namespace {

double processorSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void BM_TitleHoldQt(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char arg0[] = "titul_bench";
    char* argv[] = {arg0, nullptr};
    ui::BackendScope scope{argc, argv, ui::BackendKind::Qt};
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        tamo::TFormTitul titul;
        titul.show();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = processorSeconds();
        titul.BlendHold();
        cpu += processorSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (!titul.visible()) state.SkipWithError("the window went before its time");
    }
    state.counters["cpu_s"] = cpu / double(state.iterations());
    state.counters["cpu_share"] = wall > 0 ? cpu / wall : 0;
}

}  // namespace

BENCHMARK(BM_TitleHoldQt)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
