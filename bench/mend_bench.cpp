// The mend that a hold left set by a writer that died brings, on a file of
// 30 records (300 bytes of text each, block size 128) that a hole makes
// 64 MiB or 1 GiB long, next to a plain open and close of the same file:
//   Mend64MiB, Mend1GiB   BaseHoldFree with the hold byte set: the release,
//                         the mend and the close (the torn end the hole
//                         leaves is cut each time, and made again before
//                         the next run)
//   Open64MiB, Open1GiB   BaseOpen and BaseClose with the hold free
// Counters of each run: the writes to the file (through the write seam),
// the most the process held in memory during it beyond what it held before
// (held_MB) and in all (resident_MB), and the bytes the file takes on disk
// after it (disk_MB). After the table: milliseconds per run and the ratio
// to the plain open of the same file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "PeakGrowth.h"
#include "RatioReporter.h"
#include "db/OmBase.h"
#include "files/WriteFaults.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRecords = 30;

std::int64_t diskBytes(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? std::int64_t(st.st_blocks) * 512 : 0;
}

const std::string& benchFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/mend_benchXXXXXX";
        return std::string(mkdtemp(pattern)) + "/";
    }();
    return folder;
}

// The records, then a hole to `size`; made once per size.
std::string sparseBase(std::uintmax_t size) {
    const std::string path = benchFolder() + std::to_string(size >> 20) + "MiB.OmB";
    if (fs::exists(path)) return path;
    om::TOmBase base;
    base.FileNameSet(path);
    if (!base.BaseCreate() || !base.BaseOpen()) std::abort();
    for (int i = 0; i < kRecords; ++i) {
        base.PropClear();
        base.PropAdd("K", "b" + std::to_string(i));
        base.PropAdd("N", std::string(300, 'x'));
        if (!base.RecordAppend()) std::abort();
    }
    if (!base.BaseClose()) std::abort();
    fs::resize_file(path, size);
    return path;
}

void holdSet(const std::string& path, char hold) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(om::base::kHoldOffset);
    f.put(hold);
}

void run(benchmark::State& state, std::uintmax_t size, bool mend) {
    const std::string path = sparseBase(size);
    std::int64_t writes = 0, held = 0, resident = 0;
    om::WriteHookSet([&](const om::WriteAttempt& w) {
        writes += w.file == path;
        return true;
    });
    for (auto _ : state) {
        state.PauseTiming();
        fs::resize_file(path, size);
        holdSet(path, mend ? char(om::base::kHoldOpen) : char(om::base::kHoldFree));
        writes = 0;
        const PeakGrowth peak;
        state.ResumeTiming();
        om::TOmBase base;
        base.FileNameSet(path);
        const bool ok = mend ? base.BaseHoldFree() : base.BaseOpen() && base.BaseClose();
        if (!ok) state.SkipWithError("the file did not open");
        state.PauseTiming();
        held = peak.bytes();
        resident = peak.peak();
        state.ResumeTiming();
    }
    om::WriteHookSet(nullptr);
    state.counters["writes"] = double(writes);
    state.counters["held_MB"] = double(held) / (1 << 20);
    state.counters["resident_MB"] = double(resident) / (1 << 20);
    state.counters["disk_MB"] = double(diskBytes(path)) / (1 << 20);
}

constexpr std::uintmax_t k64MiB = std::uintmax_t(64) << 20;
constexpr std::uintmax_t k1GiB = std::uintmax_t(1) << 30;

void Mend64MiB(benchmark::State& state) { run(state, k64MiB, true); }
void Open64MiB(benchmark::State& state) { run(state, k64MiB, false); }
void Mend1GiB(benchmark::State& state) { run(state, k1GiB, true); }
void Open1GiB(benchmark::State& state) { run(state, k1GiB, false); }

BENCHMARK(Mend64MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(Open64MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(Mend1GiB)->Unit(benchmark::kMillisecond);
BENCHMARK(Open1GiB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({"Mend64MiB", "Open64MiB"}, "Open64MiB", "operation", "ms", 1e3);
    reporter.TableAdd({"Mend1GiB", "Open1GiB"}, "Open1GiB");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
