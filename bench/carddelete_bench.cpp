// The card index's delete job against SQLite's DELETE, on card bases of
// 1,000, 10,000 and 100,000 cards (40 properties, about 600 bytes of text
// each; the record database with its index, SQLite with the code as its
// primary key, default journal, synchronous OFF, opened and closed per
// operation).
//
// Each round runs in a process of its own, as an instance of the system
// does: it lists the file first (untimed), as the card-index window fills
// its list before a card is picked, then deletes kDeletes cards one by one
// through the card job (TOmBJobIt::ItemDelete, the question answered "Да"),
// its first delete after the listing included. "After" deletes each card
// right after another running instance deleted one (the command sent and
// its answer awaited untimed), as RemoveAfter of ombase_bench does.
// "Edited" lists, then edits one card's field (TOmBUseIt::ItemValueSet, an
// UPDATE for SQLite; untimed), as a clerk does before deleting, then
// deletes as "Delete" does. "Fresh" is one delete by a process that has read
// nothing of the file, as an instance started for it; beside it, "Walk"
// reads the record chain's headers once in such a process (a read of each),
// what that delete may cost at most. "Editing" (10,000 and 100,000 cards)
// lists, then kPairs times edits one card and deletes another, SQLite doing
// an UPDATE then a DELETE: each card edited joins the record cache, and a
// delete must cost the same however many the process holds there. Rounds
// take new cards; the median round stands.
// After the table: per delete, our time, SQLite's, the ratio, the first
// delete alone, and the growth from 10,000 to 100,000 cards; then, for
// "Editing", per block of kBlock deletes, the delete and the edit-and-delete
// pair of each side, and the last block against the first.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CardFile.h"
#include "SelfProcess.h"
#include "Rost16a/CardSchema.h"
#include "Rost16a/GardRob.h"
#include "db/OmIndUs.h"
#include "os/memory.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using namespace om;

namespace {

constexpr int kSizes[] = {1000, 10000, 100000};
constexpr int kDeletes = 50;  // a round's deletes; "Fresh" makes one
constexpr int kPairs = 400;   // the edits and deletes of an "Editing" round
constexpr int kBlock = 50;    // deletes reported together
constexpr int kBlocks = kPairs / kBlock;
constexpr int kRounds = 5;
constexpr int kYear = 2017;
constexpr const char* kDeleterFlag = "--deleter";

// The cards a round deletes, spread over the file; every side loses the
// same ones. Round r of a mode takes the slice (2r + after) of the picks,
// and the other instance of "After" the one of the next round, which no
// round of "After" takes.
int pick(int cards, int n) { return static_cast<int>((static_cast<long>(n) * 104729 + 17) % cards); }
// The modes of a round. "Edited" and "Fresh" run on a file made anew, whose
// slices they take as "Delete" and "After" do: the smallest file has a
// pick for every card. "Editing" has a file of its own, each round a slice
// of 2 kPairs picks: the cards it deletes, then the cards it edits.
constexpr const char* kModes[] = {"alone", "after", "edited", "fresh", "editing"};
constexpr int kEditing = 4;
int firstPick(int round, int mode) {
    return mode == kEditing ? round * 2 * kPairs : (2 * round + mode % 2) * 2 * kDeletes;
}
int fileOf(int mode) { return mode / 2; }
int modeNumber(const std::string& mode) {
    return int(std::find(std::begin(kModes), std::end(kModes), mode) - std::begin(kModes));
}
int deletesOf(const std::string& mode) {
    return mode == "fresh" ? 1 : mode == "editing" ? kPairs : kDeletes;
}
bool sizeRuns(const std::string& mode, int cards) { return mode != "editing" || cards >= 10000; }

struct Base {
    int cards = 0;
    int file = 0;
    std::string ours, sqlite;
};

bool oursBuild(const Base& b) {
    auto schema = rost16a::CardSchemaNew(kYear, b.ours);
    if (!schema->BaseControl(false, false, false)) return false;
    TOmBase base;
    base.FileNameSet(b.ours);
    if (!base.BaseOpen()) return false;
    bool ok = true;
    for (int card = 0; ok && card < b.cards; ++card) {
        bench::cardFill(base, card);
        base.PropSort();
        ok = base.RecordAppend();
    }
    TOmIndUs index;
    index.FileNameSet(b.ours);
    ok = ok && base.RecordGo(schema->SystemCount) && index.IndxBuild(&base);
    return base.BaseClose() && ok;
}

sqlite3* sqliteOpen(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    return db;
}

bool sqliteBuild(const Base& b) {
    sqlite3* db = sqliteOpen(b.sqlite);
    if (!db) return false;
    std::string columns = "code TEXT PRIMARY KEY", marks = "?";
    for (int f = 1; f < bench::kCardFields; ++f) {
        columns += ", c" + std::to_string(f) + " TEXT";
        marks += ",?";
    }
    bool ok = sqlite3_exec(db, ("CREATE TABLE card(" + columns + ")").c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, ("INSERT INTO card VALUES(" + marks + ")").c_str(), -1, &insert, nullptr) ==
                   SQLITE_OK;
    for (int card = 0; ok && card < b.cards; ++card) {
        std::vector<std::string> texts{bench::codeOf(card)};
        for (int f = 0; f < bench::kCardFields - 1; ++f) texts.push_back(bench::valueOf(card, f));
        for (std::size_t i = 0; i < texts.size(); ++i)
            sqlite3_bind_text(insert, int(i) + 1, texts[i].data(), int(texts[i].size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// One statement on the card of that code, which must change one row.
bool sqliteOnCard(const std::string& path, const char* sql, int card) {
    sqlite3* db = sqliteOpen(path);
    sqlite3_stmt* s = nullptr;
    bool ok = db && sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK;
    const std::string code = bench::codeOf(card);
    ok = ok && sqlite3_bind_text(s, 1, code.data(), int(code.size()), SQLITE_STATIC) == SQLITE_OK &&
         sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ok;
}

bool sqliteDelete(const std::string& path, int card) {
    return sqliteOnCard(path, "DELETE FROM card WHERE code = ?", card);
}

bool sqliteUpdate(const std::string& path, int card) {
    return sqliteOnCard(path, "UPDATE card SET c1 = 'Edited' WHERE code = ?", card);
}

// ------------------------------------------------------------ one instance

// An instance of the system with the card index's schema and card job on
// one card base; it answers the delete's question with "Да".
class Instance {
public:
    explicit Instance(const std::string& path) : schema_(rost16a::CardSchemaNew(kYear, path)) {
        rob_.Schema = schema_.get();
        ui::testing::onEveryModal([](ui::Form& f) { return ui::testing::press(f, "Да"_cp) ? ui::mrNone : ui::mrCancel; });
    }
    ~Instance() { rob_.Schema = nullptr; }

    // Every card's list columns read, as the window fills its list.
    int list() {
        TOmBase base;
        base.FileNameSet(schema_->FileName());
        if (!base.BaseOpen()) return -1;
        const std::string names = nameList({kCodeField, bench::fieldNames()[0], bench::fieldNames()[1]});
        int rows = 0;
        for (bool more = base.RecordGo(schema_->SystemCount); more && base.RecordNext(); ++rows)
            base.RecordReadPart(names, true);
        base.BaseClose();
        return rows;
    }
    bool remove(int card) {
        int flags = 0;
        return rob_.ItemDelete(0, bench::codeOf(card), flags) && flags == 0;
    }
    bool edit(int card) { return schema_->ItemValueSet(0, bench::codeOf(card), bench::fieldNames()[1], "Edited"_cp); }
    // The record chain from the system block to its end, one read of each
    // record's header, as the bytes lie in the file.
    bool walk() {
        const int fd = open(schema_->FileName().c_str(), O_RDONLY);
        if (fd < 0) return false;
        unsigned char head[16];
        std::uint32_t at = 0;
        int records = -1;
        for (; pread(fd, head, sizeof head, 48 + off_t(at)) == sizeof head; ++records) {
            at = std::uint32_t(head[8]) | std::uint32_t(head[9]) << 8 | std::uint32_t(head[10]) << 16 |
                 std::uint32_t(head[11]) << 24;
            if (at == 0) break;
        }
        close(fd);
        return records > 0;
    }

private:
    std::unique_ptr<fw::TGardUse> schema_;
    rost16a::TGardRob rob_;
};

// The other running instance: it reads "<card>" a line and deletes that
// card, answering 1 when done, 0 when not.
class OtherInstance {
public:
    bool start(const std::string& side, const std::string& path) {
        return process_.start({kDeleterFlag, "other", side, path});
    }
    bool remove(int card) {
        std::string answer;
        return process_.ask(std::to_string(card), answer) && answer[0] == '1';
    }

private:
    bench::SelfProcess process_;
};

using Clock = std::chrono::steady_clock;

// A round: "<mode> <side> <path> <cards> <first pick>"; prints the seconds
// of all deletes and of the first, and for "Editing" those of each block's
// deletes and edits, or nothing when one failed.
int deleterMain(int argc, char** argv) {
    os::freedMemoryKept();  // as the main program sets its process up
    const std::string mode = argv[2], side = argv[3], path = argv[4];
    if (mode == "other") {
        Instance instance(path);
        if (side == "ours") instance.list();
        for (int card; std::scanf("%d", &card) == 1;) {
            const bool ok = side == "ours" ? instance.remove(card) : sqliteDelete(path, card);
            std::printf("%d\n", ok ? 1 : 0);
            std::fflush(stdout);
        }
        return 0;
    }
    if (argc < 7) return 1;
    const int cards = std::stoi(argv[5]), first = std::stoi(argv[6]);
    const bool after = mode == "after";
    OtherInstance other;
    if (after && !other.start(side, path)) return 1;
    Instance instance(path);
    if (side == "walk") {
        const auto started = Clock::now();
        if (!instance.walk()) return 1;
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        std::printf("%.9f %.9f\n", seconds, seconds);
        return 0;
    }
    if (side == "ours" && mode != "fresh" && instance.list() < 0) return 1;
    auto edit = [&](int card) { return side == "ours" ? instance.edit(card) : sqliteUpdate(path, card); };
    // The cards edited are ones the round does not delete.
    const bool editing = mode == "editing";
    const int deletes = deletesOf(mode);
    if (mode == "edited" && !edit(pick(cards, first + kDeletes))) return 1;
    double total = 0, firstDelete = 0;
    std::vector<double> blockDeletes(kBlocks), blockEdits(kBlocks);
    for (int n = 0; n < deletes; ++n) {
        if (after && !other.remove(pick(cards, first + kDeletes + n))) return 1;
        const auto started = Clock::now();
        if (editing && !edit(pick(cards, first + deletes + n))) return 1;
        const auto edited = Clock::now();
        const int card = pick(cards, first + n);
        if (!(side == "ours" ? instance.remove(card) : sqliteDelete(path, card))) return 1;
        const double seconds = std::chrono::duration<double>(Clock::now() - edited).count();
        total += seconds;
        if (n == 0) firstDelete = seconds;
        if (editing) {
            blockDeletes[n / kBlock] += seconds;
            blockEdits[n / kBlock] += std::chrono::duration<double>(edited - started).count();
        }
    }
    std::printf("%.9f %.9f", total, firstDelete);
    for (int block = 0; editing && block < kBlocks; ++block)
        std::printf(" %.9f %.9f", blockDeletes[block], blockEdits[block]);
    std::printf("\n");
    return 0;
}

// ------------------------------------------------------------- the rounds

// One file of one size at a time lies on the disk, made at its first round.
const Base& baseOf(int cards, int file) {
    static Base made;
    if (made.cards == cards && made.file == file) return made;
    for (const std::string& name : {made.ours, made.sqlite})
        if (!name.empty()) {
            std::filesystem::remove(name);
            std::filesystem::remove(name + "-journal");
        }
    if (!made.ours.empty()) std::filesystem::remove(made.ours.substr(0, made.ours.size() - 4) + ".Omi");
    const std::string stem = bench::tempFolder() + "delete" + std::to_string(cards);
    made = Base{cards, file, stem + ".OmB", stem + ".sqlite"};
    if (!oursBuild(made) || !sqliteBuild(made)) std::fprintf(stderr, "building the files of %d cards failed\n", cards);
    sync();  // on the disk before anything is timed
    return made;
}

// Runs a round in a new process: the numbers it printed; none when it
// failed.
std::vector<double> roundRun(const std::string& mode, const std::string& side, const Base& b, int round) {
    bench::SelfProcess child;
    if (!child.start({kDeleterFlag, mode, side, side == "sqlite" ? b.sqlite : b.ours, std::to_string(b.cards),
                      std::to_string(firstPick(round, modeNumber(mode)))}))
        return {};
    child.inputEnd();
    std::vector<double> numbers;
    for (double number; std::fscanf(child.from(), "%lf", &number) == 1;) numbers.push_back(number);
    const bool whole = numbers.size() == (mode == "editing" ? 2 + 2 * kBlocks : 2u);
    return child.end() == 0 && whole ? numbers : std::vector<double>{};
}

std::string nameOf(const std::string& side, const std::string& mode, int cards) {
    static const std::map<std::string, std::string> kSides{{"ours", "Ours/"}, {"sqlite", "SqliteJournal/"},
                                                           {"walk", "Walk/"}};
    static const std::map<std::string, std::string> kNames{{"alone", "Delete/"},
                                                           {"after", "DeleteAfter/"},
                                                           {"edited", "DeleteEdited/"},
                                                           {"fresh", "DeleteFresh/"},
                                                           {"editing", "DeleteEditing/"}};
    return kSides.at(side) + kNames.at(mode) + std::to_string(cards);
}

// Each round is a repetition of its benchmark: the rounds so far, their
// first deletes, and the seconds of each block's deletes and edits, by name.
std::map<std::string, int> roundsRun;
std::map<std::string, std::vector<double>> firstDeletes;
std::map<std::string, std::vector<std::vector<double>>> blockDeletes, blockEdits;

void deletes(benchmark::State& state, const std::string& mode, const std::string& side, int cards) {
    const Base& b = baseOf(cards, fileOf(modeNumber(mode)));
    const std::string name = nameOf(side, mode, cards);
    for (auto _ : state) {
        const std::vector<double> numbers = roundRun(mode, side, b, roundsRun[name]++);
        if (numbers.empty()) {
            state.SkipWithError("round");
            break;
        }
        state.SetIterationTime(numbers[0]);
        firstDeletes[name].push_back(numbers[1]);
        blockDeletes[name].resize(kBlocks);
        blockEdits[name].resize(kBlocks);
        for (std::size_t at = 2; at + 1 < numbers.size(); at += 2) {
            blockDeletes[name][(at - 2) / 2].push_back(numbers[at]);
            blockEdits[name][(at - 2) / 2].push_back(numbers[at + 1]);
        }
    }
    state.counters["ops"] = deletesOf(mode);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// "Editing" per block: microseconds per delete and per edit-and-delete
// pair of each side, the ratios, and each side's last block against its
// first.
void editingBlocksPrint() {
    std::printf("\n%-22s %10s %10s %8s %10s %10s %8s\n", "editing, per block", "ours del", "sqlite del", "ratio",
                "ours pair", "sqlite pair", "ratio");
    for (int cards : kSizes) {
        const std::string ours = nameOf("ours", "editing", cards), sqlite = nameOf("sqlite", "editing", cards);
        if (blockDeletes[ours].size() != kBlocks || blockDeletes[sqlite].size() != kBlocks) continue;
        auto perOp = [](const std::vector<double>& seconds) { return median(seconds) / kBlock * 1e6; };
        double oFirst = 0, sFirst = 0, oLast = 0, sLast = 0;
        for (int block = 0; block < kBlocks; ++block) {
            const double od = perOp(blockDeletes[ours][block]), sd = perOp(blockDeletes[sqlite][block]);
            const double op = od + perOp(blockEdits[ours][block]), sp = sd + perOp(blockEdits[sqlite][block]);
            const std::string label = std::to_string(cards) + " " + std::to_string(block * kBlock + 1) + "-" +
                                      std::to_string((block + 1) * kBlock);
            std::printf("%-22s %10.1f %10.1f %8.2f %10.1f %10.1f %8.2f\n", label.c_str(), od, sd, od / sd, op, sp,
                        op / sp);
            if (block == 0) oFirst = od, sFirst = sd;
            oLast = od, sLast = sd;
        }
        std::printf("%-22s %10.2f %10.2f\n", (std::to_string(cards) + " last/first").c_str(), oLast / oFirst,
                    sLast / sFirst);
    }
}

// Per delete, the median round of each side and their ratio; the first
// delete after the listing alone; our growth from 10,000 to 100,000 cards.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find("/iterations:"));
            perDelete_[name] = run.real_accumulated_time / double(run.iterations) / run.counters.at("ops").value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %10s %10s %8s %12s %12s %8s\n", "per delete", "ours us", "sqlite us", "ratio",
                    "ours 1st us", "sqlite 1st", "growth");
        for (const char* mode : kModes)
            for (int cards : kSizes) {
                const std::string ours = nameOf("ours", mode, cards), sqlite = nameOf("sqlite", mode, cards);
                const double o = perDelete_[ours], s = perDelete_[sqlite];
                if (o <= 0 || s <= 0) continue;
                const double o10 = perDelete_[nameOf("ours", mode, 10000)];
                std::printf("%-22s %10.1f %10.1f %8.2f %12.1f %12.1f", ours.substr(5).c_str(), o * 1e6, s * 1e6, o / s,
                            median(firstDeletes[ours]) * 1e6, median(firstDeletes[sqlite]) * 1e6);
                if (cards == 100000 && o10 > 0)
                    std::printf(" %8.2f\n", o / o10);
                else
                    std::printf("\n");
            }
        editingBlocksPrint();
        // The fresh delete against one read of the chain's headers.
        std::printf("\n%-22s %10s %10s %8s\n", "fresh delete", "ours us", "walk us", "ratio");
        for (int cards : kSizes) {
            const double o = perDelete_[nameOf("ours", "fresh", cards)], w = perDelete_[nameOf("walk", "fresh", cards)];
            if (o > 0 && w > 0)
                std::printf("%-22s %10.1f %10.1f %8.2f\n", std::to_string(cards).c_str(), o * 1e6, w * 1e6, o / w);
        }
    }

private:
    std::map<std::string, double> perDelete_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::string(argv[1]) == kDeleterFlag) return deleterMain(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int cards : kSizes)
        for (const char* mode : kModes)
            for (const char* side : {"ours", "sqlite", "walk"}) {
                if (std::string(side) == "walk" && std::string(mode) != "fresh") continue;
                if (!sizeRuns(mode, cards)) continue;
                benchmark::RegisterBenchmark(nameOf(side, mode, cards).c_str(), deletes, std::string(mode),
                                             std::string(side), cards)
                    ->Iterations(1)
                    ->Repetitions(kRounds)
                    ->DisplayAggregatesOnly(true)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(bench::tempFolder());
    return 0;
}
