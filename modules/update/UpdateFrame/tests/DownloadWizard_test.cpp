// The download wizard's window on a temporary Download folder: which
// packages it lists, what a row shows, the Ins/Del choices, delete with its
// questions and "Выполнить" over the choices.
#include "UpdateFrame/DownloadWizard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AnswerBox.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "UpdateFixtures.h"
#include "WizardDriver.h"
#include "text/cp1251.h"
#include "update/Markers.h"

namespace fs = std::filesystem;
using om::operator""_cp;
using S = upd::PackageState;

namespace {

// Each test gets a temporary folder with In, Download, Source and Data below it. It also gets a
// run context and the wizard kind, whose resume callback records package names in call order.
class DownloadWizardTest : public ::testing::Test {
protected:
    TempFolder dir;
    upd::TUpdateItem item;
    std::unique_ptr<upd::TUpdateWait> wait = upd::UpdateWaitCreate();
    // Success starts true here, unlike in UpdateRun, so nothing in the wizard is skipped for an
    // earlier failure.
    upd::TRunContext run{item, {dir.path() + "In/", dir.path() + "Download/", dir.path() + "Source/",
                                dir.path() + "Data/"}, *wait, {}, {}, true};
    std::vector<std::string> resumed;
    upd::TDownloadWizard kind{run, [this](const upd::TWizardRow& row) { resumed.push_back(row.Pkg); }};
    std::unique_ptr<upd::TFormLord> form;

    // A described package with its marker ("" for none); dates follow the
    // names, so the list shows them in name order.
    void described(const std::string& pkg, std::string_view marker = {}, const std::string& sizeRar = "1025") {
        const std::string base = run.Folders.Download + pkg;
        // The date's last digit is the name's second character, so "P5" gives 20150205. This works
        // only for one-digit names.
        put(base + "/" + pkg + ".1st",
            "DATE=2015020" + pkg.substr(1, 1) + "\r\nNAME=Обновление "_cp + pkg + "\r\nAPPNAME=Кадры\r\n"_cp);
        // The default SIZERAR of 1025 shows as "2 Кб".
        put(base + "/Pelmora.lst", "|NAME=" + pkg + "|URL=http://h/u|SIZERAR=" + sizeRar + "\r\n");
        // The marker sits beside the package folder, for example Download/P1._NO when kMarkerNo is
        // that suffix.
        if (!marker.empty()) put(base + std::string(marker));
    }
    WizardDriver open(bool all = false) {
        // The form is kept in the fixture so TearDown can destroy it before the UI test state is
        // reset.
        form = WizardOpen(kind, all);
        return {*form};
    }
    void TearDown() override {
        form.reset();
        ui::testing::reset();
    }
};

TEST_F(DownloadWizardTest, ListsActivePackagesUnlessAllAreAsked) {
    described("P1", upd::kMarkerNo);
    described("P2", upd::kMarkerLog);
    described("P3", upd::kMarkerOk);
    described("P5");
    described("P6", upd::kMarkerObsolete);
    // Without "all", only the unfinished P2 and the new P5 are listed; the rejected, done and
    // obsolete packages are hidden.
    EXPECT_EQ(open().pkgs(), (std::vector<std::string>{"P2", "P5"}));
    form->CheckBoxAll->setChecked(true);
    // A fresh driver reads the list again after the checkbox changes it; all five packages appear
    // in name order.
    EXPECT_EQ(WizardDriver{*form}.pkgs(), (std::vector<std::string>{"P1", "P2", "P3", "P5", "P6"}));
    EXPECT_EQ(WizardDriver{*form}.layoutFaults(), "");
}

TEST_F(DownloadWizardTest, OnlyFetchedPackagesLeaveNothingToDo) {
    described("P3", upd::kMarkerOk);
    WizardDriver wizard = open();
    EXPECT_TRUE(wizard.pkgs().empty());
    EXPECT_FALSE(form->BitBtnOK->enabled());
    // With no rows, OK is disabled and the three row buttons are hidden.
    for (ui::GlyphButton* b : {form->BitBtnIns, form->BitBtnSkip, form->BitBtnDel}) EXPECT_FALSE(b->visible());
}

TEST_F(DownloadWizardTest, RowShowsItsFieldsAndInformationText) {
    described("P4");
    // The package's .rtf, when present, fills the info box as plain text. P5 has none and shows
    // the fixed "no file" text.
    put(run.Folders.Download + "P4/P4.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\'cf\\'e5\\'f0\\'e2\\'e0\\'ff\\par two}");
    described("P5", {}, "1024");
    WizardDriver wizard = open();
    wizard.select("P4");
    EXPECT_EQ(form->EditAppName->text(), "Кадры"_cp);
    EXPECT_EQ(form->EditStatus->text(), std::string(upd::DownloadStatusText(S::ToDo)));
    // 1025 bytes round up to 2 Кб, while 1024 gives exactly 1 Кб.
    EXPECT_EQ(form->EditThird->text(), "2 Кб"_cp);
    EXPECT_EQ(form->RichEditInfo->text(), "Первая"_cp + "\ntwo");
    wizard.select("P5");
    EXPECT_EQ(form->EditThird->text(), "1 Кб"_cp);
    EXPECT_EQ(form->RichEditInfo->text(), "Нет файла информации."_cp);
}

TEST_F(DownloadWizardTest, InsAndDelKeysChangeTheChoiceByState) {
    struct Case {
        const char* pkg;
        std::string_view marker;
        const char* insCaption;
        bool skipEnabled, delEnabled;
        S afterIns, afterDel;
    };
    // In this table Del changes only P5, the one row whose Skip button is enabled.
    const Case cases[] = {
        {"P1", upd::kMarkerNo, "Загрузить", false, true, S::ToDo, S::Rejected},
        {"P2", upd::kMarkerLog, "Пропустить", false, true, S::NotFinished, S::NotFinished},
        {"P3", upd::kMarkerOk, "Пропустить", false, true, S::Done, S::Done},
        {"P5", {}, "Отложить", true, true, S::Postpone, S::RejectNow},
        {"P6", upd::kMarkerObsolete, "Пропустить", false, false, S::Obsolete, S::Obsolete},
    };
    for (const Case& c : cases) described(c.pkg, c.marker);
    WizardDriver wizard = open(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pkg);
        wizard.select(c.pkg);
        EXPECT_EQ(form->BitBtnIns->caption(), om::utf8ToCp1251(c.insCaption));
        EXPECT_EQ(form->BitBtnSkip->enabled(), c.skipEnabled);
        EXPECT_EQ(form->BitBtnDel->enabled(), c.delEnabled);
        const int position = wizard.positionOf(c.pkg);
        wizard.key(ui::VK_INSERT);
        EXPECT_EQ(wizard.stateOf(c.pkg), c.afterIns);
        // Ins moves the selection one row down, stopping at the last row.
        EXPECT_EQ(form->View().PositionSelected(), std::min(position + 1, form->View().rowCount() - 1));
        // Reloading restores each state from its markers, so Del is tried on the loaded state and
        // not on the one Ins set.
        form->PackagesLoad();
        wizard.select(c.pkg);
        wizard.key(ui::VK_DELETE);
        EXPECT_EQ(wizard.stateOf(c.pkg), c.afterDel);
    }
    form->PackagesLoad();
    for (S expected : {S::Postpone, S::ToDo}) {
        wizard.select("P5");
        wizard.key(ui::VK_INSERT);
        EXPECT_EQ(wizard.stateOf("P5"), expected) << "Ins takes a postponed package up again";
    }
}

TEST_F(DownloadWizardTest, ExecuteFollowsTheChoicesOfTheWindow) {
    described("P1", upd::kMarkerNo);
    described("P2");
    described("P5");
    WizardDriver wizard = open(true);
    wizard.select("P1");
    wizard.key(ui::VK_INSERT);  // a rejected package is taken up again
    wizard.select("P2");
    wizard.key(ui::VK_DELETE);  // a new one rejected
    ASSERT_TRUE(ui::testing::press(*form, "Выполнить"_cp));
    // P1 is resumed after its rejection marker is cleared and its log written, and P5 is resumed
    // as new. P2, rejected with Del, is not resumed.
    EXPECT_EQ(resumed, (std::vector<std::string>{"P1", "P5"}));
    EXPECT_FALSE(fs::exists(run.Folders.Download + "P1._NO"));
    EXPECT_NE(fileBytes(run.Folders.Download + "P1.log").find("Начало"_cp), std::string::npos);
    EXPECT_NE(fileBytes(run.Folders.Download + "P2._NO").find("Отклонено"_cp), std::string::npos);
    // The list is reloaded after the pass, so P2 now reads as Rejected from the marker the pass
    // wrote.
    EXPECT_EQ(wizard.stateOf("P2"), S::Rejected) << "the list is read again";
    EXPECT_TRUE(form->BitBtnOK->enabled());
    // Finished has hidden the wait window by the end of the pass.
    EXPECT_FALSE(wait->visible());
}

TEST_F(DownloadWizardTest, DeleteAsksTwiceThenTheRunAsksForAnotherRun) {
    described("P2", upd::kMarkerLog);
    described("P5");
    // The modal handler drives the wizard opened by DownloadWizardRun: it selects P2, deletes it
    // and exits.
    ui::testing::onModal([](ui::Form& f) {
        auto& wizard = dynamic_cast<upd::TFormLord&>(f);
        WizardDriver{wizard}.select("P2");
        ui::testing::press(f, "Удалить"_cp);
        ui::testing::press(f, "Выход"_cp);
        return ui::mrNone;
    });
    // The three boxes are expected in order: the reason with the question, the confirmation, and
    // the note shown after exit because something was deleted.
    answerBoxExpect("Внимание"_cp, "Загрузка обновления не завершена."_cp + "\rУдалить обновление \"Обновление P2\"?"_cp,
                    "Удалить"_cp);
    answerBoxExpect("Внимание"_cp, "Сейчас обновление будет удалено. Согласны?"_cp, "Да / Удалить"_cp);
    answerBoxExpect("Сообщение"_cp, "Некоторые обновления были удалены"_cp, "Да"_cp);
    upd::DownloadWizardRun(run, [](const upd::TWizardRow&) {});
    expectEveryBoxAnswered();
    // Both the folder and the log marker beside it are gone, while the other package is untouched.
    EXPECT_FALSE(fs::exists(run.Folders.Download + "P2"));
    EXPECT_FALSE(fs::exists(run.Folders.Download + "P2.log"));
    EXPECT_TRUE(fs::exists(run.Folders.Download + "P5/P5.1st"));
}

TEST_F(DownloadWizardTest, DeclinedDeleteKeepsThePackageAndItsPlace) {
    described("P2", upd::kMarkerLog);
    described("P5");
    WizardDriver wizard = open();
    wizard.select("P5");
    answerBox("Удалить"_cp);
    // The second question is cancelled, so the package stays, the selection stays on its row, and
    // the kind records no deletion.
    answerBox("Отменить"_cp);
    ASSERT_TRUE(ui::testing::press(*form, "Удалить"_cp));
    expectEveryBoxAnswered();
    EXPECT_TRUE(fs::exists(run.Folders.Download + "P5/P5.1st"));
    EXPECT_EQ(form->View().PositionSelected(), wizard.positionOf("P5"));
    EXPECT_FALSE(kind.Deleted);
}

}  // namespace
