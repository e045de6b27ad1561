// A staffing table of 100 and of 1,000 staff-unit lines: loaded from its
// journal file into the editor (headless), sorted by a click on a column
// caption, and printed, next to one sequential read of the journal file and
// one sequential write of a file the size of the printed form.
//   Read   one sequential read of the file that holds the table
//   Walk   the record database's read of the table's record
//   Write  one sequential write of the printed form's bytes into a new file
//   Load   the record read and shown in the editor's list, with its totals
//   Sort   one caption click on "Должность" (sorted, then unsorted again)
//   Print  the printed form made and written to a file
// Ratios are of processor time, measured in the same run.
// Counters:
//   us_line      microseconds per line
//   x_line_100   the cost per line against the table ten times smaller (1 is flat)
//   x_read       Print against Read of the same file
//   x_walk       Print against Walk
//   x_write      Print against Write: the limit of a writer of that many bytes
//   x_size       the printed form's size against the journal file's
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "CardFile.h"
#include "DocumentLines.h"
#include "PerLine.h"
#include "Jeta09a/StaffingTable.h"
#include "db/OmBase.h"
#include "document/DocumentPrint.h"
#include "document/FormDocument.h"
#include "document/LineList.h"
#include "document/RtfWriter.h"
#include "lists/OmColLi.h"
#include "os/memory.h"
#include "text/cp1251.h"

namespace {

using bench::named;
using bench::timed;
using om::operator""_cp;

constexpr int kSizes[] = {100, 1000};

// A staffing table's record with Lines lines in a journal file of its own.
std::string journalOf(int Lines) {
    const std::string path = bench::tempFolder() + "Stat" + std::to_string(Lines) + ".OmB";
    if (std::filesystem::exists(path)) return path;
    om::TOmBase base;
    base.FileNameSet(path);
    if (!base.BaseCreate() || !base.BaseOpen()) return path;
    base.PropClear();
    base.PropAdd("Г"_cp, " ");
    base.RecordAppend();
    base.PropClear();
    base.PropAdd("К"_cp, "1");
    base.PropAdd("МН"_cp, "7");
    base.PropAdd("МД"_cp, "20170301");
    for (int line = 0; line < Lines; ++line) {
        const std::string n = std::to_string(line);
        for (const auto& [code, value] :
             {std::pair{"ТПН"_cp, "Отдел "_cp + std::to_string(line % 37)}, {"ТПК"_cp, std::to_string(line % 37)},
              {"ТД"_cp, "Должность "_cp + std::to_string(line * 7919 % 1000)}, {"ТШЕ"_cp, std::string("1.5")},
              {"ТО"_cp, std::to_string(10000 + line) + ".50"}, {"ТН1"_cp, std::string("2500")},
              {"ТН2"_cp, std::string(" ")}, {"ТН3"_cp, std::string(" ")}, {"ТВ"_cp, std::to_string(18750 + line)},
              {"ТП"_cp, "примечание "_cp + n}})
            base.PropAdd(code, value);
    }
    if (!base.RecordAppend() || !base.BaseClose()) std::fprintf(stderr, "writing %s failed\n", path.c_str());
    return path;
}

void read(benchmark::State& state, int lines) {
    const std::string path = journalOf(lines);
    timed(state, "Read", lines, [&] { benchmark::DoNotOptimize(bench::fileReadWhole(path)); });
}

void walk(benchmark::State& state, int lines) {
    const std::string path = journalOf(lines);
    timed(state, "Walk", lines, [&] {
        om::TOmBase base;
        base.FileNameSet(path);
        if (!base.BaseOpen() || !base.RecordGo(1) || !base.RecordNext() || !base.RecordRead() ||
            base.PropCount("ТО"_cp) != lines)
            state.SkipWithError("walk");
        base.BaseClose();
    });
}

void load(benchmark::State& state, int lines) {
    const std::string path = journalOf(lines);
    timed(state, "Load", lines, [&] {
        auto editor = bench::editorLoaded(jeta09a::StaffingTable(), path);
        if (bench::linesOf(*editor).rowCount() != lines) state.SkipWithError("load");
    });
}

void sort(benchmark::State& state, int lines) {
    auto editor = bench::editorLoaded(jeta09a::StaffingTable(), journalOf(lines));
    fw::TOmColLi& list = bench::linesOf(*editor);
    timed(state, "Sort", lines, [&] { list.SectionClick(list.headerTop()->section(3)); });
}

std::string printed(fw::TFormDocument& editor) {
    editor.Take();
    return fw::RtfDocument(jeta09a::StaffingTable().Print, editor);
}

void write(benchmark::State& state, int lines) {
    const std::string bytes = printed(*bench::editorLoaded(jeta09a::StaffingTable(), journalOf(lines)));
    const std::string file = bench::tempFolder() + "Write" + std::to_string(lines) + ".rtf";
    timed(state, "Write", lines, [&] {
        if (!bench::fileWriteWhole(file, bytes)) state.SkipWithError("write");
    });
}

void print(benchmark::State& state, int lines) {
    const std::string path = journalOf(lines);
    auto editor = bench::editorLoaded(jeta09a::StaffingTable(), path);
    const std::string file = bench::tempFolder() + "Stat0007.rtf";
    timed(state, "Print", lines, [&] {
        if (!fw::PrintFileWrite(file, printed(*editor))) state.SkipWithError("print");
    });
    for (const auto& [limit, counter] : {std::pair{"Read", "x_read"}, {"Walk", "x_walk"}, {"Write", "x_write"}})
        bench::ratioCount(state, "Print", limit, lines, counter);
    state.counters["x_size"] = double(std::filesystem::file_size(file)) / double(std::filesystem::file_size(path));
}

void registerAll() {
    for (int lines : kSizes) {
        benchmark::RegisterBenchmark(named("Read", lines).c_str(), read, lines)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("Walk", lines).c_str(), walk, lines)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("Write", lines).c_str(), write, lines)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("Load", lines).c_str(), load, lines)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("Sort", lines).c_str(), sort, lines)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("Print", lines).c_str(), print, lines)->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    os::freedMemoryKept();  // as the main program sets its process up
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
