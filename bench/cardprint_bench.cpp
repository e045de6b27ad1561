// The printed personal card T-2GS(MS) of a card with 10 and with 200 lines
// in each of its twelve tables: loaded into the frame's editor (headless)
// and printed, next to one sequential read of the card's file and the
// record database's read of its record.
//   Read   one sequential read of the file that holds the card
//   Walk   the record database's read of the card's record
//   Print  the editor's values taken, the printed form made and written
// Ratios are of processor time, measured in the same run.
// Counters:
// A card without lines gives the form's own cost, which the cost per line
// leaves out.
//   us_line      microseconds per line of every table, beyond the form's own
//   x_line_20    the cost per line against the card with 20 times fewer lines (1 is flat)
//   x_read       Print against Read of the same file
//   x_walk       Print against Walk: the limit of any work on the card
// The allocator is told to keep its memory: handing the document's buffer
// back to the system at every print and faulting fresh pages in at the next
// costs more than writing a small card, and that is not the writer's cost.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Belo09a/CardPrinted.h"
#include "CardFile.h"
#include "DocumentLines.h"
#include "PerLine.h"
#include "db/OmBase.h"
#include "document/DocumentPrint.h"
#include "document/FormDocument.h"
#include "document/RtfWriter.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"

namespace {

using bench::named;
using bench::timed;
using om::operator""_cp;

constexpr int kSizes[] = {0, 10, 200};
constexpr int kTables = 12;

const fw::DocumentModule& card() { return personalcard::ThisVariant().Document; }

// A card base of one card whose every table has Lines lines of typical
// values (dates as dates).
std::string cardOf(int Lines) {
    const std::string path = bench::tempFolder() + "Main" + std::to_string(Lines) + ".OmB";
    if (std::filesystem::exists(path)) return path;
    om::TOmBase base;
    base.FileNameSet(path);
    if (!base.BaseCreate() || !base.BaseOpen()) return path;
    base.PropClear();
    base.PropAdd("Г"_cp, " ");
    base.RecordAppend();
    base.PropClear();
    base.PropAdd("К"_cp, "1");
    for (const auto& [code, value] : {std::pair{"ФН"_cp, std::string("42")}, {"ФФ"_cp, "ПЕТРОВ"_cp},
                                      {"ФИ"_cp, "ПЕТР"_cp}, {"ФО"_cp, "ПЕТРОВИЧ"_cp}, {"ОУ"_cp, "ШКОЛА N 5"_cp}})
        base.PropAdd(code, value);
    for (const fw::LineTable& table : card().Tables) {
        if (!table.Written) continue;
        std::vector<fw::Line> lines;
        for (int line = 0; line < Lines; ++line) {
            fw::Line cells;
            for (const fw::LineColumn& column : table.Columns)
                cells.push_back(column.Kind == fw::LineCell::Date
                                    ? std::to_string(20000101 + line % 28)
                                    : "значение "_cp + std::to_string(line * 7919 % 1000));
            lines.push_back(std::move(cells));
        }
        fw::LinesWrite(base, table, lines);
    }
    if (!base.RecordAppend() || !base.BaseClose()) std::fprintf(stderr, "writing %s failed\n", path.c_str());
    return path;
}

int allLines(int lines) { return lines * kTables; }

void read(benchmark::State& state, int lines) {
    const std::string path = cardOf(lines);
    timed(state, "Read", allLines(lines), [&] { benchmark::DoNotOptimize(bench::fileReadWhole(path)); });
}

void walk(benchmark::State& state, int lines) {
    const std::string path = cardOf(lines);
    timed(state, "Walk", allLines(lines), [&] {
        om::TOmBase base;
        base.FileNameSet(path);
        if (!base.BaseOpen() || !base.RecordGo(1) || !base.RecordNext() || !base.RecordRead() ||
            base.PropCount("ЗД"_cp) != lines)
            state.SkipWithError("walk");
        base.BaseClose();
    });
}

void print(benchmark::State& state, int lines) {
    auto editor = bench::editorLoaded(card(), cardOf(lines));
    const fw::PrintForm form = belo09a::CardPrint();
    const std::string file = bench::tempFolder() + "LiGo0042.rtf";
    timed(state, "Print", std::max(allLines(lines), 1), [&] {
        editor->Take();
        if (!fw::PrintFileWrite(file, fw::RtfDocument(form, *editor))) state.SkipWithError("print");
    });
    if (lines == 0) return;
    auto& measured = bench::measured();
    const double own = measured[named("Print", 1)];
    const double perLine = (measured[named("Print", allLines(lines))] - own) / allLines(lines);
    state.counters["us_line"] = perLine * 1e6;
    if (const double smaller = measured[named("Print", allLines(kSizes[1]))]; lines == kSizes[2] && smaller > 0)
        state.counters["x_line_20"] = perLine / ((smaller - own) / allLines(kSizes[1]));
    for (const auto& [limit, counter] : {std::pair{"Read", "x_read"}, {"Walk", "x_walk"}})
        bench::ratioCount(state, "Print", limit, allLines(lines), counter);
}

void registerAll() {
    for (int lines : kSizes) {
        if (lines > 0) {
            benchmark::RegisterBenchmark(named("Read", lines).c_str(), read, lines)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(named("Walk", lines).c_str(), walk, lines)->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark(named("Print", lines).c_str(), print, lines)->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
