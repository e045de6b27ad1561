// Both personal-card plug-ins through their real files, as the main
// program and the card index drive them: the instance registry, the counted
// Alarm and Retreat, the log folder of the first Alarm, PerformDelete on
// the card base, the look-ups for outside programs and the window's caption.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "AnswerBox.h"
#include "CardFixture.h"
#include "DayLog.h"
#include "HeadlessTest.h"
#include "TempFolder.h"
#include "db/BaseFormat.h"
#include "host/DllDocum.h"

using namespace card_test;

namespace {

class CardPluginTest : public HeadlessTest, public ::testing::WithParamInterface<std::string> {
protected:
    TempFolder dir;
    fw::TDllDocum doc;

    TempFolder base;
    std::string baseFolder = cardBaseFolderMake(base.path());

    // The module bound on the base folder Base (one with the card index and
    // both system modules by default), its other folders in the temporary
    // folder, for 2017.
    void bind(fw::TDllDocum& Dll) const { bind(Dll, baseFolder); }
    void bind(fw::TDllDocum& Dll, const std::string& Base) const {
        Dll.Candidates = {GetParam()};
        ASSERT_TRUE(Dll.LoadQuiet()) << GetParam();
        Dll.PathOmBaseSet(Base);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (Dll.*set)(dir.path());
        Dll.YearSet(2017);
    }
    std::string cardBase() const { return dir.path() + "Tamo/Data/2017/Main.OmB"; }
    void TearDown() override {
        doc.Unload();
        HeadlessTest::TearDown();
    }
    // FindNameOfK of card K with a roomy buffer.
    LookupCall surnameOf(const std::string& K) const { return lookupCall(doc, "FindNameOfK", K, std::string(64, '\0'), 60); }
};

TEST_P(CardPluginTest, InstanceIdsGoOnFromTheHighest) {
    fw::TDllDocum first, second, third;
    first.Candidates = second.Candidates = third.Candidates = {GetParam()};
    ASSERT_TRUE(first.LoadQuiet());
    ASSERT_TRUE(second.LoadQuiet());
    EXPECT_EQ(first.Id(), 0);
    EXPECT_EQ(second.Id(), 1);
    first.Unload();  // CloneFree(0) while 1 lives
    ASSERT_TRUE(third.LoadQuiet());
    EXPECT_EQ(third.Id(), 2);
    third.Unload();
    second.Unload();
}

// The objects live from the first Alarm to the last Retreat: the card base
// answers the look-ups only meanwhile.
TEST_P(CardPluginTest, AlarmAndRetreatCount) {
    bind(doc);
    cardsWrite(cardBase(), {{{"К"_cp, "00012"}, {"ФФ"_cp, "Петрова"_cp}}});
    EXPECT_FALSE(surnameOf("00012").result);
    ASSERT_TRUE(doc.Alarm());
    ASSERT_TRUE(doc.Alarm());
    EXPECT_TRUE(doc.Retreat());
    EXPECT_TRUE(surnameOf("00012").result);
    EXPECT_TRUE(doc.Retreat());
    EXPECT_FALSE(surnameOf("00012").result);
    EXPECT_FALSE(doc.Retreat());
}

// The folders and the card base are the first Alarm's: a later YearSet
// does not move them.
TEST_P(CardPluginTest, YearSetAfterTheFirstAlarmKeepsTheYear) {
    bind(doc);
    ASSERT_TRUE(doc.Alarm());
    doc.YearSet(2018);
    cardsWrite(cardBase(), {{{"К"_cp, "20170001"}, {"ФФ"_cp, "Петрова"_cp}}});
    const LookupCall surname = surnameOf("20170001");
    EXPECT_TRUE(surname.result);
    EXPECT_EQ(surname.bytes.substr(0, std::size_t(surname.capacity)), "Петрова"_cp);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "Tamo/Data/2018"));
    doc.Retreat();
}

// The first Alarm makes the work home's "Log" only when the host gave no
// log folder.
TEST_P(CardPluginTest, FirstAlarmMakesTheLogFolderOnlyWhenNoneWasGiven) {
    for (bool given : {false, true}) {
        TempFolder work;
        fw::TDllDocum dll;
        bind(dll);
        dll.PathExpSet(work.path());
        if (given) dll.LogPathSet(dir.path());
        ASSERT_TRUE(dll.Alarm());
        EXPECT_EQ(std::filesystem::is_directory(work.path() + "Tamo/Log"), !given) << given;
        EXPECT_TRUE(std::filesystem::is_directory(work.path() + "Tamo/Rtf"));
        dll.Retreat();
        dll.Unload();
    }
}

// The HR officer's reference КР names the deleted card in any group path;
// a longer code that ends alike is another card; a card held by an open
// editor would get its reference back and is reported.
TEST_P(CardPluginTest, PerformDeleteDropsTheDeletedOfficer) {
    bind(doc);
    ASSERT_TRUE(doc.Alarm());
    const std::vector<Props> cards = {
        {{"К"_cp, "20170001"}, {"П"_cp, " "}, {"КР"_cp, "\\ \\00012"}, {"КАИ"_cp, "Петрова А.А."_cp}},
        {{"К"_cp, "20170002"}, {"П"_cp, " "}, {"КР"_cp, "\\ \\20170005\\00012"}},
        {{"К"_cp, "20170003"}, {"П"_cp, " "}, {"КР"_cp, "\\ \\000120"}},
        {{"К"_cp, "20170004"}, {"П"_cp, " "}, {"И"_cp, "1"}, {"ФФ"_cp, "Без кадровика"_cp}},
    };
    cardsWrite(cardBase(), cards);
    EXPECT_EQ(doc.PerformDelete("\\ \\00012"), 0);
    EXPECT_EQ(cardValue(cardBase(), "20170001", "КР"_cp), "-");
    EXPECT_EQ(cardValue(cardBase(), "20170001", "КАИ"_cp), "Петрова А.А."_cp);
    EXPECT_EQ(cardValue(cardBase(), "20170002", "КР"_cp), "-");
    EXPECT_EQ(cardValue(cardBase(), "20170003", "КР"_cp), "\\ \\000120");
    EXPECT_EQ(cardValue(cardBase(), "20170004", "ФФ"_cp), "Без кадровика"_cp);

    const std::string log = dir.path() + "log/";
    std::filesystem::create_directories(log);
    doc.LogPathSet(log);
    doc.LogLevelSet(0);
    doc.LogDefine();
    doc.LogEnable();
    cardsWrite(cardBase(), {{{"К"_cp, "20170006"}, {"П"_cp, " "}, {"И"_cp, "1"}, {"ФН"_cp, "21"},
                             {"ФФ"_cp, "Кузнецова"_cp}, {"ФИ"_cp, "Ольга"_cp}, {"ФО"_cp, "Ивановна"_cp},
                             {"КР"_cp, "\\ \\00012"}},
                            {{"К"_cp, "20170007"}, {"П"_cp, " "}, {"КР"_cp, "\\ \\00012"}}});
    EXPECT_EQ(doc.PerformDelete("\\ \\00012"), -1);
    EXPECT_EQ(cardValue(cardBase(), "20170006", "КР"_cp), "\\ \\00012");
    EXPECT_EQ(cardValue(cardBase(), "20170007", "КР"_cp), "-");
    const std::vector<std::string> lines = dayLogLines(log);
    const std::string held =
        "- Ссылка на удаляемую карточку не снята, карточка открыта для исправления: (21) Кузнецова Ольга Ивановна"_cp;
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(held); }),
              lines.end());
    doc.LogDisable();
    doc.Retreat();
}

// A card base whose hold byte a crash left set, kept so at the user's word,
// was not walked: the answer is not "done" and the officer's reference
// stands.
TEST_P(CardPluginTest, PerformDeleteOnACardBaseWhoseHoldIsKeptIsNotDone) {
    bind(doc);
    ASSERT_TRUE(doc.Alarm());
    cardsWrite(cardBase(), {{{"К"_cp, "20170001"}, {"П"_cp, " "}, {"КР"_cp, "\\ \\00012"}}});
    {
        std::fstream f(cardBase(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(om::base::kHoldOffset);
        f.put(char(om::base::kHoldOpen));
    }
    answerBox("Отменить"_cp);
    EXPECT_NE(doc.PerformDelete("\\ \\00012"), 0);
    answerBox("Разрешить"_cp);
    EXPECT_EQ(cardValue(cardBase(), "20170001", "КР"_cp), "\\ \\00012");
    doc.Retreat();
}

TEST_P(CardPluginTest, PerformDeleteWithoutCardBaseIsDone) {
    bind(doc);
    ASSERT_TRUE(doc.Alarm());
    EXPECT_EQ(doc.PerformDelete("\\ \\00012"), 0);
    EXPECT_FALSE(std::filesystem::exists(cardBase()));
    doc.Retreat();
}

// The look-ups copy the answer or the caller's default, cut to the
// capacity without a box, and never write past the capacity and its zero.
TEST_P(CardPluginTest, LookupsCutSilentlyToTheCapacity) {
    bind(doc);
    ASSERT_TRUE(doc.Alarm());
    cardsWrite(cardBase(), {{{"К"_cp, "20170001"}, {"ФН"_cp, "15"}, {"ФФ"_cp, "Петрова"_cp}, {"ФИ"_cp, "Анна"_cp},
                             {"ФДр"_cp, "19800102"}, {"ДН"_cp, "Инспектор"_cp}}});
    struct Case {
        const char* what;
        const char* export_;
        std::string key, preset;
        std::int32_t capacity;
        bool result;
        std::string bytes;
        std::int32_t capacityAfter;
    };
    const std::string pad(6, '#');
    const Case cases[] = {
        {"no card: the default kept", "FindTNOfK", "20179999", "abc" + std::string(1, '\0') + pad, 10, false,
         "abc" + std::string(1, '\0') + pad, 3},
        {"a surname cut", "FindNameOfK", "20170001", pad + pad, 4, true, "Петр"_cp + std::string(1, '\0') + "#######",
         4},
        {"an unterminated default read within the capacity", "FindTNOfK", "", "abcdef" + pad, 2, false,
         "ab" + std::string(1, '\0') + "def" + pad, 2},
        {"the first name", "FindName1OfK", "20170001", pad + pad, 10, true, "Анна"_cp + std::string(1, '\0') + "#######", 4},
        {"the birth date", "FindBornYMDOfK", "20170001", pad + pad, 8, true, "19800102" + std::string(1, '\0') + "###", 8},
        {"the post", "FindJobOfK", "20170001", pad + pad, 20, true, "Инспектор"_cp + std::string(1, '\0') + "##", 9},
        {"a card by its number", "FindKOfTN", "15", pad + pad, 20, true, "20170001" + std::string(1, '\0') + "###", 8},
    };
    for (const Case& c : cases) {
        const LookupCall call = lookupCall(doc, c.export_, c.key, c.preset, c.capacity);
        EXPECT_EQ(call.result, c.result) << c.what;
        EXPECT_EQ(call.bytes, c.bytes) << c.what;
        EXPECT_EQ(call.capacity, c.capacityAfter) << c.what;
    }
    doc.Retreat();
}

TEST_P(CardPluginTest, ExecuteCaptions) {
    bind(doc);
    ASSERT_TRUE(doc.Alarm());
    struct Case {
        std::string caption, g;
        int year;
        std::string shown;
    } cases[] = {
        {"Мои карточки"_cp, "", 2017, "Мои карточки за 2017 год"_cp},
        {"", "", 0, "Карточки"_cp},
        {"", "\\ \\12", 2018, "Карточки (Иванов Пётр Сергеевич) за 2018 год"_cp},
    };
    for (const Case& c : cases) {
        std::string shown;
        ui::testing::onModal([&](ui::Form& f) {
            shown = f.caption();
            return ui::mrCancel;
        });
        EXPECT_TRUE(doc.Execute(c.caption, c.g, c.year));
        EXPECT_EQ(shown, c.shown);
    }
    doc.Retreat();
}

TEST_P(CardPluginTest, ExecuteWithoutTheCardIndexShowsItsBox) {
    bind(doc, dir.path());
    ASSERT_TRUE(doc.Alarm());
    answerBoxExpect("Внимание!"_cp,
                    "\rВыполнение невозможно!\rНеобходим модуль \"Rost16a.so\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp,
                    "Отмена"_cp);
    EXPECT_FALSE(doc.Execute("", "", 0));
    doc.Retreat();
}

// Only the protocol's exports are visible in the file.
TEST_P(CardPluginTest, ShowsOnlyTheProtocolExports) {
    const std::string command = "nm -D --defined-only '" + GetParam() + "' 2>/dev/null";
    FILE* nm = popen(command.c_str(), "r");
    if (!nm) GTEST_SKIP() << "no nm";
    std::set<std::string> shown;
    char line[512];
    while (fgets(line, sizeof line, nm)) {
        char type = 0;
        char name[400] = {};
        if (sscanf(line, "%*s %c %399s", &type, name) == 2 && (type == 'T' || type == 'W' || type == 'D' || type == 'B'))
            shown.insert(name);
    }
    if (pclose(nm) != 0 && shown.empty()) GTEST_SKIP() << "no nm";
    const std::set<std::string> protocol = {
        "CloneCreate", "CloneFree", "VersionYYYYMMDD", "AppIconDefine", "LogPathSet", "LogLevelSet", "LogDefine",
        "LogEnable", "LogDisable", "Alarm", "Retreat", "PathOmBaseSet", "PathBDSet", "PathSysSet", "PathExpSet",
        "PrnAppSet", "FileNameSet", "FileNameGet", "FileExtSet", "YearSet", "Execute", "PerformDelete", "FindKOfTN",
        "FindValueOfKField", "FindTNOfK", "FindNameOfK", "FindName1OfK", "FindName2OfK", "FindBornYMDOfK",
        "FindJobOfK"};
    EXPECT_EQ(shown, protocol);
}

INSTANTIATE_TEST_SUITE_P(CardModules, CardPluginTest, ::testing::Values(OM_BELO09A, OM_BENA09A),
                         [](const auto& info) { return std::filesystem::path(info.param).stem().string(); });

}  // namespace
