#include "db/OmBase.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include <filesystem>
#include <fstream>

#include "AnswerBox.h"
#include "BaseFixture.h"
#include "BoxScript.h"
#include "FileReads.h"
#include "db/ChainHints.h"
#include "files/ReadSeen.h"
#include "text/cp1251.h"

using namespace om;
using basecheck::Props;

TEST_F(BaseTest, NewFileIsHeaderAndZeroSystemBlock) {
    TD_Class before;
    before.NowSet();
    create();
    std::string bytes = basecheck::fileBytes(path);
    ASSERT_EQ(bytes.size(), 176u);
    std::string expected = "OmBase  19990225" + std::string(16, ' ') + std::string("\x80\0\0\0\0\0\0\0", 8);
    EXPECT_EQ(bytes.substr(0, 40), expected);
    EXPECT_EQ(bytes.substr(46), std::string(130, '\0'));  // byte 46, the hold byte and the system block
    TD_Class stamp;
    stamp.BytesSet(bytes.substr(40, 6));
    TD_Class after;
    after.NowSet();
    EXPECT_LE(before.Compare(stamp), 0);
    EXPECT_LE(stamp.Compare(after), 0);
}

TEST_F(BaseTest, BlockSizeReadIsClampedAndAreaFollowsIt) {
    for (auto [stored, used] : {std::pair{1000, 256}, {10, 32}, {64, 64}}) {
        create();
        patch(32, u32bytes(stored));
        TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        EXPECT_EQ(b.BlockSize(), used) << stored;
        EXPECT_EQ(b.DataSize(), used - 16);
        EXPECT_TRUE(b.BaseClose());
    }
    TOmBase b;
    b.BlockSizeSet(5000);
    EXPECT_EQ(b.BlockSize(), 256);
}

TEST_F(BaseTest, RecordsReadBackInAppendOrderWithBlanksForEmptyValues) {
    create();
    append({{"K", "1"}, {"N", "Иванов Иван"_cp}, {"P", ""}, {"P", "x"}});
    append({{"K", "2"}, {"N", std::string(300, 'z')}});
    auto l = layout();
    ASSERT_EQ(l.records.size(), 2u);
    EXPECT_EQ(l.records[1].blocks.size(), 3u);  // 5 + 304 + 1 = 310 bytes in 112-byte pieces

    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordFirst());
    ASSERT_TRUE(b.RecordRead());
    EXPECT_EQ(b.ValueGet("N", ""), "Иванов Иван"_cp);
    EXPECT_EQ(b.PropCount("P"), 2);
    EXPECT_EQ(b.ValueGet("P", ""), " ");
    ASSERT_TRUE(b.RecordNext());
    ASSERT_TRUE(b.RecordRead());
    EXPECT_EQ(b.ValueGet("N", ""), std::string(300, 'z'));
    EXPECT_FALSE(b.RecordNext());
    ASSERT_TRUE(b.RecordPrev());
    EXPECT_FALSE(b.RecordPrev());
    ASSERT_TRUE(b.RecordLast());
    EXPECT_TRUE(b.RecordReadPart(std::string("N\0K", 3), false));
    EXPECT_EQ(b.PropCount("N") + b.PropCount("K"), 2);
    EXPECT_TRUE(b.RecordGo(2));
    EXPECT_FALSE(b.RecordGo(3));
    EXPECT_TRUE(b.RecordGo(0));
    EXPECT_EQ(b.blockPosition(), 0u);
    EXPECT_FALSE(b.RecordRead());
    EXPECT_TRUE(b.BaseClose());
}

TEST_F(BaseTest, GroupsThatFillTheirBlocksGetOneMoreForTheEnd) {
    create();
    // "N", 0, value, 0, 0 fills the 112 data bytes exactly.
    append({{"N", std::string(108, 'v')}});
    auto l = layout();
    ASSERT_EQ(l.records.size(), 1u);
    EXPECT_EQ(l.records[0].blocks.size(), 2u);
    EXPECT_EQ(l.records[0].props, (Props{{"N", std::string(108, 'v')}}));
    std::string second = basecheck::fileBytes(path).substr(48 + l.records[0].blocks[1] + 16, 112);
    EXPECT_EQ(second, std::string(112, '\0'));
}

// Blocks go to and come from the front of the free chain: a write reads only
// the members it uses, however long the chain.
TEST_F(BaseTest, FreedBlocksGoFirstInChainOrderAndTheLastFreedAreTakenFirst) {
    create();
    append({{"K", "a"}, {"N", std::string(300, 'a')}});
    append({{"K", "b"}});
    append({{"K", "c"}});
    auto before = layout();
    std::vector<std::uint32_t> aBlocks = before.records[0].blocks;
    ASSERT_EQ(aBlocks.size(), 3u);

    remove("a");
    auto l = layout();
    EXPECT_EQ(l.freeChain, aBlocks);
    EXPECT_EQ(codes(), (std::vector<std::string>{"b", "c"}));

    edit("b", [](TOmBase& b) { b.PropAdd("N", std::string(250, 'b')); });
    l = layout();
    EXPECT_EQ(l.records[0].blocks, (std::vector<std::uint32_t>{before.records[1].first, aBlocks[0], aBlocks[1]}));
    EXPECT_EQ(l.freeChain, (std::vector<std::uint32_t>{aBlocks[2]}));

    edit("b", [](TOmBase& b) { b.PropTruncate("N", 0); });
    l = layout();
    EXPECT_EQ(l.records[0].blocks.size(), 1u);
    EXPECT_EQ(l.freeChain, (std::vector<std::uint32_t>{aBlocks[0], aBlocks[1], aBlocks[2]}));

    append({{"K", "d"}, {"N", std::string(200, 'd')}});
    l = layout();
    EXPECT_EQ(l.records.back().blocks, (std::vector<std::uint32_t>{aBlocks[0], aBlocks[1]}));
    EXPECT_EQ(l.freeChain, (std::vector<std::uint32_t>{aBlocks[2]}));
    EXPECT_EQ(basecheck::fileBytes(path).size(), 48u + 6 * 128);
}

TEST_F(BaseTest, RemovingFirstMiddleOrLastKeepsTheChainLinked) {
    for (int victim = 0; victim < 3; ++victim) {
        create();
        for (const char* code : {"1", "2", "3"}) append({{"K", code}, {"N", std::string(130, code[0])}});
        std::vector<std::string> left = {"1", "2", "3"};
        remove(left[victim]);
        left.erase(left.begin() + victim);
        EXPECT_EQ(codes(), left) << victim;
        append({{"K", "4"}});
        left.push_back("4");
        EXPECT_EQ(codes(), left) << victim;
        EXPECT_EQ(layout().freeChain.size(), 1u);  // the new record took one of the two freed blocks
    }
}

// Each remove takes the last record in turn, down to none: every append
// after one goes after the records left.
// A process that knows nothing of a file's chain proves a remove's
// predecessor by one walk, which makes room for the chain's records once:
// it costs its records and nothing for growing.
TEST_F(BaseTest, AFirstRemoveWalksTheChainIntoRoomMadeOnce) {
    create();
    appendMany(3000);
    chainForget();
    remove("1500");
    const om::base::ChainPredecessors learnt = om::base::ChainHints::process().predecessorsTake(path);
    EXPECT_EQ(learnt.sizings(), 1u);
    const auto records = layout().records;
    ASSERT_EQ(records.size(), 2999u);
    std::uint32_t before = 0;
    EXPECT_TRUE(learnt.find(records[1500].first, before));
    EXPECT_EQ(before, records[1499].first);
}

// A process that knows nothing of a file proves a remove's predecessor by
// walking the chain only as far as the record removed: the file past it is
// not read.
TEST_F(BaseTest, AFreshRemoveReadsTheChainOnlyAsFarAsItsRecord) {
    create();
    const std::vector<std::uint32_t> first = appendMany(20000);
    const auto size = std::int64_t(std::filesystem::file_size(path));
    const struct {
        int record;
        double part;  // of the file, where the record stands
    } cases[] = {{200, 0.01}, {10000, 0.5}};
    std::set<std::string> removed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        chainForget();
        om::TOmBase b;
        b.FileNameSet(path);
        const FileReads reads(path);
        EXPECT_TRUE(removeAt(b, first[c.record]));
        EXPECT_LT(reads.bytes(), std::int64_t((c.part + 0.05) * double(size)));
        removed.insert(std::to_string(c.record));
    }
    const std::vector<std::string> left = codes();
    EXPECT_EQ(left.size(), 20000u - removed.size());
    for (const std::string& code : left) EXPECT_EQ(removed.count(code), 0u) << code;
}

// Removes in chain order, each of a record the process has not learnt, go
// on from where the walk before them stopped: together they read the chain
// about once, not once each. The last two share an open. An append after
// them, which must find the last record, goes on from there too.
TEST_F(BaseTest, RemovesInChainOrderAndAnAppendWalkTheChainOnceBetweenThem) {
    create();
    const std::vector<std::uint32_t> first = appendMany(20000);
    const auto size = std::int64_t(std::filesystem::file_size(path));
    chainForget();
    const FileReads reads(path);
    for (int record : {2000, 6000, 10000}) {
        om::TOmBase b;
        b.FileNameSet(path);
        EXPECT_TRUE(removeAt(b, first[record])) << record;
    }
    om::TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    EXPECT_TRUE(removeOpenAt(b, first[14000]));
    EXPECT_TRUE(removeOpenAt(b, first[18000]));
    b.PropClear();
    b.PropAdd("K", "new");
    EXPECT_TRUE(b.RecordAppend());
    EXPECT_TRUE(b.BaseClose());
    EXPECT_LT(reads.bytes(), size * 6 / 5);
    const std::vector<std::string> left = codes();
    ASSERT_EQ(left.size(), 19996u);
    EXPECT_EQ(left[1999], "1999");
    EXPECT_EQ(left[2000], "2001");
    EXPECT_EQ(left[19994], "19999");
    EXPECT_EQ(left.back(), "new");
}

namespace {

// Runs `write` as another process would: knowing nothing of the file, and
// leaving what this process learnt of it as it was.
void asAnotherProcess(const std::string& path, const std::function<void()>& write) {
    om::base::ChainHints& hints = om::base::ChainHints::process();
    om::base::ChainPredecessors ours = hints.predecessorsTake(path);
    write();
    hints.predecessorsTake(path);
    hints.predecessorsPut(path, std::move(ours));
}

}  // namespace

// A process's walk stopped at record 99 (its remove of 100 stopped at 100).
// What others did since is checked before a walk goes on from there: 99
// removed and its block taken by a record appended last (a walk from there
// finds nothing), or 99 no longer reached, the record before it linking
// past it to 3100 (a walk from there would take 3000 for a record of the
// chain), or 2900 linking back to 101, a loop that a walk from 99 meets.
// The remove of 3000 is then right, or refused with nothing written.
//
// The loop spans more of the file than the read windows hold, so each
// round of it reads the file again: past a bound no right walk comes near,
// the file is cut to its header, and a walk that does not see the loop
// ends at a read that fails rather than going round for ever.
TEST_F(BaseTest, AWalkGoesOnOnlyFromARecordThatStillStandsWhereItStopped) {
    constexpr int kRecords = 4000, kRemoved = 3000;
    const struct {
        const char* name;
        std::function<void(BaseTest&, const std::vector<std::uint32_t>&)> since;
        bool removed;
    } cases[] = {
        {"block reused",
         [](BaseTest& t, const std::vector<std::uint32_t>& first) {
             asAnotherProcess(t.path, [&] {
                 t.remove("99");
                 t.append({{"K", "X"}});
             });
             EXPECT_EQ(t.layout().records.back().first, first[99]);
         },
         true},
        {"no longer reached",
         [](BaseTest& t, const std::vector<std::uint32_t>& first) {
             t.patch(48 + first[98] + 8, u32bytes(first[3100]));
         },
         false},
        {"a loop past it",
         [](BaseTest& t, const std::vector<std::uint32_t>& first) {
             t.patch(48 + first[2900] + 8, u32bytes(first[101]));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        create();
        const std::vector<std::uint32_t> first = appendMany(kRecords);
        chainForget();
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(removeAt(b, first[100]));
        c.since(*this, first);
        const std::string before = basecheck::fileBytes(path);
        const std::int64_t bound = 16 * std::int64_t(before.size());
        std::int64_t read = 0;
        ReadHookSet([&](const ReadDone& r) {
            if (r.file != path) return;
            read += std::int64_t(r.size);
            if (read > bound) std::filesystem::resize_file(path, 48);
        });
        struct HookReset {
            ~HookReset() { ReadHookSet(nullptr); }
        } hookReset;
        BoxScript boxes;
        EXPECT_EQ(removeAt(b, first[kRemoved]), c.removed);
        EXPECT_LE(read, bound);
        if (c.removed) {
            EXPECT_TRUE(boxes.shown.empty());
            std::vector<std::string> expected;
            for (int n = 0; n < kRecords; ++n)
                if (n != 99 && n != 100 && n != kRemoved) expected.push_back(std::to_string(n));
            expected.push_back("X");
            EXPECT_EQ(codes(), expected);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxes.shown[0].find("Ошибка чтения заголовка записи!"_cp), std::string::npos);
            std::string after = basecheck::fileBytes(path);
            ASSERT_EQ(after.size(), before.size());
            after.replace(40, 6, before.substr(40, 6));  // the stamp a refused write moves on
            EXPECT_EQ(after, before);
        }
        std::filesystem::remove(path);
    }
}

TEST_F(BaseTest, RemovingFromTheEndThenAppendingKeepsTheOrder) {
    create();
    for (const char* code : {"1", "2", "3"}) append({{"K", code}});
    std::vector<std::string> left = {"1", "2", "3"};
    for (const char* code : {"3", "2", "1"}) {
        remove(code);
        left.pop_back();
        EXPECT_EQ(codes(), left) << code;
        append({{"K", std::string("new") + code}});
        EXPECT_EQ(codes().back(), std::string("new") + code) << code;
        remove(std::string("new") + code);
    }
    EXPECT_TRUE(codes().empty());
    append({{"K", "4"}});
    EXPECT_EQ(codes(), (std::vector<std::string>{"4"}));
}

// A process that has not appended to the file before finds the last record
// from the blocks at the file's end: whatever lies there (a record's later
// blocks, freed blocks, a record appended into freed blocks in the middle,
// a record too long to look past), the new record goes last.
TEST_F(BaseTest, AFirstAppendOfAProcessGoesAfterTheLastRecord) {
    const std::string longValue(80000, 'x');
    const struct {
        const char* name;
        std::function<void(BaseTest&)> fill;
        std::vector<std::string> codes;
    } cases[] = {
        {"empty", [](BaseTest&) {}, {}},
        {"one record", [](BaseTest& t) { t.append({{"K", "1"}}); }, {"1"}},
        {"records in file order",
         [](BaseTest& t) {
             for (const char* code : {"1", "2", "3"}) t.append({{"K", code}});
         },
         {"1", "2", "3"}},
        {"the first record grown onto the end",
         [](BaseTest& t) {
             for (const char* code : {"1", "2", "3"}) t.append({{"K", code}});
             t.edit("1", [](om::TOmBase& b) { b.PropAdd("N", std::string(500, 'n')); });
         },
         {"1", "2", "3"}},
        {"the last records removed, their blocks free at the end",
         [](BaseTest& t) {
             for (const char* code : {"1", "2", "3", "4"}) t.append({{"K", code}});
             t.remove("4");
             t.remove("3");
         },
         {"1", "2"}},
        {"the last record appended into blocks freed in the middle",
         [](BaseTest& t) {
             for (const char* code : {"1", "2", "3", "4"}) t.append({{"K", code}, {"N", std::string(200, 'n')}});
             t.remove("2");
             t.append({{"K", "5"}});
         },
         {"1", "3", "4", "5"}},
        {"a last record longer than the blocks looked at",
         [&longValue](BaseTest& t) {
             t.append({{"K", "1"}});
             t.append({{"K", "2"}, {"N", longValue}});
         },
         {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        create();
        c.fill(*this);
        std::vector<std::string> expected = c.codes;
        EXPECT_EQ(codes(), expected);
        om::base::ChainHints::process().lastRecordSet(path, 0);
        append({{"K", "new"}});
        expected.push_back("new");
        EXPECT_EQ(codes(), expected);
        append({{"K", "next"}});
        expected.push_back("next");
        EXPECT_EQ(codes(), expected);
    }
}

TEST_F(BaseTest, DirectReadersAndFind) {
    create();
    append({{"K", "1"}, {"G", "g1"}, {"G", "g2"}});
    append({{"G", "x"}, {"K", "2"}});
    append({{"K", "2"}});

    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordFirst());
    std::string values, name;
    EXPECT_TRUE(b.RecordValueRead("G", values));
    EXPECT_EQ(values, std::string("g1\0g2", 5));
    EXPECT_FALSE(b.RecordValueRead("Q", values));
    ASSERT_TRUE(b.RecordNext());
    EXPECT_TRUE(b.RecordNameFind("K", name, values));
    EXPECT_EQ(name + "=" + values, "K=2");
    EXPECT_TRUE(b.RecordNameFind(std::string("K\0G", 3), name, values));
    EXPECT_EQ(name + "=" + values, "G=x");
    std::uint32_t second = b.blockPosition();

    ASSERT_TRUE(b.RecordGo(0));
    EXPECT_FALSE(b.RecordFind("G", "g1"));  // two values never match
    ASSERT_TRUE(b.RecordGo(0));
    ASSERT_TRUE(b.RecordFind("K", "2"));
    EXPECT_EQ(b.blockPosition(), second);
    EXPECT_TRUE(b.RecordFind("K", "2"));
    EXPECT_NE(b.blockPosition(), second);
    EXPECT_FALSE(b.RecordFind("K", "2"));

    EXPECT_TRUE(b.BlockSeek(second));
    ASSERT_TRUE(b.RecordRead());
    EXPECT_EQ(b.ValueGet("K", ""), "2");
    EXPECT_TRUE(b.BaseClose());
}

TEST_F(BaseTest, StampChangesExactlyWhenARecordWasWritten) {
    create();
    append({{"K", "1"}});
    std::string untouched = basecheck::fileBytes(path);
    {
        TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordFirst());
        ASSERT_TRUE(b.RecordRead());
        ASSERT_TRUE(b.BaseClose());
    }
    EXPECT_EQ(basecheck::fileBytes(path), untouched);

    // Writes within one millisecond still leave a later stamp each time.
    std::string previous = untouched.substr(40, 6);
    for (int i = 0; i < 5; ++i) {
        edit("1", [&](TOmBase& b) { b.ValueSet("N", std::to_string(i)); });
        std::string stamp = basecheck::fileBytes(path).substr(40, 6);
        TD_Class a, c;
        a.BytesSet(previous);
        c.BytesSet(stamp);
        EXPECT_GT(c.Compare(a), 0);
        previous = stamp;
    }
}

TEST_F(BaseTest, CopyIsCompactedWithTheSameRecordsInOrder) {
    create(64);
    for (int i = 0; i < 6; ++i) append({{"K", std::to_string(i)}, {"N", std::string(70, 'a' + i)}});
    remove("1");
    remove("4");
    edit("2", [](TOmBase& b) { b.ValueSet("N", "short"); });
    auto source = layout();
    ASSERT_FALSE(source.freeChain.empty());

    std::string copyPath = dir.path() + "Copy.OmB";
    {
        std::ofstream(copyPath) << "old content";
        TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordFirst());
        std::uint32_t at = b.blockPosition();
        EXPECT_TRUE(b.BaseCopyTo(copyPath));
        EXPECT_EQ(b.blockPosition(), at);
        EXPECT_TRUE(b.BaseClose());
    }
    auto copy = basecheck::walk(copyPath);
    EXPECT_EQ(copy.problems, "");
    EXPECT_EQ(copy.blockSize, 64);
    EXPECT_TRUE(copy.freeChain.empty());
    ASSERT_EQ(copy.records.size(), source.records.size());
    for (std::size_t i = 0; i < copy.records.size(); ++i) EXPECT_EQ(copy.records[i].props, source.records[i].props);
}

TEST_F(BaseTest, ReadPartTakesListedNamesAndWithFirstOnlyTheirFirstGroup) {
    create();
    append({{"A", "1"}, {"N", "n1"}, {"N", "n2"}, {"B", "2"}, {"N", "n3"}, {"K", "k"}});
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordFirst());
    auto dump = [&] {
        std::string out;
        for (const Prop& p : b.props()) out += std::string(p.name) + "=" + std::string(p.value) + ";";
        return out;
    };
    ASSERT_TRUE(b.RecordReadPart("N", false));
    EXPECT_EQ(dump(), "N=n1;N=n2;N=n3;");
    ASSERT_TRUE(b.RecordReadPart(std::string("K\0N\0", 4), true));
    EXPECT_EQ(dump(), "N=n1;N=n2;K=k;");
    ASSERT_TRUE(b.RecordReadPart(std::string("N\0B", 3), true));
    EXPECT_EQ(dump(), "N=n1;N=n2;B=2;");
    EXPECT_TRUE(b.BaseClose());
}

// A record's text kept and parsed later gives what reading it gives, for a
// record of one block and one of several, with repeated and empty values.
TEST_F(BaseTest, RecordTextParsedLaterIsTheRecordRead) {
    create();
    append({{"A", "1"}, {"N", "n1"}, {"N", ""}, {"B", std::string(300, 'b')}, {"N", "n3"}});
    append({{"K", "k"}});
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    std::vector<std::string> texts;
    for (bool more = b.RecordFirst(); more; more = b.RecordNext()) ASSERT_TRUE(b.RecordTextRead(texts.emplace_back()));
    ASSERT_EQ(texts.size(), 2u);
    auto dump = [](const PropList& list) {
        std::string out;
        for (const Prop& p : list.props()) out += std::string(p.name) + "=" + std::string(p.value) + ";";
        return out;
    };
    PropList parsed;
    std::size_t at = 0;
    for (bool more = b.RecordFirst(); more; more = b.RecordNext(), ++at) {
        ASSERT_TRUE(b.RecordRead());
        TOmBase::RecordTextParse(parsed, texts[at]);
        EXPECT_EQ(dump(parsed), dump(b)) << at;
    }
    EXPECT_TRUE(b.BaseClose());
}

// Names are told apart by every byte and by their length, however long.
TEST_F(BaseTest, ReadPartTellsNamesApartByEveryByteAndLength) {
    create();
    const std::string longer = "ABCDEFGH1", longest = "ABCDEFGH12";
    append({{"AB", "1"}, {"ABC", "2"}, {"ABCDEFG", "3"}, {"ABCDEFH", "4"}, {longer, "5"}, {longest, "6"}});
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordFirst());
    const struct {
        std::string wanted, kept;
    } cases[] = {
        {std::string("ABC\0ABCDEFH\0", 12), "24"},
        {std::string("AB\0ABCDEFG\0", 11), "13"},
        {longer + '\0', "5"},
        {longest + '\0' + "ABCDEFH", "46"},
        {"ABCDEFGH", ""},
    };
    for (const auto& c : cases)
        for (bool firstOnly : {false, true}) {
            ASSERT_TRUE(b.RecordReadPart(c.wanted, firstOnly));
            std::string kept;
            for (const Prop& p : b.props()) kept += p.value;
            EXPECT_EQ(kept, c.kept) << c.kept << " " << firstOnly;
        }
    EXPECT_TRUE(b.BaseClose());
}

// A partial read keeps what the whole read gives, filtered: every group of
// a wanted name, or only the first one of each; over records whose names
// and values of every length fall across the reader's 16-byte steps and
// the blocks' ends, with names repeated in runs apart.
TEST_F(BaseTest, ReadPartIsTheWholeReadFiltered) {
    create();
    std::mt19937 random(53);
    const std::vector<std::string> names = {"A", "AB", "K", "FIO", "NAME1234", "Z"};
    for (int r = 0; r < 60; ++r) {
        Props record;
        const int groups = 1 + int(random() % 12);
        for (int g = 0; g < groups; ++g) {
            const std::string& name = names[random() % names.size()];
            const int values = 1 + int(random() % 3);
            for (int v = 0; v < values; ++v)
                record.push_back({name, std::string(1 + random() % 40, char('a' + random() % 26))});
        }
        append(record);
    }
    const std::vector<std::string> wantedSets = {std::string("A", 1), std::string("AB\0Z", 4),
                                                 std::string("K\0FIO\0NAME1234", 14), std::string("Q", 1)};
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    int record = 0;
    for (bool more = b.RecordFirst(); more; more = b.RecordNext(), ++record) {
        ASSERT_TRUE(b.RecordRead());
        std::vector<std::pair<std::string, std::string>> whole;
        for (const Prop& p : b.props()) whole.emplace_back(p.name, p.value);
        for (const std::string& wanted : wantedSets)
            for (bool firstOnly : {false, true}) {
                std::set<std::string> names;
                for (std::size_t i = 0; i <= wanted.size();) {
                    const std::size_t end = std::min(wanted.find('\0', i), wanted.size());
                    names.insert(wanted.substr(i, end - i));
                    i = end + 1;
                }
                std::vector<std::pair<std::string, std::string>> expected;
                std::set<std::string> seen;
                for (std::size_t i = 0; i < whole.size(); ++i) {
                    const std::string& name = whole[i].first;
                    const bool runStart = i == 0 || whole[i - 1].first != name;
                    if (runStart && i > 0) seen.insert(whole[i - 1].first);
                    if (names.count(name) && !(firstOnly && seen.count(name))) expected.push_back(whole[i]);
                }
                ASSERT_TRUE(b.RecordReadPart(wanted, firstOnly));
                std::vector<std::pair<std::string, std::string>> got;
                for (const Prop& p : b.props()) got.emplace_back(p.name, p.value);
                EXPECT_EQ(got, expected) << "record " << record << ", firstOnly " << firstOnly;
            }
    }
    EXPECT_EQ(record, 60);
    EXPECT_TRUE(b.BaseClose());
}

// Rewriting a record as it stands leaves the file as it was, stamp and
// all, so that no other instance reads it again; a changed value moves the
// stamp.
TEST_F(BaseTest, AnUpdateThatChangesNothingKeepsTheStamp) {
    create();
    append({{"K", "1"}, {"V", std::string(300, 'v')}});
    append({{"K", "2"}});
    const std::string before = basecheck::fileBytes(path);
    TOmBase b;
    b.FileNameSet(path);
    auto update = [&](const std::string& value) {
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordFirst());
        ASSERT_TRUE(b.RecordEdit());
        b.ValueSet("V", value);
        EXPECT_TRUE(b.RecordUpdate());
        EXPECT_TRUE(b.BaseClose());
    };
    update(std::string(300, 'v'));
    EXPECT_EQ(basecheck::fileBytes(path), before);
    update(std::string(300, 'w'));
    const std::string after = basecheck::fileBytes(path);
    EXPECT_NE(after.substr(40, 6), before.substr(40, 6));
}

TEST_F(BaseTest, HoldLeftBehindIsSeenAndFreedWithANewStamp) {
    create();
    append({{"K", "1"}});
    patch(47, "\xFF");
    std::string held = basecheck::fileBytes(path);
    TOmBase b;
    b.FileNameSet(path);
    EXPECT_TRUE(b.BaseHoldCheck());
    EXPECT_TRUE(b.BaseCheckHeader());
    ASSERT_TRUE(b.BaseStampRead());
    EXPECT_EQ(b.Stamp().BytesGet(), held.substr(40, 6));
    EXPECT_TRUE(b.BaseHoldFree());
    std::string freed = basecheck::fileBytes(path);
    EXPECT_EQ(freed[47], '\0');
    // Other instances must notice what the writer that left the hold changed.
    EXPECT_NE(freed.substr(40, 6), held.substr(40, 6));
    freed.replace(40, 8, held.substr(40, 8));
    EXPECT_EQ(freed, held);
    EXPECT_FALSE(b.BaseHoldCheck());
    EXPECT_TRUE(b.BaseHoldFree());  // nothing to free
    EXPECT_EQ(b.OpenState(), 0);

    patch(0, "X");
    EXPECT_FALSE(b.BaseCheckHeader());
    EXPECT_FALSE(b.BaseHoldCheck());
}

TEST_F(BaseTest, OperationsLogBeforeAndAfter) {
    TempFolder logs;
    LogSetup(logs.path(), "T: ", 0, 20);
    LogOn();
    create();
    TOmBase b;
    b.FileNameSet(path);
    EXPECT_TRUE(b.BaseCheckHeader());
    EXPECT_TRUE(b.BaseOpen());
    EXPECT_TRUE(b.BaseClose());
    LogOff();
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(logs.path())) log += basecheck::fileBytes(entry.path());
    for (const char* line : {"(20) OmBase: BaseCreate...\r\n", "(20) OmBase: BaseCreate Done\r\n",
                             "(20) OmBase: BaseCheckHeader=True\r\n", "(20) OmBase: BaseOpen...\r\n",
                             "(20) OmBase: BaseOpen Done\r\n", "(20) OmBase: BaseClose Done\r\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

// The system block heads both the record chain and the free chain; an
// operation that changes both links must keep both.
TEST_F(BaseTest, SystemBlockKeepsBothLinksWhenBothChange) {
    create();
    append({{"K", "A"}});
    remove("A");  // the first record goes while the free chain is empty
    auto l = layout();
    EXPECT_TRUE(l.records.empty());
    ASSERT_EQ(l.freeChain.size(), 1u);
    append({{"K", "B"}});  // the first record comes while the free chain holds one block
    l = layout();
    EXPECT_TRUE(l.freeChain.empty());
    EXPECT_EQ(codes(), std::vector<std::string>{"B"});
    EXPECT_EQ(basecheck::fileBytes(path).size(), 48u + 2 * 128);
}

// A walk that goes on after a write of the same open watches the chain as
// it now is: a block it met before the write, freed and taken by an append,
// is no loop.
TEST_F(BaseTest, AWalkGoingOnAfterAWriteMeetsNoLoopInASoundChain) {
    create();
    for (const char* code : {"r1", "r2", "r3", "r4", "r5"}) append({{"K", code}});
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordFirst());
    std::vector<std::uint32_t> at{b.blockPosition()};
    while (b.RecordNext()) at.push_back(b.blockPosition());
    ASSERT_EQ(at.size(), 5u);
    ASSERT_TRUE(b.BlockSeek(at[3]));  // the block the forward walk's watch holds after three steps
    ASSERT_TRUE(b.RecordEdit());
    b.PropClear();
    ASSERT_TRUE(b.RecordUpdate());
    b.PropClear();
    b.PropAdd("K", "r6");
    ASSERT_TRUE(b.RecordAppend());
    ASSERT_EQ(b.blockPosition(), at[3]);
    ASSERT_TRUE(b.RecordPrev());
    EXPECT_TRUE(b.RecordNext());
    EXPECT_TRUE(b.Error().Ok());
    EXPECT_TRUE(b.BaseClose());
}

namespace {

class BaseBoxes : public BaseTest {
public:
    void TearDown() override {
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        BaseTest::TearDown();
    }
};

ui::Timer* boxTimer(ui::Form& f) {
    return dynamic_cast<ui::Timer*>(f.findComponent("TimerMsg"));
}

}  // namespace

// We get the file only when no other holder has it, so a hold byte found
// set was left by a writer that ended without closing: whatever its value,
// the open asks whether to release it and never presses a button by itself.
TEST_F(BaseBoxes, HoldLeftSetIsOfferedForReleaseAndNeverWaitedFor) {
    struct Case {
        int hold;
        const char* press;
        bool opens;
    };
    TempFolder logs;
    LogSetup(logs.path(), "T: ", 0, 20);
    LogOn();
    for (Case c : {Case{255, "Разрешить", true}, Case{7, "Разрешить", true}, Case{255, "Отменить", false}}) {
        SCOPED_TRACE(std::to_string(c.hold) + " " + c.press);
        create();
        append({{"K", "1"}});
        patch(47, std::string(1, static_cast<char>(c.hold)));
        const std::string before = basecheck::fileBytes(path);
        ui::testing::onModal([&](ui::Form& f) {
            SeenBox seen = seeBox(f);
            EXPECT_EQ(seen.caption, "Внимание!"_cp);
            EXPECT_EQ(seen.text, TOmBase::HoldLeftText());
            EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Разрешить"_cp, "Отменить"_cp}));
            ui::testing::advance(60000);
            EXPECT_EQ(f.modalResult(), ui::mrNone);
            EXPECT_TRUE(ui::testing::press(f, utf8ToCp1251(c.press)));
            return ui::mrNone;
        });
        TOmBase b;
        b.FileNameSet(path);
        EXPECT_EQ(b.BaseOpen(), c.opens);
        EXPECT_EQ(b.HoldLeftKept(), !c.opens);
        if (!c.opens) {
            EXPECT_EQ(basecheck::fileBytes(path), before);
            continue;
        }
        EXPECT_EQ(basecheck::fileBytes(path)[47], '\xFF');
        EXPECT_TRUE(b.BaseClose());
        const std::string after = basecheck::fileBytes(path);
        EXPECT_EQ(after[47], '\0');
        EXPECT_NE(after.substr(40, 6), before.substr(40, 6));
        EXPECT_EQ(codes(), std::vector<std::string>{"1"});
    }
    LogOff();
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(logs.path())) log += basecheck::fileBytes(entry.path());
    for (std::string line : {"OmBase: hold byte 255 left set by a writer that did not close " + path,
                             std::string("OmBase: hold byte 7 left set"), std::string("OmBase: hold released"),
                             std::string("OmBase: hold kept")})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

// Waiting helps only while another holder has the file: a missing file waits
// for the user instead of retrying by itself.
TEST_F(BaseBoxes, OpenBoxRetriesByItselfOnlyForAHeldFile) {
    ui::testing::onModal([&](ui::Form& f) {
        EXPECT_NE(seeBox(f).text.find("\rОшибка открытия Базы Данных!\r"_cp + path), std::string::npos);
        ui::testing::advance(60000);
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        return ui::mrNone;  // still open: the next answer presses "Отмена"
    });
    answerBox("Отмена"_cp);
    TOmBase missing;
    missing.FileNameSet(path);
    EXPECT_FALSE(missing.BaseOpen());

    create();
    TOmFile holder;
    holder.FileNameSet(path);
    holder.FileOpen();
    ASSERT_TRUE(holder.IsOpen());
    ui::testing::onModal([&](ui::Form& f) {
        EXPECT_NE(seeBox(f).text.find("\rОшибка открытия Базы Данных!\r"_cp), std::string::npos);
        EXPECT_TRUE(boxTimer(f)->running());
        holder.FileClose();
        ui::testing::advance(2000);
        EXPECT_EQ(f.modalResult(), 4);
        return ui::mrNone;
    });
    TOmBase b;
    b.FileNameSet(path);
    EXPECT_TRUE(b.BaseOpen());
    EXPECT_TRUE(b.BaseClose());
}
