// The database-bound list at scale: filled from card files of 1,000, 10,000
// and 100,000 cards and sorted by a click on a column caption, headless and
// on Qt (offscreen unless a display is set), next to its limits measured in
// the same run:
//   Read       one sequential read of the file
//   Walk       the record database's walk: every record read and parsed
//   KeysSort   std::sort of the name column's values, in Russian order
//   Fill       the list's reload (TOmBVisIt::Reload), and on Qt the rows
//              shown and painted
//   Sort       one caption click on the name column (ascending, descending,
//              off: each re-sorts every row), painted as for Fill
// Ratios are of processor time, measured in the same run: the wall time of
// a shared machine moves with its load.
// Counters:
//   us_row      microseconds per row
//   x_read      Fill against Read
//   walk_share  the share of Fill that is the record database's walk (the
//               rest is the list's)
//   x_keys      Sort against KeysSort
//   x_headless  Qt against headless, the same work
//   x_row_10k   the cost per row against the size ten times smaller (1 is
//               flat)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CardFile.h"
#include "dialogs/OmForm.h"
#include "lists/OmBVisIt.h"
#include "os/memory.h"
#include "text/cp1251.h"
#include "ui/ui.h"

namespace {

constexpr int kSizes[] = {1000, 10000, 100000};

std::string cardFile(int cards) {
    const std::string path = bench::tempFolder() + std::to_string(cards) + ".OmB";
    if (!std::filesystem::exists(path) && !bench::cardFileWrite(path, cards))
        std::fprintf(stderr, "writing the file of %d cards failed\n", cards);
    return path;
}

// The card index's kind of list: name, post and code, by name ascending.
class CardList : public fw::TOmBVisIt {
public:
    using TOmBVisIt::TOmBVisIt;

    void ColumnsDefine() override {
        using namespace fw;
        ColumnsMake({{.WidthKind = ColWidth::Share, .Width = 3, .SortKind = ColSort::Cycle,
                      .SortState = ColSortState::Ascending, .ValueKind = ColValues::Stored},
                     {.WidthKind = ColWidth::Share, .Width = 2, .ValueKind = ColValues::Stored},
                     {.WidthKind = ColWidth::Pixels, .Width = 60, .SortKind = ColSort::Cycle,
                      .DataKind = ColData::Integer, .ValueKind = ColValues::Stored}});
    }
    // Only what the rows show is read, as the card index's list does.
    std::string LoadFields() const override {
        return bench::codeName() + '\0' + bench::fieldNames()[0] + '\0' + bench::fieldNames()[1] + '\0';
    }
    void RowFill(om::TOmBase& Base) override {
        std::string code = Base.ValueGet(bench::codeName(), "");
        if (code.empty()) return;
        CellAdd(0, Base.ValueGet(bench::fieldNames()[0], ""));
        CellAdd(1, Base.ValueGet(bench::fieldNames()[1], ""));
        CellAdd(2, code);
        RowAdd();
        itemCode().ItemAdd(0, code);
    }
    void CellPaint(ui::Canvas&, int Key, int, const ui::Rect&) override { painted += Key == 0; }

    long painted = 0;
};

// The list in its window, as the person sees it.
struct Window {
    om::TOmForm form;
    ui::Panel* host = nullptr;
    om::TOmBUseIt schema;
    fw::TOmBVisItJobIt job;
    std::unique_ptr<CardList> list;

    explicit Window(const std::string& path) {
        form.setClientSize(800, 600);
        host = form.add<ui::Panel>("PanelList");
        host->setAlign(ui::alClient);
        list = std::make_unique<CardList>(host);
        schema.FileNameSet(path);
        job.Schema = &schema;
        job.View = list.get();
        list->Job = &job;
        list->ColumnsDefine();
        form.show();
        settle();
    }
    ~Window() { list.reset(); }

    // Lets the backend show and paint what changed.
    static void settle() {
        for (int pass = 0; pass < 3; ++pass) ui::application().processMessages();
    }
    void reload() {
        list->Reload(false, false, false, false);
        settle();
    }
    void click(int section) {
        list->headerTop()->userClick(section);
        settle();
    }
};

// Seconds per iteration of the benchmarks run so far, by name.
std::map<std::string, double>& measured() {
    static std::map<std::string, double> m;
    return m;
}

double measuredOf(const std::string& name) {
    auto it = measured().find(name);
    return it == measured().end() ? 0 : it->second;
}

double processorSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Times each run of body in processor time (the process's, whatever
// threads the backend runs), keeps the mean under name and sets the
// per-row counter.
template <class Body>
void timed(benchmark::State& state, const std::string& name, int rows, Body body) {
    double total = 0;
    for (auto _ : state) {
        const double start = processorSeconds();
        body();
        total += processorSeconds() - start;
    }
    const double each = total / double(state.iterations());
    measured()[name] = each;
    state.counters["us_row"] = each * 1e6 / rows;
}

// A counter of this run against another benchmark's, when that one ran.
void ratio(benchmark::State& state, const char* counter, double mine, const std::string& other) {
    if (double theirs = measuredOf(other); theirs > 0) state.counters[counter] = mine / theirs;
}

std::string named(const char* work, int cards) { return std::string(work) + "/" + std::to_string(cards); }

void growth(benchmark::State& state, const char* work, int cards) {
    if (cards < 10000) return;
    if (double smaller = measuredOf(named(work, cards / 10)); smaller > 0)
        state.counters["x_row_10k"] = measuredOf(named(work, cards)) / 10 / smaller;
}

void read(benchmark::State& state, int cards) {
    const std::string path = cardFile(cards);
    timed(state, named("Read", cards), cards, [&] { benchmark::DoNotOptimize(bench::fileReadWhole(path)); });
}

void walk(benchmark::State& state, int cards) {
    const std::string path = cardFile(cards);
    timed(state, named("Walk", cards), cards, [&] {
        om::TOmBase base;
        base.FileNameSet(path);
        int records = 0;
        if (base.BaseOpen() && base.RecordGo(1))
            while (base.RecordNext() && base.RecordRead()) records += !base.ValueGet(bench::codeName(), "").empty();
        base.BaseClose();
        if (records != cards) state.SkipWithError("walk");
    });
    ratio(state, "x_read", measuredOf(named("Walk", cards)), named("Read", cards));
}

void keysSort(benchmark::State& state, int cards) {
    std::vector<std::string> names;
    for (int card = 0; card < cards; ++card) names.push_back(bench::valueOf(card, 0));
    timed(state, named("KeysSort", cards), cards, [&] {
        std::vector<std::string> keys = names;
        std::sort(keys.begin(), keys.end(),
                  [](const std::string& a, const std::string& b) { return om::compareRu(a, b, true) < 0; });
        benchmark::DoNotOptimize(keys.data());
    });
}

// The Qt backend for the life of one benchmark.
class QtScope {
public:
    QtScope() {
        if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        scope_ = std::make_unique<ui::BackendScope>(argc_, argv_, ui::BackendKind::Qt);
    }

private:
    int argc_ = 1;
    char arg0_[16] = "cardlist_bench";
    char* argv_[2] = {arg0_, nullptr};
    std::unique_ptr<ui::BackendScope> scope_;
};

void fillOn(benchmark::State& state, int cards, const char* side) {
    Window w(cardFile(cards));
    const std::string name = named(side, cards);
    timed(state, name, cards, [&] { w.reload(); });
    if (w.list->rowCount() != cards) state.SkipWithError("fill");
    state.counters["painted"] = double(w.list->painted);
    const double mine = measuredOf(name);
    ratio(state, "x_read", mine, named("Read", cards));
    ratio(state, "walk_share", measuredOf(named("Walk", cards)), name);
    if (name != named("Fill", cards)) ratio(state, "x_headless", mine, named("Fill", cards));
    growth(state, name.substr(0, name.find('/')).c_str(), cards);
}

void sortOn(benchmark::State& state, int cards, const char* side) {
    Window w(cardFile(cards));
    w.reload();
    const std::string name = named(side, cards);
    timed(state, name, cards, [&] { w.click(0); });
    const double mine = measuredOf(name);
    ratio(state, "x_keys", mine, named("KeysSort", cards));
    if (name != named("Sort", cards)) ratio(state, "x_headless", mine, named("Sort", cards));
    growth(state, name.substr(0, name.find('/')).c_str(), cards);
}

void fillHeadless(benchmark::State& state, int cards) { fillOn(state, cards, "Fill"); }
void sortHeadless(benchmark::State& state, int cards) { sortOn(state, cards, "Sort"); }

void fillQt(benchmark::State& state, int cards) {
    QtScope qt;
    fillOn(state, cards, "FillQt");
}

void sortQt(benchmark::State& state, int cards) {
    QtScope qt;
    sortOn(state, cards, "SortQt");
}

void registerAll() {
    using Work = void (*)(benchmark::State&, int);
    const std::pair<const char*, Work> works[] = {{"Read", read},         {"Walk", walk},       {"KeysSort", keysSort},
                                                  {"Fill", fillHeadless}, {"FillQt", fillQt},   {"Sort", sortHeadless},
                                                  {"SortQt", sortQt}};
    for (int cards : kSizes)
        for (auto [name, work] : works)
            benchmark::RegisterBenchmark(named(name, cards).c_str(), work, cards)
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    os::freedMemoryKept();  // as the main program sets its process up
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(bench::tempFolder());
    return 0;
}
