// The whole-index check over a small stored index: the exact FindErr.txt it
// saves, the print program that gets the file as one argument, Stop, and
// the kinds the user leaves unticked.
#include "Rost16a/check/FormFindErr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <optional>

#include "AnswerBox.h"
#include "FileAppears.h"
#include "FileBytes.h"
#include "Rost16a/HeadVar.h"
#include "Rost16a/check/CheckedCard.h"
#include "Rost16a/check/FindErrCard.h"
#include "TempFolder.h"
#include "db/OmBase.h"
#include "db/OmIndUs.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using Props = std::vector<std::pair<std::string, std::string>>;

class Sources : public rost16a::CardCheckSources {
public:
    std::string DocKindName(const std::string&) const override { return {}; }
    std::string CountryName(const std::string&) const override { return {}; }
    std::optional<std::vector<std::string>> AddressFaults(const fw::TAddress& Address) const override {
        if (Address[fw::afStreet].empty()) return std::vector<std::string>{"Не указана улица"_cp};
        return std::vector<std::string>{};
    }
    std::optional<std::string> ContributionPeriods(const std::string& Code) const override {
        ++asked[Code];
        if (Code == "СТОП"_cp && onStop) onStop();
        if (auto answer = answers.find(Code); answer != answers.end()) return answer->second;
        return std::string("||\t20100101\t20191231|\t20200101\t");
    }
    std::vector<rost16a::StoredCard> Cards() const override { return {}; }
    std::function<void()> onStop;
    std::map<std::string, std::string> answers;  // by code, where not the usual
    mutable std::map<std::string, int> asked;    // the times each code was asked
};

// A card without findings; each test card changes some of it.
Props soundCard(const std::string& code, const std::string& number) {
    return {{"К"_cp, code},         {"ФН"_cp, number},       {"ФФ"_cp, "ИВАНОВ"_cp},   {"ФИ"_cp, "ИВАН"_cp},
            {"ФО"_cp, "ИВАНОВИЧ"_cp}, {"ФИНН"_cp, "500100732259"}, {"ФПФН"_cp, "112-233-445 95"},
            {"ФМ"_cp, "21"},         {"ФМс"_cp, "45 01"},     {"ФМн"_cp, "12345" + number},
            {"РУН"_cp, "ЛЕНИНА"_cp},  {"С1"_cp, "20100101"},   {"С2"_cp, " "},          {"ФС"_cp, "1"},
            {"ФСк"_cp, "1"},         {"ФС1"_cp, "20200101"},  {"ФС2"_cp, " "},          {"фВк"_cp, "НР"_cp},
            {"фВ1"_cp, "20200101"},  {"фВ2"_cp, " "}};
}

void set(Props& card, const std::string& field, const std::string& value) {
    for (auto& [name, v] : card)
        if (name == field) v = value;
}

void drop(Props& card, const std::string& field) {
    std::erase_if(card, [&field](const auto& p) { return p.first == field; });
}

class FindErrTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::int32_t id = fw::HeadVarItemNew();
    rost16a::THeadVarItem& item = *rost16a::HeadVarItemGet(id);
    const std::string year = dir.path() + "year 2017 \"copy\"/";
    Sources sources;
    ui::Form host;
    ui::Panel* panel = host.add<ui::Panel>("Panel");
    fw::TOmBVisIt list{panel};
    std::unique_ptr<rost16a::TFormFindErr> form;

    void SetUp() override {
        ui::testing::reset();
        std::filesystem::create_directories(year);
        item.YearFolder = year;
        item.GardUse = std::make_unique<fw::TGardUse>(fw::CardScheme(fw::CardFields()));
        item.GardUse->FileNameSet(year + "Main.OmB");
        ASSERT_TRUE(item.GardUse->BaseControl(false, false, false));
        form = rost16a::FindErrCreate(nullptr, id);
        form->ListView = &list;
        form->Sources = &sources;
    }
    void TearDown() override {
        form.reset();
        fw::HeadVarItemFree(id);
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
    }

    // The cards in the base and in the list, in this order; a group row first.
    void cardsStore(const std::vector<Props>& cards) {
        std::vector<std::string> codes;
        for (const Props& card : cards) codes.push_back(card.front().second);
        cardsStore(cards, codes);
    }
    // The cards in the base in this order, the list's rows by code.
    void cardsStore(const std::vector<Props>& cards, const std::vector<std::string>& listed) {
        om::TOmBase base;
        base.FileNameSet(item.GardUse->FileName());
        ASSERT_TRUE(base.BaseOpen());
        list.itemCode().ItemAdd(1, "1");
        for (const std::string& code : listed) list.itemCode().ItemAdd(0, code);
        for (const Props& card : cards) {
            base.PropClear();
            for (const auto& [name, value] : card) base.PropAdd(name, value);
            ASSERT_TRUE(base.RecordAppend());
        }
        om::TOmIndUs index;
        index.FileNameSet(item.GardUse->FileName());
        ASSERT_TRUE(base.RecordGo(item.GardUse->SystemCount) && index.IndxBuild(&base));
        base.BaseClose();
    }

    std::vector<std::string> report() const {
        std::vector<std::string> lines;
        for (int i = 0; i < form->MemoErr->lines().size(); ++i) lines.push_back(form->MemoErr->lines()[i]);
        return lines;
    }
};

std::vector<Props> fixtureIndex() {
    Props first = soundCard("201700001", "1");
    Props twin = soundCard("201700002", "2");  // the same names as the first
    drop(twin, "ФИНН"_cp);
    set(twin, "ФПФН"_cp, "112-233");
    set(twin, "ФМ"_cp, "");
    drop(twin, "С1"_cp);
    drop(twin, "С2"_cp);
    drop(twin, "РУН"_cp);
    set(twin, "фВ1"_cp, "20200301");
    set(twin, "фВ2"_cp, "20200101");
    Props odd = soundCard("201700003", "3");
    set(odd, "ФФ"_cp, "ВАН ДЕР"_cp);
    set(odd, "ФИ"_cp, "АННА-МАРИЯ"_cp);
    set(odd, "ФИНН"_cp, "771234567859");
    set(odd, "ФПФН"_cp, "123-456-789 64");
    set(odd, "ФС"_cp, "2");
    set(odd, "ФСк"_cp, "4");
    set(odd, "ФМ"_cp, "10");
    set(odd, "ФМс"_cp, "");
    odd.insert(odd.end(), {{"С1"_cp, "20150101"}, {"С2"_cp, " "}, {"фВк"_cp, "ВЖ"_cp}, {"фВ1"_cp, "20090101"},
                           {"фВ2"_cp, "20091231"}});
    return {first, twin, odd};
}

// The first character of a name that is neither a hyphen nor of the upper
// half, wherever it stands against eight-character steps.
TEST(FindErrNamesTest, BadCharPosCountsFromOne) {
    const struct {
        std::string value;
        int pos;
    } cases[] = {
        {"", 0},
        {"Иванов"_cp, 0},
        {"Иванова-Петрова"_cp, 0},
        {"A"_cp, 1},
        {"ИвановаXПетрова"_cp, 8},
        {"ИвановичXПетрова"_cp, 9},
        {"ИвановичПетрова1"_cp, 16},
        {"ИвановичПетровичСидоровX"_cp, 24},
    };
    for (const auto& c : cases) EXPECT_EQ(rost16a::BadCharPos(c.value), c.pos) << om::cp1251ToUtf8(c.value);
}

// The duplicate test alone: a card is compared with the earliest card passed
// that coincides with it in anything, and with that one only.
TEST(FindErrDuplicatesTest, EarliestCoincidingCardIsNamed) {
    struct Case {
        const char* what;
        std::vector<Props> cards;  // the findings are the last card's
        std::vector<std::string> findings;
    };
    auto c = [](const std::string& number, const std::string& surname, const std::string& name, Props more = {}) {
        Props p = {{"ФН"_cp, number}, {"ФФ"_cp, surname}, {"ФИ"_cp, name}};
        p.insert(p.end(), more.begin(), more.end());
        return p;
    };
    const Props inn = {{"ФИНН"_cp, "500100732259"}}, snils = {{"ФПФН"_cp, "112-233-445 95"}};
    const Props doc = {{"ФМ"_cp, "21"}, {"ФМс"_cp, "45 01"}, {"ФМн"_cp, "123456"}};
    Props whole = inn;
    whole.insert(whole.end(), snils.begin(), snils.end());
    whole.insert(whole.end(), doc.begin(), doc.end());
    Props withInn = doc;
    withInn.insert(withInn.end(), inn.begin(), inn.end());
    const Case cases[] = {
        {"the earlier of two coinciding cards, though the later one shares more",
         {c("1", "А"_cp, "Б"_cp, inn), c("2", "В"_cp, "Г"_cp, snils), c("3", "В"_cp, "Г"_cp, inn)},
         {"- Совпадение по ИНН с карточкой: (1) А Б "_cp}},
        {"every kind that holds, in order",
         {c("1", "А"_cp, "Б"_cp, doc), c("2", "А"_cp, "Б"_cp, withInn)},
         {"- Совпадение по ФИО с карточкой: (1) А Б "_cp, "- Совпадение по Документу с карточкой: (1) А Б "_cp}},
        {"all the same", {c("1", "А"_cp, "Б"_cp, whole), c("2", "А"_cp, "Б"_cp, whole)},
         {"- Дублирование с карточкой: (1) А Б "_cp, "  Совпадение по ФИО, ИНН, ПФН и Документу"_cp}},
        {"all empty is all the same", {c("1", "", ""), c("2", "", "")},
         {"- Дублирование с карточкой: (1)   "_cp, "  Совпадение по ФИО, ИНН, ПФН и Документу"_cp}},
        {"empty numbers and documents coincide in nothing", {c("1", "А"_cp, ""), c("2", "В"_cp, "")}, {}},
        {"the same letters split otherwise", {c("1", "АБ"_cp, "В"_cp), c("2", "А"_cp, "БВ"_cp)}, {}},
        {"a card already reported still counts", {c("1", "Х"_cp, "", snils), c("2", "А"_cp, "", snils),
                                                   c("3", "А"_cp, "")},
         {"- Совпадение по ФИО с карточкой: (2) А  "_cp}},
    };
    Sources sources;
    rost16a::FindErrKinds kinds;
    for (bool rost16a::FindErrKinds::*kind :
         {&rost16a::FindErrKinds::FioBad, &rost16a::FindErrKinds::Inn, &rost16a::FindErrKinds::InnBad,
          &rost16a::FindErrKinds::Pfn, &rost16a::FindErrKinds::PfnBad, &rost16a::FindErrKinds::Doc,
          &rost16a::FindErrKinds::Addr, &rost16a::FindErrKinds::StagNull, &rost16a::FindErrKinds::Stag,
          &rost16a::FindErrKinds::Status, &rost16a::FindErrKinds::NBFv})
        kinds.*kind = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        rost16a::FindErrCard tests(kinds, sources);
        std::vector<std::string> last;
        for (const Props& card : k.cards) {
            om::PropList record;
            for (const auto& [name, value] : card) record.PropAdd(name, value);
            last = tests.Findings(record);
        }
        EXPECT_EQ(last, k.findings);
    }
}

// What the fixture's cards 2 and 3 give, each from its heading line.
static std::vector<std::string> card2Findings() {
    return {
        "(2) ИВАНОВ ИВАН ИВАНОВИЧ"_cp,
        "  - ИНН не указан"_cp,
        "  ? Неправильный ПФН (112-233): Неверная длина"_cp,
        "  ? Документ не выбран из справочника (нет кода документа)"_cp,
        "  - Недочеты в Адресе:"_cp,
        "    - Не указана улица"_cp,
        "  - Нет записи о стаже"_cp,
        "  - \"Код взносов внебюджетных фондов\" (Открытый) НЕ указан"_cp,
        "  ? Неверный период \"Кода взносов внебюджетных фондов\": \"НР\" (01.03.2020-01.01.2020)"_cp,
        "  - \"Код взносов во внебюджетные фонды\"=\"НР\" (01.03.2020-01.01.2020) НЕ ПРОВЕРЕН (-1)"_cp,
    };
}

static std::vector<std::string> card3Findings() {
    return {
        "(3) ВАН ДЕР АННА-МАРИЯ ИВАНОВИЧ"_cp,
        "  - Недопустимый символ в Фамилии (ВАН ДЕР): \" \" (Код: 32) в позиции 4"_cp,
        "  - Серия документа не указана"_cp,
        "  ? Открытых стажей (у которых не указан конец периода): 2"_cp,
        "  ? Пересекающиеся стажи: (01.01.2010-) и (01.01.2015-)"_cp,
        "  - \"Статус НДФЛ\" (Открытый) не совпадает с полем \"Статус\": 4 и 2"_cp,
        "  - \"Код взносов во внебюджетные фонды\"=\"ВЖ\" НЕ ДЕЙСТВУЕТ в периоде (01.01.2009-31.12.2009)"_cp,
    };
}

TEST_F(FindErrTest, StoredIndexGivesTheExactReportFile) {
    cardsStore(fixtureIndex());
    form->BitBtnOK->click();
    std::vector<std::string> expected = card2Findings();
    expected.push_back("  - Совпадение по ФИО с карточкой: (1) ИВАНОВ ИВАН ИВАНОВИЧ"_cp);
    for (const std::string& line : card3Findings()) expected.push_back(line);
    EXPECT_EQ(report(), expected);
    std::string text;
    for (const std::string& line : expected) text += (text.empty() ? "" : "\r\n") + line;
    EXPECT_EQ(form->MemoErr->text(), text);
    EXPECT_EQ(form->Gauge1->progress(), 4);
    EXPECT_FALSE(form->PanelProgress->visible());
    EXPECT_TRUE(form->BitBtnCancel->enabled() && form->BitBtnCancel->cancel());

    // The print program gets the file as its one argument.
    const std::string record = dir.path() + "args";
    const std::string program = dir.path() + "print program";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << record << ".part\" && mv \"" << record
               << ".part\" \"" << record << "\"\n";
    }
    ::chmod(program.c_str(), 0755);
    item.PrnApp = program;
    form->BitBtnPrn->click();
    std::string bytes;
    for (const std::string& line : expected) bytes += line + "\r\n";
    EXPECT_EQ(fileBytes(year + "FindErr.txt"), bytes);
    ASSERT_TRUE(fileAppears(record));
    EXPECT_EQ(fileBytes(record), "1|" + year + "FindErr.txt");
}

// The report follows the list, not the base: the cards met in the base
// before their turn wait for it, a card listed twice is tested twice (and
// is then its own duplicate), a code without a card gives nothing.
TEST_F(FindErrTest, ReportFollowsTheListsOrder) {
    cardsStore(fixtureIndex(), {"201700003", "201700002", "201700009", "201700001", "201700003"});
    form->BitBtnOK->click();
    const std::vector<std::string> odd = card3Findings();
    std::vector<std::string> expected = odd;
    for (const std::string& line : card2Findings()) expected.push_back(line);
    expected.push_back("(1) ИВАНОВ ИВАН ИВАНОВИЧ"_cp);
    expected.push_back("  - Совпадение по ФИО с карточкой: (2) ИВАНОВ ИВАН ИВАНОВИЧ"_cp);
    expected.insert(expected.end(), odd.begin(), odd.end());
    expected.push_back("  - Дублирование с карточкой: (3) ВАН ДЕР АННА-МАРИЯ ИВАНОВИЧ"_cp);
    expected.push_back("    Совпадение по ФИО, ИНН, ПФН и Документу"_cp);
    EXPECT_EQ(report(), expected);
    EXPECT_EQ(form->Gauge1->progress(), 6);
}

TEST_F(FindErrTest, OnlyGroupsOrNothingTickedGiveNoMessages) {
    cardsStore({});
    form->BitBtnOK->click();
    EXPECT_EQ(form->MemoErr->text(), "Нет сообщений!"_cp);  // no line break after the last line

    cardsStore(fixtureIndex());
    for (ui::Component* c : form->components())
        if (auto* box = dynamic_cast<ui::CheckBox*>(c); box && box->parent() == form->GroupBoxKinds)
            box->setChecked(false);
    form->BitBtnOK->click();
    EXPECT_EQ(report(), std::vector<std::string>{"Нет сообщений!"_cp});
}

TEST_F(FindErrTest, StopKeepsTheFindingsSoFarAndPrintSavesThem) {
    std::vector<Props> cards = fixtureIndex();
    set(cards[1], "фВк"_cp, "СТОП"_cp);  // "Стоп" is pressed while the second card is tested
    cardsStore(cards);
    sources.onStop = [this] { form->BitBtnStop->click(); };
    form->BitBtnOK->click();
    const std::vector<std::string> lines = report();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "(2) ИВАНОВ ИВАН ИВАНОВИЧ"_cp);
    EXPECT_EQ(form->Gauge1->progress(), 3);  // the group row and two cards
    item.PrnApp = "true";  // a print program that takes the file and does nothing
    form->BitBtnPrn->click();
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    EXPECT_EQ(fileBytes(year + "FindErr.txt"), bytes);
}

// "Печать" pressed while the run goes on saves what it has found so far.
TEST_F(FindErrTest, PrintDuringARunSavesTheFindingsSoFar) {
    std::vector<Props> cards = fixtureIndex();
    set(cards[2], "фВк"_cp, "СТОП"_cp);  // pressed while the third card is tested
    cardsStore(cards);
    item.PrnApp = "true";
    sources.onStop = [this] { form->BitBtnPrn->click(); };
    form->BitBtnOK->click();
    std::vector<std::string> before = card2Findings();
    before.push_back("  - Совпадение по ФИО с карточкой: (1) ИВАНОВ ИВАН ИВАНОВИЧ"_cp);
    std::string bytes;
    for (const std::string& line : before) bytes += line + "\r\n";
    EXPECT_EQ(fileBytes(year + "FindErr.txt"), bytes);
    EXPECT_GT(report().size(), before.size());  // the run went on to the end
}

// The window keeps what a run works in for the next run: a new run starts
// from nothing, whatever the run before was and however it ended.
TEST_F(FindErrTest, EachRunStartsAfresh) {
    std::vector<Props> cards = fixtureIndex();
    set(cards[1], "фВк"_cp, "СТОП"_cp);
    cardsStore(cards);
    form->BitBtnOK->click();
    const std::vector<std::string> whole = report();
    ASSERT_GT(whole.size(), 2u);
    sources.onStop = [this] { form->BitBtnStop->click(); };
    form->BitBtnOK->click();
    EXPECT_EQ(form->Gauge1->progress(), 3);
    sources.onStop = nullptr;
    for (int run = 0; run < 2; ++run) {
        form->BitBtnOK->click();
        EXPECT_EQ(report(), whole);
    }
    list.itemCode().Clear();  // a shorter list in another order
    list.itemCode().ItemAdd(0, "201700002");
    list.itemCode().ItemAdd(0, "201700001");
    form->BitBtnOK->click();
    const std::vector<std::string> two = report();
    auto fresh = rost16a::FindErrCreate(nullptr, id);
    fresh->ListView = &list;
    fresh->Sources = &sources;
    fresh->BitBtnOK->click();
    EXPECT_EQ(two, std::vector<std::string>(fresh->MemoErr->lines().list()));
    EXPECT_LT(two.size(), whole.size());
}

// The reference book is asked once for each contribution code of a run,
// however many cards hold it, and each code is judged by its own answer;
// the next run asks again.
TEST_F(FindErrTest, TheBookIsAskedOnceForEachCodeOfARun) {
    std::vector<Props> cards;
    for (int n = 1; n <= 4; ++n) cards.push_back(soundCard("20170000" + std::to_string(n), std::to_string(n)));
    set(cards[1], "фВк"_cp, "ВЖ"_cp);
    set(cards[3], "фВк"_cp, "ВЖ"_cp);
    sources.answers["ВЖ"_cp] = "||\t20100101\t20191231";  // over before the cards' period begins
    cardsStore(cards);
    auto outside = [this] {
        std::vector<std::string> lines;
        for (const std::string& line : report())
            if (line.find("НЕ ДЕЙСТВУЕТ"_cp) != std::string::npos) lines.push_back(line);
        return lines;
    };
    const std::string vzh = "  - \"Код взносов во внебюджетные фонды\"=\"ВЖ\" НЕ ДЕЙСТВУЕТ в периоде (01.01.2020-)"_cp;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        form->BitBtnOK->click();
        EXPECT_EQ(sources.asked, (std::map<std::string, int>{{"НР"_cp, run}, {"ВЖ"_cp, run}}));
        EXPECT_EQ(outside(), (std::vector<std::string>{vzh, vzh}));
    }
}

// A card read from its stored text holds what its property list gives: the
// fields trimmed, the code as stored; its code is that of the first group,
// as the index keys the record. A copy kept for a later row holds the same.
TEST(CheckedCardTest, TheStoredTextGivesWhatThePropertyListGives) {
    using Groups = std::vector<std::pair<std::string, std::vector<std::string>>>;
    struct Case {
        const char* what;
        Groups groups;
        std::optional<std::string> code;
    };
    const Case cases[] = {
        {"fields and lines", {{"К"_cp, {"201700001"}}, {"ФФ"_cp, {"ИВАНОВ"_cp}}, {"С1"_cp, {"20100101", "20150101"}},
                              {"С2"_cp, {" ", "20151231"}}}, "201700001"},
        {"blanks and a field not checked", {{"ДН"_cp, {"x"}}, {"К"_cp, {"201700001 "}}, {"ФФ"_cp, {"  ИВАНОВ "_cp}}},
         "201700001 "},
        {"the code twice", {{"К"_cp, {"a"}}, {"ФФ"_cp, {"x"}}, {"К"_cp, {"b"}}}, "a"},
        {"two code groups in a row", {{"К"_cp, {"a"}}, {"К"_cp, {"b"}}}, "a"},
        {"a code of two values", {{"К"_cp, {"a", "b"}}, {"ФИ"_cp, {"y"}}}, std::string("a\0b", 3)},
        {"no code", {{"ФФ"_cp, {"x"}}}, std::nullopt},
        {"nothing", {}, std::nullopt},
        {"a group without values, then the field again",
         {{"К"_cp, {"1"}}, {"С1"_cp, {}}, {"ФФ"_cp, {"x"}}, {"С1"_cp, {"20100101"}}},
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        for (const auto& [name, values] : c.groups) {
            (text += name) += '\0';
            for (const std::string& value : values) (text += value) += '\0';
            text += '\0';
        }
        text += '\0';
        om::PropList list;
        std::string parsed = text;
        om::TOmBase::RecordTextParse(list, parsed);
        rost16a::CheckedCard fromList, fromText;
        fromList.Fill(list);
        fromText.FillText(om::TOmBase::TextPad(text));
        rost16a::CheckedCards keptCards;
        rost16a::CheckedCard kept;
        keptCards.Get(keptCards.Add(fromText), kept);
        for (int slot = 0; slot < rost16a::csSlotCount; ++slot) {
            EXPECT_EQ(fromText.Values(rost16a::CardSlot(slot)), fromList.Values(rost16a::CardSlot(slot))) << slot;
            EXPECT_EQ(kept.Values(rost16a::CardSlot(slot)), fromList.Values(rost16a::CardSlot(slot))) << slot;
        }
        std::string code = "?";
        EXPECT_EQ(fromText.CodeGet(code), c.code.has_value());
        if (c.code) {
            EXPECT_EQ(code, *c.code);
        }
    }
}

TEST_F(FindErrTest, AReportThatCannotBeWrittenOpensNothing) {
    cardsStore({});
    form->BitBtnOK->click();
    std::filesystem::create_directories(year + "FindErr.txt");  // a folder in the file's place
    item.PrnApp = dir.path() + "never started";
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    form->BitBtnPrn->click();
    EXPECT_NE(seen.text.find("Ошибка создания файла"_cp), std::string::npos);
}

}  // namespace
