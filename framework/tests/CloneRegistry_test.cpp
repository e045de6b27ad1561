// The registry and generic exports of the second generation, through a real
// module file.
#include "plugin/CloneRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FixtureDll.h"
#include "TempFolder.h"
#include "plugin/ResultBuffer.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using om::operator""_cp;

namespace {

// Each test gets a freshly loaded Gena08a module. The helpers wrap its exports by instance id.
class CloneRegistryTest : public ::testing::Test {
protected:
    TempFolder dir;
    TProbeDll gena{"Gena08a"};  // its instance is the first one, 0

    // Asserting here stops the test before any export is called on a module that failed to load.
    void SetUp() override { ASSERT_TRUE(gena.LoadQuiet()); }

    // The id starts at -1, so a call that never writes it shows up as -1.
    std::int32_t cloneCreate() const {
        std::int32_t id = -1;
        gena.Call(fw::exports::CloneCreate, &id);
        return id;
    }
    void cloneFree(std::int32_t id) const { gena.Call(fw::exports::CloneFree, id); }
    bool alarm(std::int32_t id) const { return gena.Call(fw::exports::Alarm, id); }
    bool retreat(std::int32_t id) const { return gena.Call(fw::exports::Retreat, id); }
    // The folder also steers the fixture: "fail" or "throw" make the next Alarm's object creation
    // fail.
    void folderSet(std::int32_t id, const char* folder) const {
        gena.Call(fw::exports::corix::PathSystemSet, id, folder);
    }
    // A freed or unknown id yields "?".
    std::string state(std::int32_t id) const { return gena.probeFor(id, probes::State); }
    std::string live() const { return gena.probe(probes::Module); }

    // ProbeWork with a capacity; "refused" when it answers false, the buffer
    // then checked to be untouched.
    std::string work(std::int32_t id, std::int32_t& capacity) const {
        // The buffer is prefilled with "keep" cut to the capacity, and the length is in-out: the
        // capacity goes in and the written length comes out. On refusal, the test checks that
        // neither the text nor the length changed.
        fw::TOutBuffer buffer("keep", capacity);
        std::int32_t asked = capacity;
        *buffer.Length() = capacity;
        if (!gena.Proc(probes::Work)(id, buffer.Data(), buffer.Length())) {
            EXPECT_EQ(buffer.ToZero(), std::string("keep").substr(0, asked));
            EXPECT_EQ(*buffer.Length(), asked);
            return "refused";
        }
        capacity = *buffer.Length();
        return buffer.ToZero();
    }
};

}  // namespace

// The exported names are compared as an exact set, so any extra export fails the test too.
TEST(ModuleFileGen2, ShowsOnlyItsProtocolExports) {
    EXPECT_EQ(dynamicSymbols(fixturePath("Gena08a")),
              (std::set<std::string>{"VersionYYYYMMDD", "CloneCreate", "CloneFree", "LogPathSet", "LogLevelSet",
                                     "LogDefine", "LogEnable", "LogDisable", "AppIconDefine", "Alarm", "Retreat",
                                     "PathSystemSet", "ProbeWork", "ProbeState", "ProbeModule"}));
}

// The lowest free record is handed out again, and reuse resets its folder to the default
// "../System/" even though "/sys/" had been set. Freeing an id never handed out, or a negative
// one, changes nothing.
TEST_F(CloneRegistryTest, FirstFreeRecordIsReusedAndReset) {
    EXPECT_EQ(gena.Id(), 0);
    EXPECT_EQ(cloneCreate(), 1);
    EXPECT_EQ(cloneCreate(), 2);
    folderSet(0, "/sys/");
    cloneFree(0);
    EXPECT_EQ(state(0), "?");  // freed: no longer an instance
    EXPECT_EQ(cloneCreate(), 0);
    EXPECT_EQ(state(0), "AlarmCount=0;Objects=00;Folder=../System/");
    cloneFree(2);
    cloneFree(1);
    EXPECT_EQ(cloneCreate(), 1);
    cloneFree(7);  // never handed out: nothing changes
    cloneFree(-1);
    EXPECT_EQ(cloneCreate(), 2);
}

// The two objects ("11") exist from the first Alarm until the count drops back to 0. A surplus
// Retreat still returns true and leaves the count at 0.
TEST_F(CloneRegistryTest, ObjectsLiveFromTheFirstAlarmToTheLastRetreat) {
    EXPECT_TRUE(alarm(0));
    EXPECT_TRUE(alarm(0));
    EXPECT_EQ(state(0), "AlarmCount=2;Objects=11;Folder=../System/");
    EXPECT_TRUE(retreat(0));
    EXPECT_EQ(state(0), "AlarmCount=1;Objects=11;Folder=../System/");
    EXPECT_TRUE(retreat(0));
    EXPECT_EQ(state(0), "AlarmCount=0;Objects=00;Folder=../System/");
    EXPECT_TRUE(retreat(0));  // one too many: nothing changes, still true
    EXPECT_EQ(state(0), "AlarmCount=0;Objects=00;Folder=../System/");
    EXPECT_EQ(live(), "LiveObjects=0");
}

// Freeing an instance without Retreat leaves its two objects alive. They are destroyed only when
// the record is handed out again.
TEST_F(CloneRegistryTest, ReusedRecordFreesWhatTheOldInstanceLeft) {
    std::int32_t id = cloneCreate();
    ASSERT_TRUE(alarm(id));
    EXPECT_EQ(live(), "LiveObjects=2");
    cloneFree(id);  // without its Retreat
    EXPECT_EQ(cloneCreate(), id);
    EXPECT_EQ(live(), "LiveObjects=0");
    EXPECT_EQ(state(id), "AlarmCount=0;Objects=00;Folder=../System/");
}

// This covers three kinds of refused id: a negative one, a freed one and one never handed out. All
// of them are refused by every call, and no objects are created.
TEST_F(CloneRegistryTest, IdNotHandedOutIsRefused) {
    cloneFree(cloneCreate());  // id 1 was handed out and freed
    for (std::int32_t id : {-1, 1, 5}) {
        EXPECT_FALSE(alarm(id)) << id;
        EXPECT_FALSE(retreat(id)) << id;
        std::int32_t capacity = 20;
        EXPECT_EQ(work(id, capacity), "refused") << id;
    }
    EXPECT_EQ(live(), "LiveObjects=0");
}

// Work answers only between Alarm and the matching Retreat. It writes 12 characters and reports 12
// as the new length.
TEST_F(CloneRegistryTest, WorkWaitsForAlarm) {
    std::int32_t capacity = 20;
    EXPECT_EQ(work(0, capacity), "refused");
    ASSERT_TRUE(alarm(0));
    EXPECT_EQ(work(0, capacity), "0123456789AB");
    EXPECT_EQ(capacity, 12);
    ASSERT_TRUE(retreat(0));
    capacity = 20;
    EXPECT_EQ(work(0, capacity), "refused");
}

// When object creation fails or throws, Alarm returns false, the count stays 0 and no objects
// remain. The folder keeps the steering value, and a later Alarm with a valid folder succeeds.
TEST_F(CloneRegistryTest, FailedObjectsUndoTheAlarm) {
    for (const char* steer : {"fail", "throw"}) {
        folderSet(0, steer);
        EXPECT_FALSE(alarm(0)) << steer;
        EXPECT_EQ(state(0), std::string("AlarmCount=0;Objects=00;Folder=") + steer);
        EXPECT_EQ(live(), "LiveObjects=0") << steer;
    }
    folderSet(0, "/sys/");
    EXPECT_TRUE(alarm(0));  // a later Alarm tries again
    EXPECT_TRUE(retreat(0));
}

// The text is cut to the capacity: capacity 5 gives "01234", and any capacity from 12 up gives all
// 12 characters. Capacity 0 gives an empty string.
TEST_F(CloneRegistryTest, TextIsCutToTheCapacity) {
    ASSERT_TRUE(alarm(0));
    struct Case {
        std::int32_t capacity;
        std::string text;
        std::int32_t after;
    };
    for (const Case& c :
         {Case{5, "01234", 5}, Case{12, "0123456789AB", 12}, Case{100, "0123456789AB", 12}, Case{0, "", 0}}) {
        std::int32_t capacity = c.capacity;
        EXPECT_EQ(work(0, capacity), c.text) << c.capacity;
        EXPECT_EQ(capacity, c.after) << c.capacity;
    }
    // A negative length or a null buffer or length pointer makes TextCutReturn return false
    // without writing.
    std::int32_t negative = -1;
    char buffer[4] = "abc";
    EXPECT_FALSE(fw::TextCutReturn(buffer, &negative, "x"));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_FALSE(fw::TextCutReturn(nullptr, &negative, "x"));
    EXPECT_FALSE(fw::TextCutReturn(buffer, nullptr, "x"));
    ASSERT_TRUE(retreat(0));
}

// At level 10, every Enable writes "Начало" even when logging is already on, and every Disable
// writes "Конец" until it is off. An Alarm on unknown id 4 logs False without a count.
TEST_F(CloneRegistryTest, LogMarksEveryEnablingAndTheCounts) {
    fs::create_directories(dir.path() + "log");
    gena.LogPathSet(dir.path() + "log/");
    gena.LogLevelSet(10);
    gena.LogDefine();
    gena.LogEnable();
    gena.LogEnable();
    alarm(0);
    retreat(0);
    alarm(4);
    gena.LogDisable();
    gena.LogDisable();
    gena.LogDisable();  // already off: writes nothing
    EXPECT_EQ(logLines(dir.path() + "log/"), (std::vector<std::string>{
                                                 "Gena08a: (1) Начало"_cp,
                                                 "Gena08a: (1) Начало"_cp,
                                                 "Gena08a: (10) Alarm(0)=True AlarmCount(0)=1",
                                                 "Gena08a: (10) Retreat(0)=True AlarmCount(0)=0",
                                                 "Gena08a: (10) Alarm(4)=False",
                                                 "Gena08a: (1) Конец"_cp,
                                                 "Gena08a: (1) Конец"_cp,
                                             }));
}

// Level 11 adds a "..." line before each call's result line.
TEST_F(CloneRegistryTest, CallLinesAtLevelEleven) {
    fs::create_directories(dir.path() + "log");
    gena.LogPathSet(dir.path() + "log/");
    gena.LogLevelSet(11);
    gena.LogDefine();
    gena.LogEnable();
    alarm(0);
    retreat(0);
    gena.LogDisable();
    EXPECT_EQ(logLines(dir.path() + "log/"), (std::vector<std::string>{
                                                 "Gena08a: (1) Начало"_cp,
                                                 "Gena08a: (11) Alarm(0)...",
                                                 "Gena08a: (10) Alarm(0)=True AlarmCount(0)=1",
                                                 "Gena08a: (11) Retreat(0)...",
                                                 "Gena08a: (10) Retreat(0)=True AlarmCount(0)=0",
                                                 "Gena08a: (1) Конец"_cp,
                                             }));
}

// Without LogPathSet the module keeps no log, and enabling it leaves the host's enable counter at
// zero.
TEST_F(CloneRegistryTest, NoLogFolderNoLogging) {
    gena.LogDefine();
    gena.LogEnable();
    EXPECT_EQ(om::LogEnableCount, 0u);  // the host's log is the test's own, untouched
    gena.LogDisable();
}

// The version is read through its fixed-size buffer and must match exactly.
TEST_F(CloneRegistryTest, VersionInItsFixedBuffer) {
    std::string version;
    gena.VersionGet(version);
    EXPECT_EQ(version, "20170519");
}
