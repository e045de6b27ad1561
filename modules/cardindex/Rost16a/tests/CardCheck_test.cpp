// The card check on save: editor states -> the report's lines, the codes of
// the first error and warning and the control each leads to; the tax-status
// decision; the editor's box and the tab it turns to.
#include "Rost16a/check/CardCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "AnswerBox.h"
#include "Rost16a/CardRecord.h"
#include "Rost16a/check/CheckRules.h"
#include "Rost16a/editor/FormGardCard.h"
#include "strings/OmDate.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
using rost16a::StoredCard;

// Stands in for the reference books and the stored cards. Each case's change sets its public
// fields. By default there are no address faults (nullopt), the books answer, and there are no
// other cards.
class FakeSources : public rost16a::CardCheckSources {
public:
    // Only code "21" has a document kind name. Any other code gets an empty name, which the case
    // using "99" expects to report as unknown.
    std::string DocKindName(const std::string& Code) const override { return Code == "21" ? "Паспорт"_cp : ""; }
    // "643" names the home country and "999" names none, as the residence-abroad case needs. Every
    // other code gets a foreign name.
    std::string CountryName(const std::string& Code) const override {
        return Code == "643" ? "РОССИЯ"_cp : Code == "999" ? "" : "ГЕРМАНИЯ"_cp;
    }
    std::optional<std::vector<std::string>> AddressFaults(const fw::TAddress&) const override { return faults; }
    std::optional<std::string> ContributionPeriods(const std::string& Code) const override {
        // With answers off, every code goes unchecked, and the last case expects the "НЕ ПРОВЕРЕН
        // (0)" line for the sound card's open "НР" period.
        if (!answers) return std::nullopt;
        // НР valid over two adjacent periods, ВЖ only from 2021.
        if (Code == "НР"_cp) return "||\t20100101\t20191231|\t20200101\t";
        // "ВЖ" has an open-ended validity. The later contribution case expects a period straddling
        // its start to be partly valid and an earlier period to be not valid at all.
        if (Code == "ВЖ"_cp) return "||\t20210101\t";
        return "";
    }
    // The cards the check compares against; a case may include the edited card itself (code "7",
    // number "15").
    std::vector<StoredCard> Cards() const override { return cards; }

    std::optional<std::vector<std::string>> faults;
    bool answers = true;
    std::vector<StoredCard> cards;
};

// A card that passes every test.
fw::EditorData soundCard() {
    // Values are chosen so that every check passes. The status code "1" agrees with ComboBoxStatus
    // "0", which, going by the editor tests below, stands for main status 1 (index plus one).
    fw::EditorData d;
    d.Values = {{"EditCode", "7"},
                {"EditNumber", "15"},
                {"EditName", "ИВАНОВ"_cp},
                {"EditName1", "ИВАН"_cp},
                {"EditName2", "ИВАНОВИЧ"_cp},
                {"EditINN", "500100732259"},
                {"EditPFN", "112-233-445 95"},
                {"EditDateBorn", "01.02.1980"},
                {"EditDocSer", "45 01"},
                {"EditDocNum", "123456"},
                {"ComboBoxStatus", "0"}};
    // Kept holds the document kind "21" and citizenship "643", both of which FakeSources names.
    d.Kept = {{"ФМ"_cp, "21"}, {"ФГ"_cp, "643"}};
    // A status line is start, end (empty means open) and code. This single open line is the open
    // status the check compares with the main status.
    d.Lines[std::string(rost16a::kStatusList)] = {{"20200101", "", "1"}};
    // The contribution line's three trailing fields are left empty. Its open "НР" period lies
    // inside the second period FakeSources gives for "НР".
    d.Lines[std::string(rost16a::kContributionList)] = {{"20200101", "", "НР"_cp, "", "", ""}};
    return d;
}

// A stored card with other names, birth date and document. Only its code and number come from the
// caller, so it collides with the sound card only where a case edits its fields.
StoredCard otherCard(std::string code, std::string number) {
    return {std::move(code), std::move(number), "ПЕТРОВ"_cp, "ПЁТР"_cp, "ПЕТРОВИЧ"_cp, "19700101", "21",
            "11 11", "654321", "", ""};
}

std::string tenYearsAgo() {
    const std::string today = om::TodayYMD();
    // Today's YYYYMMDD is rearranged into DD.MM. followed by the year less ten. The age is then
    // exactly ten years, zero months and zero days, as the "ten years old" case expects.
    return today.substr(6, 2) + "." + today.substr(4, 2) + "." + std::to_string(std::stoi(today.substr(0, 4)) - 10);
}

using Change = std::function<void(fw::EditorData&, FakeSources&)>;

struct Case {
    const char* name;
    Change change;
    std::vector<std::string> lines;  // after the heading
    // The codes of the first error and the first warning, 0 when there is none. Across the cases,
    // lines marked "?" are errors and lines marked "-" are warnings.
    int error, warning;
    std::string control;  // of the first error, else of the first warning
};

void value(fw::EditorData& d, const char* control, std::string v) { d.Values[control] = std::move(v); }
void lines(fw::EditorData& d, std::string_view table, std::vector<fw::Line> l) { d.Lines[std::string(table)] = l; }

TEST(CardCheckCollect, EditorStatesGiveTheirFindings) {
    // Each case starts from soundCard and a fresh FakeSources, then applies its change, so the
    // cases do not affect one another.
    const Case cases[] = {
        {"sound", [](auto&, auto&) {}, {}, 0, 0, ""},
        {"number empty, names missing",
         [](auto& d, auto&) {
             // Blank-only text counts as missing. The empty number and surname give errors, and
             // the number's code 3 comes first; the empty patronymic is only warning 1.
             value(d, "EditNumber", "  ");
             value(d, "EditName", " ");
             value(d, "EditName2", "");
         },
         {"  ? Не указан номер карточки (табельный номер)"_cp, "  ? Не указана фамилия физического лица"_cp,
          "  - Не указано отчество физического лица"_cp},
         3, 1, "EditNumber"},
        {"number used by two other cards, each named",
         [](auto&, auto& s) {
             // The card with code "7" is the edited card itself and is not reported. The two
             // others sharing number 15 each get a line with their own names.
             s.cards = {otherCard("7", "15"), otherCard("8", "15"), otherCard("9", "15")};
             s.cards[2].Surname = "СИДОРОВ"_cp;
         },
         {"  ? Номер (15) уже используется: ПЕТРОВ ПЁТР ПЕТРОВИЧ"_cp,
          "  ? Номер (15) уже используется: СИДОРОВ ПЁТР ПЕТРОВИЧ"_cp},
         3, 0, "EditNumber"},
        {"name variants differ",
         [](auto& d, auto&) {
             // Each differing name variant is a warning line, and the first one sets code 11 and
             // the FNS names button.
             d.Kept["ФФф"_cp] = "ИВАНОВА"_cp;
             d.Kept["ФИф"_cp] = "ИВАН"_cp;  // the same: no line
             d.Kept["ФОп"_cp] = "ИВАНОВИЧЪ"_cp;
         },
         {"  - Указана \"Фамилия для ФНС\" = \"ИВАНОВА\""_cp, "  - Указано \"Отчество для ПФР\" = \"ИВАНОВИЧЪ\""_cp}, 0,
         11, "ButtonFIOforFNS"},
        {"identity numbers wrong",
         [](auto& d, auto&) {
             // The surrounding spaces are not reported as a wrong symbol; only the checksum is.
             // The PFN is ten characters where fourteen are needed.
             value(d, "EditINN", " 500100732258 ");
             value(d, "EditPFN", "112-233-44");
         },
         {"  - ИНН указан неверно: Неверная контрольная сумма."_cp,
          "  - Номер свидетельства ПФ указан неверно: Неверная длина (должно быть 14 символов формата "
          "\"999-999-999 99\")."_cp},
         0, 2, "EditINN"},
        {"inn with a letter",
         [](auto& d, auto&) { value(d, "EditINN", "5001A0732259"); },
         {"  - ИНН указан неверно: Неверный символ \"A\" в позиции: 5"_cp}, 0, 2, "EditINN"},
        {"no birth date",
         [](auto& d, auto&) { value(d, "EditDateBorn", ""); },
         {"  - Дата рождения () указана неверно (неверен формат записи!)"_cp}, 0, 3, "EditDateBorn"},
        {"birth date no date: an error",
         [](auto& d, auto&) { value(d, "EditDateBorn", "31.02.0000"); },
         {"  ? Дата рождения (31.02.0000) указана неверно (неверно указан день!неверно указан год!)"_cp}, 6, 0,
         "EditDateBorn"},
        {"ten years old",
         [](auto& d, auto&) { value(d, "EditDateBorn", tenYearsAgo()); },
         {"  - Возраст меньше 18 лет: Лет=10 Месяцев=0 Дней=0."_cp}, 0, 3, "EditDateBorn"},
        {"document kind unknown, no citizenship",
         [](auto& d, auto&) {
             // An unknown document kind and an empty citizenship are two lines, but the first
             // warning (4) leads to the document button.
             d.Kept["ФМ"_cp] = "99";
             d.Kept["ФГ"_cp] = "";
         },
         {"  - Нет такого кода документа в справочнике"_cp, "  - Не указано гражданство"_cp}, 0, 4, "ButtonDoc"},
        {"passport series in the wrong form",
         [](auto& d, auto&) { value(d, "EditDocSer", "4501"); },
         {"  - Серия и номер указаны неверно (Формат записи: серия \"99 99\" номер \"999999\")"_cp}, 0, 5,
         "EditDocSer"},
        {"address faults",
         [](auto&, auto& s) { s.faults = std::vector<std::string>{"Нет улицы"_cp}; },
         {"  - Ошибки реквизита \"Адрес в России\""_cp, "  -   Нет улицы"_cp}, 0, 7, "ButtonARus"},
        {"residence abroad without name and address",
         [](auto& d, auto&) { d.Kept["ЖС"_cp] = "999"; },
         {"  - Не указана страна проживания"_cp, "  - Не указан адрес в стране проживания"_cp}, 0, 8,
         "ButtonAOtherCountry"},
        {"disability end and document date no dates: errors quoting their text",
         [](auto& d, auto&) {
             // Both dates fail to parse and are errors (7) quoting their text. The document date's
             // line comes first even though it is set second, and its control is the one reported.
             value(d, "EditInvDate2", "32.01.2020");
             value(d, "EditDocDate", "1.1.2020");
         },
         {"  ? Дата выдачи документа (1.1.2020) указана неверно (неверен формат записи!)"_cp,
          "  ? Дата окончания срока инвалидности (32.01.2020) указана неверно (неверно указан день!)"_cp},
         7, 0, "EditDocDate"},
        {"same names and birth date; birth date alone is nothing",
         [](auto&, auto& s) {
             StoredCard same = otherCard("8", "16");
             // Only the card matching all three names and the birth date is reported. The card
             // sharing just the birth date, and the card with code "7" (the edited card), are not.
             same.Surname = "ИВАНОВ"_cp, same.Name = "ИВАН"_cp, same.Patronymic = "ИВАНОВИЧ"_cp;
             same.BirthDate = "19800201";
             StoredCard born = otherCard("9", "17");
             born.BirthDate = "19800201";
             s.cards = {same, born, otherCard("7", "15")};
         },
         {"  - ФИО, Дата рождения совпадает с (16) ИВАНОВ ИВАН ИВАНОВИЧ"_cp}, 0, 200, "EditName"},
        {"document and identity numbers coincide",
         [](auto&, auto& s) {
             StoredCard twin = otherCard("8", "16");
             // Document, INN and PFN all equal the sound card's, so they are reported together on
             // one line, again as warning 200.
             twin.DocSeries = "45 01", twin.DocNumber = "123456", twin.Inn = "500100732259";
             twin.Snils = "112-233-445 95";
             s.cards = {twin};
         },
         {"  - Документ, ИНН, ПФН совпадает с (16) ПЕТРОВ ПЁТР ПЕТРОВИЧ"_cp}, 0, 200, "EditName"},
        {"one open service period is fine",
         [](auto& d, auto&) { lines(d, rost16a::kServiceList, {{"20100101", ""}}); }, {}, 0, 0, ""},
        {"service: two open and overlapping",
         [](auto& d, auto&) {
             // A blank end counts as open, so two periods are open and those two overlap. The
             // closed third period ends before both start and is in no overlap line.
             lines(d, rost16a::kServiceList, {{"20100101", ""}, {"20150101", " "}, {"20000101", "20091231"}});
         },
         {"  ? Открытых стажей (у которых не указан конец периода): 2"_cp,
          "  ? Пересекающиеся стажи: (01.01.2010-) и (01.01.2015-)"_cp},
         4, 0, std::string(rost16a::kServiceList)},
        {"no tax status",
         [](auto& d, auto&) { lines(d, rost16a::kStatusList, {}); },
         {"  ? \"Статус НДФЛ\" НЕ указан"_cp}, 300, 0, std::string(rost16a::kStatusList)},
        {"tax status: a wrong last period and an overlap",
         [](auto& d, auto&) {
             // The third period is reversed; it is reported as wrong and also as overlapping the
             // open first one. The second lies inside the first; the two overlaps are listed in
             // the order of their pairs.
             lines(d, rost16a::kStatusList,
                   {{"20190101", "", "1"}, {"20190601", "20191231", "1"}, {"20200301", "20200101", "1"}});
         },
         {"  ? Неверный период \"Статуса НДФЛ\": (01.03.2020-01.01.2020)"_cp,
          "  ? Пересекающиеся периоды \"Статуса НДФЛ\": (01.01.2019-) и (01.06.2019-31.12.2019)"_cp,
          "  ? Пересекающиеся периоды \"Статуса НДФЛ\": (01.01.2019-) и (01.03.2020-01.01.2020)"_cp},
         301, 0, std::string(rost16a::kStatusList)},
        {"two open tax statuses",
         [](auto& d, auto&) { lines(d, rost16a::kStatusList, {{"20190101", "", "1"}, {"20200101", "", "1"}}); },
         {"  ? Открытых \"Статусов НДФЛ\" (у которых не указан конец периода): 2"_cp,
          "  ? Пересекающиеся периоды \"Статуса НДФЛ\": (01.01.2019-) и (01.01.2020-)"_cp},
         300, 0, std::string(rost16a::kStatusList)},
        {"no contribution code",
         [](auto& d, auto&) { lines(d, rost16a::kContributionList, {{" ", " ", " ", " ", " ", " "}}); },
         {"  ? \"Код взносов во внебюджетные фонды\" НЕ указан"_cp}, 320, 0,
         std::string(rost16a::kContributionList)},
        {"contribution: wrong period, partly and not valid, no open code",
         [](auto& d, auto&) {
             // No period is open, which is a warning listed first. The reversed "НР" period is an
             // error and goes unchecked (-1). The "ВЖ" periods are partly valid and not valid at
             // all against FakeSources' "ВЖ" validity.
             lines(d, rost16a::kContributionList,
                   {{"20200301", "20200101", "НР"_cp}, {"20200601", "20210630", "ВЖ"_cp},
                    {"20150101", "20151231", "ВЖ"_cp}});
         },
         {"  - \"Код взносов во внебюджетные фонды\" (Открытый) НЕ указан"_cp,
          "  ? Неверный период \"Кода взносов во внебюджетные фонды\": (01.03.2020-01.01.2020)"_cp,
          "  - \"Код взносов во внебюджетные фонды\"=\"НР\" (01.03.2020-01.01.2020) НЕ ПРОВЕРЕН (-1)"_cp,
          "  - \"Код взносов во внебюджетные фонды\"=\"ВЖ\" действует НЕ ВО ВСЕМ периоде (01.06.2020-30.06.2021)"_cp,
          "  - \"Код взносов во внебюджетные фонды\"=\"ВЖ\" НЕ ДЕЙСТВУЕТ в периоде (01.01.2015-31.12.2015)"_cp},
         320, 320, std::string(rost16a::kContributionList)},
        {"a code valid over two adjacent book periods is valid",
         [](auto& d, auto&) { lines(d, rost16a::kContributionList, {{"20150101", "", "НР"_cp}}); }, {}, 0, 0, ""},
        {"no answer of the reference books",
         [](auto&, auto& s) { s.answers = false; },
         {"  - \"Код взносов во внебюджетные фонды\"=\"НР\" (01.01.2020-) НЕ ПРОВЕРЕН (0)"_cp}, 0, 320,
         std::string(rost16a::kContributionList)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::EditorData data = soundCard();
        FakeSources sources;
        c.change(data, sources);
        const rost16a::CardCheckResult result = rost16a::CardCheckCollect(data, sources);
        std::vector<std::string> expected;
        // A heading is expected only when there are lines. It is read from data after the check,
        // which may have trimmed the values (see the next test).
        if (!c.lines.empty()) expected.push_back("(" + data.Value("EditNumber") + ") " + data.Value("EditName") + " " +
                                                 data.Value("EditName1") + " " + data.Value("EditName2"));
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(result.Report, expected);
        EXPECT_EQ(result.Error, c.error);
        EXPECT_EQ(result.Warning, c.warning);
        // CardCheckControl is given whether the code is an error, plus the first error's code or,
        // failing that, the warning's. A code of 0 gives the empty control.
        EXPECT_EQ(rost16a::CardCheckControl(c.error != 0, c.error ? c.error : c.warning), c.control);
    }
}

TEST(CardCheckCollect, HeadingIsTheTrimmedNumberAndNames) {
    fw::EditorData data = soundCard();
    // The number " 15 " comes back as "15" both in the heading and in data. The blank patronymic,
    // which is a warning and so keeps the report non-empty, leaves a trailing space after the
    // first name.
    data.Values["EditNumber"] = " 15 ";
    data.Values["EditName2"] = "  ";
    FakeSources sources;
    const auto result = rost16a::CardCheckCollect(data, sources);
    ASSERT_FALSE(result.Report.empty());
    EXPECT_EQ(result.Report.front(), "(15) ИВАНОВ ИВАН "_cp);
    EXPECT_EQ(data.Value("EditNumber"), "15");
}

TEST(OpenStatusVerdict, TaxStatusAgainstTheMainStatus) {
    using rost16a::StatusVerdict;
    struct Row {
        const char* code;
        int status;
        StatusVerdict verdict;
    };
    // Codes "1" and "2" agree only with the equal main status. "4" and "6" are the special
    // non-resident case under status 2 and contradict status 1, as "3" does. Empty, "7" and "X"
    // have no code.
    const Row rows[] = {
        {"1", 1, StatusVerdict::Agrees},      {"2", 2, StatusVerdict::Agrees},
        {"1", 2, StatusVerdict::Contradicts}, {"2", 1, StatusVerdict::Contradicts},
        {"4", 2, StatusVerdict::NonResidentSpecial}, {"6", 2, StatusVerdict::NonResidentSpecial},
        {"4", 1, StatusVerdict::Contradicts}, {"3", 1, StatusVerdict::Contradicts},
        {"", 1, StatusVerdict::NoCode},       {"7", 2, StatusVerdict::NoCode},
        {"X", 1, StatusVerdict::NoCode},
    };
    for (const Row& r : rows) EXPECT_EQ(rost16a::OpenStatusVerdict(r.code, r.status), r.verdict) << r.code << r.status;
}

// A period's text is the days as the date conversion writes them: a start
// that is no date stays as stored, an end that is no date (the open end
// too) is left out.
TEST(PeriodText, DaysAsTheDateConversionWritesThem) {
    // Starts cover valid days, leap and non-leap 29 Februaries, out-of-range parts, wrong lengths,
    // separators, blanks, letters and the empty string.
    const char* days[] = {"20200101", "20200229", "20190229", "19000229", "20000229", "00000101", "00010101",
                          "20201301", "20200001", "20200100", "20200431", "20201231", "99999999", "99991231",
                          "2020010",  "202001011", "2020-1-1", " 2020010", "2020010 ", "",  "abcdefgh"};
    for (const char* start : days)
        for (const char* end : {"20201231", "99999999", "20200230", "x"}) {
            SCOPED_TRACE(std::string(start) + "-" + end);
            const rost16a::CheckPeriod period{start, end, ""};
            // The expected text falls back differently for each end: an unparsable start keeps its
            // stored text, while an unparsable end becomes empty.
            EXPECT_EQ(rost16a::PeriodText(period), om::YMDToDMY(start, start) + "-" + om::YMDToDMY(end, ""));
        }
}

class CardCheckEditorTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        // Every queued box answer must have been used, and no box may have appeared without one.
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
    }
    rost16a::TFormGardCard editor;
    FakeSources sources;
};

TEST_F(CardCheckEditorTest, ErrorsWithWarningsOfferOnlyReturnAndTurnToTheFirstError) {
    editor.Data.Editor = soundCard();
    editor.Data.Editor.Values["EditName2"] = " ";
    // Code "4" against main status 1 (ComboBoxStatus "0") contradicts and is an error. The blank
    // patronymic adds a warning, yet only "Вернуться" is offered.
    editor.Data.Editor.Lines[std::string(rost16a::kStatusList)] = {{"20200101", "", "4"}};  // resident
    SeenBox seen;
    answerBox("Вернуться"_cp, &seen);
    EXPECT_FALSE(rost16a::CardCheck(editor, sources));
    EXPECT_EQ(seen.caption, "Результаты проверки"_cp);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"Вернуться"_cp});
    // The first error belongs to the status list, so the editor turns to the status tab.
    EXPECT_EQ(editor.PageControl->activePage(), editor.TabSheetStatus);
    EXPECT_EQ(editor.EditName2->text(), "");  // trimmed in the edit too
}

TEST_F(CardCheckEditorTest, WarningsMayBeKeptOrSendTheUserBack) {
    editor.Data.Editor = soundCard();
    editor.Data.Editor.Lines[std::string(rost16a::kStatusList)] = {{"20200101", "", "4"}};
    // Main status 2 with code "4" is the special non-resident case. That gives only a warning, so
    // the box also offers to keep the card.
    editor.Data.Editor.Values["ComboBoxStatus"] = "1";  // non-resident
    SeenBox seen;
    answerBox("Оставить так"_cp, &seen);
    EXPECT_TRUE(rost16a::CardCheck(editor, sources));
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Вернуться"_cp, "Оставить так"_cp}));
    EXPECT_NE(seen.text.find("  - \"Статус НДФЛ\" (Открытый) не совпадает с полем \"Статус\": 4 и 2"_cp),
              std::string::npos);

    // The tab is set to the main one first, so that turning to the status tab on "Вернуться" can
    // be seen.
    editor.PageControl->setActivePage(editor.TabSheetMain);
    answerBox("Вернуться"_cp);
    EXPECT_FALSE(rost16a::CardCheck(editor, sources));
    EXPECT_EQ(editor.PageControl->activePage(), editor.TabSheetStatus);
}

TEST_F(CardCheckEditorTest, ASoundCardPassesWithoutABox) {
    editor.Data.Editor = soundCard();
    // No answer is queued, so the fixture's TearDown check that nothing went unanswered shows that
    // no box appeared.
    EXPECT_TRUE(rost16a::CardCheck(editor, sources));
}

}  // namespace
