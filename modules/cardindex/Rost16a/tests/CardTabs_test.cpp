// The card editor's other tabs on an editor of an instance whose system
// modules are not loaded: the notices and their rules, the disability
// certificates, the taxation regime, and the lists' lines going from the
// card to the tabs and back.
#include <gtest/gtest.h>

#include "AnswerBox.h"
#include "CardFixture.h"
#include "Rost16a/editor/FormGardCard.h"
#include "Rost16a/editor/FormInvCard.h"
#include "Rost16a/editor/FormUvedCard.h"
#include "TempFolder.h"
#include "db/BaseFormat.h"
#include "lists/ColumnsWidth.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

namespace t = ui::testing;
using om::operator""_cp;
using Line = fw::Line;
using rost16a::TFormGardCard;

class CardTabsTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::int32_t id = fw::HeadVarItemNew();

    void SetUp() override {
        t::reset();
        auto& item = *rost16a::HeadVarItemGet(id);
        item.Year = 2017;
        item.SystemFolder = item.YearFolder = dir.path();
    }
    void TearDown() override {
        form.reset();
        fw::HeadVarItemFree(id);
        EXPECT_EQ(t::pendingAnswers(), 0);
        EXPECT_TRUE(t::unanswered().empty());
        t::reset();
    }
    using Fields = std::vector<std::pair<const char*, std::string>>;
    TFormGardCard& editor(const Fields& fields) {
        om::PropList card;
        for (const auto& [code, value] : fields) card.PropAdd(om::utf8ToCp1251(code), value);
        form = om::CloneFormCreate<TFormGardCard>(nullptr, id);
        rost16a::CardFormFill(form->Data, card);
        form->DataShow();
        return *form;
    }
    // The first value of Code in the card the editor saves.
    std::string saved(const char* Code) {
        form->DataTake();
        om::PropList record;
        rost16a::CardRecordFill(form->Data, record, false);
        return record.ValueGet(om::utf8ToCp1251(Code), "");
    }
    static void select(fw::TLineList& list, int position) { list.Master().list().PositionSelect(position); }

    std::unique_ptr<TFormGardCard> form;
};

// The notice dialog given these values and saved; what it was opened with
// goes to *shown.
void noticeAnswer(const Line& notice, Line* shown = nullptr) {
    t::onModal([notice, shown](ui::Form& f) {
        auto& d = dynamic_cast<rost16a::TFormUvedCard&>(f);
        if (shown) *shown = {d.ComboBox1->text(), d.EditFNS->text(), d.EditNum->text(), d.EditDate->text()};
        d.ComboBox1->setItemIndex(std::stoi(notice[0]) - 1);
        d.EditFNS->setText(notice[1]);
        d.EditNum->setText(notice[2]);
        d.EditDate->setText(notice[3]);
        EXPECT_TRUE(t::press(f, "Сохранить"_cp));
        return ui::mrNone;
    });
}

const std::string kTypeThreeOnce =
    "\rУведомление о праве на уменьшение налога\rна фиксированные авансовые платежи\rможет быть только одно!\r"_cp;
const std::string kDuplicate = "\rТакое уведомление уже записано.\rДублирование не допускается!\r"_cp;

TEST_F(CardTabsTest, NoticeRulesAnnounceAndMayKeep) {
    struct Case {
        const char* what;
        bool change;  // the first row changed instead of a notice added
        Line entered;
        std::vector<std::string> texts;  // the boxes, each answered "Оставить так"
        std::size_t rows;
    } cases[] = {
        {"a second notice of type 3", false, {"3", "7702", "5", "01.02.2017"}, {kTypeThreeOnce}, 3},
        {"an exact duplicate", false, {"1", "7701", "12", "10.01.2017"}, {kDuplicate}, 3},
        {"a duplicate of type 3", false, {"3", "7703", "9", "20.01.2017"}, {kTypeThreeOnce, kDuplicate}, 3},
        {"the only type 3 changed to itself", true, {"3", "7703", "9", "20.01.2017"}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFormGardCard& f = editor(Fields({{"УВЕт", "1"}, {"УВЕф", "7701"}, {"УВЕн", "12"}, {"УВЕд", "20170110"},
                                        {"УВЕт", "3"}, {"УВЕф", "7703"}, {"УВЕн", "9"}, {"УВЕд", "20170120"}}));
        noticeAnswer(c.entered);
        std::vector<SeenBox> boxes(c.texts.size());
        for (SeenBox& box : boxes) answerBox("Оставить так"_cp, &box);
        if (c.change) {
            select(*f.Notices, 1);
            f.NoticeEdit();
        } else {
            f.NoticeAdd();
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].caption, "Внимание"_cp);
            EXPECT_EQ(om::cp1251ToUtf8(boxes[i].text), om::cp1251ToUtf8(c.texts[i]));
        }
        EXPECT_EQ(f.Notices->LinesShown().size(), c.rows);
        EXPECT_EQ(t::pendingAnswers(), 0);
    }
}

TEST_F(CardTabsTest, NoticeSentBackReturnsToTheDialogWithTheSelectedValues) {
    TFormGardCard& f = editor(Fields({{"УВЕт", "1"}, {"УВЕф", "7701"}, {"УВЕн", "12"}, {"УВЕд", "20170110"}}));
    select(*f.Notices, 0);
    Line shown;
    noticeAnswer({"1", "7701", "12", "10.01.2017"}, &shown);
    answerBox("Вернуться"_cp);
    t::onModal([](ui::Form&) { return int(ui::mrCancel); });
    f.NoticeAdd();
    EXPECT_EQ(shown, (Line{"1 - О праве на имущественный налоговый вычет"_cp, "7701", "12", "10.01.2017"}));
    EXPECT_EQ(f.Notices->LinesShown().size(), 1u);
    EXPECT_EQ(saved("УВЕд"), "20170110");
}

TEST_F(CardTabsTest, NewCertificateStartsAsACopyOfTheSelected) {
    TFormGardCard& f = editor(Fields({{"иН", "МСЭ-1"_cp}, {"иД", "20160105"}, {"иГ", "2"}, {"иДН", "20160101"},
                                    {"иДК", "20170101"}}));
    select(*f.Certificates, 0);
    t::onModal([](ui::Form& d) {
        auto& dialog = dynamic_cast<rost16a::TFormInvCard&>(d);
        EXPECT_EQ(dialog.caption(), "Добавление справки об инвалидности..."_cp);
        EXPECT_EQ(dialog.EditInvNum->text(), "МСЭ-1"_cp);
        EXPECT_EQ(dialog.EditInvDate->text(), "05.01.2016");
        dialog.EditInvDate->setText("05.01.2017");
        EXPECT_TRUE(t::press(d, "Сохранить"_cp));
        return ui::mrNone;
    });
    f.CertificateAdd();
    EXPECT_EQ(f.Certificates->LinesShown(), (std::vector<Line>{{"МСЭ-1"_cp, "20160105", "2", "20160101", "20170101"},
                                                          {"МСЭ-1"_cp, "20170105", "2", "20160101", "20170101"}}));
}

TEST_F(CardTabsTest, TaxationRegimeIsTheItemIndex) {
    TFormGardCard& withRegime = editor(Fields({{"ЫВУ", "2"}}));
    EXPECT_EQ(withRegime.ComboBoxSpecialNL->text(), "ЕНВД (Единый налог на вмененный доход)"_cp);
    TFormGardCard& without = editor(Fields({{"ФН", "5"}}));
    EXPECT_EQ(without.ComboBoxSpecialNL->text(), "Обычная система налогообложения"_cp);
    EXPECT_EQ(saved("ЫВУ"), "0");
}

// The lists come back in the order they show, by start and then end; the
// hidden category and its periods come back as they were.
TEST_F(CardTabsTest, ListsGoBackSortedAndTheHiddenCategoryUnchanged) {
    TFormGardCard& f = editor(Fields({{"ФС1", "20170601"}, {"ФС2", ""}, {"ФСк", "2"},
                                    {"ФС1", "20170101"}, {"ФС2", "20170531"}, {"ФСк", "1"},
                                    {"ПКат", "НР"_cp}, {"ПК1", "20170101"}, {"ПК2", ""}, {"ПКа", "НР"_cp}}));
    EXPECT_FALSE(f.EditSpecialPFCategory->visible());
    EXPECT_FALSE(f.findComponent("PanelCategory") && dynamic_cast<ui::Control*>(f.findComponent("PanelCategory"))->visible());
    EXPECT_EQ(saved("ФСк"), "1");  // the first line is the earliest
    EXPECT_EQ(saved("ПКат"), "НР"_cp);
    EXPECT_EQ(saved("ПКа"), "НР"_cp);
    EXPECT_EQ(f.Data.Editor.LinesOf(rost16a::kStatusList),
              (std::vector<Line>{{"20170101", "20170531", "1"}, {"20170601", "", "2"}}));
}

// Through the editor's lists and back, as an edit saved unchanged writes
// it: every list's lines, the hidden columns of the service lines and the
// hidden category's periods with them. (The controls' values are put back
// as loaded: the editor's edits type upper case.)
TEST_F(CardTabsTest, FullCardSurvivesTheEditorsListsByteForByte) {
    const card_test::Props card = card_test::fullCard();
    om::PropList loaded;
    card_test::propsSet(loaded, card);
    form = om::CloneFormCreate<TFormGardCard>(nullptr, id);
    rost16a::CardFormFill(form->Data, loaded);
    const auto values = form->Data.Editor.Values;
    form->DataShow();
    form->DataTake();
    form->Data.Editor.Values = values;
    om::PropList record;
    card_test::propsSet(record, card);
    rost16a::CardRecordFill(form->Data, record, false);
    EXPECT_TRUE(om::base::recordText(record.props()) == om::base::recordText(loaded.props()));
}

// The service list's long captions are read whole at the editor's usual
// size: each column opens at least as wide as its caption.
TEST_F(CardTabsTest, ServiceColumnsOpenAsWideAsTheirCaptions) {
    TFormGardCard& f = editor(Fields({{"С1", "20170110"}, {"С2", ""}, {"СТ", "РКС"_cp}}));
    const fw::TOmColLi& list = f.ServicePeriods->Master().list();
    int captioned = 0;
    for (int i = 0; i < list.headerTop()->sectionCount(); ++i) {
        const fw::TOmColLiItem* column = list.columnAt(i);
        if (!column || column->Caption.empty()) continue;
        ++captioned;
        SCOPED_TRACE(om::cp1251ToUtf8(column->Caption));
        EXPECT_GE(list.headerTop()->section(i).width(), fw::ColumnCaptionWidth(list, *column));
    }
    EXPECT_EQ(captioned, 7);
}

}  // namespace
