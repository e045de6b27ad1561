// A writer stopped at each of its writes in turn, as a crash stops it: the
// file must then pass the base check, every record must hold a text that a
// write put there and read as it was before the interrupted operation or as
// it is after it, and a further writer must leave the file whole. Only
// rewriting a record of several blocks in place can leave that record
// mixed; such stops are counted apart.
//
// Writes go straight to the file, so the file as it stands just before a
// write is what a crash at that write leaves: one run of the writer copies
// it there, and each copy is checked as the next process would find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "BaseCheck.h"
#include "BoxScript.h"
#include "TempFolder.h"
#include "db/OmBUse.h"
#include "db/OmBase.h"
#include "files/WriteFaults.h"

using namespace om;

namespace {

struct Op {
    enum Kind { Append, Update, Remove } kind;
    std::string code;
    int length = 0;  // of the value V
};

using Model = std::map<std::string, std::string>;  // К → V

// The same code and length give the same value; another length another one.
std::string writtenValueOf(const std::string& code, int length) {
    std::string value(length, ' ');
    for (int i = 0; i < length; ++i) value[i] = static_cast<char>('a' + (i * 7 + length + code.back()) % 26);
    return value;
}

// Records of one to four blocks, grown, shrunk, rewritten in place and
// removed at the head, in the middle and at the end of the chain.
const std::vector<Op>& scenario() {
    static const std::vector<Op> ops = {
        {Op::Append, "r0", 50},   {Op::Append, "r1", 150},  {Op::Append, "r2", 50},   {Op::Append, "r3", 300},
        {Op::Append, "r4", 50},   {Op::Append, "r5", 400},  {Op::Append, "r6", 50},   {Op::Update, "r0", 300},
        {Op::Update, "r1", 400},  {Op::Remove, "r2"},       {Op::Update, "r3", 50},   {Op::Update, "r5", 150},
        {Op::Append, "r7", 300},  {Op::Remove, "r0"},       {Op::Update, "r4", 60},   {Op::Remove, "r6"},
        {Op::Append, "r8", 150},  {Op::Update, "r7", 30},   {Op::Append, "r9", 50},   {Op::Remove, "r1"},
        {Op::Update, "r8", 330},  {Op::Remove, "r9"},       {Op::Append, "ra", 200},  {Op::Update, "r4", 250},
        {Op::Remove, "r5"},       {Op::Append, "rb", 50},   {Op::Remove, "r3"},       {Op::Update, "rb", 120},
        {Op::Remove, "ra"},       {Op::Append, "rc", 420},  {Op::Update, "rc", 20},
    };
    return ops;
}

// A new record put into blocks that left the free chain together: a record
// grown into blocks at the end of the file and removed leaves its blocks on
// the free chain linked just as a record's blocks are, with its old text;
// the append that takes them all writes them in more than one go.
const std::vector<Op>& appendsIntoFreedRecords() {
    static const std::vector<Op> ops = {
        {Op::Append, "a0", 50},  {Op::Append, "a1", 50},  {Op::Update, "a0", 300}, {Op::Remove, "a0"},
        {Op::Append, "a2", 300}, {Op::Append, "a3", 50},  {Op::Update, "a3", 420}, {Op::Remove, "a3"},
        {Op::Append, "a4", 410}, {Op::Update, "a1", 200}, {Op::Append, "a5", 50},  {Op::Remove, "a1"},
        {Op::Append, "a6", 190}, {Op::Update, "a5", 300}, {Op::Remove, "a2"},      {Op::Append, "a7", 250},
    };
    return ops;
}

Model applied(Model model, const Op& op) {
    if (op.kind == Op::Remove)
        model.erase(op.code);
    else
        model[op.code] = writtenValueOf(op.code, op.length);
    return model;
}

std::size_t blocksOf(const std::string& code, const std::string& value) {
    PropList props;
    props.PropAdd("K", code);
    props.PropAdd("V", value);
    return (base::recordText(props.props()).size() + 111) / 112;
}

// An update that rewrites two or more of the record's own blocks.
bool inPlaceRewrite(const Op& op, const Model& before) {
    if (op.kind != Op::Update) return false;
    return std::min(blocksOf(op.code, before.at(op.code)), blocksOf(op.code, writtenValueOf(op.code, op.length))) >= 2;
}

bool run(const std::string& path, const Op& op) {
    TOmBase base;
    base.FileNameSet(path);
    if (!base.BaseOpen()) return false;
    bool ok = true;
    if (op.kind == Op::Append) {
        base.PropAdd("K", op.code);
        base.PropAdd("V", writtenValueOf(op.code, op.length));
        ok = base.RecordAppend();
    } else {
        ok = base.RecordGo(0) && base.RecordFind("K", op.code) && base.RecordEdit();
        if (ok && op.kind == Op::Remove)
            base.PropClear();
        else if (ok)
            base.ValueSet("V", writtenValueOf(op.code, op.length));
        ok = ok && base.RecordUpdate();
    }
    return base.BaseClose() && ok;
}

std::string stopPath(const TempFolder& dir, int stop) {
    return dir.path() + "stop" + std::to_string(stop) + ".OmB";
}

void create(const std::string& path) {
    TOmBase base;
    base.FileNameSet(path);
    ASSERT_TRUE(base.BaseCreate());
}

// Every record text a run writes: К and V as one written them.
using Written = std::set<basecheck::Props>;

basecheck::Props recordOf(const std::string& code, const std::string& value) { return {{"K", code}, {"V", value}}; }

Written writtenBy(const std::vector<Op>& ops) {
    Written written;
    for (const Op& op : ops)
        if (op.kind != Op::Remove) written.insert(recordOf(op.code, writtenValueOf(op.code, op.length)));
    return written;
}

// The records as the file holds them; empty with `problems` set when its
// structure is not whole.
Model modelOf(const std::string& path, std::string& problems) {
    basecheck::Layout l = basecheck::walk(path);
    problems = l.problems;
    Model model;
    for (const auto& r : l.records) {
        if (r.props.size() != 2) problems += "record of " + std::to_string(r.props.size()) + " properties; ";
        if (r.props.size() == 2) model[r.props[0].second] = r.props[1].second;
    }
    return model;
}

// The records whose text no write made, but for the one an in-place rewrite
// may have left mixed (`mixable`, or empty).
std::string unwrittenIn(const std::string& path, const Written& written, const std::string& mixable) {
    std::string unwritten;
    for (const auto& r : basecheck::walk(path).records) {
        const std::string code = r.props.empty() ? "?" : r.props.front().second;
        if (written.count(r.props) == 0 && (mixable.empty() || code != mixable))
            unwritten += "record " + code + " at " + std::to_string(r.first) + " holds a text no write made; ";
    }
    return unwritten;
}

struct StopOutcome {
    std::string unwritten;  // records holding bytes no write put there
    std::string wrong;      // anything else
};

// After the stop: the base check (answering its release question), the
// records, and a further writer that changes every record, appends one and
// removes one.
StopOutcome afterStop(const std::string& path, const Model& before, const Model& after, const Written& written,
                      const std::string& mixable) {
    StopOutcome outcome;
    BoxScript boxes;
    int otherBoxes = 0;
    boxes.answer = [&](const std::string& text) {
        if (text == TOmBase::HoldLeftText()) return "Разрешить"_cp;
        ++otherBoxes;
        return "Отмена"_cp;
    };
    TOmBUse schema;
    schema.FileNameSet(path);
    if (!schema.BaseControl(true, true, false)) {
        outcome.wrong = "the base check refused the file";
        return outcome;
    }
    outcome.unwritten = unwrittenIn(path, written, mixable);
    std::string problems;
    Model found = modelOf(path, problems);
    if (!problems.empty()) {
        outcome.wrong = "after the base check: " + problems;
        return outcome;
    }
    if (found != before && found != after) {
        outcome.wrong = "records neither as before nor as after";
        return outcome;
    }

    std::vector<Op> next;
    for (const auto& [code, value] : found) next.push_back({Op::Update, code, int(value.size() * 7 + 13) % 440 + 1});
    next.push_back({Op::Append, "nx", 260});
    if (!found.empty()) next.push_back({Op::Remove, found.begin()->first});
    for (const Op& op : next) {
        if (!run(path, op)) {
            outcome.wrong = "the next writer failed at " + op.code;
            return outcome;
        }
        found = applied(found, op);
    }
    if (modelOf(path, problems) != found || !problems.empty()) outcome.wrong = "after the next writer: " + problems;
    else if (otherBoxes > 0) outcome.wrong = std::to_string(otherBoxes) + " unexpected boxes";
    return outcome;
}

struct SweepResult {
    int writes = 0;
    int damaged = 0;  // stops that left damage, or a record of bytes no write made
    int mixed = 0;    // stops inside an in-place rewrite that left that record mixed
    int inPlacePoints = 0;
    std::string report;
};

// The writer of `ops` on a new file, stopped at each of its writes in turn.
SweepResult sweep(const std::vector<Op>& ops) {
    TempFolder dir;
    SweepResult result;
    std::vector<Model> models{Model{}};
    for (const Op& op : ops) models.push_back(applied(models.back(), op));
    const Written written = writtenBy(ops);

    // The file before every write of the run, and where each operation's
    // writes begin.
    const std::string path = dir.path() + "run.OmB";
    create(path);
    int& writes = result.writes;
    WriteHookSet([&](const WriteAttempt& w) {
        if (w.file == path) std::filesystem::copy_file(path, stopPath(dir, writes++));
        return true;
    });
    std::vector<int> firstWrite;
    for (const Op& op : ops) {
        firstWrite.push_back(writes);
        EXPECT_TRUE(run(path, op)) << op.code;
    }
    WriteHookSet(nullptr);
    std::string problems;
    EXPECT_EQ(modelOf(path, problems), models.back());
    EXPECT_EQ(problems, "");

    std::ostringstream report;
    for (int stop = 0; stop < writes; ++stop) {
        const std::size_t i = std::upper_bound(firstWrite.begin(), firstWrite.end(), stop) - firstWrite.begin() - 1;
        const bool inPlace = inPlaceRewrite(ops[i], models[i]);
        result.inPlacePoints += inPlace;
        const StopOutcome outcome =
            afterStop(stopPath(dir, stop), models[i], models[i + 1], written, inPlace ? ops[i].code : "");
        const std::string where = "stop " + std::to_string(stop) + " in operation " + std::to_string(i) + " (" +
                                  ops[i].code + "): ";
        if (!outcome.unwritten.empty()) {
            ++result.damaged;
            report << where << outcome.unwritten << "\n";
        } else if (!outcome.wrong.empty()) {
            (inPlace ? result.mixed : result.damaged) += 1;
            if (!inPlace) report << where << outcome.wrong << "\n";
        }
    }
    result.report = report.str();
    return result;
}

}  // namespace

TEST(CrashPoints, NoStopLeavesDamageButAMixedRecordRewrittenInPlace) {
    const SweepResult r = sweep(scenario());
    EXPECT_EQ(r.damaged, 0) << r.report;
    std::cout << "stop points " << r.writes << ", damage left " << r.damaged << ", mixed records " << r.mixed << " of "
              << r.inPlacePoints << " stops inside in-place rewrites of several blocks\n";
    ::testing::Test::RecordProperty("stop_points", r.writes);
    ::testing::Test::RecordProperty("damage_left", r.damaged);
    ::testing::Test::RecordProperty("mixed_in_place", r.mixed);
}

// The blocks of a removed record, taken back by one append, keep their old
// text until the append writes them: a stop in between leaves the file as
// before the append, never the new record's first block ahead of old text.
TEST(CrashPoints, AppendIntoAFreedRecordsBlocksIsWholeOrAbsent) {
    const SweepResult r = sweep(appendsIntoFreedRecords());
    EXPECT_EQ(r.damaged, 0) << r.report;
    EXPECT_GT(r.writes, 40);
}

// A file an earlier writer left stopped inside an append: the new record's
// first block written, its later blocks still holding the text of a record
// removed before, whose free-chain links read like a record's. The mend
// gives the records as before the append, each byte for byte, and takes the
// new record's blocks back as free.
TEST(CrashPoints, AppendStoppedBeforeItsLaterBlocksMendsToTheRecordsBefore) {
    TempFolder dir;
    const std::string path = dir.path() + "stopped.OmB";
    std::filesystem::copy_file(std::string(OM_TESTDATA_DIR) + "/append-stopped-before-later-blocks.OmB", path);
    const basecheck::Layout before = basecheck::walk(path);  // blocks lost, the records whole
    ASSERT_EQ(before.records.size(), 36u);

    BoxScript boxes;
    boxes.answer = [](const std::string& text) {
        EXPECT_EQ(text, TOmBase::HoldLeftText());
        return "Разрешить"_cp;
    };
    TOmBUse schema;
    schema.FileNameSet(path);
    ASSERT_TRUE(schema.BaseControl(true, true, false));

    const basecheck::Layout after = basecheck::walk(path);
    EXPECT_EQ(after.problems, "");
    ASSERT_EQ(after.records.size(), before.records.size());
    const std::string stopped = fileBytes(std::string(OM_TESTDATA_DIR) + "/append-stopped-before-later-blocks.OmB");
    const std::string mended = fileBytes(path);
    const std::size_t bs = after.blockSize;
    for (std::size_t i = 0; i < before.records.size(); ++i) {
        EXPECT_EQ(after.records[i].blocks, before.records[i].blocks);
        for (std::uint32_t block : after.records[i].blocks)
            EXPECT_EQ(mended.substr(48 + block, bs), stopped.substr(48 + block, bs)) << "block " << block;
    }
    std::size_t owned = after.freeChain.size() + 1;
    for (const auto& r : after.records) owned += r.blocks.size();
    EXPECT_EQ(owned * after.blockSize + 48, std::filesystem::file_size(path));
}
