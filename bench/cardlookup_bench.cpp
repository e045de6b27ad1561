// The look-up the document modules make most, a card's surname by its code,
// on a card index of 10,000 cards: through the card-index module file, as a
// module calls it (FindNameOfK through its binding), next to the record
// database's own find by code on the same file (the schema's item value
// through the index), and next to a find that walks the file.
//   FindNameOfK   10,000 calls, each a different card
//   OwnFind       the schema's ItemValueGet on the same cards
//   WalkFind      the walk the index spares (fewer calls, it is slow)
// After the table: microseconds per call and the ratio to the own find.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bindings/Rost16a.h"
#include "db/OmBase.h"
#include "db/OmIndUs.h"
#include "journal/GardUse.h"
#include "text/cp1251.h"

using om::operator""_cp;
namespace fs = std::filesystem;

namespace {

constexpr int kCards = 10000;
constexpr int kYear = 2017;

std::string codeOf(int card) { return std::to_string(kYear * 100000 + card); }

// A card as the card index keeps it: names, numbers, a post and periods.
void cardFill(om::TOmBase& base, int card) {
    base.PropClear();
    base.PropAdd(om::kCodeField, codeOf(card));
    base.PropAdd("ФН"_cp, std::to_string(card + 1));
    base.PropAdd("ФФ"_cp, "Фамилия"_cp + std::to_string(card));
    base.PropAdd("ФИ"_cp, "Имя"_cp);
    base.PropAdd("ФО"_cp, "Отчество"_cp);
    base.PropAdd("ФДр"_cp, "19800102");
    base.PropAdd("ДН"_cp, "Инженер"_cp);
    base.PropAdd("ФПФН"_cp, "112-233-445 95");
    for (const char* first : {"20170101", "20180101"}) {
        base.PropAdd("ПКа"_cp, "01");
        base.PropAdd("ПК1"_cp, first);
        base.PropAdd("ПК2"_cp, " ");
        base.PropAdd("С1"_cp, first);
        base.PropAdd("С2"_cp, " ");
    }
}

struct CardIndex {
    std::string root;
    std::string file;
    fw::TDllRost16a rost;

    CardIndex() {
        char pattern[] = "/tmp/cardlookup_benchXXXXXX";
        root = std::string(mkdtemp(pattern)) + "/";
        for (const char* folder : {"base", "bd", "sys", "exp"}) fs::create_directories(root + folder);
        rost.Candidates = {OM_ROST16A};
        if (!rost.LoadQuiet()) std::abort();
        rost.PathOmBaseSet(root + "base/");
        rost.PathBDSet(root + "bd/");
        rost.PathSysSet(root + "sys/");
        rost.PathExpSet(root + "exp/");
        rost.YearSet(kYear);
        if (!rost.Alarm()) std::abort();
        file = root + "bd/Tamo/Data/" + std::to_string(kYear) + "/Main.OmB";
        cardsWrite();
    }
    ~CardIndex() {
        rost.Retreat();
        rost.Unload();
        fs::remove_all(root);
    }

    void cardsWrite() const {
        fw::TGardUse schema(fw::CardScheme(fw::CardFields()));
        schema.FileNameSet(file);
        if (!schema.BaseControl(false, false, false)) std::abort();
        om::TOmBase base;
        base.FileNameSet(file);
        if (!base.BaseOpen()) std::abort();
        for (int card = 0; card < kCards; ++card) {
            cardFill(base, card);
            if (!base.RecordAppend()) std::abort();
        }
        om::TOmIndUs index;
        index.FileNameSet(file);
        if (!base.RecordGo(schema.SystemCount) || !index.IndxBuild(&base)) std::abort();
        base.BaseClose();
    }
};

CardIndex& cardIndex() {
    static CardIndex index;
    return index;
}

// Cards in a spread order, so that no two calls in a row ask for neighbours.
std::string cardAt(std::int64_t call) { return codeOf(static_cast<int>((call * 7919) % kCards)); }

void FindNameOfK(benchmark::State& state) {
    const fw::TDllRost16a& rost = cardIndex().rost;
    std::int64_t call = 0;
    for (auto _ : state) benchmark::DoNotOptimize(rost.FindNameOfK(cardAt(call++), ""));
}

void OwnFind(benchmark::State& state) {
    fw::TGardUse schema(fw::CardScheme(fw::CardFields()));
    schema.FileNameSet(cardIndex().file);
    const std::string field = "ФФ"_cp;
    std::int64_t call = 0;
    for (auto _ : state) {
        std::string value;
        benchmark::DoNotOptimize(schema.ItemValueGet(fw::kItemKind, cardAt(call++), field, value));
    }
}

void WalkFind(benchmark::State& state) {
    std::int64_t call = 0;
    for (auto _ : state) {
        om::TOmBase base;
        base.FileNameSet(cardIndex().file);
        base.BaseOpen();
        benchmark::DoNotOptimize(base.RecordGo(1) && base.RecordFind(om::kCodeField, cardAt(call++)) &&
                                 base.RecordRead());
        base.BaseClose();
    }
}

class PerCallReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) {
                std::string name = run.benchmark_name();
                perCall_[name.substr(0, name.find('/'))] = run.real_accumulated_time / double(run.iterations);
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double own = perCall_["OwnFind"];
        std::printf("\n%-12s %12s %10s\n", "per call", "us", "/OwnFind");
        for (const char* name : {"FindNameOfK", "OwnFind", "WalkFind"}) {
            const double us = perCall_[name] * 1e6;
            std::printf("%-12s %12.2f %10.2f\n", name, us, own > 0 ? perCall_[name] / own : 0.0);
        }
    }

private:
    std::map<std::string, double> perCall_;
};

}  // namespace

BENCHMARK(FindNameOfK)->Iterations(kCards);
BENCHMARK(OwnFind)->Iterations(kCards);
BENCHMARK(WalkFind)->Iterations(100);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    cardIndex();
    PerCallReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
