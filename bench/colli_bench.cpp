// Sorting a list of 10,000 rows by a click on a column caption, as the person
// does it: headless, and on the Qt backend (offscreen unless a display is
// set), where the message loop runs after every item of the sort.
//   text     a column of Russian surnames with first names
//   number   a column of money amounts
//   two      both, the text column deciding
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "lists/OmColLi.h"
#include "text/cp1251.h"
#include "ui/ui.h"

using om::operator""_cp;

namespace {

constexpr int kRows = 10000;

struct Bench {
    ui::Form form;
    ui::Panel* host = nullptr;
    std::unique_ptr<fw::TOmColLi> list;

    Bench() {
        form.setClientSize(640, 480);
        host = form.add<ui::Panel>("PanelList");
        host->setAlign(ui::alClient);
        list = std::make_unique<fw::TOmColLi>(host);
        list->BeginUpdate();
        fw::TOmColLiItem* money = list->ColumnNew(
            {.WidthKind = fw::ColWidth::Share, .Width = 1, .SortKind = fw::ColSort::Cycle, .DataKind = fw::ColData::Money,
             .TotalsKind = fw::ColTotals::MoneySum, .ValueKind = fw::ColValues::Stored});
        list->setColumns(list->ColumnNew(
            {.WidthKind = fw::ColWidth::Share, .Width = 2, .SortKind = fw::ColSort::Cycle, .DataKind = fw::ColData::Text,
             .TotalsKind = fw::ColTotals::Count, .ValueKind = fw::ColValues::Stored, .Next = money}));
        list->HeadersBuild();
        list->ColumnsWidthCalc();
        const std::vector<std::string> names = {"Иванов"_cp, "Петрова"_cp, "Ёлкин"_cp, "Сидоров"_cp,
                                                "Абрамова"_cp, "Жуков"_cp, "Яковлев"_cp, "Елисеев"_cp};
        unsigned seed = 7;
        for (int i = 0; i < kRows; ++i) {
            seed = seed * 1103515245u + 12345u;
            list->CellAdd(0, names[seed % names.size()] + " " + std::to_string(seed % 997));
            list->CellAdd(1, std::to_string(int(seed >> 8) % 200000 - 50000) + "." + std::to_string(seed % 90 + 10));
            list->RowAdd();
        }
        list->EndUpdate();
        list->RowsSort();
        form.show();
    }
    ~Bench() { list.reset(); }

    // One click turns the column on (ascending), the next one descending,
    // the next one off; each re-sorts every row.
    void click(int section) { list->headerTop()->userClick(section); }
};

void sortByClicks(benchmark::State& state, std::vector<int> sections) {
    Bench b;
    for (auto _ : state)
        for (int s : sections) b.click(s);
    state.SetItemsProcessed(state.iterations() * kRows * int(sections.size()));
}

void BM_SortTextHeadless(benchmark::State& s) { sortByClicks(s, {0}); }
void BM_SortMoneyHeadless(benchmark::State& s) { sortByClicks(s, {1}); }
void BM_SortTwoColumnsHeadless(benchmark::State& s) { sortByClicks(s, {0, 1}); }

void BM_SortTextQt(benchmark::State& s) {
    static int argc = 1;
    static char arg0[] = "colli_bench";
    static char* argv[] = {arg0, nullptr};
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::BackendScope scope(argc, argv, ui::BackendKind::Qt);
    sortByClicks(s, {0});
}

}  // namespace

BENCHMARK(BM_SortTextHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortMoneyHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTwoColumnsHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTextQt)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
