// The whole-index check on a card index of 10,000 cards, headless, every
// kind ticked, without the reference-book and address modules (each card's
// contribution rows are then "not checked"), next to one sequential read of
// the card base and one walk of it that reads every card, the least such a
// run must do.
//   FindErrRun      one run of "Выполнить" over the card-index list
//   SequentialRead  the file read whole in pieces of 1 MiB (warmed first)
//   RecordWalk      every record read and parsed in one open
// After the table: milliseconds per run and the ratio to the walk.
// Before timing, a run's gauge must reach the list's rows and a run stopped
// at the 100th card must end there; otherwise the program aborts.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "CardBase.h"
#include "CardFile.h"
#include "RatioReporter.h"
#include "Rost16a/HeadVar.h"
#include "Rost16a/check/FormFindErr.h"
#include "os/memory.h"
#include "plugin/HeadVar.h"

namespace fs = std::filesystem;

namespace {

struct Index {
    std::string root;
    std::int32_t id = fw::HeadVarItemNew();
    rost16a::THeadVarItem& item = *rost16a::HeadVarItemGet(id);
    ui::Form host;
    ui::Panel* panel = host.add<ui::Panel>("Panel");
    fw::TOmBVisIt list{panel};

    Index() {
        char pattern[] = "/tmp/finderr_benchXXXXXX";
        root = std::string(mkdtemp(pattern)) + "/";
        item.YearFolder = root;
        bench_cards::cardsWrite(root + "Main.OmB");
        item.GardUse = std::make_unique<fw::TGardUse>(fw::CardScheme(fw::CardFields()));
        item.GardUse->FileNameSet(root + "Main.OmB");
        for (int card = 0; card < bench_cards::kCards; ++card) list.itemCode().ItemAdd(0, bench_cards::codeOf(card));
    }
    ~Index() {
        fw::HeadVarItemFree(id);
        fs::remove_all(root);
    }
};

Index& index() {
    static Index i;
    return i;
}

std::unique_ptr<rost16a::TFormFindErr> formOf(Index& i) {
    auto form = rost16a::FindErrCreate(nullptr, i.id);
    form->ListView = &i.list;
    return form;
}

// No modules, as in the runs timed; the address test of the card Stop names
// presses "Стоп" (0: never).
class Sources : public rost16a::CardCheckSources {
public:
    std::string DocKindName(const std::string&) const override { return {}; }
    std::string CountryName(const std::string&) const override { return {}; }
    std::optional<std::vector<std::string>> AddressFaults(const fw::TAddress&) const override {
        if (++asked == Stop && Form) Form->BitBtnStop->click();
        return std::nullopt;
    }
    std::optional<std::string> ContributionPeriods(const std::string&) const override { return std::nullopt; }
    std::vector<rost16a::StoredCard> Cards() const override { return {}; }

    int Stop = 0;
    rost16a::TFormFindErr* Form = nullptr;
    mutable int asked = 0;
};

void runsChecked() {
    auto form = formOf(index());
    Sources sources;
    form->Sources = &sources;
    form->BitBtnOK->click();
    if (form->Gauge1->progress() != bench_cards::kCards) std::abort();
    sources.asked = 0;
    sources.Stop = 100;
    sources.Form = form.get();
    form->BitBtnOK->click();
    if (form->Gauge1->progress() != 100) std::abort();
}

void FindErrRun(benchmark::State& state) {
    auto form = formOf(index());
    Sources sources;
    form->Sources = &sources;
    for (auto _ : state) form->BitBtnOK->click();
}

void SequentialRead(benchmark::State& state) {
    const std::string file = index().item.GardUse->FileName();
    bench::fileReadWhole(file);
    for (auto _ : state) benchmark::DoNotOptimize(bench::fileReadWhole(file));
}

void RecordWalk(benchmark::State& state) {
    Index& i = index();
    for (auto _ : state) {
        om::TOmBase base;
        base.FileNameSet(i.item.GardUse->FileName());
        int records = 0;
        if (base.BaseOpen() && base.RecordGo(i.item.GardUse->SystemCount))
            while (base.RecordNext() && base.RecordRead()) ++records;
        base.BaseClose();
        if (records < bench_cards::kCards) state.SkipWithError("walk");  // and the title record
    }
}

}  // namespace

BENCHMARK(FindErrRun)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SequentialRead)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordWalk)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    os::freedMemoryKept();  // as the main program sets its process up
    benchmark::Initialize(&argc, argv);
    runsChecked();
    RatioReporter reporter({"FindErrRun", "SequentialRead", "RecordWalk"}, "RecordWalk", "per run", "ms", 1e3);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
