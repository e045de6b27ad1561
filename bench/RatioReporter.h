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
        : title_(std::move(Title)), unit_(std::move(Unit)), scale_(Scale) {
        TableAdd(std::move(Names), std::move(Peer));
    }
    // Another table after the first, of its own benchmarks and peer.
    void TableAdd(std::vector<std::string> Names, std::string Peer) {
        tables_.push_back({std::move(Names), std::move(Peer)});
    }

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
        for (const Table& table : tables_) {
            const double peer = each_[table.peer], peerCpu = cpu_[table.peer];
            std::printf("\n%-12s %12s %10s %12s %10s\n", title_.c_str(), unit_.c_str(), ("/" + table.peer).c_str(),
                        ("cpu " + unit_).c_str(), "cpu /peer");
            for (const std::string& name : table.names)
                std::printf("%-12s %12.2f %10.2f %12.2f %10.2f\n", name.c_str(), each_[name] * scale_,
                            peer > 0 ? each_[name] / peer : 0.0, cpu_[name] * scale_,
                            peerCpu > 0 ? cpu_[name] / peerCpu : 0.0);
        }
    }

private:
    struct Table {
        std::vector<std::string> names;
        std::string peer;
    };
    std::vector<Table> tables_;
    std::string title_, unit_;
    double scale_;
    std::map<std::string, double> each_, cpu_;
};
