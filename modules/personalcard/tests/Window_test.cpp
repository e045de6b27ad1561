// The card list window of the personal cards, in-process on a variant of
// the test's own: the commands as the selected row and the quick search
// leave them, the refusal to add a card, the address panel, and the run
// with the address module and the reference books.
#include <filesystem>
#include <functional>
#include <memory>

#include "AnswerBox.h"
#include "CardFixture.h"
#include "HeadlessTest.h"
#include "TempFolder.h"
#include "journal/GardExecute.h"
#include "personalcard/CardVar.h"
#include "personalcard/CardVariant.h"
#include "personalcard/FormGard.h"
#include "plugin/HeadVar.h"

using namespace card_test;

const personalcard::CardVariant& personalcard::ThisVariant() {
    static const CardVariant variant{
        .Document = {.Name = "Kart09a",
                     .Version = "20170918",
                     .FilePrefix = "Kart",
                     .Base = fw::DocumentBase::Cards,
                     .Columns = CardListColumns(),
                     .NameColumn = kCardNameColumn,
                     .Editor = {},
                     .Editable = false},
    };
    return variant;
}

namespace {

const std::vector<Props>& yearCards() {
    static const std::vector<Props> cards = {
        {{"Г"_cp, "20170005"}, {"Н"_cp, "Отдел кадров"_cp}, {"П"_cp, " "}},
        {{"К"_cp, "20170001"}, {"П"_cp, " "}, {"ФН"_cp, "15"}, {"ФФ"_cp, "Петрова"_cp}, {"РСН"_cp, "Россия"_cp},
         {"РИ"_cp, "170000"}, {"РГН"_cp, "Тверь"_cp}, {"РГС"_cp, "г"_cp}, {"РУН"_cp, "Советская"_cp},
         {"РУС"_cp, "ул"_cp}, {"РД"_cp, "7"}, {"РК"_cp, "3"}},
        {{"К"_cp, "20170002"}, {"П"_cp, " "}, {"ФН"_cp, "16"}, {"ФФ"_cp, "Сидоров"_cp}},
        // The longest a clerk usually meets.
        {{"К"_cp, "20170009"}, {"П"_cp, " "}, {"ФН"_cp, "12345"}, {"ФФ"_cp, "КОНСТАНТИНОПОЛЬСКАЯ"_cp},
         {"ФИ"_cp, "АЛЕКСАНДРА"_cp}, {"ФО"_cp, "КОНСТАНТИНОВНА"_cp}, {"ФДр"_cp, "19850314"}, {"ФИНН"_cp, "500100732259"},
         {"ФПФН"_cp, "112-233-445 95"}, {"ФМ"_cp, "21"}, {"ФМс"_cp, "45 06"}, {"ФМн"_cp, "123456"},
         {"РСН"_cp, "РОССИЯ"_cp}, {"РИ"_cp, "119002"}, {"РГН"_cp, "МОСКВА"_cp}, {"РГС"_cp, "Г"_cp},
         {"РУН"_cp, "АРБАТ"_cp}, {"РУС"_cp, "УЛ"_cp}, {"РД"_cp, "125/2"}, {"РО"_cp, "12"}, {"РК"_cp, "1234"}},
    };
    return cards;
}

class CardWindowTest : public HeadlessTest {
protected:
    TempFolder dir;
    TempFolder base;
    std::int32_t id = -1;

    // Instance 0 of 2017 raised on a base folder with both system modules.
    void start() { start(cardBaseFolderMake(base.path())); }
    // The same on the base folder Base, its card base holding the year's
    // cards.
    void start(const std::string& Base) {
        id = fw::HeadVarItemNew();
        fw::THeadVarItem* item = fw::HeadVarItemGet(id);
        item->PathOmBase = Base;
        item->PathBD = item->PathSys = item->PathExp = dir.path();
        item->Year = 2017;
        ASSERT_TRUE(fw::HeadVarAlarm(id));
        cardsWrite(dir.path() + "Tamo/Data/2017/Main.OmB", yearCards());
    }
    void TearDown() override {
        if (id >= 0) {
            static_cast<void>(fw::HeadVarRetreat(id));
            fw::HeadVarItemFree(id);
        }
        HeadlessTest::TearDown();
    }
    std::unique_ptr<personalcard::TFormGard> window() const {
        auto w = fw::GardFormCreate<personalcard::TFormGard>(fw::DocumentJournal(), fw::GardSchemaOf(id), id, "", 0);
        w->Chooser().Path = "\\ ";
        return w;
    }
    // Runs the window; Body looks at it while it is shown.
    void run(std::function<void(personalcard::TFormGard&)> Body) const {
        std::unique_ptr<personalcard::TFormGard> w = window();
        ui::testing::onModal([&](ui::Form&) {
            Body(*w);
            return ui::mrCancel;
        });
        w->RunMaximized(true, true, true);
    }
    static void select(personalcard::TFormGard& w, int Kind, const std::string& Code) {
        fw::TGardView& view = w.View();
        view.RowSelect(view.itemCode().ItemFind(Kind, Code));
        view.ClickNotify();
    }
};

TEST_F(CardWindowTest, OpensAtItsSizeWithTheAddressPanel) {
    start();
    std::unique_ptr<personalcard::TFormGard> w = window();
    EXPECT_EQ(w->width(), 640);
    EXPECT_EQ(w->height(), 400);
    EXPECT_EQ(w->constraints().minWidth, 600);
    EXPECT_EQ(w->constraints().minHeight, 400);
    EXPECT_TRUE(w->MenuServARusEnable->checked());
    EXPECT_EQ(w->MenuServARusEnable->caption(), "Отображать панель адреса"_cp);
    EXPECT_FALSE(w->MenuServDelEnable->visible());
    EXPECT_EQ(w->Address.PanelARus->height(), 105);
    EXPECT_FALSE(w->Address.PanelARus->enabled());
}

// Each command as the selected row (none, a group, a card) and the quick
// search leave it: caption, enabled, visible and shortcut.
TEST_F(CardWindowTest, CommandsFollowTheSelectedRowAndTheSearch) {
    start();
    struct Expect {
        std::string caption;
        bool enabled;
        ui::Key key;  // 0: none
    };
    struct Case {
        const char* what;
        int kind;
        std::string code;
        Expect edit, del, unlock, ok;
    };
    const Case cases[] = {
        {"nothing", -1, "", {"Исправить карточку"_cp, false, 0}, {"Удалить карточку"_cp, false, 0},
         {"Разрешить доступ к карточке"_cp, false, 0}, {"Выбрать карточку"_cp, false, 0}},
        {"a group", 1, "20170005", {"Исправить группу"_cp, true, ui::VK_SPACE}, {"Удалить группу"_cp, true, ui::VK_DELETE},
         {"Разрешить доступ к группе"_cp, true, 0}, {"Открыть группу"_cp, true, ui::VK_RETURN}},
        {"a card", 0, "20170001", {"Исправить карточку"_cp, false, 0}, {"Удалить карточку"_cp, false, 0},
         {"Разрешить доступ к карточке"_cp, true, 0}, {"Выбрать карточку"_cp, false, 0}},
    };
    run([&](personalcard::TFormGard& w) {
        EXPECT_EQ(w.MenuEditCardAdd->caption(), "Добавить карточку"_cp);
        EXPECT_TRUE(w.MenuEditCardAdd->enabled());
        EXPECT_EQ(w.BitBtnCardAdd->caption(), "Добавить"_cp);
        EXPECT_EQ(w.MenuEditGrpAdd->caption(), "Добавить группу"_cp);
        for (bool search : {false, true})
            for (const Case& c : cases) {
                if (search) {
                    ui::testing::focus(*w.View().listBox());
                    ui::testing::type(w, "1");
                }
                select(w, c.kind, c.code);  // a row chosen while the search goes on keeps it on
                ASSERT_EQ(w.View().SearchActive(), search);
                const std::pair<ui::MenuItem*, const Expect*> items[] = {
                    {w.MenuEditItemEdit, &c.edit}, {w.MenuEditItemDel, &c.del},
                    {w.MenuEditItemUnlock, &c.unlock}, {w.MenuFileOK, &c.ok}};
                for (const auto& [item, e] : items) {
                    const std::string where = std::string(c.what) + (search ? ", searching: " : ": ") + item->name();
                    EXPECT_EQ(item->caption(), e->caption) << where;
                    EXPECT_EQ(item->enabled(), e->enabled) << where;
                    if (item != w.MenuFileOK) {
                        EXPECT_EQ(item->visible(), e->enabled) << where;
                    }
                    const ui::ShortCut keys = search || !e->key ? ui::ShortCut{} : ui::ShortCut{e->key, {}};
                    EXPECT_EQ(item->shortCut(), keys) << where;
                }
                EXPECT_EQ(w.MenuFileCancel->shortCut().empty(), search) << c.what;
                if (search) ui::testing::key(w, ui::VK_ESCAPE);
                ASSERT_FALSE(w.View().SearchActive());
            }
    });
}

// No way opens a card for editing (a group still opens): the command, its
// key, Enter and a double click leave the card as the card index keeps it.
TEST_F(CardWindowTest, ACardIsNotOpenedForEditing) {
    start();
    const std::string file = dir.path() + "Tamo/Data/2017/Main.OmB";
    run([&](personalcard::TFormGard& w) {
        select(w, 0, "20170001");
        w.MenuEditItemEditClick();
        ui::testing::focus(*w.View().listBox());
        ui::testing::key(w, ui::VK_SPACE);
        ui::testing::key(w, ui::VK_RETURN);
        w.View().ListDblClick();
        EXPECT_TRUE(ui::testing::unanswered().empty());
        EXPECT_EQ(cardValue(file, "20170001", "И"_cp), "-");
        EXPECT_EQ(cardValue(file, "20170001", "РУН"_cp), "Советская"_cp);
        bool opened = false;
        ui::testing::onModal([&](ui::Form&) {
            opened = true;
            return ui::mrCancel;
        });
        select(w, 1, "20170005");
        w.MenuEditItemEditClick();
        EXPECT_TRUE(opened);
    });
}

TEST_F(CardWindowTest, AddingACardIsLeftToTheCardIndex) {
    start();
    run([](personalcard::TFormGard& w) {
        answerBoxExpect("Внимание!"_cp, "\rДобавление производится только в\r\"Картотеке отдела кадров\"!\r"_cp,
                        "Отмена"_cp);
        w.BitBtnCardAdd->click();
        EXPECT_EQ(w.View().itemCode().ItemFind(0, "20170003"), -1);
    });
}

// The registered address of the selected card; a card without one shows a
// blank in each name-and-abbreviation pair; the panel switched off leaves
// the edits as they were.
TEST_F(CardWindowTest, AddressPanelFollowsTheSelection) {
    start();
    run([](personalcard::TFormGard& w) {
        const fw::TAddressPanel& a = w.Address;
        auto shown = [&a] {
            std::string text;
            for (ui::Edit* e : {a.EditARusCntr, a.EditARusPost, a.EditARusRegn, a.EditARusDist, a.EditARusCity,
                                a.EditARusTown, a.EditARusStrt, a.EditARusHous, a.EditARusBldn, a.EditARusFlat})
                text += e->text() + "|";
            return text;
        };
        select(w, 0, "20170001");
        EXPECT_EQ(shown(), "Россия|170000| | |Тверь г| |Советская ул|7||3|"_cp);
        select(w, 0, "20170002");
        EXPECT_EQ(shown(), "|| | | | | ||||");
        select(w, 1, "20170005");
        EXPECT_EQ(shown(), "||||||||||");
        select(w, 0, "20170001");
        w.MenuServARusEnable->click();
        EXPECT_FALSE(a.PanelARus->visible());
        select(w, 0, "20170002");
        EXPECT_EQ(shown(), "Россия|170000| | |Тверь г| |Советская ул|7||3|"_cp);
    });
}

// At its least size, with the longest names and an address, the window
// reads whole: the list keeps its name columns a surname wide and scrolls
// sideways, the address panel's house, building and flat stand in it, and
// the hidden code column shows nothing.
TEST_F(CardWindowTest, ReadsWholeAtItsLeastSize) {
    start();
    run([](personalcard::TFormGard& w) {
        select(w, 0, "20170009");
        w.setBounds(w.left(), w.top(), w.constraints().minWidth, w.constraints().minHeight);
        EXPECT_EQ(ui::testing::layoutFaults(w), std::vector<std::string>{});
        EXPECT_EQ(ui::testing::readabilityFaults(w), std::vector<std::string>{});
        EXPECT_EQ(w.Address.EditARusFlat->text(), "1234");
        const fw::TOmColLi& list = w.View();
        for (const fw::TOmColLiItem* c = list.columns(); c; c = c->Next) {
            if (c->Caption != "Код"_cp) continue;
            EXPECT_EQ(c->SectionTop->width(), 0);
        }
    });
}

// A system module missing: its box, no window, and nothing left loaded.
TEST_F(CardWindowTest, MissingSystemModuleShowsItsBoxAndUnloadsTheOthers) {
    struct Case {
        std::vector<std::string> present;
        const char* missing;
    } cases[] = {{{}, "Yepo08a.so"}, {{"Yepo08a"}, "Xano10a.so"}};
    for (const Case& c : cases) {
        TempFolder folder;
        start(baseFolderMake(folder.path(), c.present));
        answerBoxExpect("Внимание!"_cp,
                        "\rВыполнение невозможно!\rНеобходим модуль \""_cp + c.missing +
                            "\".\r\rОбратитесь к обслуживающему персоналу.\r"_cp,
                        "Отмена"_cp);
        std::unique_ptr<personalcard::TFormGard> w = window();
        w->RunMaximized(true, true, true);
        EXPECT_EQ(w->modalResult(), ui::mrNone) << c.missing;
        const fw::TGardVarItem* item = fw::GardVarItemGet(id);
        EXPECT_FALSE(item->Yepo08a->IsLoaded()) << c.missing;
        EXPECT_FALSE(item->Xano10a->IsLoaded()) << c.missing;
        static_cast<void>(fw::HeadVarRetreat(id));
        fw::HeadVarItemFree(id);
        id = -1;
    }
}

// With both there, they are loaded for the run and released after it.
TEST_F(CardWindowTest, SystemModulesLiveForTheRun) {
    start();
    const fw::TGardVarItem* item = fw::GardVarItemGet(id);
    run([item](personalcard::TFormGard&) {
        EXPECT_TRUE(item->Yepo08a->IsLoaded());
        EXPECT_TRUE(item->Xano10a->IsLoaded());
    });
    EXPECT_FALSE(item->Yepo08a->IsLoaded());
    EXPECT_FALSE(item->Xano10a->IsLoaded());
}

}  // namespace
