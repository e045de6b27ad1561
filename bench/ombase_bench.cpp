// The record database against SQLite on the same machine, doing the same
// work the way the system does it: every operation opens its file and closes
// it again. Files of 1,000, 10,000 and 100,000 cards (40 properties, about
// 600 bytes of text each), once as written and once with every tenth card
// deleted (a long free chain). On each file:
//   read     one sequential read of the whole file: the limit for a walk
//   walk     read and parse every record in one open
//   find     1,000 finds by code through the index, reading the record
//   update   500 updates of one value in place, found through the index
//   append   500 new cards, each looked up and entered in the index
//            (SQLite: a table with a primary key)
//   remove   200 cards removed, each found through the index and its entry
//            dropped, as the delete job's second pass does (SQLite: DELETE)
// and find, update and append once more, each right after another instance
// appended a card to the same file, and remove right after another instance
// removed one (the command is sent and its answer awaited untimed), on the
// record database and on SQLite in its default journal mode: 200 operations
// of each (100 removes). Removes run in rounds on files of 10,000 cards and
// more (seven of each, new cards each round), and the median round stands.
// The other instance is this program started again
// once, running beside this one as a second instance of the system does.
// Before its removes a process lists the file, as the card index fills its
// list before a card is picked: the listing teaches it the record chain,
// and its removes need no walk of their own. A process that removes without
// having listed the file walks its chain once, at its first remove.
// SQLite runs in its default journal mode and in WAL mode, synchronous OFF
// in both: neither side waits for the disk, as the record database never
// does. After the table come the ratios, per operation.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CardFile.h"
#include "SelfProcess.h"
#include "db/OmBCnt.h"
#include "db/OmBase.h"
#include "db/OmIndUs.h"
#include "text/cp1251.h"

using namespace om;

namespace {

constexpr int kFields = bench::kCardFields;
constexpr int kFinds = 1000;
constexpr int kUpdates = 500;
constexpr int kAppends = 500;
constexpr int kSizes[] = {1000, 10000, 100000};
constexpr int kAfterWrites = 200;
constexpr int kRemoves = 200;
constexpr int kAfterRemoves = 100;
// Removes take cards for good, so each round takes new ones; the median
// round is reported. The smallest files hold too few cards for more than one.
int removeRounds(int cards) { return cards >= 10000 ? 7 : 1; }
constexpr int kOtherCards = 1000000;  // the other writer's cards are numbered from here

using bench::cardFill;
using bench::codeName;
using bench::codeOf;
using bench::fieldNames;
using bench::valueOf;

// One file set: the record database with its index, SQLite in its default
// journal mode and in WAL mode, all holding the same cards.
struct Files {
    int cards = 0;
    bool longChain = false;
    std::string base, journal, wal;
    int appended = 0;  // new cards so far, numbered after the others
    int otherAppended[2] = {0, 0};  // by the other writer, to ours and to SQLite's

    bool live(int card) const { return !longChain || card % 10 != 9; }
    // The card of the n-th find or update: spread over the file, never a deleted one.
    int pick(int n) const {
        int card = static_cast<int>(static_cast<long>(n) * 7919 % cards);
        return live(card) ? card : card - 1;
    }
    int liveCards() const { return longChain ? cards - cards / 10 : cards; }

    // The cards the removes take, in order, spread over the file: first
    // those removed alone, then by turns the other instance's and ours. Every
    // side's file loses the same ones, each side counting its own rounds.
    std::vector<int> removals = {};
    int removeRound[3] = {0, 0, 0};       // by side, of the removes alone
    int removeAfterRound[3] = {0, 0, 0};  // and of those after another's
    int removal(int n) {
        if (removals.empty()) {
            std::vector<bool> taken(cards);
            const int wanted = removeRounds(cards) * (kRemoves + 2 * kAfterRemoves);
            for (long k = 0; int(removals.size()) < wanted; ++k) {
                const int card = static_cast<int>((k * 104729 + 17) % cards);
                if (live(card) && !taken[card]) {
                    taken[card] = true;
                    removals.push_back(card);
                }
            }
        }
        return removals[n];
    }
};

// ------------------------------------------------------------- record database

// Written in one open; every tenth card then deleted in place; the index
// built last, valid for the file's final stamp.
bool oursBuild(const Files& files) {
    TOmBase base;
    base.FileNameSet(files.base);
    if (!base.BaseCreate() || !base.BaseOpen()) return false;
    std::vector<std::uint32_t> positions;
    bool ok = true;
    for (int card = 0; ok && card < files.cards; ++card) {
        cardFill(base, card);
        ok = base.RecordAppend();
        positions.push_back(base.blockPosition());
    }
    for (int card = 0; ok && card < files.cards; ++card) {
        if (files.live(card)) continue;
        ok = base.BlockSeek(positions[card]) && base.RecordEdit();
        base.PropClear();
        ok = ok && base.RecordUpdate();
    }
    TOmIndUs index;
    index.FileNameSet(files.base);
    ok = ok && base.RecordGo(0) && index.IndxBuild(&base);
    return base.BaseClose() && ok;
}

// Positions the open database on the card with that code, through the index.
bool oursSeek(TOmBase& base, const std::string& code) {
    TOmIndUs index;
    index.FileNameSet(base.FileName());
    index.DatabaseStamp().Assign(base.Stamp());
    if (!index.IndxOpen()) return false;
    bool found = false;
    if (index.StampValid() && index.IndxLoad()) {
        int entry = index.EntryFind(codeName(), code);
        std::string values;
        found = entry >= 0 && base.BlockSeek(index.Number(entry, 0)) && base.RecordValueRead(codeName(), values) &&
                values == code;
    }
    return index.IndxClose() && found;
}

// The new card's code must not be taken yet; its entry moves the index on
// with the database.
bool oursAppend(const Files& files, int card) {
    TOmBase base;
    base.FileNameSet(files.base);
    if (!base.BaseOpen()) return false;
    TD_Class before;
    before.Assign(base.Stamp());
    cardFill(base, card);
    bool ok = base.RecordAppend();
    const std::uint32_t position = base.blockPosition();
    ok = base.BaseClose() && ok;
    TOmIndUs index;
    index.FileNameSet(files.base);
    index.DatabaseStamp().Assign(before);
    if (!ok || !index.IndxOpen()) return false;
    ok = index.StampValid() && index.IndxLoad() && index.EntryFind(codeName(), codeOf(card)) < 0;
    if (ok) {
        index.NumberSet(index.EntryAdd(codeName(), codeOf(card)), 0, position);
        index.StoredStamp().Assign(base.Stamp());
        ok = index.IndxSave();
    }
    return index.IndxClose() && ok;
}

// The delete job's second pass: the card found through the index, its
// counters read, its record removed and its index entry dropped.
bool oursRemove(const Files& files, int card) {
    TOmBase base;
    base.FileNameSet(files.base);
    if (!base.BaseOpen()) return false;
    TOmIndUs index;
    index.FileNameSet(files.base);
    index.DatabaseStamp().Assign(base.Stamp());
    const std::string code = codeOf(card);
    bool ok = oursSeek(base, code) && base.RecordReadPart(nameList({kClaimField, kEditLockField, kBusyField}), true) &&
              base.RecordEdit();
    base.PropClear();
    ok = ok && base.RecordUpdate() && index.IndxEntryDrop(codeName(), code, base.blockPosition(), base.Stamp());
    return base.BaseClose() && ok;
}

bool oursFind(const Files& files, int card) {
    TOmBase base;
    base.FileNameSet(files.base);
    bool ok = base.BaseOpen() && oursSeek(base, codeOf(card)) && base.RecordRead();
    return base.BaseClose() && ok && base.ValueGet(fieldNames()[0], "") == valueOf(card, 0);
}

bool oursUpdate(const Files& files, int card, int n) {
    TOmBase base;
    base.FileNameSet(files.base);
    if (!base.BaseOpen()) return false;
    TD_Class before;
    before.Assign(base.Stamp());
    bool ok = oursSeek(base, codeOf(card)) && base.RecordEdit();
    if (ok) {
        base.ValueSet(fieldNames()[5], "изменено "_cp + std::to_string(n));
        ok = base.RecordUpdate();
    }
    ok = base.BaseClose() && ok;
    TOmIndUs index;
    index.FileNameSet(files.base);
    index.DatabaseStamp().Assign(before);
    return ok && index.IndxStampUpdate(base.Stamp());
}

int oursWalk(const Files& files, std::size_t& bytes) {
    TOmBase base;
    base.FileNameSet(files.base);
    int records = 0;
    if (!base.BaseOpen() || !base.RecordGo(0)) return -1;
    while (base.RecordNext() && base.RecordRead()) {
        ++records;
        for (const Prop& p : base.props()) bytes += p.value.size();
    }
    base.BaseClose();
    return records;
}

// ---------------------------------------------------------------------- SQLite

class Sqlite {
public:
    explicit Sqlite(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            ok_ = false;
        exec("PRAGMA synchronous=OFF");
    }
    ~Sqlite() { sqlite3_close(db_); }
    bool ok() const { return ok_; }

    void exec(const std::string& sql) {
        if (ok_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ok_ = false;
    }
    // Prepares, binds the texts, steps once and gives the step's result.
    int step(const std::string& sql, const std::vector<std::string>& texts,
             const std::function<void(sqlite3_stmt*)>& row = {}) {
        sqlite3_stmt* s = nullptr;
        if (!ok_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return SQLITE_ERROR;
        for (std::size_t i = 0; i < texts.size(); ++i)
            sqlite3_bind_text(s, static_cast<int>(i) + 1, texts[i].data(), static_cast<int>(texts[i].size()),
                              SQLITE_STATIC);
        int result = sqlite3_step(s);
        if (result == SQLITE_ROW && row) row(s);
        sqlite3_finalize(s);
        return result;
    }
    sqlite3* handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = true;
};

std::vector<std::string> cardTexts(int card) {
    std::vector<std::string> texts{codeOf(card)};
    for (int f = 0; f < kFields - 1; ++f) texts.push_back(valueOf(card, f));
    return texts;
}

const std::string& insertSql() {
    static const std::string sql = [] {
        std::string marks = "?";
        for (int f = 1; f < kFields; ++f) marks += ",?";
        return "INSERT INTO card VALUES(" + marks + ")";
    }();
    return sql;
}

bool sqliteBuild(const Files& files, const std::string& path, bool wal) {
    std::string columns = "code TEXT PRIMARY KEY";
    for (int f = 1; f < kFields; ++f) columns += ", c" + std::to_string(f) + " TEXT";
    Sqlite db(path);
    if (wal) db.exec("PRAGMA journal_mode=WAL");
    db.exec("CREATE TABLE card(" + columns + ")");
    db.exec("BEGIN");
    bool ok = db.ok();
    for (int card = 0; ok && card < files.cards; ++card) ok = db.step(insertSql(), cardTexts(card)) == SQLITE_DONE;
    for (int card = 0; ok && card < files.cards; ++card)
        if (!files.live(card)) ok = db.step("DELETE FROM card WHERE code = ?", {codeOf(card)}) == SQLITE_DONE;
    db.exec("COMMIT");
    return ok && db.ok();
}

bool sqliteFind(const std::string& path, int card) {
    Sqlite db(path);
    std::vector<std::string> row(kFields);
    int result = db.step("SELECT * FROM card WHERE code = ?", {codeOf(card)}, [&](sqlite3_stmt* s) {
        for (int c = 0; c < kFields; ++c) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            row[c].assign(text ? text : "", sqlite3_column_bytes(s, c));
        }
    });
    return result == SQLITE_ROW && row[1] == valueOf(card, 0);
}

bool sqliteUpdate(const std::string& path, int card, int n) {
    Sqlite db(path);
    return db.step("UPDATE card SET c6 = ? WHERE code = ?", {"изменено "_cp + std::to_string(n), codeOf(card)}) ==
           SQLITE_DONE;
}

bool sqliteAppend(const std::string& path, int card) {
    Sqlite db(path);
    return db.step(insertSql(), cardTexts(card)) == SQLITE_DONE;
}

bool sqliteRemove(const std::string& path, int card) {
    Sqlite db(path);
    return db.step("DELETE FROM card WHERE code = ?", {codeOf(card)}) == SQLITE_DONE &&
           sqlite3_changes(db.handle()) == 1;
}

int sqliteWalk(const std::string& path, std::size_t& bytes) {
    Sqlite db(path);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "SELECT * FROM card", -1, &s, nullptr) != SQLITE_OK) return -1;
    std::vector<std::string> row(kFields);
    int rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < kFields; ++c) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            row[c].assign(text ? text : "", sqlite3_column_bytes(s, c));
            bytes += row[c].size();
        }
        ++rows;
    }
    sqlite3_finalize(s);
    return rows;
}

// ----------------------------------------------------------------- the files

// One size at a time lies on the disk: the files of a size are made when its
// first benchmark runs and removed when the next size begins.
Files& files(int cards, bool longChain) {
    static std::map<std::pair<int, bool>, Files> made;
    auto key = std::make_pair(cards, longChain);
    if (auto it = made.find(key); it != made.end()) return it->second;
    for (auto it = made.begin(); it != made.end();) {
        if (it->first.first == cards) {
            ++it;
            continue;
        }
        for (const std::string& name : {it->second.base, it->second.journal, it->second.wal})
            for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(name + suffix);
        std::filesystem::remove(it->second.base.substr(0, it->second.base.size() - 4) + ".Omi");
        it = made.erase(it);
    }
    const std::string stem = bench::tempFolder() + std::to_string(cards) + (longChain ? "long" : "empty");
    Files f{cards, longChain, stem + ".OmB", stem + ".sqlite", stem + "-wal.sqlite"};
    if (!oursBuild(f) || !sqliteBuild(f, f.journal, false) || !sqliteBuild(f, f.wal, true))
        std::fprintf(stderr, "building the files of %d cards failed\n", cards);
    // On the disk before anything is timed: the kernel writing the new files
    // back would otherwise land in the times of the first benchmarks.
    sync();
    return made.emplace(key, f).first->second;
}

// ---------------------------------------------------------------- benchmarks

enum class Side { Ours, Journal, Wal };

std::string sideName(Side side) {
    return side == Side::Ours ? "Ours" : side == Side::Journal ? "SqliteJournal" : "SqliteWal";
}

const std::string& sqlitePath(const Files& f, Side side) { return side == Side::Journal ? f.journal : f.wal; }

// Warmed first, as the walk it is the yardstick of finds its file read
// before.
void readWhole(benchmark::State& state, int cards, bool longChain) {
    const Files& f = files(cards, longChain);
    bench::fileReadWhole(f.base);
    for (auto _ : state) benchmark::DoNotOptimize(bench::fileReadWhole(f.base));
    state.counters["ops"] = 1;
}

void walk(benchmark::State& state, int cards, bool longChain, Side side) {
    const Files& f = files(cards, longChain);
    for (auto _ : state) {
        std::size_t bytes = 0;
        int records = side == Side::Ours ? oursWalk(f, bytes) : sqliteWalk(sqlitePath(f, side), bytes);
        if (records != f.liveCards()) state.SkipWithError("walk");
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["ops"] = 1;
}

void find(benchmark::State& state, int cards, bool longChain, Side side) {
    const Files& f = files(cards, longChain);
    for (auto _ : state)
        for (int n = 0; n < kFinds; ++n) {
            const int card = f.pick(n);
            bool ok = side == Side::Ours ? oursFind(f, card) : sqliteFind(sqlitePath(f, side), card);
            if (!ok) state.SkipWithError("find");
        }
    state.counters["ops"] = kFinds;
}

void update(benchmark::State& state, int cards, bool longChain, Side side) {
    const Files& f = files(cards, longChain);
    for (auto _ : state)
        for (int n = 0; n < kUpdates; ++n) {
            const int card = f.pick(n * 3 + 1);
            bool ok = side == Side::Ours ? oursUpdate(f, card, n) : sqliteUpdate(sqlitePath(f, side), card, n);
            if (!ok) state.SkipWithError("update");
        }
    state.counters["ops"] = kUpdates;
}

// Each side appends the same new cards; the count moves on after SQLite's
// WAL file, the last of the three, has them too.
void append(benchmark::State& state, int cards, bool longChain, Side side) {
    Files& f = files(cards, longChain);
    for (auto _ : state)
        for (int n = 0; n < kAppends; ++n) {
            const int card = f.cards + f.appended + n;
            bool ok = side == Side::Ours ? oursAppend(f, card) : sqliteAppend(sqlitePath(f, side), card);
            if (!ok) state.SkipWithError("append");
        }
    if (side == Side::Wal) f.appended += kAppends;
    state.counters["ops"] = kAppends;
}

// Untimed before the removes: the process has listed the file, as the card
// index fills its list before a card is picked for removal.
void listed(const Files& f, Side side) {
    std::size_t bytes = 0;
    const int records = side == Side::Ours ? oursWalk(f, bytes) : sqliteWalk(sqlitePath(f, side), bytes);
    if (records < 0) std::fprintf(stderr, "listing the file of %d cards failed\n", f.cards);
}

void remove(benchmark::State& state, int cards, bool longChain, Side side) {
    Files& f = files(cards, longChain);
    listed(f, side);
    const int first = kRemoves * f.removeRound[int(side)]++;
    for (auto _ : state)
        for (int n = 0; n < kRemoves; ++n) {
            const int card = f.removal(first + n);
            bool ok = side == Side::Ours ? oursRemove(f, card) : sqliteRemove(sqlitePath(f, side), card);
            if (!ok) state.SkipWithError("remove");
        }
    state.counters["ops"] = kRemoves;
}

// The other instance: this program started again, running beside this one
// until it ends, as a second instance of the system runs beside the first
// and keeps what it learnt of the files between its operations. It reads a
// command a line, "append|remove ours|sqlite <card> <path>", does it and
// answers 1 when done, 0 when it failed.
constexpr const char* kInstanceFlag = "--other-instance";

int otherInstanceMain() {
    std::string line;
    for (int c; (c = std::getchar()) != EOF;) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        char work[16] = {}, side[16] = {};
        int card = 0, consumed = 0;
        if (std::sscanf(line.c_str(), "%15s %15s %d %n", work, side, &card, &consumed) != 3) return 1;
        Files f;
        f.base = line.substr(consumed);
        const bool ours = std::string(side) == "ours";
        bool ok = false;
        if (std::string(work) == "remove")
            ok = ours ? oursRemove(f, card) : sqliteRemove(f.base, card);
        else
            ok = ours ? oursAppend(f, card) : sqliteAppend(f.base, card);
        std::printf("%d\n", ok ? 1 : 0);
        std::fflush(stdout);
        line.clear();
    }
    return 0;
}

// The other instance, started at its first command.
class OtherInstance {
public:
    static OtherInstance& get() {
        static OtherInstance one;
        return one;
    }
    // False when the command failed or the instance could not be reached.
    bool run(const std::string& work, Side side, const std::string& path, int card) {
        if (!process_.started() && !process_.start({kInstanceFlag})) return false;
        std::string answer;
        return process_.ask(work + (side == Side::Ours ? " ours " : " sqlite ") + std::to_string(card) + " " + path,
                            answer) &&
               answer[0] == '1';
    }

private:
    OtherInstance() = default;
    bench::SelfProcess process_;
};

bool otherWriterAppends(Files& f, Side side, const std::string& path) {
    return OtherInstance::get().run("append", side, path, kOtherCards + f.otherAppended[side == Side::Ours ? 0 : 1]++);
}

// By turns, the other writer removes a card and then this process another.
void removeAfterRemove(benchmark::State& state, int cards, bool longChain, Side side) {
    Files& f = files(cards, longChain);
    const std::string& path = side == Side::Ours ? f.base : f.journal;
    listed(f, side);
    const int first = kRemoves * removeRounds(cards) + 2 * kAfterRemoves * f.removeAfterRound[int(side)]++;
    for (auto _ : state)
        for (int n = 0; n < kAfterRemoves; ++n) {
            state.PauseTiming();
            const bool written = OtherInstance::get().run("remove", side, path, f.removal(first + 2 * n));
            state.ResumeTiming();
            if (!written) state.SkipWithError("other writer");
            const int card = f.removal(first + 2 * n + 1);
            if (!(side == Side::Ours ? oursRemove(f, card) : sqliteRemove(path, card))) state.SkipWithError("remove");
        }
    state.counters["ops"] = kAfterRemoves;
}

// One operation right after another process's write, on cards spread over
// the file (the appends add their own).
void afterWriter(benchmark::State& state, int cards, bool longChain, Side side, const std::string& work) {
    Files& f = files(cards, longChain);
    const std::string& path = side == Side::Ours ? f.base : f.journal;
    for (auto _ : state)
        for (int n = 0; n < kAfterWrites; ++n) {
            state.PauseTiming();
            const bool written = otherWriterAppends(f, side, path);
            state.ResumeTiming();
            if (!written) state.SkipWithError("other writer");
            const int card = f.pick(n * 5 + 2);
            const int mine = 2 * kOtherCards + f.appended + n;
            bool ok = false;
            if (work == "Find")
                ok = side == Side::Ours ? oursFind(f, card) : sqliteFind(path, card);
            else if (work == "Update")
                ok = side == Side::Ours ? oursUpdate(f, card, n) : sqliteUpdate(path, card, n);
            else
                ok = side == Side::Ours ? oursAppend(f, mine) : sqliteAppend(path, mine);
            if (!ok) state.SkipWithError(work.c_str());
        }
    // Both sides append the same cards; the count moves on after the second.
    if (side == Side::Journal && work == "Append") f.appended += kAfterWrites;
    state.counters["ops"] = kAfterWrites;
}

using Work = void (*)(benchmark::State&, int, bool, Side);

void registerAll() {
    const std::pair<const char*, Work> works[] = {{"Walk", &walk}, {"Find", &find}, {"Update", &update},
                                                  {"Append", &append}};
    for (int cards : kSizes)
        for (bool longChain : {false, true}) {
            const std::string tail = "/" + std::to_string(cards) + (longChain ? "/long" : "/empty");
            benchmark::RegisterBenchmark(("Read" + tail).c_str(), readWhole, cards, longChain)
                ->Iterations(10)
                ->Unit(benchmark::kMillisecond);
            for (auto [name, work] : works)
                for (Side side : {Side::Ours, Side::Journal, Side::Wal})
                    benchmark::RegisterBenchmark((sideName(side) + "/" + name + tail).c_str(), work, cards, longChain,
                                                 side)
                        ->Iterations(std::string(name) == "Walk" ? 3 : 1)
                        ->Unit(benchmark::kMillisecond);
            for (const char* name : {"Find", "Update", "Append"})
                for (Side side : {Side::Ours, Side::Journal})
                    benchmark::RegisterBenchmark((sideName(side) + "/" + name + "After" + tail).c_str(), afterWriter,
                                                 cards, longChain, side, std::string(name))
                        ->Iterations(1)
                        ->Unit(benchmark::kMillisecond);
            // Last on the files: the cards they remove are gone for the others.
            for (Side side : {Side::Ours, Side::Journal, Side::Wal})
                benchmark::RegisterBenchmark((sideName(side) + "/Remove" + tail).c_str(), remove, cards, longChain,
                                             side)
                    ->Iterations(1)
                    ->Repetitions(removeRounds(cards))
                    ->DisplayAggregatesOnly(removeRounds(cards) > 1)
                    ->Unit(benchmark::kMillisecond);
            for (Side side : {Side::Ours, Side::Journal})
                benchmark::RegisterBenchmark((sideName(side) + "/RemoveAfter" + tail).c_str(), removeAfterRemove,
                                             cards, longChain, side)
                    ->Iterations(1)
                    ->Repetitions(removeRounds(cards))
                    ->DisplayAggregatesOnly(removeRounds(cards) > 1)
                    ->Unit(benchmark::kMillisecond);
        }
}

// After the usual table: per operation, our time, SQLite's in both modes
// and the ratios; for the walk also the ratio to one sequential read.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Of rounds, the median stands.
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")) continue;
            auto ops = run.counters.find("ops");
            double count = ops == run.counters.end() ? 1 : double(ops->second);
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find("/iterations:"));
            perOp_[name] = run.real_accumulated_time / double(run.iterations) / count;
            cpuPerOp_[name] = run.cpu_accumulated_time / double(run.iterations) / count;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %10s %10s %10s %8s %8s %10s %10s %10s\n", "per operation", "ours us", "journal us",
                    "WAL us", "/journal", "/WAL", "/read", "cpu us", "cpu /jour");
        for (int cards : kSizes)
            for (const char* chain : {"empty", "long"}) {
                const std::string tail = "/" + std::to_string(cards) + "/" + chain;
                for (const char* work : {"Walk", "Find", "Update", "Append", "Remove", "FindAfter", "UpdateAfter",
                                         "AppendAfter", "RemoveAfter"}) {
                    double ours = perOp(perOp_, "Ours/" + std::string(work) + tail);
                    double journal = perOp(perOp_, "SqliteJournal/" + std::string(work) + tail);
                    double wal = perOp(perOp_, "SqliteWal/" + std::string(work) + tail);
                    double read = perOp(perOp_, "Read" + tail);
                    double oursCpu = perOp(cpuPerOp_, "Ours/" + std::string(work) + tail);
                    double journalCpu = perOp(cpuPerOp_, "SqliteJournal/" + std::string(work) + tail);
                    if (ours <= 0 || journal <= 0) continue;
                    std::printf("%-22s %10.1f %10.1f %10.1f %8.2f %8.2f", (std::string(work) + tail).c_str(),
                                ours * 1e6, journal * 1e6, wal * 1e6, ours / journal, wal > 0 ? ours / wal : 0.0);
                    std::printf(" %10s", std::string(work) == "Walk" && read > 0
                                             ? std::to_string(ours / read).substr(0, 6).c_str()
                                             : "");
                    std::printf(" %10.1f %10.2f\n", oursCpu * 1e6, journalCpu > 0 ? oursCpu / journalCpu : 0.0);
                }
            }
    }

private:
    static double perOp(const std::map<std::string, double>& times, const std::string& name) {
        auto it = times.find(name);
        return it == times.end() ? 0 : it->second;
    }
    std::map<std::string, double> perOp_, cpuPerOp_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == kInstanceFlag) return otherInstanceMain();
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(bench::tempFolder());
    return 0;
}
