// The module file through the card index's binding: the protocol, the
// look-ups and the rule by which every text goes back into the caller's
// buffer.
#include <filesystem>

#include "ZamiFixture.h"

namespace zami_test {
namespace {

class ExportsTest : public ZamiTest {
protected:
    void SetUp() override {
        ZamiTest::SetUp();
        ASSERT_TRUE(zami.LoadQuiet());
        zami.PathSystemSet(dir.path());
    }
    void TearDown() override {
        while (zami.IsLoaded()) zami.Unload();
        ZamiTest::TearDown();
    }

    // An export with one text: its answer, the text it leaves in a buffer
    // preset with `preset` and the capacity after the call.
    struct Answer {
        bool result;
        std::string text;
        std::int32_t capacity;
        bool operator==(const Answer&) const = default;
    };
    Answer ask(const fw::Export<fw::exports::BoolIdStrBuf>& e, const std::string& text,
               const std::string& preset = "keep", int capacity = 1024) const {
        fw::TOutBuffer buffer(preset, capacity);
        bool result = zami.Proc(e)(zami.Id(), text.c_str(), buffer.Data(), buffer.Length());
        return {result, buffer.ToZero(), *buffer.Length()};
    }

    TZamiDll zami;
};

TEST_F(ExportsTest, VersionAndExports) {
    std::string version;
    zami.VersionGet(version);
    EXPECT_EQ(version, "20101213");
    for (const char* name : {"PathSystemSet", "ExecuteCard", "ExecutePeriodCard", "FindNameOf", "FindKOfName",
                             "FindKOfNamePeriod", "CloneCreate", "AppIconDefine", "Alarm", "Retreat"})
        EXPECT_TRUE(zami.ProcExists(name)) << name;
}

TEST_F(ExportsTest, FirstAlarmLogsOneLineAtLevelTen) {
    std::string log = dir.path() + "log/";
    std::filesystem::create_directories(log);
    zami.LogPathSet(log);
    zami.LogLevelSet(10);
    zami.LogDefine();
    zami.LogEnable();
    ASSERT_EQ(zami.Id(), 0);
    EXPECT_TRUE(zami.Alarm());
    EXPECT_TRUE(zami.Retreat());
    zami.LogDisable();
    EXPECT_EQ(logLines(log), (std::vector<std::string>{
                                 "Zami08a: (1) Начало"_cp,
                                 "Zami08a: (10) Alarm(0)=True AlarmCount(0)=1",
                                 "Zami08a: (10) Retreat(0)=True AlarmCount(0)=0",
                                 "Zami08a: (1) Конец"_cp,
                             }));
}

// Before the first Alarm there is no book: every look-up fails and gives
// the caller's text back.
TEST_F(ExportsTest, LookUpsNeedAnAlarmedInstance) {
    bookWrite(book(), {{"01", "Рабочие"_cp}});
    EXPECT_EQ(ask(fw::exports::zami08a::FindNameOf, "0"), (Answer{false, "keep", 4}));
    ASSERT_TRUE(zami.Alarm());
    EXPECT_EQ(ask(fw::exports::zami08a::FindNameOf, "0"), (Answer{true, "Рабочие"_cp, 7}));
    ASSERT_TRUE(zami.Retreat());
    EXPECT_EQ(ask(fw::exports::zami08a::FindNameOf, "0"), (Answer{false, "keep", 4}));
}

// The book is fixed at the first Alarm; a later folder does not move it.
TEST_F(ExportsTest, TheBookIsTheFolderOfTheFirstAlarm) {
    bookWrite(book(), {{"01", "Рабочие"_cp}});
    ASSERT_TRUE(zami.Alarm());
    zami.PathSystemSet(dir.path() + "other/");
    EXPECT_EQ(zami.FindNameOf("0", "-"), "Рабочие"_cp);
    ASSERT_TRUE(zami.Retreat());
}

class LookUpTest : public ExportsTest {
protected:
    void SetUp() override {
        ExportsTest::SetUp();
        bookWrite(book(), {
                              {"01", "Рабочие"_cp, "", "", "20091231"},
                              {"02", "Служащие"_cp},
                              {"11", "Рабочие"_cp, "", "20100101", ""},
                              {"12", "Без наименования"_cp},
                          });
        ASSERT_TRUE(zami.Alarm());
    }
    void TearDown() override {
        zami.Retreat();
        ExportsTest::TearDown();
    }
};

TEST_F(LookUpTest, NameOfCode) {
    EXPECT_EQ(zami.FindNameOf("1", "-"), "Служащие"_cp);
    EXPECT_EQ(zami.FindNameOf("7", "-"), "-");  // no such category
    EXPECT_EQ(zami.FindNameOf("", "-"), "-");
}

TEST_F(LookUpTest, CodeOfNameOnADate) {
    struct Case {
        std::string name, date, code;
    } cases[] = {
        {"Рабочие"_cp, "20090615", "0"},  {"Рабочие"_cp, "20091231", "0"}, {"Рабочие"_cp, "20100101", "2"},
        {"Служащие"_cp, "20200101", "1"}, {"Рабочие"_cp, "", "0"},          {"рабочие"_cp, "", "-"},
        {"", "20100101", "-"},
    };
    for (const Case& c : cases) {
        std::string code;
        bool found = zami.FindKOfNamePeriod(c.name, c.date, "-", code);
        EXPECT_EQ(found, c.code != "-") << om::cp1251ToUtf8(c.name) << " " << c.date;
        EXPECT_EQ(code, c.code) << om::cp1251ToUtf8(c.name) << " " << c.date;
    }
}

// The schema keeps its cache between calls: a category found once is tried
// before the file's earlier namesakes.
TEST_F(LookUpTest, CategoriesFoundBeforeAreTriedFirst) {
    std::string code;
    EXPECT_TRUE(zami.FindKOfName("Рабочие"_cp, "-", code));
    EXPECT_EQ(code, "0");
    EXPECT_FALSE(zami.FindKOfName("", "-", code));
    EXPECT_EQ(code, "-");
    EXPECT_TRUE(zami.FindKOfNamePeriod("Рабочие"_cp, "20150101", "-", code));
    EXPECT_EQ(code, "2");
    EXPECT_TRUE(zami.FindKOfNamePeriod("Рабочие"_cp, "", "-", code));
    EXPECT_EQ(code, "2");
}

// Every answer, and on failure the caller's own text, goes back cut to the
// capacity, which then holds the length written.
TEST_F(LookUpTest, TextsAreCutToTheCapacity) {
    EXPECT_EQ(ask(fw::exports::zami08a::FindNameOf, "3", "keep", 5), (Answer{true, "Без н"_cp, 5}));
    EXPECT_EQ(ask(fw::exports::zami08a::FindNameOf, "1", "keep", 20), (Answer{true, "Служащие"_cp, 8}));
    EXPECT_EQ(ask(fw::exports::zami08a::FindNameOf, "7", "previous", 4), (Answer{false, "prev", 4}));
    EXPECT_EQ(ask(fw::exports::zami08a::FindKOfName, "", "00", 8), (Answer{false, "00", 2}));
}

}  // namespace
}  // namespace zami_test

namespace zami_test {
namespace {

TEST(ZamiBinding, WithoutTheModuleGivesTheDefaults) {
    fw::TDllZami08a zami;
    zami.Candidates = {"/nonexistent/Zami08a.so"};
    EXPECT_FALSE(zami.LoadQuiet());
    EXPECT_EQ(zami.FindNameOf("1", "dflt"), "dflt");
    std::string code = "old";
    EXPECT_FALSE(zami.FindKOfNamePeriod("Рабочие"_cp, "20100101", "", code));
    EXPECT_EQ(code, "");
    code = "7";
    EXPECT_FALSE(zami.ExecutePeriodCard("", "20100101", code));
    EXPECT_EQ(code, "7");
}

// The category book the build writes into the system folder names the
// categories of insured persons, so the older card indexes find them.
TEST_F(ExportsTest, ShippedBookNamesTheInsuredCategories) {
    zami.PathSystemSet(std::string(OM_BASE_DIR) + "/System/");
    ASSERT_TRUE(zami.Alarm());
    for (const std::string& name :
         {"Наемные работники"_cp, "Временно пребывающие иностранные граждане и лица без гражданства"_cp}) {
        std::string code;
        EXPECT_TRUE(zami.FindKOfName(name, "", code)) << name;
        EXPECT_EQ(zami.FindNameOf(code, ""), name);
    }
    zami.Retreat();
}

}  // namespace
}  // namespace zami_test
