// The card job on the year's card base of an instance: a card saved through
// an editor that is never shown, a new card's defaults, and what a delete
// does to the groups' claims and whom it tells, in which order, and when.
#include "Rost16a/GardRob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AnswerBox.h"
#include "BaseCheck.h"
#include "BaseRecords.h"
#include "CardFixture.h"
#include "InstanceFixture.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "Rost16a/HeadVar.h"
#include "Rost16a/editor/FormGardCard.h"
#include "TempFolder.h"
#include "lists/OmBVisIt.h"
#include "ui/testing.h"

using namespace card_test;
namespace fs = std::filesystem;

namespace {

const std::string kGroup = "20171";
const std::string kCard = "20172";

class CardJobTest : public instance_test::InstanceTest {
protected:
    rost16a::TGardRob rob;

    void SetUp() override {
        InstanceTest::SetUp();
        setenv("TAMO_FIXTURE_CARDBASE", base.c_str(), 1);
    }
    void TearDown() override {
        rob.Schema = nullptr;
        InstanceTest::TearDown();
    }

    // The instance activated with the witness modules in its Dll folder, and
    // a card base holding a group in the root group and, in it, Иванов's card.
    void start(const std::vector<std::string>& witnesses, const Props& card = {}) {
        fs::create_directories(dir.path() + "Tamo/Dll");
        for (const std::string& name : witnesses)
            fs::copy_file(std::string(OM_WITNESS_DIR) + name + ".so", dir.path() + "Tamo/Dll/" + name + ".so");
        InstanceTest::start({{{"Г"_cp, kGroup}, {"Н"_cp, "Отдел"_cp}, {"П"_cp, " "}, {"В"_cp, "1"}},
                             card.empty() ? Props{{"К"_cp, kCard},
                                                  {"П"_cp, kGroup},
                                                  {"ФН"_cp, "7"},
                                                  {"ФФ"_cp, "Иванов"_cp},
                                                  {"ФИ"_cp, "Пётр"_cp},
                                                  {"ФО"_cp, "Сергеевич"_cp}}
                                          : card});
        rob.Schema = item.GardUse.get();
    }
    std::string claimOf(const std::string& group) const {
        for (const Props& r : records())
            if (!valuesOf(r, "Г"_cp).empty() && valuesOf(r, "Г"_cp)[0] == group) {
                const auto claim = valuesOf(r, "В"_cp);
                return claim.empty() ? "-" : claim[0];
            }
        return "?";
    }
    bool deleteConfirmed(int kind, const std::string& code) {
        answerBox("Да"_cp);
        int flags = 0;
        return rob.ItemDelete(kind, code, flags);
    }
    // What one witness notes when it is told of the card and does it.
    static std::string told(const std::string& module) {
        return module + ".Alarm;" + module + ".PerformDelete(\\ \\" + kCard + ",free);" + module + ".Retreat;";
    }
};

}  // namespace

TEST_F(CardJobTest, DeletedCardIsToldInOrderOnceItIsGoneAndTheBaseIsClosed) {
    // Placed in no particular order; the personal-card modules come last.
    start({"Sevi09a", "Wela09a", "Bena09a", "Lupe09a", "Gavi09a", "Belo09a", "Liro09a"});
    DayLog log(dir.path() + "log/", "Rost16a: ", 1);
    EXPECT_TRUE(deleteConfirmed(fw::kItemKind, kCard));
    EXPECT_EQ(journal(), told("Gavi09a") + told("Liro09a") + told("Wela09a") + told("Lupe09a") + told("Bena09a") +
                             told("Belo09a") + told("Sevi09a"));
    EXPECT_EQ(records().size(), 2u);
    EXPECT_EQ(claimOf(kGroup), "-");
    const std::vector<std::string> lines = log.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Rost16a: (0) - Удаление карточки (7) Иванов Пётр Сергеевич"_cp);
    EXPECT_EQ(lines.back(), "Rost16a: (1)  Sevi09a-модуль = выполнено"_cp);
    EXPECT_EQ(rob.DeleteRef, "\\ \\" + kCard);
}

TEST_F(CardJobTest, ModulesThatCouldNotDropTheCardAreNamedInOneBox) {
    start({"Gavi09a", "Jeta09a", "Pado09a", "Sevi09a"});
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    om::TOmFormMain window;  // the card-index window, whose status bar names the module at work
    fw::TOmBVisIt view(window.add<ui::Panel>("PanelMain"));
    rob.View = &view;
    window.StatusBarOm->setSimpleText("Ожидайте..."_cp);
    SeenBox box;
    std::string statusAtBox = "?";
    answerBox("Да"_cp);
    ui::testing::onModal([&](ui::Form& shown) {
        statusAtBox = window.StatusBarOm->simpleText();
        box = seeBox(shown);
        return ui::testing::press(shown, "OK") ? ui::mrNone : ui::mrCancel;
    });
    int flags = 0;
    EXPECT_TRUE(rob.ItemDelete(fw::kItemKind, kCard, flags));  // the card is gone all the same
    rob.View = nullptr;
    EXPECT_EQ(statusAtBox, "");
    EXPECT_EQ(journal(), told("Gavi09a") + "Jeta09a.Alarm;Jeta09a.PerformDelete(\\ \\" + kCard +
                             ",free);Jeta09a.Retreat;Pado09a.Alarm;" + told("Sevi09a"));
    EXPECT_EQ(box.caption, "Внимание!"_cp);
    EXPECT_EQ(box.text, "\rКарточка удалена, но ссылки на нее\rне удалены в модулях:\r\rJeta09a.so\rPado09a.so\r"_cp);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Rost16a: (0) - Удаление карточки (7) Иванов Пётр Сергеевич"_cp,
                                                      "Rost16a: (0)  Jeta09a-модуль = НЕ выполнено"_cp,
                                                      "Rost16a: (0)  Pado09a-модуль = НЕ выполнено"_cp}));
}

// The document modules themselves, each on a journal it cannot walk to its
// end: the travel certificates' with a hold byte a crash left set, which
// the user keeps; the leave notes' with a chain that loops. Neither has
// dropped the card, and the card index says so.
TEST_F(CardJobTest, ModulesThatCouldNotWalkTheirJournalsAreNotDone) {
    const std::vector<std::pair<std::string, std::string>> journals = {
        {"Dalu09a", "KomU.OmB"}, {"Mopa08a", "ZOtp.OmB"}};
    const std::vector<std::string> sources = {"travel-journal-hold-left.OmB", "leave-notes-chain-loop.OmB"};
    fs::create_directories(dir.path() + "Tamo/Dll");
    fs::create_directories(yearFolder);
    for (std::size_t i = 0; i < journals.size(); ++i) {
        const auto& [module, journal] = journals[i];
        fs::copy_file(std::string(OM_BASE_DIR) + "/Tamo/Dll/" + module + ".so", dir.path() + "Tamo/Dll/" + module + ".so");
        fs::copy_file(std::string(OM_TESTDATA_DIR) + "/" + sources[i], yearFolder + journal);
    }
    start({}, {{"К"_cp, "12"}, {"П"_cp, kGroup}, {"ФН"_cp, "7"}, {"ФФ"_cp, "Иванов"_cp}, {"ФИ"_cp, "Пётр"_cp},
               {"ФО"_cp, "Сергеевич"_cp}});
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    answerBox("Да"_cp);
    answerBox("Отменить"_cp);  // the hold left set on the certificates
    answerBox("Отмена"_cp);    // the read box at the notes' loop
    SeenBox failures;
    answerBox("OK", &failures);
    int flags = 0;
    EXPECT_TRUE(rob.ItemDelete(fw::kItemKind, "12", flags));
    EXPECT_EQ(failures.text, "\rКарточка удалена, но ссылки на нее\rне удалены в модулях:\r\rDalu09a.so\rMopa08a.so\r"_cp);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Rost16a: (0) - Удаление карточки (7) Иванов Пётр Сергеевич"_cp,
                                                      "Rost16a: (0)  Dalu09a-модуль = НЕ выполнено"_cp,
                                                      "Rost16a: (0)  Mopa08a-модуль = НЕ выполнено"_cp}));
}

TEST_F(CardJobTest, CardWhoseModulesAreAllAbsentIsRemovedWithOneLogLine) {
    start({});
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    EXPECT_TRUE(deleteConfirmed(fw::kItemKind, kCard));
    EXPECT_EQ(records().size(), 2u);
    EXPECT_EQ(claimOf(kGroup), "-");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Rost16a: (0) - Удаление карточки (7) Иванов Пётр Сергеевич"_cp});
}

// A record the file would not let go: it keeps its claims and no module
// hears of it.
TEST_F(CardJobTest, FailedRemovalTellsNoModuleAndKeepsTheClaims) {
    class RefusedRemoval : public rost16a::TGardRob {
    public:
        void ItemDeleting(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) override {
            rost16a::TGardRob::ItemDeleting(Kind, Base, Batch);
            ASSERT_TRUE(Base.RecordUpdate());  // uses up the edit, so the removal after it fails
        }
    } refusing;
    start({"Gavi09a", "Sevi09a"});
    refusing.Schema = item.GardUse.get();
    answerBox("Да"_cp);
    int flags = 0;
    EXPECT_FALSE(refusing.ItemDelete(fw::kItemKind, kCard, flags));
    EXPECT_EQ(journal(), "");
    EXPECT_EQ(records().size(), 3u);
    EXPECT_EQ(claimOf(kGroup), "1");
}

TEST_F(CardJobTest, GroupDeleteLowersOnlyTheClaims) {
    start({"Gavi09a", "Sevi09a"});
    base_records::append(base, {{{"Г"_cp, "20173"}, {"Н"_cp, "Сектор"_cp}, {"П"_cp, kGroup}, {"П"_cp, " "}}});
    om::TOmBCnt claims;  // the new group's two memberships
    claims.Change(base, "Г"_cp, kGroup, 1, 0);
    claims.Change(base, "Г"_cp, " ", 1, 0);
    ASSERT_TRUE(claims.Execute());
    ASSERT_EQ(claimOf(kGroup), "2");
    ASSERT_EQ(claimOf(" "), "2");
    DayLog log(dir.path() + "log/", "Rost16a: ", 20);
    EXPECT_TRUE(deleteConfirmed(fw::kGroupKind, "20173"));
    EXPECT_EQ(claimOf(kGroup), "1");
    EXPECT_EQ(claimOf(" "), "1");
    EXPECT_EQ(journal(), "");
    EXPECT_TRUE(rob.DeleteRef.empty());
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("Удаление карточки"_cp), std::string::npos);
}

// What the bulk setters do: load, change nothing, save, through an editor
// that is never shown.
TEST_F(CardJobTest, SilentEditLeavesAFullCardAsItWas) {
    Props card = fullCard();
    card.emplace_back("Н"_cp, "лишнее"_cp);  // a name a card should not have, twice
    card.emplace_back("Н"_cp, "лишнее"_cp);
    start({}, card);
    const auto before = basecheck::walk(base);
    rost16a::TFormGardCard editor;
    editor.SchemaSet(item.GardUse.get());
    rob.OnEditorExecuteAuto = [](int, om::TOmForm*, bool) { return int(ui::mrOk); };
    std::string code = kCard;
    int flags = 0;
    ASSERT_TRUE(rob.ItemEdit(fw::kItemKind, code, flags, &editor, true));
    const auto after = basecheck::walk(base);
    ASSERT_EQ(after.problems, "");
    ASSERT_EQ(after.records.size(), before.records.size());
    Props expected = before.records.back().props;
    expected.pop_back();  // only the first Н is kept
    EXPECT_EQ(after.records.back().props, expected);
    EXPECT_EQ(editor.Data.Editor.Value("EditName"), "знач ФФ"_cp);
}

// Two equal cards changed alike, one through the data alone as the bulk
// setters do, one through the shown editor's controls and "Сохранить":
// they are saved alike. The card holds what the editor lets one type: upper
// case, and a number of digits.
TEST_F(CardJobTest, ShownAndSilentEditsSaveAlike) {
    const std::string twin = "20173";
    Props card = fullCard();
    for (auto& [field, value] : card) value = field == "ФН"_cp ? "7" : om::upperText(value);
    start({}, card);
    card[0].second = twin;
    base_records::append(base, {card});
    // The card check has tests of its own; here it lets every card pass.
    struct UncheckedEditor : rost16a::TFormGardCard {
        bool EditorCheck() override { return true; }
    };
    auto edit = [&](const std::string& code, bool shown) {
        UncheckedEditor editor;
        editor.SchemaSet(item.GardUse.get());
        std::string edited = code;
        int flags = 0;
        if (shown) {
            ui::testing::onModal([&editor](ui::Form& f) {
                editor.EditName->setText("ПЕТРОВ"_cp);
                editor.ComboBoxSex->setItemIndex(0);
                editor.EditDateBorn->setText("02.03.1980");
                EXPECT_TRUE(ui::testing::press(f, "Сохранить"_cp));
                return 0;
            });
        } else {
            rob.OnEditorExecuteAuto = [&editor](int, om::TOmForm*, bool) {
                editor.Data.Editor.Values["EditName"] = "ПЕТРОВ"_cp;
                editor.Data.Editor.Values["ComboBoxSex"] = "0";
                editor.Data.Editor.Values["EditDateBorn"] = "02.03.1980";
                return int(ui::mrOk);
            };
        }
        EXPECT_TRUE(rob.ItemEdit(fw::kItemKind, edited, flags, &editor, !shown));
    };
    edit(kCard, false);
    edit(twin, true);
    auto cardOf = [this](const std::string& code) {
        for (Props r : records())
            if (valuesOf(r, "К"_cp) == std::vector<std::string>{code}) {
                std::erase_if(r, [](const auto& p) { return p.first == "К"_cp; });
                return r;
            }
        return Props{};
    };
    const Props silent = cardOf(kCard);
    EXPECT_EQ(valuesOf(silent, "ФФ"_cp), std::vector<std::string>{"ПЕТРОВ"_cp});
    EXPECT_EQ(valuesOf(silent, "ФП"_cp), std::vector<std::string>{"1"});
    EXPECT_EQ(valuesOf(silent, "ФДр"_cp), std::vector<std::string>{"19800302"});
    EXPECT_EQ(cardOf(twin), silent);
}

// The group open in the window: one of its groups, or the root (no code),
// to which a card belongs through one blank.
TEST_F(CardJobTest, NewCardGetsTheFreeNumberTheDefaultsAndTheOpenGroup) {
    start({});
    struct Case {
        std::string open;
        std::string member;
        std::string number;  // the first card took 1
        std::string claimAfter;
    } cases[] = {{kGroup, kGroup, "1", "2"}, {"", " ", "2", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        rob.OpenGroup = c.open;
        rost16a::TFormGardCard editor;
        editor.SchemaSet(item.GardUse.get());
        ui::testing::onModal([&editor, &c](ui::Form& shown) {
            EXPECT_EQ(&shown, &editor);
            EXPECT_EQ(editor.Data.Editor.Value("EditNumber"), c.number);
            EXPECT_EQ(editor.Data.Editor.Value("ComboBoxStatus"), "0");  // resident
            EXPECT_EQ(editor.Data.Editor.KeptValue("ФГ"_cp), "643");
            editor.Data.Editor.Values["EditName"] = "Петрова"_cp;
            return ui::mrOk;
        });
        std::string code;
        int flags = 0;
        ASSERT_TRUE(rob.ItemAdd(fw::kItemKind, code, flags, &editor, false));
        const Props added = records().back();
        EXPECT_EQ(valuesOf(added, "К"_cp), std::vector<std::string>{code});
        EXPECT_EQ(valuesOf(added, "П"_cp), std::vector<std::string>{c.member});
        EXPECT_EQ(valuesOf(added, "ФН"_cp), std::vector<std::string>{c.number});
        EXPECT_EQ(valuesOf(added, "ФФ"_cp), std::vector<std::string>{"Петрова"_cp});
        EXPECT_EQ(valuesOf(added, "ФС"_cp), std::vector<std::string>{"1"});
        EXPECT_EQ(valuesOf(added, "ФГ"_cp), std::vector<std::string>{"643"});
        EXPECT_EQ(claimOf(c.member), c.claimAfter);
    }
}
