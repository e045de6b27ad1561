// The bulk setters on an activated instance: a run over the marked cards
// changes those cards and nothing else, leaves a card another user edits
// alone, keeps the marks while the dialog is open, and with overlap
// prevention closes, refuses and stops as its user expects.
#include "Rost16a/bulk/FormBulkSet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "InstanceFixture.h"
#include "Rost16a/bulk/BulkMember.h"
#include "Rost16a/window/Gard.h"

using namespace instance_test;

namespace {

using Create = std::unique_ptr<rost16a::TFormBulkSet> (*)(int);

class BulkSetTest : public InstanceTest {
protected:
    std::unique_ptr<rost16a::TFormBulkSet> form;

    void TearDown() override {
        form.reset();
        InstanceTest::TearDown();
    }
    // The dialog as the card-index window opens it, for the working year.
    void open(Create create, bool yearOn = true) {
        form = create(id);
        form->View().YearText = "2017";
        form->View().YearOn = true;
        form->CheckBoxYearClick();
        form->CheckBoxYear->setChecked(yearOn);
        form->CheckBoxYearClick();
    }
    void mark(const std::string& code) {
        form->View().RowSelect(form->View().itemCode().ItemFind(fw::kItemKind, code));
        form->BitBtnSelectClick();
    }
    Props cardOf(const std::string& code) const {
        for (const Props& r : records())
            if (valuesOf(r, "К"_cp) == std::vector<std::string>{code}) return r;
        return {};
    }
    // Shows the dialog and runs Body inside it.
    void inDialog(const std::function<void()>& body) {
        ui::testing::onModal([body](ui::Form&) {
            body();
            return int(ui::mrCancel);
        });
        form->showModal();
    }
};

Props without(Props props, const std::vector<std::string>& fields) {
    std::erase_if(props, [&](const auto& p) { return std::find(fields.begin(), fields.end(), p.first) != fields.end(); });
    return props;
}

Props cardCoded(const std::string& code, const std::vector<std::string>& stripped) {
    Props card = without(fullCard(), stripped);
    card[0].second = code;
    return card;
}

struct MemberCase {
    const char* what;
    Create create;
    const rost16a::BulkMember& (*member)();
    rost16a::BulkPeriod period;
};

// Every other field, the personal-card modules' included, stays byte for
// byte; the unmarked card is not touched at all.
TEST_F(BulkSetTest, RunChangesTheMarkedCardsOnlyByTheNewPeriod) {
    const MemberCase cases[] = {
        {"service", rost16a::StagSetCreate, rost16a::StagMember,
         {"20170101", "", "РКС"_cp, "", "ДЕТИ"_cp, "1", "2", "", "", "", "", "", ""}},
        {"contribution", rost16a::NBFvSetCreate, rost16a::NBFvMember, {"20170101", "", "НР"_cp, "1", "1", "2"}},
        {"category", rost16a::CtgrSetCreate, rost16a::CtgrMember, {"20170101", "20171231", "НР"_cp}},
        {"status", rost16a::StatSetCreate, rost16a::StatMember, {"20170101", "", "1"}},
    };
    // Each setter's three cards lack its kind of period only, so that its
    // list (cards without one) shows those three alone.
    std::vector<Props> cards = {group("20171", "Отдел"_cp)};
    auto codeOf = [](std::size_t setter, int n) { return "3" + std::to_string(setter) + "0" + std::to_string(n); };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        for (int n = 1; n <= 3; ++n) cards.push_back(cardCoded(codeOf(i, n), cases[i].member().Fields));
    start(cards);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const MemberCase& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::vector<std::string>& fields = c.member().Fields;
        const Props untouched = cardOf(codeOf(i, 3)), before = cardOf(codeOf(i, 1));
        open(c.create);
        inDialog([&] {
            ASSERT_EQ(form->View().rowCount(), 3);
            mark(codeOf(i, 1));
            mark(codeOf(i, 2));
            form->PeriodTake(c.period);
            form->BitBtnOKClick();
        });
        form.reset();
        EXPECT_EQ(cardOf(codeOf(i, 3)), untouched);
        for (const std::string& code : {codeOf(i, 1), codeOf(i, 2)}) {
            const Props after = cardOf(code);
            Props expected = without(before, fields);
            expected[0].second = code;
            EXPECT_EQ(without(after, fields), expected) << code;
            for (std::size_t f = 0; f < fields.size(); ++f)
                EXPECT_EQ(valuesOf(after, fields[f]),
                          std::vector<std::string>{c.period[f].empty() ? " " : c.period[f]})
                    << code << " " << om::cp1251ToUtf8(fields[f]);
        }
    }
}

TEST_F(BulkSetTest, CardHeldByAnotherEditorIsSkippedAndLogged) {
    start({card("20172", "1", "Антонов"_cp, {" "}, {{"И"_cp, "1"}}), card("20173", "2", "Борисов"_cp)});
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    const Props held = cardOf("20172");
    open(rost16a::StatSetCreate);
    inDialog([&] {
        answerBoxExpect("Внимание!"_cp, "исправляется другим пользователем"_cp, "OK");
        form->BitBtnSelectAllClick();
        form->PeriodTake({"20170101", "", "1"});
        form->BitBtnOKClick();
    });
    EXPECT_EQ(cardOf("20172"), held);
    EXPECT_EQ(valuesOf(cardOf("20173"), "ФСк"_cp), std::vector<std::string>{"1"});
    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Rost16a: (0)   (1) Антонов Иван пропущена: карточка исправляется другим пользователем"_cp),
              lines.end());
}

// The prevention closes the first card's open period, refuses the second
// card (its box), where the user presses "Стоп": the third stays as it was.
TEST_F(BulkSetTest, PreventionClosesRefusesAndStopEndsTheRun) {
    auto contribution = [](const std::string& start, const std::string& end, const std::string& code) {
        return Props{{"фВ1"_cp, start}, {"фВ2"_cp, end}, {"фВк"_cp, code}, {"фВп"_cp, "1"}, {"фВм"_cp, "1"},
                     {"фВс"_cp, "1"}};
    };
    start({card("20172", "1", "Антонов"_cp, {" "}, contribution("20170301", " ", "X")),
           card("20173", "2", "Борисов"_cp, {" "}, contribution("20170601", " ", "Y")),
           card("20174", "3", "Власов"_cp, {" "}, contribution("20160101", "20161231", "Z"))});
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    const Props second = cardOf("20173"), third = cardOf("20174");
    open(rost16a::NBFvSetCreate, false);
    form->RadioButtonFilter[1]->setChecked(true);
    inDialog([&] {
        ASSERT_EQ(form->View().rowCount(), 3);
        form->BitBtnSelectAllClick();
        ui::testing::onModal([this](ui::Form& box) {
            EXPECT_EQ(boxText(box), "\rОШИБКА!\r(2) Борисов Иван\rпересечение с периодом:\r\"Y\" (01.06.2017 - )"
                                    "\r\"Код взноса\" НЕ ДОБАВЛЯЕТСЯ!\r"_cp);
            // Only "Стоп" acts during the run; a second run does not start.
            EXPECT_TRUE(form->PanelProgress->visible());
            for (ui::Control* off : std::initializer_list<ui::Control*>{form->BitBtnOK, form->BitBtnCancel,
                                                                         form->BitBtnPeriod, form->BitBtnSelectAll,
                                                                         form->PanelView, form->GroupBoxFilter})
                EXPECT_FALSE(off->enabled()) << off->name();
            form->BitBtnOKClick();
            EXPECT_TRUE(ui::testing::click(*form->BitBtnStop));
            EXPECT_TRUE(ui::testing::press(box, "Продолжить"_cp));
            return ui::mrNone;
        });
        form->PeriodTake({"20170601", "", "01", "1", "1", "1"});
        EXPECT_TRUE(form->Prevention);
        form->BitBtnOKClick();
        EXPECT_FALSE(form->PanelProgress->visible());
        EXPECT_TRUE(form->BitBtnCancel->enabled());
    });
    const Props first = cardOf("20172");
    EXPECT_EQ(valuesOf(first, "фВ1"_cp), (std::vector<std::string>{"20170301", "20170601"}));
    EXPECT_EQ(valuesOf(first, "фВ2"_cp), (std::vector<std::string>{"20170531", " "}));
    EXPECT_EQ(valuesOf(first, "фВк"_cp), (std::vector<std::string>{"X", "01"}));
    // The refused card is written back without the new period.
    EXPECT_EQ(valuesOf(cardOf("20173"), "фВ1"_cp), valuesOf(second, "фВ1"_cp));
    EXPECT_EQ(valuesOf(cardOf("20173"), "фВк"_cp), valuesOf(second, "фВк"_cp));
    EXPECT_EQ(cardOf("20174"), third);
    const std::string task = "Добавление \"Кода взносов\"=\"01\" Период=(01.06.2017-) ОПС=\"1\" ОМС=\"1\" ОСС=\"1\""
                             " (с предотвращением пересечения)"_cp;
    const auto lines = log.lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Rost16a: (0) " + task + "...");
    EXPECT_EQ(lines[1], "Rost16a: (0) Карточек для записи \"Кода взносов\": Всего=3 Выбрано=3"_cp);
    EXPECT_EQ(lines[2], "Rost16a: (0) \"Код взносов\" добавлен в карточки:"_cp);
    EXPECT_EQ(lines[3], "Rost16a: (0)   (1) Антонов Иван закрыт период: \"X\" (01.03.2017 - 31.05.2017)"_cp);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Rost16a: (0)   ОШИБКА! (2) Борисов Иван пересечение с периодом: \"Y\" (01.06.2017 - )"_cp),
              lines.end());
    EXPECT_EQ(lines.back(), "Rost16a: (0) " + task + " завершено"_cp);
}

// A box in between (here: "Выполнить" before any period) brings the dialog
// back with its marks.
TEST_F(BulkSetTest, MarksStayWhenTheDialogComesBack) {
    start({card("20172", "1", "Антонов"_cp), card("20173", "2", "Борисов"_cp)});
    const auto before = records();
    open(rost16a::CtgrSetCreate);
    inDialog([&] {
        answerBoxExpect("Внимание!"_cp, "\rПрежде необходимо задать \"ПФР Категорию\"!\r"_cp, "Венуться"_cp);
        EXPECT_FALSE(form->BitBtnOK->enabled());
        mark("20173");
        EXPECT_TRUE(form->BitBtnOK->enabled());
        form->BitBtnOKClick();
        form->FormActivate();
        EXPECT_EQ(form->View().MarkedCodes(), std::vector<std::string>{"20173"});
    });
    EXPECT_EQ(records(), before);
}

// A service period the card check would refuse is not written.
TEST_F(BulkSetTest, OverlappingServicePeriodIsSkippedAndLogged) {
    start({card("20172", "1", "Антонов"_cp, {" "}, {{"С1"_cp, "20160101"}, {"С2"_cp, " "}})});
    DayLog log(dir.path() + "log/", "Rost16a: ", 0);
    const Props before = cardOf("20172");
    open(rost16a::StagSetCreate, false);
    form->RadioButtonFilter[1]->setChecked(true);
    inDialog([&] {
        form->BitBtnSelectAllClick();
        form->PeriodTake({"20170101", "", "", "", "", "", "", "", "", "", "", "", ""});
        form->BitBtnOKClick();
    });
    EXPECT_EQ(cardOf("20172"), before);
    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Rost16a: (0)   ОШИБКА! (1) Антонов Иван пересечение с периодом: (01.01.2016 - ) "
                        "Стаж НЕ ДОБАВЛЯЕТСЯ!"_cp),
              lines.end());
}

// The first definition switches prevention on; later ones keep the user's
// choice, and the editor starts from the period defined before.
TEST_F(BulkSetTest, PreventionFollowsTheFirstDefinitionThenTheUser) {
    start({});
    open(rost16a::StatSetCreate);
    EXPECT_FALSE(form->CheckBoxIntellect->enabled());
    form->PeriodTake({"20170101", "", "1"});
    EXPECT_TRUE(form->CheckBoxIntellect->enabled());
    EXPECT_TRUE(form->CheckBoxIntellect->checked());
    form->CheckBoxIntellect->setChecked(false);
    form->CheckBoxIntellectClick();
    form->PeriodTake({"20170201", "", "2"});
    EXPECT_FALSE(form->Prevention);
    EXPECT_EQ(form->MemoPeriod->lines()[0], "Период: 01.02.2017-"_cp);
    EXPECT_EQ(form->MemoPeriod->lines()[1], "Код: (2)"_cp);
}

// The service-period module does not confirm (here it cannot even be
// called): the period defined before and its memo stay.
TEST_F(BulkSetTest, UnconfirmedServicePeriodKeepsTheDefinition) {
    start({});
    open(rost16a::StagSetCreate);
    form->PeriodTake({"20170301", "", "РКС"_cp, "", "ДЕТИ"_cp, "", "", "", "", "", "", "", ""});
    const std::string memo = form->MemoPeriod->text();
    EXPECT_EQ(form->MemoPeriod->lines()[0], "Период: 01.03.2017-"_cp);
    EXPECT_EQ(form->MemoPeriod->lines()[1], "Территориальные условия: РКС Ососбые условия: "_cp);
    form->PeriodButtonClick();
    EXPECT_TRUE(form->PeriodDefined);
    EXPECT_EQ(form->Period[0], "20170301");
    EXPECT_EQ(form->MemoPeriod->text(), memo);
    EXPECT_TRUE(form->BitBtnPeriod->enabled());
}

// The card-index window opens each setter on its working year.
TEST_F(BulkSetTest, WindowOpensTheSettersForItsYear) {
    start({card("20172", "1", "Антонов"_cp)});
    markersPlace();
    std::unique_ptr<rost16a::TFormGard> window = rost16a::GardFormCreate(id);
    window->View().PickMode = false;  // as the window runs for the card index itself
    for (ui::MenuItem* item : {window->MenuServSetStag, window->MenuServSetNBFv, window->MenuServSetCategory,
                               window->MenuServSetStatus}) {
        ui::testing::onModal([](ui::Form& f) {
            auto& set = dynamic_cast<rost16a::TFormBulkSet&>(f);
            EXPECT_EQ(set.caption(), set.Member().Caption);
            EXPECT_EQ(set.GroupBoxFilter->caption(),
                      " &2. В списке показывать только карточки, отвечающие условиям (для 2017 года): "_cp);
            EXPECT_EQ(set.View().rowCount(), 1);
            return int(ui::mrCancel);
        });
        item->click();
    }
}

}  // namespace
