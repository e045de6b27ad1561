// The card-index window on an activated instance: which commands the
// selected row allows in browsing and picking, the panels under the list,
// the documents of the selected employee, and the run that brackets the
// window with the system modules.
#include "Rost16a/window/Gard.h"

#include <gtest/gtest.h>

#include "Rost16a/check/FormFindErr.h"
#include "Rost16a/window/CardJournal.h"
#include "Rost16a/window/GardExecute.h"
#include "InstanceFixture.h"
#include "ui/timer.h"

using namespace instance_test;

namespace {

const std::string kWindowGroup = "20171", kCard = "20172", kOther = "20173";

class WindowTest : public InstanceTest {
protected:
    std::unique_ptr<rost16a::TFormGard> window;

    void open(const std::vector<Props>& more = {}) {
        std::vector<Props> all = {group(kWindowGroup, "Отдел"_cp), card(kCard, "7", "Иванов"_cp)};
        all.insert(all.end(), more.begin(), more.end());
        start(all);
        markersPlace();
        window = rost16a::GardFormCreate(id);
        window->Chooser().Path = "\\ ";
    }
    void select(int kind, const std::string& code) {
        fw::TGardView& view = window->View();
        view.RowSelect(view.itemCode().ItemFind(kind, code));
        view.ClickNotify();
    }
    // Runs the window; Body looks at it while it is shown.
    void run(bool pick, const std::function<void(rost16a::TFormGard&)>& body) {
        ui::testing::onModal([&](ui::Form&) {
            body(*window);
            return ui::mrCancel;
        });
        if (pick)
            window->RunPick(true, true, false);
        else
            window->RunMaximized(true, true, true);
    }
};

struct ControlsCase {
    bool pick;
    int kind;
    bool search;
    bool deleteTicked;
    // What the controls then show.
    bool edit, del, choose, docs, service;
    const char* chooseCaption;
};

TEST_F(WindowTest, ControlsFollowTheRowThePickModeTheSearchAndTheDeleteTick) {
    docPlace("Wela09a");
    open();
    const ControlsCase cases[] = {
        // pick kind search tick   edit   del    choose docs   service
        {false, -1, false, true, false, false, false, false, true, "Выбрать карточку"},
        {false, 0, false, false, true, false, false, true, true, "Выбрать карточку"},
        {false, 0, false, true, true, true, false, true, true, "Выбрать карточку"},
        {false, 0, true, true, true, true, false, true, true, "Выбрать карточку"},
        {false, 1, false, true, true, true, true, false, true, "Открыть группу"},
        {true, -1, false, true, false, false, false, false, false, "Выбрать карточку"},
        {true, 0, false, true, false, false, true, true, false, "Выбрать карточку"},
        {true, 0, true, false, false, false, true, true, false, "Выбрать карточку"},
        {true, 1, false, true, false, false, true, false, false, "Открыть группу"},
    };
    run(false, [&](rost16a::TFormGard& w) {
        for (const ControlsCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.pick) + " " + std::to_string(c.kind) + " " + std::to_string(c.search) +
                         " " + std::to_string(c.deleteTicked));
            w.View().PickMode = c.pick;
            w.MenuServDelEnable->setChecked(c.deleteTicked);
            select(c.kind, c.kind == 1 ? kWindowGroup : kCard);
            if (c.search) {
                ui::testing::focus(*w.View().listBox());
                ui::testing::type(w, "7");
                ASSERT_TRUE(w.View().SearchActive());
            }
            w.ControlsUpdate(c.kind, true);
            EXPECT_EQ(w.MenuEditItemEdit->enabled(), c.edit);
            EXPECT_EQ(w.BitBtnItemEdit->enabled(), c.edit);
            EXPECT_EQ(w.MenuEditItemDel->enabled(), c.del);
            EXPECT_EQ(w.MenuEditItemDel->visible(), c.del);
            EXPECT_EQ(w.MenuFileOK->enabled(), c.choose);
            EXPECT_EQ(w.MenuFileOK->caption(), om::utf8ToCp1251(c.chooseCaption));
            EXPECT_EQ(w.MainMenuDoc->enabled(), c.docs);
            EXPECT_EQ(w.BitBtnDoc->enabled(), c.docs);
            // Only the bound module's entry opens.
            EXPECT_EQ(w.findComponent("MenuDocPrin")->name(), "MenuDocPrin");
            EXPECT_EQ(dynamic_cast<ui::MenuItem*>(w.findComponent("MenuDocPrin"))->enabled(), c.docs);
            EXPECT_FALSE(dynamic_cast<ui::MenuItem*>(w.findComponent("PopupDocLiKa"))->enabled());
            EXPECT_EQ(w.MenuServ->enabled(), c.service);
            EXPECT_EQ(w.MenuServDelEnable->enabled(), c.service);
            // Groups open in both modes.
            EXPECT_TRUE(w.Chooser().comboBox()->enabled());
            // Keys go to the search line while it runs.
            const bool keys = !c.search;
            EXPECT_EQ(!w.MenuEditItemEdit->shortCut().empty(), keys && c.edit);
            EXPECT_EQ(!w.MenuEditItemDel->shortCut().empty(), keys && c.del);
            EXPECT_EQ(!w.MenuFileOK->shortCut().empty(), keys && c.choose);
            EXPECT_EQ(!w.MenuFileCancel->shortCut().empty(), keys);
            if (c.search) w.View().SearchStop();
        }
    });
}

TEST_F(WindowTest, CaptionAndListOfTheCardIndex) {
    open({card(kOther, "8", "Петров"_cp, {kWindowGroup})});
    ui::testing::onModal([&](ui::Form& f) {
        auto& w = dynamic_cast<rost16a::TFormGard&>(f);
        EXPECT_EQ(w.caption(), "Карточки (Версия 2018.06.19)"_cp);
        EXPECT_EQ(w.windowState(), ui::wsMaximized);
        fw::TGardView& view = w.View();
        EXPECT_EQ(view.rowCount(), 2);
        if (view.rowCount() != 2) return ui::mrCancel;
        // The group first, its name where a card has the surname.
        EXPECT_EQ(view.CellGet(rost16a::kColumnSurname, view.RowAt(0)), "Отдел"_cp);
        EXPECT_EQ(view.CellGet(rost16a::kColumnSurname, view.RowAt(1)), "Иванов"_cp);
        EXPECT_EQ(view.CellGet(rost16a::kColumnTabNumber, view.RowAt(1)), "7");
        // The code is kept with the row and not shown, not even as "...".
        EXPECT_EQ(view.CellGet(rost16a::kColumnCode, view.RowAt(1)), kCard);
        EXPECT_EQ(view.headerTop()->section(rost16a::kColumnCode).width(), 0);
        EXPECT_EQ(view.headerTop()->section(1).width(), 0) << "the state letter's column, kept and not shown";
        EXPECT_TRUE(w.PanelEdit->visible());
        EXPECT_FALSE(w.MenuServDelEnable->checked());
        EXPECT_TRUE(w.MenuServARusEnable->checked());
        return ui::mrCancel;
    });
    EXPECT_TRUE(rost16a::GardExecute(id, ""));
}

TEST_F(WindowTest, PanelsShowTheAddressAndTheNameVariantsOfTheCard) {
    open({card(kOther, "8", "Петров"_cp, {" "},
               {{"РСН"_cp, "Россия"_cp}, {"РИ"_cp, "101000"}, {"РГН"_cp, "Москва"_cp}, {"РГС"_cp, "г"_cp},
                {"РД"_cp, "5"}, {"ФФп"_cp, "Петрофф"_cp}, {"ФОп"_cp, " "}})});
    run(false, [&](rost16a::TFormGard& w) {
        select(0, kOther);
        EXPECT_EQ(w.EditARusCntr->text(), "Россия"_cp);
        EXPECT_EQ(w.EditARusPost->text(), "101000");
        EXPECT_EQ(w.EditARusCity->text(), "Москва г"_cp);
        EXPECT_EQ(w.EditARusHous->text(), "5");
        EXPECT_TRUE(w.PanelFIOforFNSPFR->visible());
        EXPECT_TRUE(w.LabelFIOforPFR->visible());
        EXPECT_FALSE(w.LabelFIOforFNS->visible());
        EXPECT_EQ(w.LabelFIOforPFR->caption(), "ФИО для ПФР:  фамилия: \"Петрофф\"."_cp);
        EXPECT_EQ(w.PanelFIOforFNSPFR->height(), 4 * w.PanelFIOforFNSPFR->bevelWidth() + w.LabelFIOforPFR->height());
        int icon = -1;
        w.View().CellIconGet(rost16a::kColumnVariantPFR, w.View().RowSelected(), icon);
        EXPECT_EQ(icon, rost16a::kVariantIcon);

        // Without the address panel the card is still read for its variant.
        w.MenuServARusEnable->click();
        EXPECT_FALSE(w.PanelARus->visible());
        EXPECT_EQ(w.EditARusCntr->text(), "");
        EXPECT_TRUE(w.LabelFIOforPFR->visible());

        select(0, kCard);
        EXPECT_FALSE(w.PanelFIOforFNSPFR->visible());
        select(1, kWindowGroup);
        EXPECT_EQ(w.EditARusCity->text(), "");
    });
}

// At its least size, with the longest names, a document and an address,
// the window reads whole in browsing and in picking: the list keeps each
// column at its caption and a typical value and scrolls sideways, the
// house, building and flat stand in the address panel, which widens the
// least window by what they lack.
TEST_F(WindowTest, ReadsWholeAtItsLeastSize) {
    open({card(kOther, "12345", "КОНСТАНТИНОПОЛЬСКАЯ"_cp, {" "},
               {{"ФИ"_cp, "АЛЕКСАНДРА"_cp}, {"ФО"_cp, "КОНСТАНТИНОВНА"_cp}, {"ФДр"_cp, "19850314"},
                {"ФИНН"_cp, "500100732259"}, {"ФПФН"_cp, "112-233-445 95"}, {"ФМс"_cp, "45 06"},
                {"ФМн"_cp, "123456"}, {"РСН"_cp, "РОССИЯ"_cp}, {"РИ"_cp, "119002"}, {"РГН"_cp, "МОСКВА"_cp},
                {"РГС"_cp, "Г"_cp}, {"РУН"_cp, "АРБАТ"_cp}, {"РУС"_cp, "УЛ"_cp}, {"РД"_cp, "125/2"},
                {"РО"_cp, "12"}, {"РК"_cp, "1234"}})});
    EXPECT_GE(window->constraints().minWidth, 600);
    for (bool pick : {false, true}) {
        SCOPED_TRACE(pick);
        if (pick) {
            window = rost16a::GardFormCreate(id);
            window->Chooser().Path = "\\ ";
        }
        run(pick, [&](rost16a::TFormGard& w) {
            w.setWindowState(ui::wsNormal);
            select(0, kOther);
            w.setBounds(w.left(), w.top(), w.constraints().minWidth, w.constraints().minHeight);
            EXPECT_EQ(ui::testing::layoutFaults(w), std::vector<std::string>{});
            EXPECT_EQ(ui::testing::readabilityFaults(w), std::vector<std::string>{});
            if (!pick) {
                EXPECT_EQ(w.EditARusFlat->text(), "1234");
            }
        });
    }
}

TEST_F(WindowTest, DocumentCommandOpensTheJournalOfTheSelectedEmployee) {
    docPlace("Wela09a");
    open();
    run(false, [&](rost16a::TFormGard& w) {
        select(0, kCard);
        journal();
        dynamic_cast<ui::MenuItem*>(w.findComponent("MenuDocPrinYear"))->click();
        EXPECT_EQ(journal(), "Alarm(7);Execute(7,,\\ \\" + kCard + ",2017);Retreat(7);");
        dynamic_cast<ui::MenuItem*>(w.findComponent("PopupMenuDocPrinAll"))->click();
        EXPECT_EQ(journal(), "Alarm(7);Execute(7,,\\ \\" + kCard + ",0);Retreat(7);");
        // A module that is not there is named.
        SeenBox box;
        answerBox("Отмена"_cp, &box);
        w.DocumentRun("Bena09a", true);
        EXPECT_EQ(box.text,
                  "\rВыполнение невозможно!\rНеобходим модуль \"Bena09a.so\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp);
        EXPECT_TRUE(w.enabled());
    });
}

// "Проверка..." opens the whole-index check on the window's own list; "Стоп"
// pressed while it runs ends the run after the current card.
TEST_F(WindowTest, CheckCommandTestsTheWindowsListAndStops) {
    std::vector<Props> more;
    for (int n = 0; n < 6; ++n) more.push_back(card("2018" + std::to_string(n), std::to_string(10 + n), "Петров"_cp));
    open(more);
    run(false, [&](rost16a::TFormGard& w) {
        const int rows = w.View().itemCode().Count();
        ASSERT_GE(rows, 7);
        int progressAtStop = -1;
        ui::testing::onModal([&](ui::Form& f) {
            auto* check = dynamic_cast<rost16a::TFormFindErr*>(&f);
            EXPECT_TRUE(check);
            if (!check) return ui::mrCancel;
            EXPECT_EQ(check->InstanceId, id);
            EXPECT_EQ(check->ListView, &w.View());
            // Each card passed lets the clock move a step.
            ui::Timer stopper(nullptr);
            stopper.setInterval(4);
            stopper.onTimer = [&] {
                stopper.setEnabled(false);
                progressAtStop = check->Gauge1->progress();
                EXPECT_TRUE(ui::testing::press(f, "Стоп"_cp));
            };
            EXPECT_TRUE(ui::testing::press(f, "Выполнить"_cp));
            EXPECT_GT(progressAtStop, 0);
            EXPECT_EQ(check->Gauge1->progress(), progressAtStop);
            EXPECT_LT(progressAtStop, rows);
            EXPECT_EQ(check->Gauge1->maxValue(), rows);
            // Every card lacks its taxpayer number: one heading a card read.
            int cardsRead = 0, headings = 0;
            for (int row = 0; row < check->Gauge1->progress(); ++row) {
                int kind = -1;
                std::string code;
                cardsRead += w.View().itemCode().ItemGet(row, kind, code) && kind == 0;
            }
            for (int i = 0; i < check->MemoErr->lines().size(); ++i) headings += check->MemoErr->lines()[i][0] == '(';
            EXPECT_EQ(headings, cardsRead);
            EXPECT_TRUE(check->BitBtnOK->enabled());
            return ui::mrCancel;
        });
        ASSERT_TRUE(w.MenuServFindErr->enabled());
        w.MenuServFindErr->click();
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    });
}

// Modules are loaded, configured and activated in order, released in the
// reverse one; the conversions are done already.
TEST_F(WindowTest, RunBracketsTheWindowWithTheSystemModules) {
    open();
    DayLog log(dir.path() + "log/", "Rost16a: ", 1);
    journal();
    run(false, [&](rost16a::TFormGard&) {
        EXPECT_EQ(journal(),
                  "Zami08a.PathSystemSet(" + item.SystemFolder + ");Zami08a.Alarm;" +
                      "Gumo08a.PathSystemSet(" + item.SystemFolder + ");Gumo08a.PathCorixSet(" + item.CorixFolder +
                      ");Gumo08a.PeriodSet(20170101);Gumo08a.Alarm;" + "Yepo08a.PathSystemSet(" + item.SystemFolder +
                      ");Yepo08a.PathARusSet(" + item.ARusFolder + ");Yepo08a.PathCorixSet(" + item.CorixFolder +
                      ");Yepo08a.Alarm;" + "Xano10a.PathSystemSet(" + item.SystemFolder + ");Xano10a.PathARusSet(" +
                      item.ARusFolder + ");Xano10a.PathCorixSet(" + item.CorixFolder + ");Xano10a.Alarm;");
    });
    EXPECT_EQ(journal(), "Xano10a.Retreat;Yepo08a.Retreat;Gumo08a.Retreat;Zami08a.Retreat;"
                         "Xano10a.LogDisable;Yepo08a.LogDisable;Gumo08a.LogDisable;Zami08a.LogDisable;");
    const std::vector<std::string> lines = log.lines();
    const std::vector<std::string> expected = {
        "Загрузка модулей..."_cp, "- Категории"_cp, "- Стаж"_cp, "- Адрес в России"_cp, "- OmB-Справочники"_cp,
        "Загрузка модулей завершена"_cp, "Подготовка БД \""_cp + base + "\" к работе..."_cp,
        "Подготовка БД \""_cp + base + "\" к работе выполнена"_cp, "Проверка необходимости преобразования БД..."_cp,
        "Проверка необходимости преобразования БД завершена"_cp, "Стартовое чтение картотеки..."_cp,
        "Стартовое чтение картотеки завершено"_cp, "Работа с картотекой..."_cp, "Работа с картотекой завершена"_cp,
        "Выгрузка модулей..."_cp, "- OmB-Справочники"_cp, "- Адрес в России"_cp, "- Стаж"_cp, "- Категории"_cp,
        "Выгрузка модулей завершена"_cp};
    std::vector<std::string> seen;
    for (const std::string& line : lines) seen.push_back(line.substr(line.find(") ") + 2));
    EXPECT_EQ(seen, expected);
}

TEST_F(WindowTest, MissingSystemModuleIsNamedAndTheWindowNotShown) {
    fs::remove(dir.path() + "Corix/Yepo08a.so");
    open();
    journal();
    SeenBox box;
    answerBox("Отмена"_cp, &box);
    window->RunMaximized(true, true, true);
    EXPECT_EQ(box.text,
              "\rВыполнение невозможно!\rНеобходим модуль \"Yepo08a.so\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp);
    // The two loaded are released, nothing was activated.
    EXPECT_EQ(journal(), "Gumo08a.LogDisable;Zami08a.LogDisable;");
    EXPECT_EQ(window->modalResult(), ui::mrNone);
}

}  // namespace

namespace {

// Saves the item editor that opens next (as its OK does), after naming a
// group.
void saveNext(const std::string& groupName = {}) {
    ui::testing::onModal([groupName](ui::Form& f) {
        if (!groupName.empty()) dynamic_cast<ui::Edit*>(f.findComponent("EditName"))->setText(groupName);
        return ui::mrOk;
    });
}

// A group and a card added in the year's new card index take codes of the
// year and are listed at once.
TEST_F(WindowTest, AddedGroupAndCardAreListed) {
    start({});
    markersPlace();
    window = rost16a::GardFormCreate(id);
    window->Chooser().Path = "\\ ";
    run(false, [&](rost16a::TFormGard& w) {
        fw::TGardView& view = w.View();
        saveNext("Бухгалтерия"_cp);
        w.MenuEditGrpAddClick();
        const std::string group = w.ItemCode;
        EXPECT_EQ(group.substr(0, 4), "2017");
        const int groupRow = view.itemCode().ItemFind(fw::kGroupKind, group);
        ASSERT_NE(groupRow, -1);
        EXPECT_EQ(view.CellGet(rost16a::kColumnSurname, groupRow), "Бухгалтерия"_cp);
        saveNext();
        w.MenuEditCardAddClick();
        const std::string card = w.ItemCode;
        EXPECT_EQ(card.substr(0, 4), "2017");
        const int cardRow = view.itemCode().ItemFind(fw::kItemKind, card);
        ASSERT_NE(cardRow, -1);
        // The saved card is free: nothing holds it, the row says so and
        // the commands on it are those of any free card.
        for (const Props& record : records()) {
            for (const auto& [field, value] : record) {
                const bool counter = field == std::string(om::kEditLockField) || field == std::string(om::kBusyField);
                if (counter) {
                    EXPECT_EQ(om::StrToIntLead(value), 0) << field;
                }
            }
        }
        EXPECT_EQ(om::StrTrim(view.CellGet(1, cardRow)), "");
        EXPECT_EQ(view.RowSelected(), cardRow);
        EXPECT_TRUE(w.enabled());
        EXPECT_TRUE(w.MenuEditItemEdit->enabled());
        EXPECT_FALSE(w.MenuEditItemDel->enabled());  // until deleting is allowed
        w.MenuServDelEnable->click();
        EXPECT_TRUE(w.MenuEditItemDel->enabled());
    });
}

}  // namespace
