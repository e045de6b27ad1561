// The look-up the document modules make most, a card's surname by its code,
// on a card index of 10,000 cards: through the card-index module file, as a
// module calls it (FindNameOfK through its binding), next to the record
// database's own find by code on the same file (the schema's item value
// through the index), and next to a find that walks the file.
//   FindNameOfK   10,000 calls, each a different card
//   OwnFind       the schema's ItemValueGet on the same cards
//   WalkFind      the walk the index spares (fewer calls, it is slow)
//   RecordWalk    one walk that reads every card, its time per card: the
//                 least a look-up can cost once it stands on its card
// After the table: microseconds per call and the ratio to a card's share of
// the walk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "CardBase.h"
#include "RatioReporter.h"
#include "bindings/Rost16a.h"
#include "db/OmBase.h"
#include "journal/GardUse.h"
#include "text/cp1251.h"

using om::operator""_cp;
namespace fs = std::filesystem;

namespace {

using bench_cards::codeOf;
using bench_cards::kCards;
using bench_cards::kYear;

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

    void cardsWrite() const { bench_cards::cardsWrite(file); }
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

void RecordWalk(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        om::TOmBase base;
        base.FileNameSet(cardIndex().file);
        int cards = 0;
        if (base.BaseOpen() && base.RecordGo(1))
            while (base.RecordNext() && base.RecordRead()) ++cards;
        base.BaseClose();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (cards < kCards) state.SkipWithError("walk");  // and the title record
        state.SetIterationTime(took.count() / kCards);
    }
}

}  // namespace

BENCHMARK(RecordWalk)->Iterations(10)->UseManualTime();
BENCHMARK(FindNameOfK)->Iterations(kCards);
BENCHMARK(OwnFind)->Iterations(kCards);
BENCHMARK(WalkFind)->Iterations(100);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    cardIndex();
    RatioReporter reporter({"FindNameOfK", "OwnFind", "WalkFind", "RecordWalk"}, "RecordWalk", "per call", "us", 1e6);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
