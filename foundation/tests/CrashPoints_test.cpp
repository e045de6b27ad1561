// A writer stopped at each of its writes in turn, as a crash stops it: the
// file must then pass the base check, every record must read as it was
// before the interrupted operation or as it is after it, and a further
// writer must leave the file whole. Only rewriting a record of several
// blocks in place can leave that record mixed; such stops are counted apart.
//
// Writes go straight to the file, so the file as it stands just before a
// write is what a crash at that write leaves: one run of the writer copies
// it there, and each copy is checked as the next process would find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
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
std::string valueOf(const std::string& code, int length) {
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

Model applied(Model model, const Op& op) {
    if (op.kind == Op::Remove)
        model.erase(op.code);
    else
        model[op.code] = valueOf(op.code, op.length);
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
    return std::min(blocksOf(op.code, before.at(op.code)), blocksOf(op.code, valueOf(op.code, op.length))) >= 2;
}

bool run(const std::string& path, const Op& op) {
    TOmBase base;
    base.FileNameSet(path);
    if (!base.BaseOpen()) return false;
    bool ok = true;
    if (op.kind == Op::Append) {
        base.PropAdd("K", op.code);
        base.PropAdd("V", valueOf(op.code, op.length));
        ok = base.RecordAppend();
    } else {
        ok = base.RecordGo(0) && base.RecordFind("K", op.code) && base.RecordEdit();
        if (ok && op.kind == Op::Remove)
            base.PropClear();
        else if (ok)
            base.ValueSet("V", valueOf(op.code, op.length));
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

// After the stop: the base check (answering its release question), the
// records, and a further writer that changes every record, appends one and
// removes one. Empty when all is well, else what went wrong.
std::string afterStop(const std::string& path, const Model& before, const Model& after) {
    BoxScript boxes;
    int otherBoxes = 0;
    boxes.answer = [&](const std::string& text) {
        if (text == TOmBase::HoldLeftText()) return "Разрешить"_cp;
        ++otherBoxes;
        return "Отмена"_cp;
    };
    TOmBUse schema;
    schema.FileNameSet(path);
    if (!schema.BaseControl(true, true, false)) return "the base check refused the file";
    std::string problems;
    Model found = modelOf(path, problems);
    if (!problems.empty()) return "after the base check: " + problems;
    if (found != before && found != after) return "records neither as before nor as after";

    std::vector<Op> next;
    for (const auto& [code, value] : found) next.push_back({Op::Update, code, int(value.size() * 7 + 13) % 440 + 1});
    next.push_back({Op::Append, "nx", 260});
    if (!found.empty()) next.push_back({Op::Remove, found.begin()->first});
    for (const Op& op : next) {
        if (!run(path, op)) return "the next writer failed at " + op.code;
        found = applied(found, op);
    }
    if (modelOf(path, problems) != found || !problems.empty()) return "after the next writer: " + problems;
    if (otherBoxes > 0) return std::to_string(otherBoxes) + " unexpected boxes";
    return {};
}

}  // namespace

TEST(CrashPoints, NoStopLeavesDamageButAMixedRecordRewrittenInPlace) {
    TempFolder dir;
    const auto& ops = scenario();
    std::vector<Model> models{Model{}};
    for (const Op& op : ops) models.push_back(applied(models.back(), op));

    // The file before every write of the run, and where each operation's
    // writes begin.
    const std::string path = dir.path() + "run.OmB";
    ASSERT_NO_FATAL_FAILURE(create(path));
    int writes = 0;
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
    ASSERT_EQ(modelOf(path, problems), models.back());
    ASSERT_EQ(problems, "");

    int damaged = 0, mixed = 0, inPlacePoints = 0;
    std::ostringstream report;
    for (int stop = 0; stop < writes; ++stop) {
        const std::size_t i = std::upper_bound(firstWrite.begin(), firstWrite.end(), stop) - firstWrite.begin() - 1;
        const bool inPlace = inPlaceRewrite(ops[i], models[i]);
        inPlacePoints += inPlace;
        const std::string wrong = afterStop(stopPath(dir, stop), models[i], models[i + 1]);
        if (wrong.empty()) continue;
        (inPlace ? mixed : damaged) += 1;
        if (!inPlace) report << "stop " << stop << " in operation " << i << " (" << ops[i].code << "): " << wrong << "\n";
    }
    EXPECT_EQ(damaged, 0) << report.str();
    std::cout << "stop points " << writes << ", damage left " << damaged << ", mixed records " << mixed << " of "
              << inPlacePoints << " stops inside in-place rewrites of several blocks\n";
    ::testing::Test::RecordProperty("stop_points", writes);
    ::testing::Test::RecordProperty("damage_left", damaged);
    ::testing::Test::RecordProperty("mixed_in_place", mixed);
}
