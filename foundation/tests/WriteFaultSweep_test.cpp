// Every write of an operation failed in turn, as a share that drops and
// comes back or a full disk fails it: that write alone, it and the two after
// it, or every write from it on; as an I/O error (any write fails) or as a
// full disk (only writes that make a file longer fail). Every write also
// coming back short (half, a few bytes, nothing), alone or followed by
// failures. Every ask about the file's name failed once. Whether the user
// gives up at the first box or retries, an operation answers done only when
// it is whole, the records read as before it or as after it, a file let go
// passes the base check, and an index that carries the database's stamp
// leads to every record; the same after the next opener's release. No box
// waits on a hold the process itself keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>

#include "BaseCheck.h"
#include "BoxScript.h"
#include "TempFolder.h"
#include "db/OmBUseIt.h"
#include "db/OmIndUs.h"
#include "files/WriteFaults.h"
#include "job/OmBJobIt.h"
#include "os/ask_faults.h"
#include "text/cp1251.h"

using namespace om;

namespace {

const std::string kSweepCode = "К"_cp;
const std::string kSweepText = "V";

std::string sweepText(const std::string& code, std::size_t length, char version) {
    std::string text = code + "#" + version;
    while (text.size() < length) text += char('a' + (text.size() * 7 + code.back()) % 26);
    return text;
}

// One process's users of a copy of the seed: the schema (with its index)
// and a job whose editor says OK and fills the new record's text.
struct SweepUser {
    explicit SweepUser(const std::string& path) {
        schema.FileNameSet(path);
        schema.IndexUsed = true;
        job.Schema = &schema;
        job.OnEditorExecuteAuto = [](int, TOmForm*, bool) { return int(ui::mrOk); };
        job.OnRecordFill = [](TOmBJobIt&, int, TOmBase& b, TOmForm*, bool) {
            b.ValueSet(kSweepText, sweepText("new", 200, '0'));
        };
    }
    TOmBUseIt schema;
    TOmBJobIt job;
    int flags = 0;
};

// The item layer's value set, with the value it must read back.
bool sweepValueSet(SweepUser& u, const char* code, std::size_t length) {
    return u.schema.ItemValueSet(0, code, kSweepText, sweepText(code, length, '1'));
}

struct SweepOp {
    const char* name;
    bool listed;  // the process listed the file before
    bool (*run)(SweepUser& u);
};

const SweepOp kSweepOps[] = {
    {"add", false,
     [](SweepUser& u) {
         std::string code;
         return u.job.ItemAddAuto(0, code, u.flags, nullptr);
     }},
    {"edit that grows", false, [](SweepUser& u) { return sweepValueSet(u, "12", 1200); }},
    {"edit that shrinks", false, [](SweepUser& u) { return sweepValueSet(u, "20", 10); }},
    {"delete", false, [](SweepUser& u) { return u.job.ItemDelete(0, "21", u.flags); }},
    {"delete after a listing", true, [](SweepUser& u) { return u.job.ItemDelete(0, "21", u.flags); }},
    {"index build", false,
     [](SweepUser& u) {
         TOmBase base;
         base.FileNameSet(u.schema.FileName());
         TOmIndUs index;
         index.FileNameSet(u.schema.FileName());
         if (!base.BaseOpen()) return false;
         index.DatabaseStamp().Assign(base.Stamp());
         const bool built = base.RecordGo(u.schema.SystemCount) && index.IndxControl(true, true, true, true, &base);
         u.schema.BaseFinish(base);
         return built;
     }},
    {"listing", false,
     [](SweepUser& u) {
         if (!u.schema.BaseControl(true, true, false)) return false;
         TOmBase base;
         base.FileNameSet(u.schema.FileName());
         if (!base.BaseOpen()) return false;
         bool read = base.RecordGo(u.schema.SystemCount);
         while (read && base.RecordNext()) read = base.RecordRead();
         u.schema.BaseFinish(base);
         return read && base.Error().Ok();
     }},
    {"find", false,
     [](SweepUser& u) {
         std::string value;
         const bool found = u.schema.ItemValueGet(0, "22", kSweepText, value);
         EXPECT_TRUE(!found || value == sweepText("22", 300, '0'));
         return found;
     }},
};

void PrintTo(const SweepOp& op, std::ostream* out) { *out << op.name; }

enum class Lasting { Once, ThreeThenWorks, FromThereOn, Never };

// How much of the write at `at` its call takes; with a cut, the failures
// that `lasting` says start at the call after it.
enum class Cut { Whole, Half, Few, Nothing };

struct FaultPlan {
    Lasting lasting = Lasting::Once;
    bool fullDisk = false;  // only writes that make a file longer fail
    int at = 0;             // the failing write among those that may fail; 0 and less: none
    int retries = 0;        // boxes answered "Повтор" before the user gives up
    Cut cut = Cut::Whole;
    int askAt = 0;  // the ask about the file's name that fails, with EIO; 0: none

    // A part of a write went out and nothing can be written after it: the
    // bytes cannot go back, so the file is left held for the next opener.
    bool tearsForGood() const { return cut != Cut::Whole && lasting == Lasting::FromThereOn; }
};

std::string planText(const FaultPlan& plan) {
    static const char* const kLasting[] = {"once", "three times", "from there on", "never"};
    static const char* const kCut[] = {"", "half of ", "a few bytes of ", "nothing of "};
    if (plan.askAt > 0) return "ask " + std::to_string(plan.askAt) + " failed, " + std::to_string(plan.retries) + " retries";
    return std::string(plan.fullDisk ? "full disk" : "I/O error") + " at " + kCut[int(plan.cut)] + "write " +
           std::to_string(plan.at) + ", " + kLasting[int(plan.lasting)] + ", " + std::to_string(plan.retries) +
           " retries";
}

bool failing(const FaultPlan& plan, int n) {
    const int from = plan.cut == Cut::Whole ? plan.at : plan.at + 1;
    switch (plan.lasting) {
        case Lasting::Once: return n == from;
        case Lasting::ThreeThenWorks: return n >= from && n < from + 3;
        case Lasting::FromThereOn: return n >= from;
        case Lasting::Never: return false;
    }
    return false;
}

std::size_t cutLength(Cut cut, std::size_t size) {
    switch (cut) {
        case Cut::Whole: return size;
        case Cut::Half: return size / 2;
        case Cut::Few: return std::min<std::size_t>(size, 3);
        case Cut::Nothing: return 0;
    }
    return size;
}

bool makesLonger(const WriteAttempt& w) {
    std::error_code error;
    const auto size = std::filesystem::file_size(std::string(w.file), error);
    return error || w.offset + std::int64_t(w.size) > std::int64_t(size);
}

using SweepRecords = std::vector<basecheck::Props>;  // sorted

SweepRecords sortedRecords(const basecheck::Layout& layout) {
    SweepRecords records;
    for (const auto& r : layout.records) records.push_back(r.props);
    std::sort(records.begin(), records.end());
    return records;
}

class WriteFaultSweep : public ::testing::TestWithParam<SweepOp> {
public:
    void SetUp() override {
        ui::testing::reset();
        seedMake();
        before = sortedRecords(basecheck::walk(seed));
        const std::string path = seedCopy();
        SweepUser user(path);
        if (GetParam().listed) listing(user);
        BoxScript boxes;
        boxes.answer = [](const std::string&) { return "Да"_cp; };
        ASSERT_TRUE(GetParam().run(user));
        after = sortedRecords(basecheck::walk(path));
    }
    void TearDown() override {
        WriteHookSet(nullptr);
        WriteCutSet(nullptr);
        os::askHookSet(nullptr);
        ui::testing::reset();
    }

    struct Outcome {
        std::string path;
        std::string wrong;
    };

    // The seed copied, the operation run under the plan, and everything
    // checked, after it and after the next opener.
    Outcome runOnce(const FaultPlan& plan) {
        Outcome out;
        out.path = seedCopy();
        const std::string indexPath = indexOf(out.path);
        const bool faulted = plan.at > 0 || plan.askAt > 0;
        std::ostringstream wrong;

        SweepUser user(out.path);
        if (GetParam().listed) listing(user);
        int ownHoldWaits = 0, retries = plan.retries;
        bool nextOpener = false;
        std::vector<std::string> unexpected;
        BoxScript boxes;
        boxes.answer = [&](const std::string& text) {
            if (text.find("Производить удаление"_cp) != std::string::npos) return "Да"_cp;
            if (text.find("Закрыт доступ"_cp) != std::string::npos) return "Разрешить"_cp;
            if (text.find("Ошибка открытия"_cp) != std::string::npos || text.find("уже открыт"_cp) != std::string::npos)
                ++ownHoldWaits;
            else if (nextOpener)
                unexpected.push_back(cp1251ToUtf8(text));
            else if (retries > 0 && text.find("Невозможно сформировать код"_cp) == std::string::npos) {
                --retries;
                return "Повтор"_cp;
            }
            return "Отмена"_cp;
        };
        int seen = 0, asked = 0;
        const auto ours = [&](std::string_view file) { return file == out.path || file == indexPath; };
        WriteHookSet([&](const WriteAttempt& w) {
            if (plan.at == 0 || !ours(w.file)) return true;
            if (plan.fullDisk && !makesLonger(w)) return true;
            return !failing(plan, ++seen);
        });
        WriteCutSet([&](const WriteAttempt& w) {
            return ours(w.file) && seen == plan.at ? cutLength(plan.cut, w.size) : w.size;
        });
        os::askHookSet([&](std::string_view name) { return ours(name) && ++asked == plan.askAt ? EIO : 0; });
        const bool done = GetParam().run(user);
        WriteHookSet(nullptr);
        WriteCutSet(nullptr);
        os::askHookSet(nullptr);
        if (!faulted && !done) wrong << "the operation failed without a fault; ";
        if (plan.lasting == Lasting::Never && !done) wrong << "a write that came back short failed the operation; ";
        if (!faulted) {
            writes = seen;
            asks = asked;
        }
        check("after the operation", out.path, done, wrong);
        // Only a held file may hold a write half done for good; the next
        // opener's release is the user's word to take it as it is.
        if (plan.tearsForGood() && !done) {
            out.wrong = wrong.str();
            return out;
        }

        nextOpener = true;
        SweepUser next(out.path);
        if (!next.schema.BaseControl(true, true, false)) wrong << "the next opener's base check failed; ";
        if (basecheck::fileBytes(out.path)[47] != '\0') wrong << "the next opener left the hold byte set; ";
        check("after the next opener", out.path, done, wrong);
        for (const auto& props : sortedRecords(basecheck::walk(out.path))) {
            std::string code, text, found;
            for (const auto& [name, value] : props) {
                if (name == kSweepCode && code.empty()) code = value;
                if (name == kSweepText && text.empty()) text = value;
            }
            if (text.empty()) continue;  // the system record
            if (!next.schema.ItemValueGet(0, code, kSweepText, found) || found != text)
                wrong << "the find of " << code << " gave " << found.substr(0, 8) << "; ";
        }
        if (ownHoldWaits > 0) wrong << ownHoldWaits << " boxes waiting on a hold of the process's own; ";
        for (const auto& text : unexpected) wrong << "box \"" << text << "\" after the fault; ";
        out.wrong = wrong.str();
        return out;
    }

    // The answer, the records, the base check and the index, as far as the
    // file is let go (a hold left set leaves them to the next opener).
    void check(const char* when, const std::string& path, bool done, std::ostringstream& wrong) {
        const basecheck::Layout layout = basecheck::walk(path);
        const SweepRecords records = sortedRecords(layout);
        const std::string bytes = basecheck::fileBytes(path);
        if (done && records != after) wrong << when << ": answered done, not whole; ";
        if (bytes[47] != '\0') return;
        if (!layout.problems.empty()) wrong << when << ": " << layout.problems;
        if (records != before && records != after) wrong << when << ": records neither as before nor as after; ";
        const basecheck::Index index = basecheck::index(indexOf(path));
        if (index.held || index.stamp != bytes.substr(40, 6)) return;
        std::multimap<std::string, std::uint32_t> entries(index.entries.begin(), index.entries.end());
        for (std::size_t i = 1; i < layout.records.size(); ++i) {
            const basecheck::Record& r = layout.records[i];
            if (r.props.empty() || r.props[0].first != kSweepCode) continue;
            const auto [from, to] = entries.equal_range(r.props[0].second);
            if (std::none_of(from, to, [&](const auto& e) { return e.second == r.first; }))
                wrong << when << ": the valid index lacks " << r.props[0].second << "; ";
        }
    }

    static std::string indexOf(const std::string& path) { return path.substr(0, path.size() - 4) + ".Omi"; }

    // A copy of the seed under a name of its own, which nothing in the
    // process has learnt about yet.
    std::string seedCopy() {
        const std::string path = dir.path() + "run" + std::to_string(++runs) + ".OmB";
        std::filesystem::copy_file(seed, path);
        std::filesystem::copy_file(indexOf(seed), indexOf(path));
        return path;
    }

    void listing(SweepUser& u) {
        TOmBase base;
        base.FileNameSet(u.schema.FileName());
        ASSERT_TRUE(base.BaseOpen());
        if (base.RecordGo(u.schema.SystemCount))
            while (base.RecordNext()) base.RecordRead();
        u.schema.BaseFinish(base);
    }

    // Codes 10 to 33 with texts of three blocks, 12 and 13 of one block; 15,
    // 16 and 29 removed, so that nine blocks stand on the free chain; the
    // index valid.
    void seedMake() {
        SweepUser u(seed);
        ASSERT_TRUE(u.schema.BaseControl(false, false, false));
        TOmBase base;
        base.FileNameSet(seed);
        ASSERT_TRUE(base.BaseOpen());
        for (int code = 10; code <= 33; ++code) {
            const std::string c = std::to_string(code);
            base.PropClear();
            base.PropAdd(kSweepCode, c);
            base.PropAdd(kSweepText, sweepText(c, code == 12 || code == 13 ? 40 : 300, '0'));
            ASSERT_TRUE(base.RecordAppend());
        }
        for (const char* code : {"15", "16", "29"}) {
            ASSERT_TRUE(base.RecordGo(1) && base.RecordFind(kSweepCode, code) && base.RecordEdit());
            base.PropClear();
            ASSERT_TRUE(base.RecordUpdate());
        }
        TOmIndUs index;
        index.FileNameSet(seed);
        ASSERT_TRUE(base.RecordGo(1) && index.IndxBuild(&base));
        ASSERT_TRUE(base.BaseClose());
        ASSERT_EQ(basecheck::walk(seed).freeChain.size(), 9u);
    }

    TempFolder dir;
    std::string seed = dir.path() + "seed.OmB";
    SweepRecords before, after;
    int runs = 0;
    int writes = 0;  // of the last run without a fault, that the plan counts
    int asks = 0;    // about the file's names, of the same run

    struct Tally {
        std::ostringstream report;
        int failures = 0, points = 0;
        void add(const FaultPlan& plan, const Outcome& out) {
            ++points;
            if (!out.wrong.empty() && ++failures <= 12) report << planText(plan) << ": " << out.wrong << "\n";
        }
        void expectNone() const {
            EXPECT_EQ(failures, 0) << failures << " of " << points << " fault points:\n" << report.str();
            EXPECT_GT(points, 0);
        }
    };

    void runAndForget(const FaultPlan& plan, Tally& tally) {
        const Outcome out = runOnce(plan);
        tally.add(plan, out);
        std::filesystem::remove(out.path);
        std::filesystem::remove(indexOf(out.path));
    }

    // The writes (and asks) of the operation, counted in a run that fails none.
    void count(bool fullDisk) {
        FaultPlan counting;
        counting.fullDisk = fullDisk;
        counting.at = -1;  // counts, fails none
        EXPECT_EQ(runOnce(counting).wrong, "");
    }
};

TEST_P(WriteFaultSweep, EveryWriteFailedInTurn) {
    Tally tally;
    for (bool fullDisk : {false, true}) {
        count(fullDisk);
        const int total = writes;
        for (int at = 1; at <= total; ++at)
            for (Lasting lasting : {Lasting::Once, Lasting::ThreeThenWorks, Lasting::FromThereOn})
                for (int retries : {0, 4}) runAndForget({lasting, fullDisk, at, retries}, tally);
    }
    tally.expectNone();
}

TEST_P(WriteFaultSweep, EveryWriteComingBackShortInTurn) {
    Tally tally;
    count(false);
    const int total = writes;
    for (int at = 1; at <= total; ++at)
        for (Cut cut : {Cut::Half, Cut::Few, Cut::Nothing}) {
            runAndForget({Lasting::Never, false, at, 0, cut}, tally);
            for (Lasting lasting : {Lasting::Once, Lasting::FromThereOn})
                for (int retries : {0, 4}) runAndForget({lasting, false, at, retries, cut}, tally);
        }
    tally.expectNone();
}

TEST_P(WriteFaultSweep, EveryAskFailedOnce) {
    Tally tally;
    count(false);
    const int total = asks;
    for (int at = 1; at <= total; ++at)
        for (int retries : {0, 4}) {
            FaultPlan plan;
            plan.askAt = at;
            plan.retries = retries;
            runAndForget(plan, tally);
        }
    tally.expectNone();
}

INSTANTIATE_TEST_SUITE_P(Operations, WriteFaultSweep, ::testing::ValuesIn(kSweepOps),
                         [](const ::testing::TestParamInfo<SweepOp>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
