// What this process knows of a file from its last operations (the index's
// entries, the last record, the free chain) must not outlive another
// process's write: right after another process changed the file, finds,
// appends and updates through the index give what an independent reader of
// the file gives, and leave the file and its index whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "BaseCheck.h"
#include "BoxScript.h"
#include "ChildProcess.h"
#include "TempFolder.h"
#include "db/OmBUseIt.h"
#include "db/OmBase.h"
#include "db/OmIndUs.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using namespace om;

namespace {

const std::string kCode(kCodeField);
const std::string kValue = "V";

std::string valueOf(const std::string& code, int length) {
    std::string value(length, 'a');
    for (int i = 0; i < length; ++i) value[i] = static_cast<char>('a' + (i + code.size() * 3 + code.back()) % 26);
    return value;
}

class AfterOtherWriter : public ::testing::Test {
public:
    TempFolder dir;
    std::string path = dir.path() + "Main.OmB";

    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        for (const auto& box : ui::testing::unanswered()) ADD_FAILURE() << cp1251ToUtf8(box);
        ui::testing::reset();
    }

    // Positions the open base on the record of the code, through the index
    // when it is valid and holds the code, else by a walk.
    // `throughIndex`, when given, tells whether the index led there.
    static bool locate(TOmBase& base, const std::string& code, bool* throughIndex = nullptr) {
        TOmIndUs index;
        index.FileNameSet(base.FileName());
        index.DatabaseStamp().Assign(base.Stamp());
        if (throughIndex) *throughIndex = false;
        if (index.FileExists() && index.IndxOpen()) {
            bool found = false;
            if (index.StampValid() && index.IndxLoad()) {
                const int entry = index.EntryFind(kCode, code);
                std::string values;
                found = entry >= 0 && base.BlockSeek(index.Number(entry, 0)) &&
                        base.RecordValueRead(kCode, values) && values == code;
            }
            index.IndxClose();
            if (throughIndex) *throughIndex = found;
            if (found) return true;
        }
        return base.RecordGo(0) && base.RecordFind(kCode, code);
    }

    // The value V of the record of the code; "-" when there is none.
    std::string find(const std::string& code, bool* throughIndex = nullptr) {
        TOmBase base;
        base.FileNameSet(path);
        if (!base.BaseOpen()) return "open failed";
        std::string value = locate(base, code, throughIndex) && base.RecordRead() ? base.ValueGet(kValue, "") : "-";
        base.BaseClose();
        return value;
    }

    // With onlyNew, nothing is appended when a record of the code is there:
    // looked for in the same open, so that writers beside this one never
    // give one code to two records.
    bool append(const std::string& code, int length, bool onlyNew = false) {
        TOmBase base;
        base.FileNameSet(path);
        if (!base.BaseOpen()) return false;
        if (onlyNew && locate(base, code)) return base.BaseClose();
        TOmIndUs index;
        index.FileNameSet(path);
        index.DatabaseStamp().Assign(base.Stamp());
        // A missing index is made from the file first, as the item layer
        // makes it, so that it holds every record.
        if (!index.FileExists() && base.RecordGo(0)) index.IndxBuild(&base);
        base.PropAdd(kCode, code);
        base.PropAdd(kValue, valueOf(code, length));
        bool ok = base.RecordAppend();
        if (ok && index.FileExists() && index.IndxOpen()) {
            if (index.StampValid() && index.IndxLoad()) {
                index.NumberSet(index.EntryAdd(kCode, code), 0, base.blockPosition());
                index.StoredStamp().Assign(base.Stamp());
                index.IndxSave();
            }
            index.IndxClose();
        }
        return base.BaseClose() && ok;
    }

    // A new value of another length; an empty length removes the record and
    // drops its index entry, as removing does (an index that was not valid is
    // rebuilt).
    bool update(const std::string& code, int length) {
        TOmBase base;
        base.FileNameSet(path);
        if (!base.BaseOpen()) return false;
        TOmIndUs index;
        index.FileNameSet(path);
        index.DatabaseStamp().Assign(base.Stamp());
        bool ok = locate(base, code) && base.RecordEdit();
        if (ok && length == 0)
            base.PropClear();
        else if (ok)
            base.ValueSet(kValue, valueOf(code, length));
        ok = ok && base.RecordUpdate();
        if (ok && length == 0)
            ok = index.IndxEntryDrop(kCode, code, base.blockPosition(), base.Stamp()) ||
                 (base.RecordGo(0) && index.IndxBuild(&base));
        else if (ok)
            index.IndxStampUpdate(base.Stamp());
        return base.BaseClose() && ok;
    }

    // Another process does `write` and ends.
    static void otherProcess(const std::function<bool()>& write) {
        const pid_t child = fork();
        if (child == 0) _exit(write() ? 0 : 1);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // The records with a code as an independent reader sees them; the index
    // must lead to each of them.
    std::map<std::string, std::string> fileRecords() {
        basecheck::Layout l = basecheck::walk(path);
        EXPECT_EQ(l.problems, "");
        std::map<std::string, std::string> records;
        for (const auto& r : l.records) {
            if (r.props.empty() || r.props[0].first != kCode) continue;  // a system record
            std::string value;
            for (const auto& [name, v] : r.props)
                if (name == kValue) value = v;
            records[r.props.at(0).second] = value;
        }
        return records;
    }

    // The index file's entries, blank ones left out: code and position.
    std::vector<std::pair<std::string, std::uint32_t>> indexEntries() {
        return basecheck::index(dir.path() + "Main.Omi").entries;
    }

    // The entries of the index that name no record holding their code.
    std::vector<std::string> entriesOfNoRecord() {
        std::map<std::uint32_t, std::string> codeAt;
        for (const auto& r : basecheck::walk(path).records)
            if (!r.props.empty() && r.props[0].first == kCode) codeAt[r.first] = r.props[0].second;
        std::vector<std::string> stale;
        for (const auto& [code, at] : indexEntries())
            if (codeAt.count(at) == 0 || codeAt[at] != code) stale.push_back(code + " -> " + std::to_string(at));
        return stale;
    }

    // Every code's entry in the index file names its record's first block.
    void indexMatchesFile() {
        basecheck::Layout l = basecheck::walk(path);
        std::map<std::string, std::uint32_t> entries;
        for (const auto& [code, at] : indexEntries()) entries.emplace(code, at);
        for (const auto& r : l.records) {
            if (!r.props.empty() && r.props[0].first == kCode) {
                EXPECT_EQ(entries[r.props[0].second], r.first) << r.props[0].second;
            }
        }
    }
};

}  // namespace

// Each case: what the other process does (its n-th time), then this process
// finds every code and one that is gone, appends a record, and grows and
// shrinks others, each right after the other process's write.
TEST_F(AfterOtherWriter, FindAppendAndUpdateGiveWhatTheFileHolds) {
    using Write = std::function<bool(AfterOtherWriter&, int)>;
    const std::pair<const char*, Write> cases[] = {
        {"appends a record taking free blocks (the free chain shrinks)",
         [](AfterOtherWriter& t, int n) { return t.append("o" + std::to_string(n), 400); }},
        {"appends a record past the free chain (the file grows)",
         [](AfterOtherWriter& t, int n) { return t.append("p" + std::to_string(n), 2000); }},
        {"grows a record from the free chain", [](AfterOtherWriter& t, int n) { return t.update("c3", 500 + 300 * n); }},
        {"shrinks a record (the free chain grows)",
         [](AfterOtherWriter& t, int n) { return t.update(std::vector<std::string>{"c4", "c7", "c8"}[n], 5); }},
        {"removes a record, its index entry with it",
         [](AfterOtherWriter& t, int n) { return t.update(std::vector<std::string>{"c6", "c0", "c2"}[n], 0); }},
        {"rewrites a value in place", [](AfterOtherWriter& t, int n) { return t.update("c8", 620 + n); }},
    };
    for (const auto& [name, write] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(path);
        std::filesystem::remove(dir.path() + "Main.Omi");
        {
            TOmBase base;
            base.FileNameSet(path);
            ASSERT_TRUE(base.BaseCreate());
        }
        for (int i = 0; i < 12; ++i) ASSERT_TRUE(append("c" + std::to_string(i), 60 + i * 70));
        for (const char* gone : {"c1", "c5", "c9"}) ASSERT_TRUE(update(gone, 0));
        for (const auto& [code, value] : fileRecords()) ASSERT_EQ(find(code), value);  // what this process knows

        ASSERT_NO_FATAL_FAILURE(otherProcess([&] { return write(*this, 0); }));
        for (const auto& [code, value] : fileRecords()) EXPECT_EQ(find(code), value) << code;
        EXPECT_EQ(find("c1"), "-");

        ASSERT_NO_FATAL_FAILURE(otherProcess([&] { return write(*this, 1); }));
        ASSERT_TRUE(append("n1", 700));
        ASSERT_NO_FATAL_FAILURE(otherProcess([&] { return write(*this, 2); }));
        ASSERT_TRUE(update("c10", 900));
        ASSERT_NO_FATAL_FAILURE(otherProcess([&] { return update("c11", 1200); }));
        ASSERT_TRUE(update("c11", 10));
        std::map<std::string, std::string> records = fileRecords();
        EXPECT_EQ(records["n1"], valueOf("n1", 700));
        EXPECT_EQ(records["c10"], valueOf("c10", 900));
        EXPECT_EQ(records["c11"], valueOf("c11", 10));
        for (const auto& [code, value] : records) EXPECT_EQ(find(code), value) << code;
        indexMatchesFile();
    }
}

// Another process removes records between two operations of this one. This
// process knew the file (it removed a record and found every code before),
// and its finds, its remove of a record whose predecessor changed, its
// append and its update then give what a fresh open gives: the records an
// independent reader sees, and an index that leads to each of them.
TEST_F(AfterOtherWriter, RemovesOfAnotherProcessLeaveFindAppendUpdateAndRemoveAsAFreshOpen) {
    struct Case {
        const char* name;
        std::vector<std::string> removed;  // by the other process, in order
        std::string appended;              // by the other process first, when not empty
        std::string mine;                  // then removed by this process
    };
    const Case cases[] = {
        {"one", {"c5"}, "", "c6"},
        {"several, two of them neighbours", {"c3", "c4", "c8"}, "", "c9"},
        {"the last", {"c11"}, "", "c10"},
        {"the first after the system record", {"c0"}, "", "c2"},
        {"one after appending the record this process removes", {"c5"}, "b1", "b1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        std::filesystem::remove(dir.path() + "Main.Omi");
        {
            TOmBase base;
            base.FileNameSet(path);
            ASSERT_TRUE(base.BaseCreate());
            ASSERT_TRUE(base.BaseOpen());
            base.PropAdd("Н"_cp, "dictionary");  // a system record, without a code
            ASSERT_TRUE(base.RecordAppend());
            ASSERT_TRUE(base.BaseClose());
        }
        for (int i = 0; i < 12; ++i) ASSERT_TRUE(append("c" + std::to_string(i), 60 + i * 70));
        ASSERT_TRUE(update("c1", 0));
        std::map<std::string, std::string> expected = fileRecords();
        for (const auto& [code, value] : expected) ASSERT_EQ(find(code), value);

        ASSERT_NO_FATAL_FAILURE(otherProcess([&] {
            bool ok = c.appended.empty() || append(c.appended, 300);
            for (const std::string& code : c.removed) ok = ok && update(code, 0);
            return ok;
        }));
        if (!c.appended.empty()) expected[c.appended] = valueOf(c.appended, 300);
        for (const std::string& code : c.removed) expected.erase(code);
        EXPECT_EQ(fileRecords(), expected);
        for (const auto& [code, value] : expected) EXPECT_EQ(find(code), value) << code;
        for (const std::string& code : c.removed) EXPECT_EQ(find(code), "-") << code;

        ASSERT_TRUE(update(c.mine, 0));
        ASSERT_TRUE(append("n1", 700));
        ASSERT_TRUE(update("c7", 900));
        expected.erase(c.mine);
        expected["n1"] = valueOf("n1", 700);
        expected["c7"] = valueOf("c7", 900);
        EXPECT_EQ(fileRecords(), expected);
        for (const auto& [code, value] : expected) EXPECT_EQ(find(code), value) << code;
        EXPECT_EQ(find(c.mine), "-");
        indexMatchesFile();
    }
}

namespace {

// A file of the codes b0 ... b<count - 1>, each with a value of 60 bytes.
void createWith(AfterOtherWriter& t, int count) {
    TOmBase base;
    base.FileNameSet(t.path);
    ASSERT_TRUE(base.BaseCreate());
    for (int i = 0; i < count; ++i) ASSERT_TRUE(t.append("b" + std::to_string(i), 60));
}

}  // namespace

// Another process removes a code whose entry this process holds and adds it
// again on other blocks; this process's remove of the code then blanks the
// entry that names the record it removed, not the first entry of the code
// in its copy, and no entry is left naming a record that is gone.
TEST_F(AfterOtherWriter, ARemoveBlanksTheEntryOfItsRecordWhateverItsCopyHolds) {
    ASSERT_NO_FATAL_FAILURE(createWith(*this, 5));
    ASSERT_NO_FATAL_FAILURE(otherProcess([&] { return append("X", 60) && append("W", 60); }));
    for (const char* code : {"b0", "X", "W"}) ASSERT_EQ(find(code), valueOf(code, 60));
    ASSERT_NO_FATAL_FAILURE(otherProcess([&] { return update("X", 0) && append("Z", 60) && append("X", 60); }));
    ASSERT_TRUE(update("X", 0));
    EXPECT_EQ(entriesOfNoRecord(), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(otherProcess([&] { return append("Q", 60) && append("X", 70); }));
    EXPECT_EQ(entriesOfNoRecord(), std::vector<std::string>{});
    indexMatchesFile();  // X's first entry names its record

    // This process's copy still holds the entry of X that the other process
    // blanked: the item layer's find, led astray by it, reads the index
    // anew rather than walking the file, and finds go through it again.
    TOmBUseIt schema;
    schema.FileNameSet(path);
    schema.IndexUsed = true;
    schema.SystemCount = 0;
    std::string value;
    EXPECT_TRUE(schema.ItemValueGet(0, "X", kValue, value));
    EXPECT_EQ(value, valueOf("X", 70));
    bool throughIndex = false;
    EXPECT_EQ(find("X", &throughIndex), valueOf("X", 70));
    EXPECT_TRUE(throughIndex);
}

// An index grown past what its database could need is refused at a look-up,
// with its box once, and replaced by the rebuild after the next remove;
// finds go through the index again.
TEST_F(AfterOtherWriter, AnIndexRefusedForItsSizeIsReplacedByTheRebuildAfterARemove) {
    ASSERT_NO_FATAL_FAILURE(createWith(*this, 12));
    {
        TOmBase base;
        base.FileNameSet(path);
        ASSERT_TRUE(base.BaseOpen());
        TOmIndUs index;
        index.FileNameSet(path);
        index.DatabaseStamp().Assign(base.Stamp());
        ASSERT_TRUE(index.IndxOpen() && index.IndxLoad());
        for (int n = 0; n < 60; ++n) index.NumberSet(index.EntryAdd(kCode, "gone" + std::to_string(n)), 0, 128);
        EXPECT_TRUE(index.IndxSave());
        EXPECT_TRUE(index.IndxClose());
        EXPECT_TRUE(base.BaseClose());
    }
    BoxScript boxes;
    bool throughIndex = true;
    EXPECT_EQ(find("b3", &throughIndex), valueOf("b3", 60));
    EXPECT_FALSE(throughIndex);
    ASSERT_TRUE(update("b3", 0));
    for (int i = 0; i < 12; ++i) {
        if (i == 3) continue;
        const std::string code = "b" + std::to_string(i);
        EXPECT_EQ(find(code, &throughIndex), valueOf(code, 60));
        EXPECT_TRUE(throughIndex) << code;
    }
    EXPECT_EQ(indexEntries().size(), 11u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("не является индексным файлом формата OmIndx!"_cp), std::string::npos);
}

// Four processes add, remove and update records of one indexed file at
// once, a code coming back after its remove, often on another process's
// blocks. Afterwards every record is found through the index, and the index
// holds a few entries per record, not one per remove.
TEST_F(AfterOtherWriter, FourWritersWithCodesComingBackLeaveAnIndexToEveryRecord) {
    constexpr int kWriters = 4, kSteps = 1000, kCodes = 24;
    {
        TOmBase base;
        base.FileNameSet(path);
        ASSERT_TRUE(base.BaseCreate());
    }
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w)
        children.push_back(startChild([&, w] {
            BoxScript boxes;
            int unexpected = 0;
            boxes.answer = [&unexpected](const std::string& text) {
                if (text.find("Ошибка открытия"_cp) != std::string::npos) return "Повтор"_cp;  // held by another
                ++unexpected;
                return "Отмена"_cp;
            };
            std::mt19937 random(w * 7919 + 1);
            for (int step = 0; step < kSteps; ++step) {
                const std::string code = "k" + std::to_string(random() % kCodes);
                const int kind = int(random() % 10), length = 20 + int(random() % 300);
                // A remove or an update of a code that is not there changes nothing.
                if (kind < 4)
                    append(code, length, true);
                else if (kind < 7)
                    update(code, 0);
                else if (kind < 9)
                    update(code, length);
                else
                    find(code);
            }
            return unexpected == 0 && !::testing::Test::HasFailure() ? 0 : 1;
        }));
    for (pid_t child : children) EXPECT_EQ(waitChild(child), 0);

    const std::map<std::string, std::string> records = fileRecords();
    ASSERT_FALSE(records.empty());
    for (const auto& [code, value] : records) {
        bool throughIndex = false;
        EXPECT_EQ(find(code, &throughIndex), value);
        EXPECT_TRUE(throughIndex) << code;
    }
    indexMatchesFile();
    EXPECT_EQ(entriesOfNoRecord(), std::vector<std::string>{});
    const std::size_t bytes = basecheck::fileBytes(dir.path() + "Main.Omi").size();
    const std::size_t entry = basecheck::u32(basecheck::fileBytes(dir.path() + "Main.Omi"), 20) + 2 + 16;
    EXPECT_LE((bytes - 32) / entry, 4 * records.size() + 8) << records.size() << " records";
}
