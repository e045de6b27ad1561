// The record database against SQLite on the same machine, doing the same
// work the way the system does it: every operation opens its file and closes
// it again.
//   append  10,000 card-sized records (about 40 properties, 1 KB of text),
//           each with its index entry (SQLite: a table with a primary key)
//   walk    read and parse every record of that file in one open
//   find    10,000 finds by code through the index, reading the record
//   update  1,000 updates of one value in place, found through the index
// SQLite runs in WAL mode with synchronous OFF: neither side waits for the
// disk, as the record database never does.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "db/OmBase.h"
#include "db/OmIndUs.h"
#include "text/cp1251.h"

using namespace om;

namespace {

constexpr int kCards = 10000;
constexpr int kFinds = 10000;
constexpr int kUpdates = 1000;
constexpr int kFields = 40;  // the code and 39 more

struct Card {
    std::string code;
    std::vector<std::string> values;  // kFields - 1 values after the code
};

const std::string& codeName() {
    static const std::string name = "К"_cp;
    return name;
}

// Two-letter field codes, as the cards use them.
const std::vector<std::string>& fieldNames() {
    static const std::vector<std::string> names = [] {
        const std::string letters = "АБВГДЕЖЗИЛМНОПРСТУФХЦЧШЭЮЯ"_cp;
        std::vector<std::string> out;
        for (int i = 0; static_cast<int>(out.size()) < kFields - 1; ++i)
            out.push_back(std::string{letters[i % letters.size()], letters[(i * 7 + 3) % letters.size()]});
        return out;
    }();
    return names;
}

const std::vector<Card>& cards() {
    static const std::vector<Card> all = [] {
        const std::vector<std::string> words = {"Иванов"_cp, "Петрова"_cp, "улица"_cp, "Садовая"_cp, "отдел"_cp,
                                                "кадров"_cp, "инженер"_cp, "20180619", "Москва"_cp, "приказ"_cp};
        std::vector<Card> out(kCards);
        for (int i = 0; i < kCards; ++i) {
            out[i].code = std::to_string(100000 + i);
            for (int f = 0; f < kFields - 1; ++f) {
                std::string v;
                for (int w = 0; w < 1 + (i + f) % 3; ++w) v += (w ? " " : "") + words[(i * 31 + f * 7 + w) % words.size()];
                out[i].values.push_back(v);
            }
        }
        return out;
    }();
    return all;
}

// The card picked for the n-th find or update: spread over the file.
const Card& pick(int n) {
    return cards()[(static_cast<long>(n) * 7919) % kCards];
}

const std::string& folder() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "om-bench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data())) + "/";
    }();
    return dir;
}

std::string basePath() { return folder() + "Card.OmB"; }
std::string sqlitePath() { return folder() + "card.sqlite"; }

// ------------------------------------------------------------- record database

// Adds the card's entry to the index, moving the index on with the database.
bool indexAdd(const std::string& code, std::uint32_t position, const TD_Class& before, const TD_Class& after) {
    TOmIndUs index;
    index.FileNameSet(basePath());
    index.DatabaseStamp().Assign(before);
    if (!index.IndxOpen()) return false;
    bool ok = index.StampValid() && index.IndxLoad();
    if (ok) {
        index.NumberSet(index.EntryAdd(codeName(), code), 0, position);
        index.StoredStamp().Assign(after);
        ok = index.IndxSave();
    }
    return index.IndxClose() && ok;
}

bool oursAppend(const Card& card) {
    TOmBase base;
    base.FileNameSet(basePath());
    if (!base.BaseOpen()) return false;
    TD_Class before;
    before.Assign(base.Stamp());
    base.PropAdd(codeName(), card.code);
    for (int f = 0; f < kFields - 1; ++f) base.PropAdd(fieldNames()[f], card.values[f]);
    bool ok = base.RecordAppend();
    std::uint32_t position = base.blockPosition();
    ok = base.BaseClose() && ok;
    return ok && indexAdd(card.code, position, before, base.Stamp());
}

// Positions the open database on the card with that code, through the index.
bool oursSeek(TOmBase& base, const std::string& code) {
    TOmIndUs index;
    index.FileNameSet(basePath());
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

void OursAppend(benchmark::State& state) {
    for (auto _ : state) {
        std::filesystem::remove(basePath());
        std::filesystem::remove(folder() + "Card.Omi");
        TOmBase base;
        base.FileNameSet(basePath());
        TOmIndUs index;
        index.FileNameSet(basePath());
        if (!base.BaseCreate() || !base.BaseStampRead()) state.SkipWithError("create");
        index.DatabaseStamp().Assign(base.Stamp());
        if (!index.IndxCreate()) state.SkipWithError("index");
        for (const Card& card : cards())
            if (!oursAppend(card)) state.SkipWithError("append");
    }
}

void OursWalk(benchmark::State& state) {
    for (auto _ : state) {
        TOmBase base;
        base.FileNameSet(basePath());
        int records = 0;
        std::size_t bytes = 0;
        if (!base.BaseOpen() || !base.RecordGo(0)) state.SkipWithError("open");
        while (base.RecordNext() && base.RecordRead()) {
            ++records;
            for (const Prop& p : base.props()) bytes += p.value.size();
        }
        base.BaseClose();
        if (records != kCards) state.SkipWithError("walk");
        benchmark::DoNotOptimize(bytes);
    }
}

void OursFind(benchmark::State& state) {
    for (auto _ : state) {
        for (int n = 0; n < kFinds; ++n) {
            TOmBase base;
            base.FileNameSet(basePath());
            bool ok = base.BaseOpen() && oursSeek(base, pick(n).code) && base.RecordRead();
            ok = base.BaseClose() && ok && base.ValueGet(fieldNames()[0], "") == pick(n).values[0];
            if (!ok) state.SkipWithError("find");
        }
    }
}

void OursUpdate(benchmark::State& state) {
    for (auto _ : state) {
        for (int n = 0; n < kUpdates; ++n) {
            TOmBase base;
            base.FileNameSet(basePath());
            if (!base.BaseOpen()) state.SkipWithError("open");
            TD_Class before;
            before.Assign(base.Stamp());
            bool ok = oursSeek(base, pick(n).code) && base.RecordEdit();
            if (ok) {
                base.ValueSet(fieldNames()[5], "изменено "_cp + std::to_string(n));
                ok = base.RecordUpdate();
            }
            ok = base.BaseClose() && ok;
            TOmIndUs index;
            index.FileNameSet(basePath());
            index.DatabaseStamp().Assign(before);
            if (!ok || !index.IndxStampUpdate(base.Stamp())) state.SkipWithError("update");
        }
    }
}

// ---------------------------------------------------------------------- SQLite

class Sqlite {
public:
    Sqlite() {
        if (sqlite3_open_v2(sqlitePath().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            ok_ = false;
        exec("PRAGMA synchronous=OFF");
    }
    ~Sqlite() { sqlite3_close(db_); }
    bool ok() const { return ok_; }

    void exec(const std::string& sql) {
        if (ok_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ok_ = false;
    }
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (ok_ && sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) ok_ = false;
        return s;
    }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = true;
};

void bindText(sqlite3_stmt* s, int column, const std::string& text) {
    sqlite3_bind_text(s, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Reads every column of the current row, as a parse into a property list.
std::size_t readRow(sqlite3_stmt* s, std::vector<std::string>& row) {
    std::size_t bytes = 0;
    row.resize(kFields);
    for (int c = 0; c < kFields; ++c) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
        row[c].assign(text ? text : "", sqlite3_column_bytes(s, c));
        bytes += row[c].size();
    }
    return bytes;
}

void SqliteAppend(benchmark::State& state) {
    std::string columns = "code TEXT PRIMARY KEY", marks = "?";
    for (int f = 1; f < kFields; ++f) {
        columns += ", c" + std::to_string(f) + " TEXT";
        marks += ",?";
    }
    for (auto _ : state) {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(sqlitePath() + suffix);
        {
            Sqlite db;
            db.exec("PRAGMA journal_mode=WAL");
            db.exec("CREATE TABLE card(" + columns + ")");
            if (!db.ok()) state.SkipWithError("create");
        }
        for (const Card& card : cards()) {
            Sqlite db;
            sqlite3_stmt* s = db.prepare("INSERT INTO card VALUES(" + marks + ")");
            bindText(s, 1, card.code);
            for (int f = 0; f < kFields - 1; ++f) bindText(s, f + 2, card.values[f]);
            if (!db.ok() || sqlite3_step(s) != SQLITE_DONE) state.SkipWithError("insert");
            sqlite3_finalize(s);
        }
    }
}

void SqliteWalk(benchmark::State& state) {
    for (auto _ : state) {
        Sqlite db;
        sqlite3_stmt* s = db.prepare("SELECT * FROM card");
        std::vector<std::string> row;
        int rows = 0;
        std::size_t bytes = 0;
        while (db.ok() && sqlite3_step(s) == SQLITE_ROW) {
            bytes += readRow(s, row);
            ++rows;
        }
        sqlite3_finalize(s);
        if (rows != kCards) state.SkipWithError("walk");
        benchmark::DoNotOptimize(bytes);
    }
}

void SqliteFind(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> row;
        for (int n = 0; n < kFinds; ++n) {
            Sqlite db;
            sqlite3_stmt* s = db.prepare("SELECT * FROM card WHERE code = ?");
            bindText(s, 1, pick(n).code);
            bool ok = db.ok() && sqlite3_step(s) == SQLITE_ROW;
            if (ok) readRow(s, row);
            sqlite3_finalize(s);
            if (!ok || row[1] != pick(n).values[0]) state.SkipWithError("find");
        }
    }
}

void SqliteUpdate(benchmark::State& state) {
    for (auto _ : state) {
        for (int n = 0; n < kUpdates; ++n) {
            Sqlite db;
            sqlite3_stmt* s = db.prepare("UPDATE card SET c6 = ? WHERE code = ?");
            std::string value = "изменено "_cp + std::to_string(n);
            bindText(s, 1, value);
            bindText(s, 2, pick(n).code);
            if (!db.ok() || sqlite3_step(s) != SQLITE_DONE) state.SkipWithError("update");
            sqlite3_finalize(s);
        }
    }
}

// Prints, after the usual table, each of our times as a ratio to SQLite's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) seconds_[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %12s %12s %8s\n", "work", "ours ms", "SQLite ms", "ratio");
        for (const char* work : {"Append", "Walk", "Find", "Update"}) {
            double ours = time("Ours", work), theirs = time("Sqlite", work);
            if (ours > 0 && theirs > 0)
                std::printf("%-8s %12.1f %12.1f %8.2f\n", work, ours * 1e3, theirs * 1e3, ours / theirs);
        }
    }

private:
    double time(const std::string& side, const std::string& work) {
        for (auto& [name, seconds] : seconds_)
            if (name.rfind(side + work, 0) == 0) return seconds;
        return 0;
    }
    std::map<std::string, double> seconds_;
};

}  // namespace

BENCHMARK(OursAppend)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteAppend)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursWalk)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteWalk)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(OursFind)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteFind)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder());
    return 0;
}
