// The whole-index check on a card index of 10,000 cards, headless, every
// kind ticked, without the address module, next to one sequential read of
// the card base and one walk of it that reads every card, the least such a
// run must do. Two card indexes:
//   - the benchmarks' cards, which lack a taxpayer number, a document, tax
//     status and contribution periods and share an insurance number: every
//     card has eight or nine findings, and the report (4.4 MB) is larger
//     than the card base (2.5 MB);
//   - complete cards, each valid in everything the check tests (the
//     reference book answering for the contribution code): the report
//     says "Нет сообщений!".
//   FindErrRun      one run of "Выполнить" over the card-index list
//   SequentialRead  the file read whole in pieces of 1 MiB (warmed first)
//   RecordWalk      every record read and parsed in one open
// The complete index's are named ...Complete. After the table: milliseconds
// per run and the ratio to the walk of the same index.
// Before timing, a run's gauge must reach the list's rows and a run stopped
// at the 100th card must end there, and a run over the complete cards must
// find nothing; otherwise the program aborts.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>

#include <filesystem>
#include <utility>

#include "CardBase.h"
#include "CardFile.h"
#include "RatioReporter.h"
#include "Rost16a/HeadVar.h"
#include "Rost16a/check/FormFindErr.h"
#include "os/memory.h"
#include "plugin/HeadVar.h"
#include "strings/OmINN.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;

using om::operator""_cp;

namespace {

// The digits Base followed by the check digits that make it valid for
// Valid, found by trying each.
std::string checked(const std::string& base, int digits, int (*valid)(std::string_view)) {
    int limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    for (int tail = 0; tail < limit; ++tail) {
        std::string text = std::to_string(tail);
        text = base + std::string(std::size_t(digits) - text.size(), '0') + text;
        if (valid(text) == om::IdCheckValid) return text;
    }
    std::abort();
}

// A surname of letters only, one for each card.
std::string surnameOf(int card) {
    std::string name = "Фамилия"_cp;
    for (int n = card + 1; n > 0; n /= 32) name += char(0xE0 + n % 32);  // а..я
    return name;
}

// A card with every field the check tests filled and valid.
void completeCardFill(om::TOmBase& base, int card) {
    char digits[16];
    base.PropClear();
    base.PropAdd(om::kCodeField, bench_cards::codeOf(card));
    base.PropAdd("ФН"_cp, std::to_string(card + 1));
    base.PropAdd("ФФ"_cp, surnameOf(card));
    base.PropAdd("ФИ"_cp, "Имя"_cp);
    base.PropAdd("ФО"_cp, "Отчество"_cp);
    base.PropAdd("ФДр"_cp, "19800102");
    base.PropAdd("ДН"_cp, "Инженер"_cp);
    std::snprintf(digits, sizeof digits, "77%08d", card);
    base.PropAdd("ФИНН"_cp, checked(digits, 2, om::InnCheck));
    std::snprintf(digits, sizeof digits, "%09d", 100000000 + card);
    const std::string snils = std::string(digits, 3) + "-" + std::string(digits + 3, 3) + "-" +
                              std::string(digits + 6, 3) + " ";
    base.PropAdd("ФПФН"_cp, checked(snils, 2, om::SnilsCheck));
    base.PropAdd("ФМ"_cp, "21");
    base.PropAdd("ФМс"_cp, "45 07");
    base.PropAdd("ФМн"_cp, std::to_string(100000 + card));
    base.PropAdd("ФС"_cp, "1");
    base.PropAdd("ФСк"_cp, "1");
    base.PropAdd("ФС1"_cp, "20170101");
    base.PropAdd("ФС2"_cp, " ");
    base.PropAdd("фВк"_cp, "НР"_cp);
    base.PropAdd("фВ1"_cp, "20170101");
    for (const char* field : {"фВ2", "фВп", "фВм", "фВс"}) base.PropAdd(om::utf8ToCp1251(field), " ");
    // A closed year, then the open period.
    const std::pair<const char*, const char*> periods[] = {{"20160101", "20161231"}, {"20170101", " "}};
    for (const auto& [first, last] : periods) {
        base.PropAdd("ПКа"_cp, "01");
        base.PropAdd("ПК1"_cp, first);
        base.PropAdd("ПК2"_cp, last);
        base.PropAdd("С1"_cp, first);
        base.PropAdd("С2"_cp, last);
    }
}

struct Index {
    std::string root;
    std::int32_t id = fw::HeadVarItemNew();
    rost16a::THeadVarItem& item = *rost16a::HeadVarItemGet(id);
    ui::Form host;
    ui::Panel* panel = host.add<ui::Panel>("Panel");
    fw::TOmBVisIt list{panel};

    explicit Index(void (*fill)(om::TOmBase&, int)) {
        char pattern[] = "/tmp/finderr_benchXXXXXX";
        root = std::string(mkdtemp(pattern)) + "/";
        item.YearFolder = root;
        bench_cards::cardsWrite(root + "Main.OmB", fill);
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
    static Index i(bench_cards::cardFill);
    return i;
}

Index& complete() {
    static Index i(completeCardFill);
    return i;
}

std::unique_ptr<rost16a::TFormFindErr> formOf(Index& i) {
    auto form = rost16a::FindErrCreate(nullptr, i.id);
    form->ListView = &i.list;
    return form;
}

// No address module; the address test of the card Stop names presses "Стоп"
// (0: never). The reference book answers for the contribution codes of the
// complete cards (Book) or not at all.
class Sources : public rost16a::CardCheckSources {
public:
    std::string DocKindName(const std::string&) const override { return {}; }
    std::string CountryName(const std::string&) const override { return {}; }
    std::optional<std::vector<std::string>> AddressFaults(const fw::TAddress&) const override {
        if (++asked == Stop && Form) Form->BitBtnStop->click();
        return std::nullopt;
    }
    std::optional<std::string> ContributionPeriods(const std::string&) const override {
        if (!Book) return std::nullopt;
        return "\n\t20010101\t99999999";  // one period: its separator, then its own within
    }
    std::vector<rost16a::StoredCard> Cards() const override { return {}; }

    int Stop = 0;
    bool Book = false;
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
    auto whole = formOf(complete());
    sources.Book = true;
    sources.Stop = 0;
    whole->Sources = &sources;
    whole->BitBtnOK->click();
    if (whole->Gauge1->progress() != bench_cards::kCards || whole->MemoErr->lines().size() != 1) {
        for (int i = 0; i < std::min(12, whole->MemoErr->lines().size()); ++i)
            std::fprintf(stderr, "%s\n", om::cp1251ToUtf8(whole->MemoErr->lines()[i]).c_str());
        std::abort();
    }
}

void checkRun(benchmark::State& state, Index& index, bool book) {
    auto form = formOf(index);
    Sources sources;
    sources.Book = book;
    form->Sources = &sources;
    for (auto _ : state) form->BitBtnOK->click();
}

void FindErrRun(benchmark::State& state) { checkRun(state, index(), false); }
void FindErrRunComplete(benchmark::State& state) { checkRun(state, complete(), true); }

void SequentialRead(benchmark::State& state) {
    const std::string file = index().item.GardUse->FileName();
    bench::fileReadWhole(file);
    for (auto _ : state) benchmark::DoNotOptimize(bench::fileReadWhole(file));
}

void walk(benchmark::State& state, Index& i) {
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

void RecordWalk(benchmark::State& state) { walk(state, index()); }
void RecordWalkComplete(benchmark::State& state) { walk(state, complete()); }

}  // namespace

BENCHMARK(FindErrRun)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SequentialRead)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordWalk)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(FindErrRunComplete)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordWalkComplete)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    os::freedMemoryKept();  // as the main program sets its process up
    benchmark::Initialize(&argc, argv);
    runsChecked();
    RatioReporter reporter({"FindErrRun", "SequentialRead", "RecordWalk"}, "RecordWalk", "per run", "ms", 1e3);
    reporter.TableAdd({"FindErrRunComplete", "RecordWalkComplete"}, "RecordWalkComplete");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
