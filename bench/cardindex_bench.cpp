// The card-index window over a year of 10,000 cards in 50 groups (about
// 1 KB each), headless: the window opened by the main program's button
// (system modules, base check, index, the root group listed: every card is
// listed in the root as well as in its group) against one sequential read
// of Main.OmB (warmed, repeated) and against the record database's own walk
// of it; beside it the personal card T-2GS(MS)'s list of the same year,
// through its module file as the main program opens it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CardFile.h"
#include "Rost16a/HeadVar.h"
#include "Rost16a/window/Gard.h"
#include "Rost16a/window/GardExecute.h"
#include "db/OmBase.h"
#include "os/memory.h"
#include "host/DllDocum.h"
#include "plugin/HeadVar.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using om::operator""_cp;
namespace fs = std::filesystem;

namespace {

constexpr int kCards = 10000, kGroups = 50;

std::string folder() { return (fs::temp_directory_path() / "cardindex_bench/").string(); }

// About 1 KB of a card: names, numbers, an address and a few period lines.
void cardFill(om::TOmBase& b, int n) {
    const std::string k = "2017" + std::to_string(1000 + kGroups + n);
    b.PropAdd("К"_cp, k);
    b.PropAdd("П"_cp, " ");
    b.PropAdd("П"_cp, "2017" + std::to_string(1000 + n % kGroups));
    b.PropAdd("ФН"_cp, std::to_string(n + 1));
    b.PropAdd("ФФ"_cp, "Иванов-Петров"_cp + std::to_string(n % 997));
    b.PropAdd("ФИ"_cp, "Александр"_cp);
    b.PropAdd("ФО"_cp, "Константинович"_cp);
    b.PropAdd("ФДр"_cp, "19" + std::to_string(50 + n % 50) + "0612");
    b.PropAdd("ФИНН"_cp, "7707083893" + std::to_string(10 + n % 90));
    b.PropAdd("ФПФН"_cp, "112-233-445 95");
    b.PropAdd("ФМс"_cp, "45 07");
    b.PropAdd("ФМн"_cp, std::to_string(100000 + n));
    b.PropAdd("ФМв"_cp, "Отделом внутренних дел района Хамовники города Москвы"_cp);
    b.PropAdd("ДН"_cp, "Ведущий специалист отдела кадров и делопроизводства"_cp);
    for (const char* field : {"РСН", "РРН", "РГН", "РУН"}) b.PropAdd(om::utf8ToCp1251(field), "Москва Центральная"_cp);
    for (int line = 0; line < 8; ++line) {
        b.PropAdd("С1"_cp, "20" + std::to_string(10 + line) + "0101");
        b.PropAdd("С2"_cp, "20" + std::to_string(10 + line) + "1231");
        b.PropAdd("СТ"_cp, "НЕПРЕРЫВНЫЙ"_cp);
        b.PropAdd("СО"_cp, "РКС");
    }
}

struct Year {
    std::int32_t id = fw::HeadVarItemNew();
    rost16a::THeadVarItem& item = *rost16a::HeadVarItemGet(id);
    std::string base;

    Year() {
        fs::remove_all(folder());
        fs::create_directories(folder() + "Corix");
        for (const char* name : {"Zami08a", "Gumo08a", "Yepo08a", "Xano10a"})
            fs::copy_file(std::string(OM_CORIX_DIR) + name + ".so", folder() + "Corix/" + name + ".so");
        // The card index that the personal card binds.
        fs::create_directories(folder() + "Tamo");
        fs::copy_file(OM_ROST16A, folder() + "Tamo/Rost16a.so");
        item.PathOmBase = item.PathBD = item.PathSys = item.PathExp = folder();
        item.Year = 2017;
        if (!fw::HeadVarAlarm(id) || !item.GardUse->BaseControl(false, false, false)) std::abort();
        base = item.GardUse->FileName();
        om::TOmBase b;
        b.FileNameSet(base);
        if (!b.BaseOpen()) std::abort();
        for (int g = 0; g < kGroups; ++g) {
            b.PropClear();
            b.PropAdd("Г"_cp, "2017" + std::to_string(1000 + g));
            b.PropAdd("Н"_cp, "Отдел "_cp + std::to_string(g));
            b.PropAdd("П"_cp, " ");
            b.PropAdd("В"_cp, std::to_string(kCards / kGroups));
            if (!b.RecordAppend()) std::abort();
        }
        for (int n = 0; n < kCards; ++n) {
            b.PropClear();
            cardFill(b, n);
            if (!b.RecordAppend()) std::abort();
        }
        b.BaseClose();
        for (int n = 0; n < 4; ++n)
            std::ofstream(item.YearFolder + "Modify0" + std::to_string(n) + "._OK") << "2017.01.01 00:00:00.000";
    }
};

Year& year() {
    static Year y;
    return y;
}

void openAndList(benchmark::State& state) {
    Year& y = year();
    int rows = 0;
    ui::testing::onEveryModal([&rows](ui::Form& f) {
        if (auto* w = dynamic_cast<rost16a::TFormGard*>(&f)) rows = w->View().rowCount();
        return ui::mrCancel;
    });
    // Opened once untimed, as the read is warmed: the first open of the new
    // file also builds its index, which a file in use has already.
    rost16a::GardExecute(y.id, "");
    for (auto _ : state) rost16a::GardExecute(y.id, "");
    ui::testing::onEveryModal(nullptr);
    if (rows != kCards + kGroups) state.SkipWithError("not every row listed");
    state.counters["rows"] = rows;
}

// The rows of the list a window shows.
int rowsShown(ui::Form& f) {
    for (ui::Component* c : f.components())
        if (auto* list = dynamic_cast<ui::ListBox*>(c)) return list->count();
    return 0;
}

void personalCardList(benchmark::State& state) {
    year();
    fw::TDllDocum card;
    card.Candidates = {OM_BELO09A};
    if (!card.LoadQuiet()) return state.SkipWithError("no Belo09a");
    for (auto set : {&fw::TDllDocum::PathOmBaseSet, &fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet,
                     &fw::TDllDocum::PathExpSet})
        (card.*set)(folder());
    card.YearSet(2017);
    if (!card.Alarm()) return state.SkipWithError("Belo09a refused");
    int rows = 0;
    ui::testing::onEveryModal([&rows](ui::Form& f) {
        rows = rowsShown(f);
        return ui::mrCancel;
    });
    for (auto _ : state) card.Execute("", "", 0);
    ui::testing::onEveryModal(nullptr);
    card.Retreat();
    card.Unload();
    if (rows != kCards + kGroups) state.SkipWithError("not every row listed");
    state.counters["rows"] = rows;
}

// Warmed first: the window reads a file the system has in memory too.
void sequentialRead(benchmark::State& state) {
    const std::string base = year().base;
    bench::fileReadWhole(base);
    for (auto _ : state) benchmark::DoNotOptimize(bench::fileReadWhole(base));
    state.counters["MB"] = double(fs::file_size(base)) / 1e6;
}

void recordWalk(benchmark::State& state) {
    Year& y = year();
    int records = 0;
    for (auto _ : state) {
        om::TOmBase b;
        b.FileNameSet(y.base);
        if (!b.BaseOpen()) state.SkipWithError("open");
        records = 0;
        if (b.RecordGo(y.item.GardUse->SystemCount))
            while (b.RecordNext() && b.RecordRead()) ++records;
        b.BaseClose();
    }
    state.counters["records"] = records;
}

// After the table: the window's time against the read and the walk.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) {
                seconds_[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
                cpu_[run.run_name.function_name] = run.cpu_accumulated_time / double(run.iterations);
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double open = seconds_["OpenAndList"], read = seconds_["SequentialRead"], walk = seconds_["RecordWalk"];
        if (open <= 0 || read <= 0 || walk <= 0) return;
        std::printf("\nopen and list %.1f ms; / sequential read %.1f (target 10); / record walk %.2f\n", open * 1e3,
                    open / read, open / walk);
        // Processor time of the thread: the clock of a loaded machine moves with the load.
        const double openCpu = cpu_["OpenAndList"], readCpu = cpu_["SequentialRead"], walkCpu = cpu_["RecordWalk"];
        if (readCpu > 0 && walkCpu > 0)
            std::printf("by processor time: open and list %.1f ms; / sequential read %.1f; / record walk %.2f\n",
                        openCpu * 1e3, openCpu / readCpu, openCpu / walkCpu);
        if (const double card = seconds_["PersonalCardList"]; card > 0)
            std::printf("personal card T-2GS(MS) %.1f ms; / sequential read %.1f (the card index's %.1f)\n",
                        card * 1e3, card / read, open / read);
    }

private:
    std::map<std::string, double> seconds_, cpu_;
};

}  // namespace

int main(int argc, char** argv) {
    os::freedMemoryKept();  // as the main program sets its process up
    benchmark::Initialize(&argc, argv);
    year();
    benchmark::RegisterBenchmark("SequentialRead", sequentialRead)->Iterations(10)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RecordWalk", recordWalk)->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenAndList", openAndList)->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PersonalCardList", personalCardList)->Iterations(3)->Unit(benchmark::kMillisecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(folder());
    return 0;
}
