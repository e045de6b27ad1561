// Processor time per line of a document's table, measured at sizes ten
// times apart in one run: each work's time by its name and size, its cost
// per line, and that cost against the size ten times smaller.
//   us_line      microseconds per line
//   x_line_100   the cost per line against the table ten times smaller (1 is flat)
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>

namespace bench {

// Seconds of one run of each work, by named(work, lines).
inline std::map<std::string, double>& measured() {
    static std::map<std::string, double> m;
    return m;
}

inline double processorSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

inline std::string named(const char* work, int lines) { return std::string(work) + "/" + std::to_string(lines); }

// Body once an iteration; Before, untimed, ahead of each.
template <class Body, class Before>
void timed(benchmark::State& state, const char* work, int lines, Body body, Before before) {
    double total = 0;
    for (auto _ : state) {
        before();
        const double start = processorSeconds();
        body();
        total += processorSeconds() - start;
    }
    const double each = total / double(state.iterations());
    measured()[named(work, lines)] = each;
    state.counters["us_line"] = each * 1e6 / lines;
    if (const double smaller = measured()[named(work, lines / 10)]; lines >= 1000 && smaller > 0)
        state.counters["x_line_100"] = each / 10 / smaller;
}

template <class Body>
void timed(benchmark::State& state, const char* work, int lines, Body body) {
    timed(state, work, lines, body, [] {});
}

// Work's time against Limit's of the same size, as counter Counter.
inline void ratioCount(benchmark::State& state, const char* Work, const char* Limit, int lines,
                       const std::string& Counter) {
    if (const double once = measured()[named(Limit, lines)]; once > 0)
        state.counters[Counter] = measured()[named(Work, lines)] / once;
}

}  // namespace bench
