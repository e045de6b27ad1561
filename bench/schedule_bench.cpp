// A vacation schedule of 100 and of 1,000 lines, one an employee: opened
// from its journal file into the editor (headless), sorted by "Фамилия",
// and printed, next to one sequential read of the journal file; and the
// card index's delete of a card over a journal of 1,000 schedules.
//   Read    one sequential read of the file that holds the schedule
//   Open    the record read and shown in the editor's list
//   Sort    one caption click on "Фамилия" (sorted, then unsorted again)
//   Print   the printed form written to a file
//   Delete  PerformDelete's scan of a journal of 1,000 schedules of ten
//           lines, the card in every tenth; ReadJournal one read of it
// Ratios are of processor time, measured in the same run (PerLine.h).
//   x_read       Print against Read of the same file (Delete: against ReadJournal)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "CardFile.h"
#include "DocumentLines.h"
#include "Liro09a/VacationSchedule.h"
#include "PerLine.h"
#include "db/OmBase.h"
#include "document/DocumentPrint.h"
#include "document/FormDocument.h"
#include "document/LineList.h"
#include "document/RtfWriter.h"
#include "journal/GardDoc.h"
#include "lists/OmColLi.h"
#include "text/cp1251.h"

namespace {

using bench::named;
using bench::timed;
using om::operator""_cp;

constexpr int kSizes[] = {100, 1000};
constexpr int kSchedules = 1000;
constexpr int kLinesEach = 10;

// The line of employee n: his card, tab number, names, and the rest.
void lineAdd(om::TOmBase& base, int n) {
    const std::string k = std::to_string(n);
    for (const auto& [code, value] :
         {std::pair{"ФК"_cp, "\\ \\" + k}, {"ФН"_cp, k}, {"ФФ"_cp, "Фамилия"_cp + std::to_string(n * 7919 % 1000)},
          {"ФИ"_cp, "Имя"_cp}, {"ФО"_cp, "Отчество"_cp}, {"СП"_cp, "Отдел "_cp + std::to_string(n % 37)},
          {"ДН"_cp, "Инженер"_cp}, {"ТД"_cp, std::string("28")}, {"ЗД"_cp, std::string("20170701")},
          {"ФД"_cp, std::string(" ")}, {"ОП"_cp, std::string(" ")}, {"ПД"_cp, std::string(" ")},
          {"ПР"_cp, "примечание "_cp + k}})
        base.PropAdd(code, value);
}

// A journal file of Schedules schedules of Lines lines each, schedule s
// naming employees s * Lines onwards.
std::string journalOf(const std::string& name, int Schedules, int Lines) {
    const std::string path = bench::tempFolder() + name + ".OmB";
    if (std::filesystem::exists(path)) return path;
    om::TOmBase base;
    base.FileNameSet(path);
    if (!base.BaseCreate() || !base.BaseOpen()) return path;
    base.PropClear();
    base.PropAdd("Г"_cp, " ");
    base.RecordAppend();
    for (int s = 0; s < Schedules; ++s) {
        base.PropClear();
        base.PropAdd("К"_cp, std::to_string(s + 1));
        base.PropAdd("МН"_cp, std::to_string(s + 1));
        base.PropAdd("МД"_cp, "20170301");
        for (int line = 0; line < Lines; ++line) lineAdd(base, (s * Lines + line) % (Lines * kLinesEach));
        if (!base.RecordAppend()) std::fprintf(stderr, "writing %s failed\n", path.c_str());
    }
    base.BaseClose();
    return path;
}

std::string scheduleOf(int lines) { return journalOf("Graf" + std::to_string(lines), 1, lines); }

void read(benchmark::State& state, int lines) {
    const std::string path = scheduleOf(lines);
    timed(state, "Read", lines, [&] { benchmark::DoNotOptimize(bench::fileReadWhole(path)); });
}

void open(benchmark::State& state, int lines) {
    const std::string path = scheduleOf(lines);
    timed(state, "Open", lines, [&] {
        auto editor = bench::editorLoaded(liro09a::VacationSchedule(), path);
        if (bench::linesOf(*editor).rowCount() != lines) state.SkipWithError("open");
    });
}

void sort(benchmark::State& state, int lines) {
    auto editor = bench::editorLoaded(liro09a::VacationSchedule(), scheduleOf(lines));
    fw::TOmColLi& list = bench::linesOf(*editor);
    timed(state, "Sort", lines, [&] { list.SectionClick(list.headerTop()->section(3)); });
}

void print(benchmark::State& state, int lines) {
    auto editor = bench::editorLoaded(liro09a::VacationSchedule(), scheduleOf(lines));
    fw::TOmColLi& list = bench::linesOf(*editor);
    list.SectionClick(list.headerTop()->section(3));
    const std::string file = bench::tempFolder() + "Graf0001.rtf";
    timed(state, "Print", lines, [&] {
        editor->Take();
        if (!fw::PrintFileWrite(file, fw::RtfDocument(liro09a::VacationSchedule().Print, *editor)))
            state.SkipWithError("print");
    });
    bench::ratioCount(state, "Print", "Read", lines, "x_read");
}

const std::string& journalOfSchedules() {
    static const std::string path = journalOf("GrafAll", kSchedules, kLinesEach);
    return path;
}

void readJournal(benchmark::State& state) {
    timed(state, "ReadJournal", kSchedules, [&] { benchmark::DoNotOptimize(bench::fileReadWhole(journalOfSchedules())); });
}

// Each run on a fresh copy: the card is in every tenth schedule.
void performDelete(benchmark::State& state) {
    const std::string copy = bench::tempFolder() + "GrafCopy.OmB";
    fw::TGardUse schema{fw::DocumentScheme(liro09a::VacationSchedule())};
    schema.FileNameSet(copy);
    const fw::CardRefs refs = fw::DocumentCardRefs(liro09a::VacationSchedule());
    timed(
        state, "Delete", kSchedules,
        [&] {
            if (fw::JournalCardRefsClear(0, schema, "\\ \\7", refs) != 0) state.SkipWithError("delete");
        },
        [&] {
            std::filesystem::copy_file(journalOfSchedules(), copy, std::filesystem::copy_options::overwrite_existing);
        });
    bench::ratioCount(state, "Delete", "ReadJournal", kSchedules, "x_read");
}

void registerAll() {
    for (int lines : kSizes) {
        benchmark::RegisterBenchmark(named("Read", lines).c_str(), read, lines)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("Open", lines).c_str(), open, lines)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("Sort", lines).c_str(), sort, lines)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("Print", lines).c_str(), print, lines)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("ReadJournal/1000", readJournal)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Delete/1000", performDelete)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
