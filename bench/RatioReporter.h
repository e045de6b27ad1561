// The console table of a benchmark, then the time of one iteration of each
// named benchmark in a unit of its own and its ratio to a peer's, by the
// clock and by the processor time of the thread: on a shared machine the
// clock moves with the load, the processor time much less.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Unit: its name and how many of it a second holds.
    RatioReporter(std::vector<std::string> Names, std::string Peer, std::string Title, std::string Unit, double Scale)
        : names_(std::move(Names)), peer_(std::move(Peer)), title_(std::move(Title)), unit_(std::move(Unit)),
          scale_(Scale) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) {
                std::string name = run.benchmark_name();
                const std::string key = name.substr(0, name.find('/'));
                each_[key] = run.real_accumulated_time / double(run.iterations);
                cpu_[key] = run.cpu_accumulated_time / double(run.iterations);
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double peer = each_[peer_], peerCpu = cpu_[peer_];
        std::printf("\n%-12s %12s %10s %12s %10s\n", title_.c_str(), unit_.c_str(), ("/" + peer_).c_str(),
                    ("cpu " + unit_).c_str(), "cpu /peer");
        for (const std::string& name : names_)
            std::printf("%-12s %12.2f %10.2f %12.2f %10.2f\n", name.c_str(), each_[name] * scale_,
                        peer > 0 ? each_[name] / peer : 0.0, cpu_[name] * scale_,
                        peerCpu > 0 ? cpu_[name] / peerCpu : 0.0);
    }

private:
    std::vector<std::string> names_;
    std::string peer_, title_, unit_;
    double scale_;
    std::map<std::string, double> each_, cpu_;
};
