// The card list of T-2: its twelve columns, "Год" from the officer's date,
// the row pictures under a year filter (the list shows every year and marks
// another year's cards by the picture alone), the employee filter by card
// code, and a group row.
#include <gtest/gtest.h>

#include <memory>

#include "../../tests/CardFixture.h"
#include "HeadlessTest.h"
#include "TempFolder.h"
#include "journal/GardExecute.h"
#include "journal/GardView.h"
#include "personalcard/CardVariant.h"
#include "plugin/HeadVar.h"
#include "ui/testing.h"

namespace {

using namespace card_test;

class CardListTest : public HeadlessTest {
protected:
    TempFolder dir;
    om::TOmForm form;
    std::unique_ptr<fw::TGardUse> schema;
    std::unique_ptr<fw::TGardView> view;

    // Cards of КАД 2017, 2018 and none, each free, busy and edited (the
    // last digit of the code), and a group.
    void SetUp() override {
        HeadlessTest::SetUp();
        const std::string path = dir.path() + "Main.OmB";
        std::vector<Props> cards = {{{"Г"_cp, "20170005"}, {"Н"_cp, "Отдел кадров"_cp}, {"П"_cp, " "}}};
        const std::pair<const char*, const char*> dates[] = {{"1", "20170515"}, {"2", "20180110"}, {"3", nullptr}};
        for (const auto& [number, date] : dates)
            for (const char* state : {"0", "1", "2"}) {
                Props card = {{"К"_cp, std::string("2017000") + number + state},
                              {"ФН"_cp, number},
                              {"ФФ"_cp, "Петрова"_cp}};
                if (date) card.emplace_back("КАД"_cp, date);
                if (*state == '1') card.emplace_back("З"_cp, "1");
                if (*state == '2') card.emplace_back("И"_cp, "1");
                cards.push_back(card);
            }
        cardsWrite(path, cards);
        schema = std::make_unique<fw::TGardUse>(fw::CardScheme(fw::CardModuleFields()));
        schema->FileNameSet(path);
        ui::Panel* host = form.add<ui::Panel>("PanelMain");
        host->setAlign(ui::alClient);
        view = std::make_unique<fw::TGardView>(host, fw::DocumentJournal());
        view->SchemaSet(schema.get());
        view->ColumnsDefine();
        view->OpenGroup = " ";
    }
    void TearDown() override {
        view.reset();
        HeadlessTest::TearDown();
    }
    void reload() { view->Reload(false, false, false, false); }
    int rowOf(int Kind, const std::string& Code) const { return view->itemCode().ItemFind(Kind, Code); }
    int iconOf(const std::string& Card) {
        int icon = fw::giItem;  // the kind column's own picture
        view->CellIconGet(0, rowOf(0, Card), icon);
        return icon;
    }
};

TEST_F(CardListTest, Columns) {
    const char* captions[] = {"N", "Фамилия", "Имя", "Отчество", "Дата рождения", "ИНН", "Документ", "Год", "Код", ""};
    ASSERT_EQ(fw::DocumentJournal().Columns.size(), std::size(captions));
    for (std::size_t c = 0; c < std::size(captions); ++c)
        EXPECT_EQ(fw::DocumentJournal().Columns[c].Column.Caption, om::utf8ToCp1251(captions[c])) << c;
    reload();
    EXPECT_EQ(view->CellGet(9, rowOf(0, "201700010")), "2017");
    EXPECT_EQ(view->CellGet(9, rowOf(0, "201700030")), "");
    const int group = rowOf(1, "20170005");
    EXPECT_EQ(view->CellGet(3, group), "Отдел кадров"_cp);
    EXPECT_EQ(view->CellGet(10, group), "20170005");
    EXPECT_EQ(view->CellGet(9, group), "");
}

// In a window as narrow as the card list's least, the names keep a long
// surname's width, the dates a date's, and the list scrolls sideways; the
// code, kept for the look-ups, takes no room.
TEST_F(CardListTest, ReadsWholeInANarrowWindow) {
    form.setClientSize(600 - 128, 300);
    form.setConstraints({600 - 128, 300, 0, 0});
    reload();
    EXPECT_EQ(ui::testing::readabilityFaults(form), std::vector<std::string>{});
    EXPECT_GT(view->panelMain()->width(), view->scrollBox()->clientWidth());
    EXPECT_GE(view->columnAt(3)->SectionTop->width(),
              ui::application().textExtent(view->listBox()->font(), "КОНСТАНТИНОПОЛЬСКАЯ"_cp).width);
    EXPECT_EQ(view->columnAt(10)->Caption, "Код"_cp);
    EXPECT_EQ(view->columnAt(10)->SectionTop->width(), 0);
}

TEST_F(CardListTest, RowPicturesUnderAYearFilter) {
    struct Case {
        int year;
        const char* card;
        int icon;
    } cases[] = {
        {2018, "201700010", -1},         {2018, "201700011", fw::giBusy},     {2018, "201700012", fw::giEdit},
        {2018, "201700020", fw::giItem}, {2018, "201700021", fw::giItemBusy}, {2018, "201700022", fw::giItemEdit},
        {2018, "201700030", -1},         {2018, "201700031", fw::giBusy},     {2018, "201700032", fw::giEdit},
        {0, "201700010", fw::giItem},    {0, "201700031", fw::giItemBusy},    {0, "201700032", fw::giItemEdit},
    };
    for (const Case& c : cases) {
        view->YearFilterSet(c.year);
        reload();
        ASSERT_GE(rowOf(0, c.card), 0) << "every year is listed: " << c.card;
        EXPECT_EQ(iconOf(c.card), c.icon) << c.year << " " << c.card;
    }
}

// The employee filter names a card by its reference, from any group.
TEST_F(CardListTest, EmployeeFilterByCardCode) {
    view->EmployeeFilter = "\\20170005\\201700020";
    reload();
    EXPECT_GE(rowOf(0, "201700020"), 0);
    for (const char* other : {"201700010", "201700021", "201700030"}) EXPECT_EQ(rowOf(0, other), -1) << other;
    EXPECT_GE(rowOf(1, "20170005"), 0) << "groups are listed still";
}

}  // namespace
