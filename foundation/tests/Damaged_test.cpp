// Damaged and hostile files: every operation ends with a box and false,
// never with a hang, a crash, a huge allocation or a write that spreads the
// damage.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "BaseFixture.h"
#include "BoxScript.h"
#include "ChildProcess.h"
#include "FileReads.h"
#include "PeakGrowth.h"
#include "db/OmBUse.h"
#include "db/OmIndUs.h"
#include "files/WriteFaults.h"
#include "text/cp1251.h"

using namespace om;

namespace {

// Record A (one block), B (three blocks), C (one block); two free blocks.
class DamagedFile : public BaseTest {
public:
    basecheck::Layout l;
    std::uint32_t a = 0, b = 0, c = 0;

    void SetUp() override {
        BaseTest::SetUp();
        build();
    }

    void build() {
        create();
        append({{"K", "A"}});
        append({{"K", "B"}, {"N", std::string(250, 'b')}});
        append({{"K", "C"}});
        append({{"K", "D"}, {"N", std::string(150, 'd')}});
        remove("D");
        l = layout();
        a = l.records[0].first;
        b = l.records[1].first;
        c = l.records[2].first;
    }

    void link(std::uint32_t block, int field, std::uint32_t to) { patch(48 + block + 4 * field, u32bytes(to)); }
    void cut(std::uintmax_t size) { std::filesystem::resize_file(path, size); }
};

bool openOnly(TOmBase& base) {
    bool ok = base.BaseOpen();
    base.BaseClose();
    return ok;
}

// The hold byte a writer that stopped midway leaves set besides its damage:
// only then does the base check walk and mend the file, once the user lets
// it release the hold.
void holdLeftSet(const std::string& path) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(base::kHoldOffset);
    f.put(char(base::kHoldOpen));
}

std::string releaseAnswer(const std::string& text) {
    return text == TOmBase::HoldLeftText() ? "Разрешить"_cp : "Отмена"_cp;
}

bool readAll(TOmBase& base) {
    if (!base.BaseOpen()) return false;
    bool ok = base.RecordGo(0);
    while (ok && base.RecordNext()) ok = base.RecordRead();
    ok = ok && base.Error().Ok();
    base.BaseClose();
    return ok;
}

bool appendOne(TOmBase& base) {
    if (!base.BaseOpen()) return false;
    base.PropAdd("K", "E");
    bool ok = base.RecordAppend();
    base.BaseClose();
    return ok;
}

bool editAt(TOmBase& base, std::uint32_t record) {
    if (!base.BaseOpen()) return false;
    bool ok = base.BlockSeek(record) && base.RecordEdit();
    if (ok) {
        base.ValueSet("N", std::string(400, 'e'));
        ok = base.RecordUpdate();
    }
    base.BaseClose();
    return ok;
}

struct Case {
    const char* name;
    std::function<void(DamagedFile&)> damage;
    std::function<bool(DamagedFile&, TOmBase&)> operation;
    const char* box;  // UTF-8; in the text of the first box shown
};

}  // namespace

TEST_F(DamagedFile, EveryDamageEndsWithABoxAndFalse) {
    const Case cases[] = {
        {"wrong signature", [](DamagedFile& f) { f.patch(0, "XmBase"); }, [](DamagedFile&, TOmBase& b) { return openOnly(b); },
         "не является Базой Данных формата OmBase!"},
        {"header cut short", [](DamagedFile& f) { f.cut(30); }, [](DamagedFile&, TOmBase& b) { return openOnly(b); },
         "Ошибка открытия Базы Данных!"},
        {"system block cut short", [](DamagedFile& f) { f.cut(48 + 50); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка поиска системной строки!"},
        {"record block cut short",
         [](DamagedFile& f) { f.cut(48 + f.l.records[1].blocks[2] + 60); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка позиционирования!"},
        {"record outside the file", [](DamagedFile& f) { f.link(f.a, 2, 1000 * 128); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка позиционирования!"},
        {"record off a block boundary", [](DamagedFile& f) { f.link(f.a, 2, f.b + 5); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка позиционирования!"},
        {"cycle in the record chain", [](DamagedFile& f) { f.link(f.c, 2, f.a); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка чтения заголовка записи!"},
        {"append after a cycle", [](DamagedFile& f) { f.link(f.c, 2, f.b); },
         [](DamagedFile&, TOmBase& b) { return appendOne(b); }, "Ошибка чтения заголовка записи!"},
        {"cycle in a record's blocks", [](DamagedFile& f) { f.link(f.l.records[1].blocks[1], 3, f.b); },
         [](DamagedFile&, TOmBase& b) { return readAll(b); }, "Ошибка чтения заголовка записи!"},
        {"edit of a record whose blocks cycle", [](DamagedFile& f) { f.link(f.l.records[1].blocks[2], 3, f.l.records[1].blocks[1]); },
         [](DamagedFile& f, TOmBase& b) { return editAt(b, f.b); }, "Ошибка чтения заголовка записи!"},
        // A writer stopped between the two neighbour writes of removing B:
        // A leads on to C, but C still leads back to B.
        {"remove after a stop between the neighbour writes", [](DamagedFile& f) { f.link(f.a, 2, f.c); },
         [](DamagedFile& f, TOmBase& b) { return removeAt(b, f.c); }, "Ошибка чтения заголовка записи!"},
        {"edit after a stop between the neighbour writes", [](DamagedFile& f) { f.link(f.a, 2, f.c); },
         [](DamagedFile& f, TOmBase& b) { return editAt(b, f.c); }, "Ошибка чтения заголовка записи!"},
        {"remove whose next record leads back elsewhere", [](DamagedFile& f) { f.link(f.c, 1, f.a); },
         [](DamagedFile& f, TOmBase& b) { return removeAt(b, f.b); }, "Ошибка чтения заголовка записи!"},
        {"edit of a record whose block leads back elsewhere",
         [](DamagedFile& f) { f.link(f.l.records[1].blocks[2], 0, f.a); },
         [](DamagedFile& f, TOmBase& b) { return editAt(b, f.b); }, "Ошибка чтения заголовка записи!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        build();
        k.damage(*this);
        std::string before = basecheck::fileBytes(path);
        BoxScript boxes;
        TOmBase base;
        base.FileNameSet(path);
        EXPECT_FALSE(k.operation(*this, base));
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_NE(boxes.shown[0].find(utf8ToCp1251(k.box)), std::string::npos) << cp1251ToUtf8(boxes.shown[0]);
        // Nothing was written but the stamp a failed write moves on.
        std::string after = basecheck::fileBytes(path);
        if (after.size() == before.size() && after.size() > 46) after.replace(40, 6, before.substr(40, 6));
        EXPECT_EQ(after, before);
    }
}

TEST_F(DamagedFile, IndexWithAbsurdWidthsIsNoIndexAndIsReplaced) {
    TOmIndUs index;
    index.FileNameSet(path);
    ASSERT_TRUE(index.IndxCreate());
    std::string indexPath = dir.path() + "Main.Omi";
    {
        std::fstream f(indexPath, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(20);
        f.write("\xFF\xFF\xFF\x7F", 4);
    }
    BoxScript boxes;
    EXPECT_FALSE(index.IndxOpen());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("не является индексным файлом формата OmIndx!"_cp), std::string::npos);
    EXPECT_FALSE(index.IndxHeaderCheck());

    TOmBase base;
    base.FileNameSet(path);
    ASSERT_TRUE(base.BaseOpen());
    index.DatabaseStamp().Assign(base.Stamp());
    ASSERT_TRUE(index.IndxControl(true, true, true, false, &base));
    EXPECT_TRUE(base.BaseClose());
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(index.IndxHeaderCheck());
    EXPECT_EQ(basecheck::fileBytes(indexPath).substr(16, 8), std::string("\x02\0\0\0\x0E\0\0\0", 8));
}

namespace {

// The records' contents in chain order, read without the writer's code.
std::vector<Props> contents(const std::string& path) {
    std::vector<Props> out;
    for (auto& r : basecheck::walk(path).records) out.push_back(r.props);
    return out;
}

struct FreeCase {
    const char* name;
    std::function<void(DamagedFile&)> damage;
    std::function<bool(DamagedFile&, TOmBase&)> operation;
};

}  // namespace

// A free chain whose links lead into records: the write succeeds without
// taking a block from it, so no record loses a block; the damage is logged
// once, and the base check cuts the chain.
TEST_F(DamagedFile, DamagedFreeChainGivesNoBlockAndTheBaseCheckCutsIt) {
    const FreeCase cases[] = {
        {"free head at the first record", [](DamagedFile& f) { f.link(0, 3, f.a); },
         [](DamagedFile&, TOmBase& b) { return appendOne(b); }},
        {"free head at a later record", [](DamagedFile& f) { f.link(0, 3, f.c); },
         [](DamagedFile&, TOmBase& b) { return appendOne(b); }},
        {"free head at the only record",
         [](DamagedFile& f) {
             f.create();
             f.append({{"K", "A"}});
             f.link(0, 3, f.layout().records[0].first);
         },
         [](DamagedFile&, TOmBase& b) { return appendOne(b); }},
        {"free member leading into a record's blocks", [](DamagedFile& f) { f.link(f.l.freeChain[0], 3, f.l.records[1].blocks[1]); },
         [](DamagedFile& f, TOmBase& b) { return editAt(b, f.a); }},
        {"last free member aimed at a record", [](DamagedFile& f) { f.link(f.l.freeChain[0], 3, f.c); },
         [](DamagedFile& f, TOmBase& b) { return editAt(b, f.a); }},
        {"free member whose back link is wrong", [](DamagedFile& f) { f.link(f.l.freeChain[1], 0, f.b); },
         [](DamagedFile&, TOmBase& b) { return appendOne(b); }},
        {"cycle in the free chain", [](DamagedFile& f) { f.link(f.l.freeChain[1], 3, f.l.freeChain[0]); },
         [](DamagedFile&, TOmBase& b) { return appendOne(b); }},
        {"remove onto a damaged chain", [](DamagedFile& f) { f.link(0, 3, f.c); },
         [](DamagedFile& f, TOmBase& b) { return removeAt(b, f.a); }},
    };
    for (const FreeCase& k : cases) {
        SCOPED_TRACE(k.name);
        build();
        TempFolder logs;
        LogSetup(logs.path(), "T: ", 0, 20);
        LogOn();
        k.damage(*this);
        const std::vector<Props> before = contents(path);
        const auto size = std::filesystem::file_size(path);
        BoxScript boxes;
        TOmBase first, second;
        first.FileNameSet(path);
        second.FileNameSet(path);
        EXPECT_TRUE(k.operation(*this, first));
        EXPECT_TRUE(appendOne(second));
        LogOff();
        EXPECT_TRUE(boxes.shown.empty()) << cp1251ToUtf8(boxes.shown.empty() ? "" : boxes.shown[0]);
        EXPECT_GT(std::filesystem::file_size(path), size);  // the new blocks went to the end

        // Every record that was there is whole: the ones written as written.
        std::vector<Props> after = contents(path);
        ASSERT_GE(after.size() + 2, before.size());
        for (const Props& record : before) {
            bool kept = std::find(after.begin(), after.end(), record) != after.end();
            bool written = record[0].second == "A" || record[0].second == "E";
            EXPECT_TRUE(kept || written) << record[0].second;
        }
        std::string log;
        for (const auto& entry : std::filesystem::directory_iterator(logs.path())) log += basecheck::fileBytes(entry.path());
        const std::string line = "free chain of " + path + " damaged at block";
        EXPECT_NE(log.find(line), std::string::npos);
        EXPECT_EQ(log.find(line), log.rfind(line)) << "logged once";

        holdLeftSet(path);
        boxes.answer = releaseAnswer;
        TOmBUse schema;
        schema.FileNameSet(path);
        EXPECT_TRUE(schema.BaseControl(true, true, false));
        EXPECT_EQ(basecheck::walk(path).problems, "");
        EXPECT_EQ(contents(path), after);
    }
}

// What a writer stopped between the two neighbour writes of a remove left:
// the base check sets the back link right and links the record it had cut
// off back in, whole, after the last one; the remove that was refused then
// goes through.
TEST_F(DamagedFile, BaseCheckMendsAStoppedRemove) {
    const std::vector<Props> before = contents(path);
    link(a, 2, c);
    EXPECT_NE(basecheck::walk(path).problems, "");
    holdLeftSet(path);
    BoxScript boxes;
    boxes.answer = releaseAnswer;
    TOmBUse schema;
    schema.FileNameSet(path);
    EXPECT_TRUE(schema.BaseControl(true, true, false));
    basecheck::Layout mended = basecheck::walk(path);
    EXPECT_EQ(mended.problems, "");
    EXPECT_EQ(codes(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(mended.records[2].props, before[1]);
    EXPECT_EQ(mended.freeChain, l.freeChain);

    TOmBase base;
    base.FileNameSet(path);
    EXPECT_TRUE(removeAt(base, c));
    EXPECT_EQ(codes(), (std::vector<std::string>{"A", "B"}));
}

// A remove whose blocks a damaged free chain cannot take leaves them
// unreached, and the base check frees them: the record stays removed.
TEST_F(DamagedFile, RecordRemovedOntoADamagedFreeChainStaysRemoved) {
    link(0, 3, c);
    TOmBase base;
    base.FileNameSet(path);
    EXPECT_TRUE(removeAt(base, b));
    holdLeftSet(path);
    BoxScript boxes;
    boxes.answer = releaseAnswer;
    TOmBUse schema;
    schema.FileNameSet(path);
    EXPECT_TRUE(schema.BaseControl(true, true, false));
    EXPECT_EQ(codes(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(layout().freeChain.size(), l.freeChain.size() + 3);  // B's three blocks
}

namespace {

// Records 1 to 26 of one to four blocks, in file order; then record 17's
// forward link skips 18 to 24 and names 25, whose back link still names 24.
class SkippedLink : public BaseTest {
public:
    std::vector<std::uint32_t> first;  // by record number, from 1
    std::vector<Props> records;

    void SetUp() override {
        BaseTest::SetUp();
        create();
        for (int n = 1; n <= 26; ++n) records.push_back({{"K", std::to_string(n)}, {"V", std::string(n * 53 % 400 + 1, char('a' + n % 26))}});
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        first.push_back(0);
        for (const Props& record : records) {
            b.PropClear();
            for (auto& [n, v] : record) b.PropAdd(n, v);
            ASSERT_TRUE(b.RecordAppend());
            first.push_back(b.blockPosition());
        }
        ASSERT_TRUE(b.BaseClose());
        patch(48 + first[17] + 8, u32bytes(first[25]));
    }

    // The records the chain reaches, by their К.
    std::vector<std::string> reached() {
        std::vector<std::string> out;
        for (const Props& record : contents(path)) out.push_back(record[0].second);
        return out;
    }
    static std::vector<std::string> numbers(std::initializer_list<std::pair<int, int>> runs) {
        std::vector<std::string> out;
        for (auto [from, to] : runs)
            for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
        return out;
    }
};

}  // namespace

// Removing 25 would unlink it from 24, which the chain no longer reaches,
// and free its blocks while 17 still names them: 18 to 24 would be lost
// with the remove reported done. It is refused, and nothing is written:
// by a process that knows nothing of the chain, and by one that has listed
// the file and so knows 25 as reached from 17 (what it knows disagrees with
// the back link, and the records before 25 lead back to no record it knows).
TEST_F(SkippedLink, RemoveOfARecordTheChainReachesFromElsewhereIsRefused) {
    for (const bool listedFirst : {false, true}) {
        SCOPED_TRACE(listedFirst ? "listed first" : "nothing known");
        if (listedFirst) {
            TOmBase lister;
            lister.FileNameSet(path);
            ASSERT_TRUE(lister.BaseOpen());
            int listed = 0;
            for (bool more = lister.RecordGo(0); more && lister.RecordNext(); ++listed) {
            }
            lister.BaseClose();
            ASSERT_EQ(listed, 19);  // 1 to 17, 25 and 26
        }
        const std::string before = basecheck::fileBytes(path);
        BoxScript boxes;
        TOmBase base;
        base.FileNameSet(path);
        EXPECT_FALSE(removeAt(base, first[25]));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].find("Ошибка чтения заголовка записи!"_cp), std::string::npos);
        std::string after = basecheck::fileBytes(path);
        after.replace(40, 6, before.substr(40, 6));  // the stamp a refused write moves on
        EXPECT_EQ(after, before);
    }
}

// The base check links the cut-off records back in after the last one, in
// file order, each whole, says how many in the log, and frees nothing.
TEST_F(SkippedLink, BaseCheckRecoversEveryRecordOfTheSkippedSegment) {
    const std::size_t size = std::filesystem::file_size(path);
    TempFolder logs;
    LogSetup(logs.path(), "T: ", 0, 0);
    LogOn();
    holdLeftSet(path);
    BoxScript boxes;
    boxes.answer = releaseAnswer;
    TOmBUse schema;
    schema.FileNameSet(path);
    EXPECT_TRUE(schema.BaseControl(true, true, false));
    LogOff();
    basecheck::Layout mended = basecheck::walk(path);
    EXPECT_EQ(mended.problems, "");
    EXPECT_EQ(reached(), numbers({{1, 17}, {25, 26}, {18, 24}}));
    for (const basecheck::Record& r : mended.records) EXPECT_EQ(r.props, records[std::stoi(r.props[0].second) - 1]);
    EXPECT_TRUE(mended.freeChain.empty());
    EXPECT_EQ(std::filesystem::file_size(path), size);
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(logs.path())) log += basecheck::fileBytes(entry.path());
    EXPECT_NE(log.find("OmBase: BaseMend: 7 records recovered in " + path), std::string::npos) << log;

    TOmBase base;
    base.FileNameSet(path);
    EXPECT_TRUE(removeAt(base, first[25]));
    EXPECT_EQ(reached(), numbers({{1, 17}, {26, 26}, {18, 24}}));
}

namespace {

// b0 ... b29, one block each, written by another process so that the test's
// process knows nothing of the file; 0 when written.
int thirtyWrittenByAnotherProcess(const std::string& path) {
    return runInChild([&path] {
        TOmBase b;
        b.FileNameSet(path);
        bool ok = b.BaseCreate() && b.BaseOpen();
        for (int n = 0; ok && n < 30; ++n) {
            b.PropClear();
            b.PropAdd("K", "b" + std::to_string(n));
            ok = b.RecordAppend();
        }
        return b.BaseClose() && ok ? 0 : 1;
    });
}

// b0 ... b29, one block each, written by another process so that this one
// knows nothing of the file; then b9's forward link cut to 0: the chain ends
// at b9, and b10 ... b29, reached by nothing, still name each other.
class CutChain : public BaseTest {
public:
    void SetUp() override {
        BaseTest::SetUp();
        ASSERT_EQ(thirtyWrittenByAnotherProcess(path), 0);
        b9 = basecheck::walk(path).records.at(9).first;
        patch(48 + b9 + 8, u32bytes(0));
    }
    std::vector<std::string> reached() {
        std::vector<std::string> out;
        for (const auto& r : basecheck::walk(path).records) out.push_back(r.props.at(0).second);
        return out;
    }
    std::uint32_t b9 = 0;
};

}  // namespace

// A process that knows nothing of the chain appends where the chain ends,
// not after the last of the records no chain reaches, which a record near
// the file's end naming the one before it does not tell apart: every
// listing shows the new record, and a remove of it goes through.
TEST_F(CutChain, AppendOfAProcessThatKnowsNothingIsReachedByTheChain) {
    std::vector<std::string> expected;
    for (int n = 0; n <= 9; ++n) expected.push_back("b" + std::to_string(n));
    ASSERT_EQ(reached(), expected);
    TOmBase base;
    base.FileNameSet(path);
    ASSERT_TRUE(base.BaseOpen());
    base.PropAdd("K", "z");
    EXPECT_TRUE(base.RecordAppend());
    const std::uint32_t z = base.blockPosition();
    EXPECT_TRUE(base.BaseClose());
    expected.push_back("z");
    EXPECT_EQ(reached(), expected);
    EXPECT_TRUE(removeAt(base, z));
    expected.pop_back();
    EXPECT_EQ(reached(), expected);
}

namespace {

// b0 ... b29, one block each, written by another process; b29 removed, so
// that its block heads the free chain.
class FreeHeadNamed : public BaseTest {
public:
    void SetUp() override {
        BaseTest::SetUp();
        ASSERT_EQ(thirtyWrittenByAnotherProcess(path), 0);
        const basecheck::Layout l = layout();
        b9 = l.records.at(9).first;
        b29 = l.records.at(29).first;
    }
    // b9's forward link names b29's block, skipping b10 ... b29.
    void b9Damaged() { patch(48 + b9 + 8, u32bytes(b29)); }
    // A block whose forward link or next block names itself.
    static std::vector<std::uint32_t> selfLinked(const std::string& file) {
        const std::string bytes = basecheck::fileBytes(file);
        std::vector<std::uint32_t> out;
        for (std::size_t at = 48 + 128; at + 128 <= bytes.size(); at += 128) {
            const auto pos = std::uint32_t(at - 48);
            if (basecheck::u32(bytes, at + 8) == pos || basecheck::u32(bytes, at + 12) == pos) out.push_back(pos);
        }
        return out;
    }
    // An append by a process that knows nothing of the file (to a copy under
    // a name this one never used) is refused with the read box and writes
    // nothing but the stamp; no block links to itself.
    void appendRefusedInFreshProcess() {
        const std::string fresh = dir.path() + "Fresh.OmB";
        std::filesystem::copy_file(path, fresh);
        const std::string before = basecheck::fileBytes(fresh);
        BoxScript boxes;
        TOmBase base;
        base.FileNameSet(fresh);
        EXPECT_FALSE(appendOne(base));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].find("Ошибка чтения заголовка записи!"_cp), std::string::npos);
        std::string after = basecheck::fileBytes(fresh);
        after.replace(40, 6, before.substr(40, 6));
        EXPECT_EQ(after, before);
        EXPECT_TRUE(selfLinked(fresh).empty());
    }
    std::uint32_t b9 = 0, b29 = 0;
};

}  // namespace

// The chain's last record is a block whose back link leads to the record
// before it: an append after a forward link that names the free chain's
// head is refused, which would take that block for the new record and link
// it to itself, leaving every later listing at the walk's limit.
TEST_F(FreeHeadNamed, AppendAfterALinkToTheFreeChainsHeadIsRefused) {
    ASSERT_EQ(runInChild([this] {
                  remove("b29");
                  return ::testing::Test::HasFailure() ? 1 : 0;
              }),
              0);
    b9Damaged();
    appendRefusedInFreshProcess();
}

// The same state reached by the system's writers: a process that listed the
// sound file removes b29 along what it learnt after b9's link was damaged
// (a change outside every writer, which it may not notice); the next
// process's append is refused all the same.
TEST_F(FreeHeadNamed, AppendAfterAListedProcessRemovedTheRecordADamagedLinkNamesIsRefused) {
    TOmBase lister;
    lister.FileNameSet(path);
    ASSERT_TRUE(lister.BaseOpen());
    int listed = 0;
    for (bool more = lister.RecordGo(0); more && lister.RecordNext(); ++listed) {
    }
    ASSERT_TRUE(lister.BaseClose());
    ASSERT_EQ(listed, 30);
    b9Damaged();
    TOmBase base;
    base.FileNameSet(path);
    ASSERT_TRUE(removeAt(base, b29));
    appendRefusedInFreshProcess();
}

namespace {

// What the process holds in memory now, from the system's view of it.
std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

// A first link that names a block far outside a small file is damage the
// first read reports: what the walk learns on the way costs memory by what
// it meets, not by the position named.
TEST_F(DamagedFile, FirstLinkFarOutsideTheFileCostsNoMemory) {
    patch(48 + 8, u32bytes(4294967168u));
    const std::string fresh = dir.path() + "Fresh.OmB";  // a file this process knows nothing of
    std::filesystem::copy_file(path, fresh);
    const std::int64_t before = residentBytes();
    BoxScript boxes;
    TOmBase base;
    base.FileNameSet(fresh);
    ASSERT_TRUE(base.BaseOpen());
    base.PropAdd("K", "E");
    EXPECT_FALSE(base.RecordAppend());
    const std::int64_t grown = residentBytes() - before;
    base.BaseClose();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_NE(boxes.shown[0].find("Ошибка позиционирования!"_cp), std::string::npos)
        << cp1251ToUtf8(boxes.shown[0]);
    EXPECT_LT(grown, 8 << 20);
}


// Thirty records in a file grown sparse to 1 GiB, b5's forward link turned
// back to b4: the chain runs b4, b5, b4, ... A listing, and the remove of a
// record past the loop, stop at the block they meet again with the read box,
// holding what they met, not a step per block the file could hold.
TEST_F(DamagedFile, LoopInALargeSparseFileEndsWhereABlockIsMetAgain) {
    std::filesystem::remove(path);
    create();
    for (int i = 0; i < 30; ++i) append({{"K", "b" + std::to_string(i)}, {"N", std::string(300, 'x')}});
    const basecheck::Layout sound = layout();
    const std::uint32_t b4 = sound.records[4].first, b5 = sound.records[5].first, b20 = sound.records[20].first;
    std::filesystem::resize_file(path, std::uintmax_t(1) << 30);
    patch(48 + b5 + 8, u32bytes(b4));
    auto listing = [](TOmBase& base) {
        if (!base.BaseOpen()) return false;
        bool ok = base.RecordGo(0);
        while (ok && base.RecordNext()) ok = base.RecordReadPart("K", false);
        ok = ok && base.Error().Ok();
        base.BaseClose();
        return ok;
    };
    const std::vector<std::pair<const char*, std::function<bool(TOmBase&)>>> operations = {
        {"listing", listing},
        {"remove past the loop", [&](TOmBase& base) { return removeAt(base, b20); }},
    };
    int named = 0;
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // Under a name of its own: the process knows nothing of the file.
        const std::string file = dir.path() + "Loop" + std::to_string(named++) + ".OmB";
        std::filesystem::create_hard_link(path, file);
        BoxScript boxes;
        TOmBase base;
        base.FileNameSet(file);
        const PeakGrowth peak;
        EXPECT_FALSE(operation(base));
        EXPECT_LT(peak.bytes(), 20 << 20);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_NE(boxes.shown[0].find("Ошибка чтения заголовка записи!"_cp), std::string::npos)
            << cp1251ToUtf8(boxes.shown[0]);
    }
}

namespace {

// Bytes the file system gives the file: a hole takes none.
std::int64_t diskBytes(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? std::int64_t(st.st_blocks) * 512 : -1;
}

// Bytes of the file read where they stand, without reading the rest.
std::string bytesAt(const std::string& file, std::uint64_t at, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(std::streamoff(at));
    std::string out(count, '\0');
    in.read(out.data(), std::streamsize(count));
    return out;
}

std::uint32_t linkOf(const std::string& file, std::uint32_t block, int field) {
    return base::loadU32(bytesAt(file, 48 + std::uint64_t(block) + 4 * field, 4).data());
}

std::vector<std::string> chainCodes(TOmBase& base) {
    std::vector<std::string> out;
    std::string code;
    if (!base.RecordGo(0)) return out;
    while (base.RecordNext()) out.push_back(base.RecordValueRead("K", code) ? code : "");
    return out;
}

}  // namespace

// Thirty records in a file grown sparse to 1 GiB by a hole, left so by a
// writer that died holding it: the hole runs to the end, or an append
// stopped past it left its record z not yet linked and two blocks of no
// chain, one of zeros and one that holds something. The next opener's mend
// cuts the torn end, links z back and frees the block that holds something,
// one write for each; the hole stays a hole and the block of zeros as it
// was, and what the mend holds in memory and reads follows the blocks it
// reaches, not the blocks the file could hold (a byte for each would be
// 8 MB; a read of each, the whole gigabyte).
TEST_F(DamagedFile, MendOfALargeSparseFileCostsWhatItReaches) {
    struct Expected {
        std::vector<std::string> codes;
        std::uint32_t freeHead = 0;
        std::uint32_t zeros = 0;
        int blockWrites = 0;
    };
    const std::vector<std::pair<const char*, std::function<Expected(DamagedFile&, std::uint32_t b29)>>> cases = {
        {"hole to the end",
         [](DamagedFile&, std::uint32_t) {
             return Expected{{}, 0, 0, 1};  // the cut of the torn end
         }},
        {"a stopped append past the hole",
         [](DamagedFile& f, std::uint32_t b29) {
             f.append({{"K", "z"}, {"N", std::string(300, 'z')}});
             const auto end = std::filesystem::file_size(f.path);
             const auto zeros = std::uint32_t(end - 48);
             f.patch(end, std::string(128, '\0') + std::string(128, 'j'));
             f.patch(48 + b29 + 8, u32bytes(0));  // the link to z, the append's last write
             // z's links, b29's forward link, the freed block's links, the
             // head of the free chain.
             return Expected{{"z"}, zeros + 128, zeros, 4};
         }},
    };
    for (const auto& [name, pastTheHole] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(path);
        create();
        std::vector<std::string> codes;
        for (int i = 0; i < 30; ++i) {
            codes.push_back("b" + std::to_string(i));
            append({{"K", codes.back()}, {"N", std::string(300, 'x')}});
        }
        const std::uint32_t b29 = layout().records[29].first;
        const std::int64_t recordBytes = std::int64_t(std::filesystem::file_size(path)) - 48;
        std::filesystem::resize_file(path, std::uintmax_t(1) << 30);
        const Expected expected = pastTheHole(*this, b29);
        codes.insert(codes.end(), expected.codes.begin(), expected.codes.end());
        holdLeftSet(path);
        const std::int64_t onDisk = diskBytes(path);
        if (onDisk > 1 << 20) GTEST_SKIP() << "the file system keeps no holes";

        BoxScript boxes;
        boxes.answer = releaseAnswer;
        int blockWrites = 0;
        WriteHookSet([&](const WriteAttempt& w) {
            blockWrites += w.file == path && w.offset >= 48;
            return true;
        });
        struct HookReset {
            ~HookReset() { WriteHookSet(nullptr); }
        } hookReset;
        TOmBase base;
        base.FileNameSet(path);
        const PeakGrowth peak;
        const FileReads reads(path, 48);
        ASSERT_TRUE(base.BaseOpen());
        EXPECT_LT(peak.bytes(), 2 << 20);
        EXPECT_LT(reads.bytes(), 8 * recordBytes);
        EXPECT_EQ(blockWrites, expected.blockWrites);
        EXPECT_EQ(chainCodes(base), codes);
        EXPECT_TRUE(base.BaseClose());
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_LT(diskBytes(path), onDisk + (64 << 10));
        EXPECT_EQ(linkOf(path, 0, 3), expected.freeHead);
        if (expected.freeHead != 0) {
            EXPECT_EQ(bytesAt(path, 48 + expected.freeHead, 16), std::string(16, '\0'));  // its only member
        }
        if (expected.zeros != 0) {
            EXPECT_EQ(bytesAt(path, 48 + expected.zeros, 128), std::string(128, '\0'));
        }
    }
}
