// Gumo08a as the card index drives it: an instance configured with its
// folders and period date, Alarm, then Execute for one period. Its code
// buttons pick through a stand-in of the reference-book module.
#include "AnswerBox.h"
#include "Gumo08a/period/FormMain.h"
#include "PeriodBuffersFixture.h"
#include "TempFolder.h"
#include "host/CorixDll.h"
#include "host/OmDll.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace gumo_test;
namespace ex = fw::exports;

namespace {

const std::string kFixtures = OM_GUMO_FIXTURES;

// The host's binding of the period module, and of the stand-in for its
// journal.
class TGumoDll : public fw::TCorixDll {
public:
    TGumoDll() { Candidates = {std::string(OM_CORIX) + "Gumo08a.so"}; }

    // The instance id goes first, then the thirteen buffers; the default export runs the full
    // dialog, and ExecuteSimple runs the dates-only one.
    bool Execute(Buffers& b, const fw::Export<ex::gumo08a::ExecuteFn>& e = ex::gumo08a::Execute) const {
        auto* fn = Proc(e);
        char* p[13];
        for (std::size_t k = 0; k < 13; ++k) p[k] = b.bytes[k];
        return fn && fn(Id(), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12]);
    }
    using TOmDll::Proc;
};

// The stand-in held loaded by the test, so that its journal outlives the
// module's own loads: what it was asked, one call a line.
class StandIn {
public:
    explicit StandIn(const std::string& corix) {
        dll_.Candidates = {corix + "Xano10a.so"};
        EXPECT_TRUE(dll_.LoadQuiet());
    }
    std::string journal() const {
        std::string text;
        // The journal comes back through a buffer of up to 65536 bytes.
        dll_.CallBoolIdBuf(fw::Export<ex::BoolIdBuf>{"ProbeJournal"}, {text, 65536});
        return text;
    }

private:
    fw::TCorixDll dll_;
};

class Gumo08aTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::reset();
        ASSERT_TRUE(gumo.LoadQuiet());
        configure(kFixtures + "Corix/");
    }
    void TearDown() override {
        // Retreat runs even in tests that never called Alarm, before the module is unloaded.
        gumo.Retreat();
        gumo.Unload();
        expectEveryBoxAnswered();
    }
    void configure(const std::string& corix) {
        gumo.CallProcIdStr(ex::gumo08a::PathAppSet, program.path());
        gumo.PathSystemSet(system.path());
        gumo.PathARusSet(system.path() + "ARus/");
        gumo.PathCorixSet(corix);
        gumo.CallProcIdStr(ex::gumo08a::PeriodSet, "20200101");
    }

    TempFolder program, system;
    TGumoDll gumo;
};

}  // namespace

TEST_F(Gumo08aTest, VersionAndInstances) {
    std::string version;
    gumo.VersionRead(version);
    EXPECT_EQ(version, "20110812");
    // This first instance created by the fixture has id 0.
    EXPECT_EQ(gumo.Id(), 0);
}

TEST_F(Gumo08aTest, ExecuteBeforeAlarmHasNoBindingToUse) {
    Buffers b(kPeriod);
    // Without Alarm, Execute fails and the territorial code buffer keeps its value.
    EXPECT_FALSE(gumo.Execute(b));
    EXPECT_EQ(b.at(2), kPeriod[2]);
}

TEST_F(Gumo08aTest, CodeButtonPicksThroughTheReferenceBooks) {
    StandIn xano(kFixtures + "Corix/");
    ASSERT_TRUE(gumo.Alarm());
    ui::testing::onModal([](ui::Form& f) {
        auto& d = static_cast<gumo::TFormMain&>(f);
        EXPECT_EQ(f.caption(), "Стаж"_cp);
        EXPECT_TRUE(ui::testing::click(*d.ButtonTer));
        EXPECT_EQ(d.EditTer->text(), "МКС"_cp);
        // After a successful pick, the focus moves on to the next code button.
        EXPECT_EQ(d.activeControl(), d.ButtonWork);
        EXPECT_TRUE(ui::testing::click(*d.ButtonWork));  // an empty edit preselects nothing; cancelled
        EXPECT_EQ(d.EditWork->text(), "");
        ui::testing::press(f, "Сохранить"_cp);
        return ui::mrNone;
    });
    // The pick window of the reference books, as the module opens it.
    ui::testing::onModal([](ui::Form& pick) {
        EXPECT_EQ(pick.caption(), "ПФР Территориальные условия"_cp);
        auto* k = dynamic_cast<ui::Edit*>(pick.findComponent("EditK"));
        EXPECT_EQ(k->text(), "K-РКС"_cp);
        k->setText("K-МКС"_cp);
        return ui::mrOk;
    });
    ui::testing::onModal([](ui::Form& pick) {
        EXPECT_EQ(pick.caption(), "ПФР Особые условия труда"_cp);
        EXPECT_EQ(dynamic_cast<ui::Edit*>(pick.findComponent("EditK"))->text(), "");
        return ui::mrCancel;
    });
    std::vector<std::string> values = kPeriod;
    // An empty work-condition code makes the second picker open with an empty EditK.
    values[3] = "";
    Buffers b(values);
    ASSERT_TRUE(gumo.Execute(b));
    EXPECT_EQ(b.at(2), "МКС"_cp);
    EXPECT_EQ(b.at(3), "");
    EXPECT_EQ(b.at(0), kPeriod[0]);

    const std::string book = system.path() + "Territor.OmB";
    const std::string work = system.path() + "WorkCond.OmB";
    EXPECT_EQ(xano.journal(),
              "PathSystemSet|" + system.path() + "\n" +                                        //
                  "FindKOfPeriodKod|" + book + "|20200101|" + "РКС"_cp + "\n" +                  //
                  "PFRExecutePeriodK|" + "ПФР Территориальные условия"_cp + "|" + book + "|20200101|K-" +
                  "РКС"_cp + "\n" +                                                              //
                  "FindKodOf|" + book + "|K-" + "МКС"_cp + "\n" +                                 //
                  "FindKOfPeriodKod|" + work + "|20200101|\n" +                                  //
                  "PFRExecutePeriodK|" + "ПФР Особые условия труда"_cp + "|" + work + "|20200101|\n");
}

TEST_F(Gumo08aTest, PlainPickerWhereThePensionFundModeIsMissing) {
    configure(kFixtures + "CorixPlain/");
    StandIn xano(kFixtures + "CorixPlain/");
    ASSERT_TRUE(gumo.Alarm());
    ui::testing::onModal([](ui::Form& f) {
        auto& d = static_cast<gumo::TFormMain&>(f);
        EXPECT_TRUE(ui::testing::click(*d.ButtonVys));
        EXPECT_EQ(d.EditVys->text(), "27-СМ"_cp);
        // Vys is the last code button, so after its pick the focus goes to EditVys_M.
        EXPECT_EQ(d.activeControl(), d.EditVys_M);
        ui::testing::press(f, "Сохранить"_cp);
        return ui::mrNone;
    });
    ui::testing::onModal([](ui::Form& pick) {
        EXPECT_EQ(pick.caption(), "ПФР Условия досрочного назначения трудовой пенсии"_cp);
        dynamic_cast<ui::Edit*>(pick.findComponent("EditK"))->setText("K-27-СМ"_cp);
        return ui::mrOk;
    });
    Buffers b(kPeriod);
    ASSERT_TRUE(gumo.Execute(b));
    EXPECT_EQ(b.at(8), "27-СМ"_cp);
    // The leading newline tells a journal line starting with ExecutePeriodK apart from one
    // starting with PFRExecutePeriodK.
    EXPECT_NE(xano.journal().find("\nExecutePeriodK|"), std::string::npos);
}

TEST_F(Gumo08aTest, CodeButtonWithTheRealReferenceBookModule) {
    // The real reference-book module reads the shipped Territor.OmB from the temporary system
    // folder.
    std::filesystem::copy_file(std::string(OM_SYSTEM_BOOKS_DIR) + "Territor.OmB", system.path() + "Territor.OmB");
    configure(OM_CORIX);
    ASSERT_TRUE(gumo.Alarm());
    ui::testing::onModal([](ui::Form& f) {
        auto& d = static_cast<gumo::TFormMain&>(f);
        EXPECT_TRUE(ui::testing::click(*d.ButtonTer));
        EXPECT_EQ(d.EditTer->text(), "МКС"_cp);
        EXPECT_TRUE(ui::testing::click(*d.ButtonTer));  // cancelled: the code stays
        EXPECT_EQ(d.EditTer->text(), "МКС"_cp);
        ui::testing::press(f, "Сохранить"_cp);
        return ui::mrNone;
    });
    // The module's pick window: the user finds the other code by the quick
    // search and chooses it; the second time he cancels.
    ui::testing::onModal([](ui::Form& pick) {
        EXPECT_EQ(pick.caption(), "ПФР Территориальные условия"_cp);
        // Typing М selects the matching row by quick search, and Да confirms it.
        ui::testing::type(pick, "М"_cp);
        EXPECT_TRUE(ui::testing::press(pick, "Да"_cp));
        return ui::mrNone;
    });
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    Buffers b(kPeriod);
    ASSERT_TRUE(gumo.Execute(b));
    EXPECT_EQ(b.at(2), "МКС"_cp);
}

TEST_F(Gumo08aTest, MissingReferenceBooksAreReportedAndNothingChanges) {
    configure(system.path());  // holds no module
    ASSERT_TRUE(gumo.Alarm());
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    Buffers b(kPeriod);
    EXPECT_FALSE(gumo.Execute(b));
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    // The box text separates its lines with \r and names the module that was looked for.
    EXPECT_EQ(seen.text, "\rВыполнение невозможно!\rНеобходим модуль класса \"Xano10a.so\".\r\rОбратитесь к "
                         "обслуживающему персоналу.\r"_cp);
    // The failed Execute leaves the code buffer as it was.
    EXPECT_EQ(b.at(2), kPeriod[2]);
}

TEST_F(Gumo08aTest, CandidateFoldersThatAreEmptyOrRelativeAreNotSearched) {
    // The instance names no folders, so its candidates are relative paths
    // ("Xano10a/Xano10a.so" among them); the module lies there below the
    // current folder, and still nothing may be loaded from there.
    TempFolder current;
    std::filesystem::create_directory(current.path() + "Xano10a");
    std::filesystem::copy_file(kFixtures + "Corix/Xano10a.so", current.path() + "Xano10a/Xano10a.so");
    // With both folders empty, the module has only relative candidates to try.
    gumo.CallProcIdStr(ex::gumo08a::PathAppSet, "");
    gumo.PathCorixSet("");
    ASSERT_TRUE(gumo.Alarm());
    const auto cwd = std::filesystem::current_path();
    // The current folder is switched to the one holding Xano10a/Xano10a.so, so a relative
    // candidate would find it; the old folder is restored afterwards.
    std::filesystem::current_path(current.path());
    // This answer closes the missing-module box that the refused load brings up.
    answerBox("Отмена"_cp);
    Buffers b(kPeriod);
    EXPECT_FALSE(gumo.Execute(b));
    std::filesystem::current_path(cwd);
}

TEST_F(Gumo08aTest, DatesOnlyDialogNeedsNoModule) {
    // No module and no Alarm: the dates-only export still runs its dialog.
    configure(system.path());
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_EQ(f.className(), "TFormSimple");
        // An emptied end date brings up the "not given" box, which is answered with Оставить так,
        // so the dialog saves.
        static_cast<gumo::TFormSimple&>(f).EditFinish->setText("");
        ui::testing::press(f, "Сохранить"_cp);
        return ui::mrNone;
    });
    answerBox("Оставить так"_cp);
    Buffers b(kPeriod), before(kPeriod);
    ASSERT_TRUE(gumo.Execute(b, ex::gumo08a::ExecuteSimple));
    EXPECT_EQ(b.at(0), kPeriod[0]);
    EXPECT_EQ(b.at(1), "");
    // The byte comparison runs from buffer 2 to the end of the block, so buffers 2 to 12 must be
    // untouched, the '#' fill included.
    EXPECT_EQ(std::memcmp(b.bytes[2], before.bytes[2], sizeof b.bytes - 2 * sizeof b.bytes[0]), 0);
}
