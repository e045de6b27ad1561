// The card-index module file through the plug-in protocol: instances, the
// first activation's folders, the document modules it loads, checks and
// configures, the log banner and the returned-text rule.
#include "CardIndexFixture.h"
#include "os/library.h"

using namespace rost16a_test;

namespace {

// The directories below the test folder, relative to it.
std::vector<std::string> foldersBelow(const std::string& root) {
    // Each directory's path with the root cut off and "/" appended, sorted because
    // recursive_directory_iterator gives no fixed order; cutting root.size() characters assumes
    // root already ends in a separator.
    std::vector<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_directory()) folders.push_back(entry.path().string().substr(root.size()) + "/");
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Only the opening of the warning; the tests append the module's file name and "\"!\r".
const std::string kOutdatedText = "\rУстаревшая версия модуля \""_cp;

}  // namespace

// Ids run one above the highest instance alive, 0 when none is: after 0 and 1 are made and 0
// freed, 1 is alive and 2 comes next; freeing 2 leaves 1 alive, so 2 comes again; with 1 and 2
// freed none is alive and 0 comes back.
TEST(CardIndexInstances, IdsAreOneAboveTheHighestAlive) {
    os::Library module;
    ASSERT_TRUE(module.load(OM_ROST16A));
    // The exports are found by name in the loaded module file and cast to the protocol's pointer
    // types; both must exist or the test stops here.
    auto* create = reinterpret_cast<fw::exports::ProcPtr*>(module.symbol("CloneCreate"));
    auto* release = reinterpret_cast<fw::exports::ProcInt*>(module.symbol("CloneFree"));
    ASSERT_TRUE(create && release);
    // Yields -1 if CloneCreate writes no id.
    auto made = [create] {
        std::int32_t id = -1;
        create(&id);
        return id;
    };
    EXPECT_EQ(made(), 0);
    EXPECT_EQ(made(), 1);
    release(0);
    EXPECT_EQ(made(), 2);
    release(7);  // names no instance: nothing changes
    release(2);
    EXPECT_EQ(made(), 2);  // the highest freed is the next handed out
    release(1);
    release(2);
    EXPECT_EQ(made(), 0);
    release(0);
}

TEST_F(CardIndexTest, FirstAlarmMakesTheFolderTreeAndConfiguresTheDocumentModules) {
    docPlace("Wela09a");
    logOn("");  // the host keeps no log: the module makes its own
    // The year is written with four digits, zero-padded, as the folder bd/Tamo/Data/0987/ shows.
    configure(987);
    // Empties the journal so that the check below sees only what Alarm caused.
    journal();
    ASSERT_TRUE(rost.Alarm());
    EXPECT_EQ(foldersBelow(dir.path()),
              (std::vector<std::string>{"base/", "base/Corix/", "base/Tamo/", "base/Tamo/Dll/", "bd/", "bd/Tamo/",
                                        "bd/Tamo/Data/", "bd/Tamo/Data/0987/", "exp/", "exp/Tamo/", "exp/Tamo/Data/",
                                        "exp/Tamo/Log/", "exp/Tamo/Rtf/", "log/", "sys/", "sys/System/",
                                        "sys/System/ARus/"}));
    EXPECT_EQ(journal(), "CloneCreate;VersionYYYYMMDD;LogPathSet(" + exp +
                             "Tamo/Log/);LogLevelSet(0);LogDefine;LogEnable;AppIconDefine(none);PathOmBaseSet(7," +
                             base + ");PathBDSet(7," + bd + ");PathSysSet(7," + sys + ");PathExpSet(7," + exp +
                             ");PrnAppSet(7,);YearSet(7,987);");
    // Activations are counted: this raises the count, the next Retreat only lowers it, the one
    // after it releases the document modules, and a Retreat at zero fails.
    EXPECT_TRUE(rost.Alarm());  // a second activation makes nothing
    EXPECT_TRUE(rost.Retreat());
    EXPECT_EQ(journal(), "");
    EXPECT_TRUE(rost.Retreat());  // the last one releases the document modules
    EXPECT_EQ(journal(), "LogDisable;CloneFree(7);");
    EXPECT_FALSE(rost.Retreat());
}

// With the root unreachable, the box offers Повтор and Отмена; Отмена fails Alarm without counting
// it, so once the folder exists the next Alarm repeats the whole first activation, year folder
// included.
TEST_F(CardIndexTest, ARootThatCannotBeEnteredEndsTheFirstAlarmUntilItExists) {
    configure();
    rost.PathBDSet(dir.path() + "nowhere/");
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    EXPECT_FALSE(rost.Alarm());
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Повтор"_cp, "Отмена"_cp}));
    EXPECT_FALSE(rost.Retreat());  // the count stayed at 0
    fs::create_directories(dir.path() + "nowhere");
    EXPECT_TRUE(rost.Alarm());  // the whole first activation runs again
    EXPECT_TRUE(fs::is_directory(dir.path() + "nowhere/Tamo/Data/2017"));
    EXPECT_TRUE(rost.Retreat());
}

TEST_F(CardIndexTest, AnOutdatedOrVersionlessDocumentModuleFailsTheFirstAlarm) {
    // Each pass removes the Tamo folder and the log first, so that no module or log line of the
    // previous pass is seen.
    for (const char* module : {"Bena09a", "Belo09a"}) {
        SCOPED_TRACE(module);
        fs::remove_all(base + "Tamo");
        docPlace(module);
        fs::remove_all(log);
        fs::create_directories(log);
        logOn(log);
        configure();
        journal();
        SeenBox seen;
        answerBox("Отмена"_cp, &seen);
        EXPECT_FALSE(rost.Alarm());
        const std::string file = std::string(module) + ".so";
        EXPECT_EQ(seen.caption, "Внимание!"_cp);
        EXPECT_EQ(seen.text, kOutdatedText + file + "\"!\r");
        EXPECT_EQ(seen.buttons, std::vector<std::string>{"Отмена"_cp});
        // The refusal is also logged at level 0 with the same text as the box, without the line
        // breaks.
        const auto lines = logLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Rost16a: (0) ОТМЕНА! Устаревшая версия модуля \""_cp + file + "\"!"),
                  lines.end());
        // Freed again: never configured, released.
        const std::string calls = journal();
        // No LogPathSet means the module was never configured, only created, checked and freed.
        EXPECT_EQ(calls.find("LogPathSet"), std::string::npos) << calls;
        EXPECT_TRUE(calls.ends_with("LogDisable;CloneFree(7);")) << calls;
        EXPECT_FALSE(rost.Retreat());
        rost.LogDisable();
    }
}

// Sevi09a is placed first, yet Bena09a is checked first; the single VersionYYYYMMDD shows that the
// check stopped at Bena09a and never read Sevi09a's version, while both created modules were
// freed.
TEST_F(CardIndexTest, TheCheckStopsAtTheFirstOutdatedModule) {
    docPlace("Sevi09a");  // record card T-4, "20161117": current, but after Bena09a in record order
    docPlace("Bena09a");
    configure();
    answerBox("Отмена"_cp);
    EXPECT_FALSE(rost.Alarm());
    EXPECT_EQ(journal(), "CloneCreate;CloneCreate;VersionYYYYMMDD;LogDisable;CloneFree(7);LogDisable;CloneFree(7);");
}

TEST_F(CardIndexTest, AModuleOfTheMinimumVersionPasses) {
    docPlace("Sevi09a");
    configure();
    EXPECT_TRUE(rost.Alarm());
    EXPECT_TRUE(rost.Retreat());
}

// A file in the Dll folder that fails to load is logged with its full path and skipped, and the
// activation still succeeds.
TEST_F(CardIndexTest, AFileThatIsNoModuleIsSkippedAndLogged) {
    fs::create_directories(base + "Tamo/Dll");
    fileWrite(base + "Tamo/Dll/Wela09a.so", "not a module");
    logOn(log);
    configure();
    EXPECT_TRUE(rost.Alarm());
    const auto lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Rost16a: (0) OmDll: \""_cp + base + "Tamo/Dll/Wela09a.so\" не загружается, пропущен"_cp),
              lines.end());
    EXPECT_TRUE(rost.Retreat());
}

// Each log line takes 13 more bytes before its text and 2 after it in the file, so the size is 13
// + banner + 2 + 13 + closing + 2.
TEST_F(CardIndexTest, LogBannerBytes) {
    logOn(log);
    rost.LogDisable();
    const std::string banner = "Rost16a: (0) " + std::string(20, '.') + " Версия=20180619"_cp;
    const std::string closing = "Rost16a: (0) " + std::string(20, '~');
    EXPECT_EQ(logLines(), (std::vector<std::string>{banner, closing}));
    EXPECT_EQ(fileBytes(fs::directory_iterator(log)->path()).size(), 13 + banner.size() + 2 + 13 + closing.size() + 2);
    rost.LogEnable();  // for the fixture's own LogDisable
}

// The unknown id 42 is refused by Alarm, Retreat and Execute alike; on the real id Execute and
// Retreat fail until the first Alarm.
TEST_F(CardIndexTest, ExportsRefuseAnUnknownIdOrAnInstanceNotYetActive) {
    logOn(log);
    configure();
    EXPECT_FALSE(rost.Call(fw::exports::Alarm, 42));
    EXPECT_FALSE(rost.Call(fw::exports::Retreat, 42));
    EXPECT_FALSE(rost.Call(fw::exports::cardindex::Execute, 42, ""));
    EXPECT_FALSE(rost.Execute(""));  // before the first Alarm
    EXPECT_FALSE(rost.Retreat());
    ASSERT_TRUE(rost.Alarm());
    // Active, the window runs: without its system modules it names the
    // first missing one and is not shown, and the export is done all the same.
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    // Execute returns true although the window refuses to run and only shows the box below.
    EXPECT_TRUE(rost.Execute(""));
    EXPECT_EQ(box.text, "\rВыполнение невозможно!\rНеобходим модуль \"Zami08a.so\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp);
    EXPECT_TRUE(rost.Retreat());
}

// "Main" takes 5 bytes with its zero: capacity 4 receives it and leaves the sixth byte '#';
// capacity 3 gets nothing written, keeps its value and brings an error box and log line naming "(3
// < 4)".
TEST_F(CardIndexTest, ReturnedTextFitsItsCapacityOrIsRefusedWithTheBufferUntouched) {
    logOn(log);
    auto* get = rost.Proc(fw::exports::FileNameGet);
    ASSERT_NE(get, nullptr);
    char buffer[8];
    std::int32_t capacity = 4;  // "Main" and its zero: exactly the capacity + 1 bytes
    std::fill(std::begin(buffer), std::end(buffer), '#');
    get(rost.Id(), buffer, &capacity);
    EXPECT_EQ(std::string(buffer, 6), std::string("Main\0#", 6));
    EXPECT_EQ(capacity, 4);

    capacity = 3;
    std::fill(std::begin(buffer), std::end(buffer), '#');
    SeenBox seen;
    answerBox("Продолжить"_cp, &seen);
    get(rost.Id(), buffer, &capacity);
    EXPECT_EQ(std::string(buffer, 8), std::string(8, '#'));
    EXPECT_EQ(capacity, 3);
    EXPECT_EQ(seen.caption, "Внимание! ОШИБКА!"_cp);
    EXPECT_EQ(seen.text, "\rНЕДОСТАТОЧНО ПАМЯТИ!\r(3 < 4)\r\rСообщение не должно появляться!\r"
                         "\rОБЯЗАТЕЛЬНО СООБЩИТЕ РАЗРАБОТЧИКУ\rили обслуживающему персоналу!\r"_cp);
    EXPECT_EQ(logLines().back(), "Rost16a: (0) НЕДОСТАТОЧНО ПАМЯТИ для возврата результата (3 < 4)!"_cp);

    get(rost.Id(), nullptr, &capacity);  // no buffer: nothing written, nothing shown
    get(rost.Id(), buffer, nullptr);
    get(42, buffer, &capacity);
    // The null buffer, the null capacity and the unknown id each leave all 8 bytes '#'.
    EXPECT_EQ(std::string(buffer, 8), std::string(8, '#'));
}
