// Every printed form filled with the values a clerk typically types: the
// longest surnames and double surnames, long department names and posts,
// payment names in words, document numbers, codes, amounts up to
// 999 999.99 in a line and the totals such lines give. LibreOffice lays
// every form out in one run, and each word and number of those values must
// stand whole in the PDF's text, as many times as the form prints it: a
// word broken inside its cell shows as two pieces on two lines. A double
// surname may break after its hyphen, and a word too long for its cell
// even at the least size at a hyphen the writer marked (\-) at one of its
// syllables, and nowhere else. Long registers repeat their table's head on
// their next pages.
//
// A form's values come from the captions of its module's dictionary and
// of its line tables' columns (typicalValue); a case may set a field's
// value of its own. The personal cards and T-4 are filled from their own
// typical cards instead. PRINTED_FIELDS=1 lists each field's caption and
// value. Skipped where LibreOffice or pdftotext is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Belo09a/CardPrinted.h"
#include "Bena09a/CardPrinted.h"
#include "Dalu09a/Certificate.h"
#include "Fimo09a/Transfer.h"
#include "Gavi09a/Act.h"
#include "Hule09a/Leave.h"
#include "Jeta09a/StaffingTable.h"
#include "Liro09a/VacationSchedule.h"
#include "Mopa08a/LeaveNote.h"
#include "Nuvi09a/Assignment.h"
#include "Office.h"
#include "Pado09a/Contract.h"
#include "Quen09a/Dismissal.h"
#include "Ravi09a/Trip.h"
#include "Soda09a/DismissalNote.h"
#include "RtfGrid.h"
#include "RtfReader.h"
#include "Sevi09a/RecordCard.h"
#include "TempFolder.h"
#include "WholeWords.h"
#include "Tuvo09a/Award.h"
#include "TypicalRecordCard.h"
#include "Vami09a/PayrollRegister.h"
#include "Wela09a/Hiring.h"
#include "document/DocumentModule.h"
#include "document/RtfWriter.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The caption in UTF-8 and lower case (Cyrillic too), for matching.
std::string lowered(const std::string& Caption) {
    std::string cp = Caption;
    for (char& c : cp) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xC0 && b <= 0xDF) c = char(b + 0x20);
        if (b == 0xA8) c = char(0xB8);  // Ё
        if (b < 0x80) c = char(std::tolower(b));
    }
    return om::cp1251ToUtf8(cp);
}

// The values a clerk types, by what the field's caption says it holds;
// Line (from 0) varies the names, departments and posts down a table.
// Empty: a field of no typical value of this test (a choice, a flag, a
// free text).
std::string typicalValue(const std::string& Caption, fw::LineCell Kind, int Line) {
    const std::string c = lowered(Caption);
    auto any = [&](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return has(c, w); });
    };
    const std::string surnames[] = {"КОНСТАНТИНОПОЛЬСКАЯ"_cp, "ВЕРХОВСКАЯ-БЕЛЯЕВА"_cp};
    const std::string departments[] = {"Централизованная бухгалтерия"_cp, "Делопроизводство"_cp,
                                       "Бухгалтерия"_cp};
    const std::string posts[] = {"Электромонтажник"_cp, "Специалист по кадрам"_cp};
    const std::size_t l = std::size_t(Line);
    if (Kind == fw::LineCell::CardRef || any({"g-код"})) return {};
    if (any({"дней", "количеств", "кол-во"})) return "28";
    if (any({"порядковый номер"})) return "двести сорок пять"_cp;
    if (Kind == fw::LineCell::Date || any({"дата", "(начало)", "(конец)", "(окончание)"})) return "28.02.2017";
    // The signatories: a surname with initials, and their posts.
    const bool signatory = any({"руководител", "работодател", "бухгалтер", "кадров", "ответственного"});
    if (any({"должност"}) && signatory) {
        if (any({"бухгалтер"})) return "Главный бухгалтер"_cp;
        if (any({"кадров"})) return "Специалист по кадрам"_cp;
        if (any({"подразделени"})) return "Начальник отдела"_cp;
        return "Генеральный директор"_cp;
    }
    if (any({"расшифровк"}) || (c.starts_with("имя") && signatory)) return surnames[l % 2] + " А.К."_cp;
    if (any({"фамилия"})) return surnames[l % 2];
    if (c.starts_with("имя")) return "Александра"_cp;
    if (any({"отчество"})) return "Константиновна"_cp;
    if (any({"должност"})) return posts[l % 2];
    if (any({"платеж"}))
        return l % 2 ? "Единовременная компенсационная выплата"_cp
                     : "Отпускные и компенсация за неиспользованный отпуск при увольнении"_cp;
    if (any({"код подразделения"})) return "0012";
    if (any({"код"})) return "ОЖ"_cp;
    if (any({"подразделени"})) return departments[l % 3];
    if (any({"всего"})) return "39999999.60";
    if (Kind == fw::LineCell::Money || any({"оклад", "надбавк", "сумм", "аванс", "ставк", "стоимост"}))
        return "999999.99";
    if (any({"табельн"})) return "1245";
    if (any({"п/п"})) return "245";
    if (any({"номер"})) return "1245/ЗП-12"_cp;
    if (any({"примечани", "комментари"})) return "Делопроизводство"_cp;
    return {};
}

// A form's values: each field's typical value by its caption, or the
// case's own; Lines lines in every table.
class TypicalValues : public fw::PrintValues {
public:
    TypicalValues(const fw::DocumentModule& Module, int Lines, const std::map<std::string, std::string>& Own)
        : lines_(Lines), own_(Own) {
        for (const fw::DictionaryEntry& e : Module.Dictionary) captions_[e.Code.text()] = e.Caption;
        for (const fw::LineTable& t : Module.Tables)
            for (const fw::LineColumn& col : t.Columns) {
                kinds_[col.Code.text()] = col.Kind;
                if (!col.Look.Caption.empty() && !captions_.count(col.Code.text()))
                    captions_[col.Code.text()] = col.Look.Caption;
            }
    }
    std::string Value(std::string_view Field) const override { return value(Field, 0); }
    int LineCount(std::string_view) const override { return lines_; }
    std::string LineValue(std::string_view, int Line, std::string_view Field) const override {
        return value(Field, Line);
    }

    // Every value given, each once.
    std::set<std::string> given() const { return given_; }

private:
    std::string value(std::string_view Field, int Line) const {
        const std::string code(Field);
        auto own = own_.find(code);
        std::string v;
        if (own != own_.end()) {
            v = own->second;
        } else {
            auto caption = captions_.find(code);
            auto kind = kinds_.find(code);
            v = typicalValue(caption == captions_.end() ? std::string() : caption->second,
                             kind == kinds_.end() ? fw::LineCell::Text : kind->second, Line);
        }
        if (!v.empty()) given_.insert(v);
        if (std::getenv("PRINTED_FIELDS")) {
            auto caption = captions_.find(code);
            std::fprintf(stderr, "FIELD %s [%s] = %s\n", om::cp1251ToUtf8(code).c_str(),
                         caption == captions_.end() ? "" : om::cp1251ToUtf8(caption->second).c_str(),
                         om::cp1251ToUtf8(v).c_str());
        }
        return v;
    }

    int lines_;
    std::map<std::string, std::string> own_;
    std::map<std::string, std::string> captions_;
    std::map<std::string, fw::LineCell> kinds_;
    mutable std::set<std::string> given_;
};

std::size_t occurrences(std::string_view text, std::string_view word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

// The writer's optional hyphens as the tests' reader gives them.
constexpr char kSoftHyphen = '\xAD';

// Of each word of a printed form (Windows-1251) that the writer gave
// optional hyphens, where they stand: offsets in the word.
std::map<std::string, std::vector<std::size_t>> markedWords(const std::string& Rtf) {
    std::map<std::string, std::vector<std::size_t>> marked;
    for (const auto& [word, count] : whole_words::WordCounts(rtfPlainText(Rtf, kSoftHyphen))) {
        std::string plain;
        std::vector<std::size_t> marks;
        for (char c : word)
            if (c == kSoftHyphen)
                marks.push_back(plain.size());
            else
                plain += c;
        if (!marks.empty()) marked[plain] = marks;
    }
    return marked;
}

// Where Drawn (UTF-8) ends the pieces of a word from Piece on when it
// goes on with them at At, each after the last either at once or after a
// hyphen that ends a line; npos where it does not, or where no break came
// (Broken: one came before).
std::size_t goesOn(std::string_view Drawn, std::size_t At, const std::vector<std::string>& Pieces, std::size_t Piece,
                   bool Broken) {
    if (Piece == Pieces.size()) return Broken ? At : std::string_view::npos;
    const std::string& piece = Pieces[Piece];
    if (Drawn.substr(At, piece.size()) == piece) {
        const std::size_t end = goesOn(Drawn, At + piece.size(), Pieces, Piece + 1, Broken);
        if (end != std::string_view::npos) return end;
    }
    const std::string_view hyphenEnd = "-\n";
    if (Drawn.substr(At, hyphenEnd.size()) != hyphenEnd || Drawn.substr(At + hyphenEnd.size(), piece.size()) != piece)
        return std::string_view::npos;
    return goesOn(Drawn, At + hyphenEnd.size() + piece.size(), Pieces, Piece + 1, true);
}

// Drawn (a PDF's text in the order it was drawn, UTF-8) with Word
// (Windows-1251) whole wherever it was broken over lines with a hyphen at
// one or more of Marks and nowhere else.
std::string joinedAtMarks(const std::string& Drawn, const std::string& Word, const std::vector<std::size_t>& Marks) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t mark : Marks) {
        pieces.push_back(om::cp1251ToUtf8(Word.substr(from, mark - from)));
        from = mark;
    }
    pieces.push_back(om::cp1251ToUtf8(Word.substr(from)));
    std::string joined;
    std::size_t copied = 0;
    for (std::size_t at = Drawn.find(pieces[0]); at != std::string::npos; at = Drawn.find(pieces[0], at + 1)) {
        const std::size_t end = goesOn(Drawn, at + pieces[0].size(), pieces, 1, false);
        if (end == std::string_view::npos) continue;
        joined += Drawn.substr(copied, at - copied) + om::cp1251ToUtf8(Word);
        copied = end;
        at = end - 1;
    }
    return joined + Drawn.substr(copied);
}

// One printed form of the test: the module, which of its prints (none:
// its one form, or every form of its menu), the lines of each table, and
// fields given values of their own (codes and values in Windows-1251).
struct FormCase {
    const char* Name;  // the form, as the file's name
    const fw::DocumentModule& (*Module)();
    int Lines = 2;
    std::map<std::string, std::string> Own = {};
    // A form printed from values given field by field and line by line,
    // in place of a module's (the personal cards and T-4, each of whose
    // tables holds lines of its own): each file's form and values.
    std::function<std::vector<std::pair<fw::PrintForm, card_test::ShownCardValues>>()> Shown = nullptr;
};

// The values given to a form, each recorded as the form asks for it.
class RecordedValues : public fw::PrintValues {
public:
    explicit RecordedValues(const fw::PrintValues& Values) : values_(Values) {}
    std::string Value(std::string_view Field) const override { return given(values_.Value(Field)); }
    std::string Display(std::string_view Control) const override { return given(values_.Display(Control)); }
    int LineCount(std::string_view Table) const override { return values_.LineCount(Table); }
    std::string LineValue(std::string_view Table, int Line, std::string_view Field) const override {
        return given(values_.LineValue(Table, Line, Field));
    }
    std::set<std::string> Given() const { return given_; }

private:
    std::string given(std::string Value) const {
        if (!Value.empty()) given_.insert(Value);
        return Value;
    }
    const fw::PrintValues& values_;
    mutable std::set<std::string> given_;
};

// Of every line of the card's table Table, the fields given these values.
void linesSet(card_test::ShownCardValues& Card, const std::string& Table, const card_test::ShownTexts& Values) {
    for (card_test::ShownTexts& line : Card.Tables[Table])
        for (const auto& [field, value] : Values) line[field] = value;
}

// Values of kinds the typical cards do not hold, each of the longest words
// its column's values have as a clerk types them: a long institution's name
// with "государственный", "Удостоверение" wherever a document's name
// stands, "профессиональной переподготовки" as a kind of training; and an
// institution with a word that no size fits in the qualification table's
// column.
const std::string kInstitution = "Московский государственный технический университет имени Н.Э. Баумана";
const std::string kLongInstitution = "Ставропольский государственный сельскохозяйственный университет";
const std::string kDocument = "Удостоверение";
const std::string kOrder = "Распоряжение № 1245/ЗП-12 от 01.03.2017";

card_test::ShownCardValues unusualCard() {
    card_test::ShownCardValues card = card_test::TypicalCard("ВЕРХОВСКАЯ-БЕЛЯЕВА");
    card.Fields["ОУ"] = kInstitution;
    card.Fields["ОД"] = kDocument;
    card.Fields["ОДк"] = "Инженер-исследователь";
    card.Fields["ОДна"] = "Информационно-измерительная техника и технологии";
    card.Fields["ЯЗ"] = "Владеет свободно";
    card.Fields["ОГУ"] = "Послевузовское профессиональное";
    card.Fields["РХ"] = "Непостоянная";
    card.Fields["СБ"] = "Разведена";
    card.Fields["УЗ"] = "Старший прапорщик";
    card.Fields["УП"] = "Медицинский";
    card.Fields["УС"] = "Специальный";
    card.Fields["КАР"] = "Начальник отдела государственной службы и кадров";
    linesSet(card, "PanelObrazov1",
             {{"ОВУ", kInstitution}, {"ОВД", kDocument}, {"ОВДк", "Инженер-исследователь"},
              {"ОВДна", "Информационно-измерительная техника и технологии"}});
    linesSet(card, "PanelObrazov2", {{"ОПУ", kLongInstitution}, {"ОПД", kDocument}});
    linesSet(card, "PanelFamily", {{"СЕР", "Несовершеннолетняя дочь"}});
    linesSet(card, "PanelPriPere",
             {{"ИСП", "Административно-хозяйственный отдел"}, {"ИДЛ", "Заместитель руководителя"}, {"ИОС", kOrder}});
    linesSet(card, "PanelZvanie", {{"ЗО", kOrder}});
    linesSet(card, "PanelAttestat",
             {{"АК", "Соответствует замещаемой должности государственной гражданской службы"}, {"АО", kOrder}});
    linesSet(card, "PanelKvalifik",
             {{"КВП", "профессиональной переподготовки"}, {"КНУ", kLongInstitution}, {"КМН", "г. Санкт-Петербург"},
              {"КДН", kDocument}, {"КО", kOrder}});
    linesSet(card, "PanelPrPerepodg",
             {{"ПС", "Государственное и муниципальное управление"}, {"ПДД", kDocument}, {"ПО", kOrder}});
    linesSet(card, "PanelNagr", {{"НН", "Почетная грамота Министерства здравоохранения"}, {"НД", kDocument}});
    linesSet(card, "PanelOtp", {{"ОТВ", "Ежегодный дополнительный оплачиваемый"}, {"ОТОС", kOrder}});
    linesSet(card, "PanelSocLg", {{"ЛН", "Предоставление ежемесячной денежной компенсации"}, {"ЛО", kOrder}});
    return card;
}

// The record card T-4 with such values: its education's documents named
// in full, a long institution's name.
card_test::ShownCardValues unusualRecordCard() {
    card_test::ShownCardValues card = card_test::TypicalRecordCard();
    card.Fields["ПНУ"] = kInstitution;
    card.Fields["ПДО"] = "30.06.2007";
    card.Fields["ФСП"] = "Административно-хозяйственный отдел";
    card.Fields["ФД"] = "Заместитель руководителя";
    linesSet(card, "PanelObrazov",
             {{"ОНУ", kInstitution}, {"ОДм", "Диплом о профессиональной переподготовке"},
              {"ОС", "Информационно-измерительная техника и технологии"}});
    linesSet(card, "PanelUchStep", {{"УТО", kInstitution}, {"УТС", "Доктор технических наук"}});
    return card;
}

// A personal card with a surname of nineteen letters, with a double one,
// and with values of unusual kinds.
std::vector<std::pair<fw::PrintForm, card_test::ShownCardValues>> cards(const fw::PrintForm& Form) {
    return {{Form, card_test::TypicalCard("КОНСТАНТИНОПОЛЬСКАЯ")},
            {Form, card_test::TypicalCard("ВЕРХОВСКАЯ-БЕЛЯЕВА")},
            {Form, unusualCard()}};
}

const std::vector<FormCase>& formCases() {
    // The orders' "Должность" of their signature is the head's; T-1 keeps
    // the post in a field captioned "Условия приема".
    const std::map<std::string, std::string> order{{"РД"_cp, "Генеральный директор"_cp}};
    std::map<std::string, std::string> hiring = order;
    hiring["ПР"_cp] = "Электромонтажник"_cp;
    static const std::vector<FormCase> cases{
        {"T-3", jeta09a::StaffingTable},
        // Its "Должность" is the organisation's name.
        {"T-53a", vami09a::PayrollRegister, 2, {{"ДН"_cp, "ООО \"Ромашка\""_cp}}},
        {"T-7", liro09a::VacationSchedule},
        {"T-73", gavi09a::Act},
        // The head's post, a word of which no size fits its cell.
        {"T-10", dalu09a::Certificate, 2, {{"РД"_cp, "Заместитель начальника теплоэнергетического отдела"_cp}}},
        {"T-10a", nuvi09a::Assignment},
        {"T-60", mopa08a::LeaveNote},
        {"T-61", soda09a::DismissalNote},
        {"T-2", nullptr, 0, {}, [] { return cards(bena09a::CardPrint()); }},
        {"T-2GS(MS)", nullptr, 0, {}, [] { return cards(belo09a::CardPrint()); }},
        {"T-4", nullptr, 0, {},
         [] {
             return std::vector<std::pair<fw::PrintForm, card_test::ShownCardValues>>{
                 {sevi09a::CardPrint(), card_test::TypicalRecordCard()}, {sevi09a::CardPrint(), unusualRecordCard()}};
         }},
        // The worker's identity document: its series and number.
        {"Contract", pado09a::Contract, 2, {{"ФМс"_cp, "45 08"}, {"ФМн"_cp, "123456"}}},
        {"T-1", wela09a::Hiring, 2, hiring},
        {"T-5", fimo09a::Transfer, 2, order},
        {"T-6", hule09a::Leave, 2, order},
        {"T-8", quen09a::Dismissal, 2, order},
        {"T-9", ravi09a::Trip, 2, order},
        {"T-11", tuvo09a::Award, 2, order},
    };
    return cases;
}

// A printed file of a case: its RTF and the values it was filled with.
struct Printed {
    const FormCase& Case;
    std::string File;  // without ".rtf"
    std::string Rtf;
    std::set<std::string> Values;
};

std::vector<Printed> printCase(const FormCase& c) {
    if (c.Shown) {
        std::vector<Printed> printed;
        for (const auto& [form, values] : c.Shown()) {
            RecordedValues recorded(values);
            std::string rtf = fw::RtfDocument(form, recorded);
            printed.push_back({c, c.Name + std::string("-") + std::to_string(printed.size() + 1), std::move(rtf),
                               recorded.Given()});
        }
        return printed;
    }
    const fw::DocumentModule& module = c.Module();
    std::vector<std::pair<std::string, const fw::PrintForm*>> forms;
    if (!module.Print.empty()) forms.emplace_back(c.Name, &module.Print);
    for (const fw::PrintChoice& choice : module.Prints)
        forms.emplace_back(std::string(c.Name) + choice.FileSuffix, &choice.Form);
    std::vector<Printed> printed;
    for (const auto& [file, form] : forms) {
        TypicalValues values(module, c.Lines, c.Own);
        std::string rtf = fw::RtfDocument(*form, values);
        printed.push_back({c, file, std::move(rtf), values.given()});
    }
    return printed;
}

// Whether a line of Page reads "1 2 ... Columns", the row of column numbers.
bool numbersRow(const std::string& Page, int Columns) {
    std::istringstream lines(Page);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int expected = 1;
        for (std::string word; words >> word && word == std::to_string(expected);) ++expected;
        if (expected == Columns + 1) return true;
    }
    return false;
}

// Every table of every printed form stands on its columns: a cell merged
// down between the edges of the cell it continues, a heading cell between
// edges of its table's other rows.
TEST(PrintedFormsColumns, EveryTableStandsOnItsColumns) {
    std::size_t merged = 0;
    for (const FormCase& c : formCases())
        for (const Printed& p : printCase(c)) {
            const std::vector<RtfGridTable> tables = rtfGrid(p.Rtf);
            for (const RtfGridTable& t : tables)
                for (const RtfGridRow& r : t)
                    for (const RtfGridCell& cell : r.Cells) merged += cell.Merge == 'C';
            std::string faults;
            for (const std::string& fault : rtfGridFaults(tables)) faults += fault + "\n";
            EXPECT_EQ(faults, "") << p.File;
        }
    EXPECT_GT(merged, 50u) << "the forms' merged cells were not read";
}

// The reader finds a merged cell out of line with the cell it continues,
// and a heading cell out of line with its table's columns.
TEST(PrintedFormsColumns, TheCheckFindsCellsOutOfLine) {
    const std::string rtf =
        "{\\rtf1 \\trowd\\trhdr\\trleft-57\\clvmgf\\cellx1000\\cellx3000\\pard\\intbl a\\cell b\\cell\\row "
        "\\trowd\\trhdr\\trleft-57\\clvmrg\\cellx1100\\cellx3000\\pard\\intbl \\cell c\\cell\\row "
        "\\trowd\\trleft-57\\cellx1000\\cellx3000\\pard\\intbl d\\cell e\\cell\\row \\pard\\par}";
    const std::vector<std::string> faults = rtfGridFaults(rtfGrid(rtf));
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "table 1 row 2 cell -57..1100 continues no cell above it");
    EXPECT_EQ(faults[1], "table 1 row 2 cell -57..1100 heads no columns");
    EXPECT_EQ(faults[2], "table 1 row 2 cell 1100..3000 heads no columns");
}

class PrintedFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OfficeInstalled() || !PdfTextInstalled()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    }

    // Each file laid out: its pages' text as they are laid out, and its text
    // in the order it was drawn (a cell's lines one after another).
    struct LaidOut {
        std::vector<std::string> Pages;
        std::string Drawn;
    };

    // Each file laid out by LibreOffice in one run; the files are kept in
    // the folder PRINTED_FORMS_DIR names (ending in "/"), to be looked at,
    // where it is set.
    std::map<std::string, LaidOut> layOut(const std::vector<Printed>& Files) {
        const char* kept = std::getenv("PRINTED_FORMS_DIR");
        const std::string folder = kept ? kept : dir.path();
        std::vector<std::string> rtfs;
        for (const Printed& p : Files) {
            rtfs.push_back(folder + p.File + ".rtf");
            std::ofstream(rtfs.back(), std::ios::binary) << p.Rtf;
        }
        std::map<std::string, LaidOut> laid;
        if (!OfficeConvert(rtfs, folder, "pdf")) return laid;
        for (const Printed& p : Files) {
            const std::string pdf = folder + p.File + ".pdf";
            laid[p.File] = {PdfPages(pdf), whole_words::PdfDrawnText(pdf)};
        }
        return laid;
    }

    TempFolder dir;
};

// Each word of each typical value, and of the form's captions, stands whole
// in the laid-out form as many times as the form prints it, or broken with
// a hyphen at the end of a line where the writer marked the word's
// syllables.
TEST_F(PrintedFormsTest, EveryFormHoldsItsTypicalValuesWhole) {
    std::vector<Printed> files;
    for (const FormCase& c : formCases())
        for (Printed& p : printCase(c)) files.push_back(std::move(p));
    const auto pages = layOut(files);
    ASSERT_EQ(pages.size(), files.size()) << "LibreOffice did not convert the forms";
    std::map<std::string, std::size_t> checked;  // of each case, the words printed
    for (const Printed& p : files) {
        SCOPED_TRACE(p.File);
        const LaidOut& laid = pages.at(p.File);
        ASSERT_FALSE(laid.Pages.empty());
        std::string pdf;
        for (const std::string& page : laid.Pages) pdf += page + "\n";
        const std::string rtf = om::cp1251ToUtf8(rtfPlainText(p.Rtf));
        // The text as drawn, the words the writer marked whole where they
        // broke at their marks.
        std::string joined = laid.Drawn;
        for (const auto& [word, marks] : markedWords(p.Rtf)) joined = joinedAtMarks(joined, word, marks);
        std::set<std::string> words;
        for (const std::string& value : p.Values)
            for (const auto& [word, count] : whole_words::WordCounts(value)) words.insert(om::cp1251ToUtf8(word));
        // The form's own captions too.
        for (const auto& [word, count] : whole_words::WordCounts(rtfPlainText(p.Rtf)))
            words.insert(om::cp1251ToUtf8(word));
        for (const std::string& word : words) {
            const std::size_t printed = occurrences(rtf, word);
            checked[p.Case.Name] += printed;
            EXPECT_GE(std::max(occurrences(pdf, word), occurrences(joined, word)), printed)
                << "\"" << word << "\" broken in " << p.File << ":\n" << pdf;
        }
    }
    for (const auto& [name, words] : checked) EXPECT_GT(words, 10u) << name << ": too few typical values printed";
}

// A long staffing table, vacation schedule and register show their
// table's head on every later page: its column numbers and a caption of
// its head; and every page holds more than that head: lines (their date)
// or the form's closing block.
TEST_F(PrintedFormsTest, LongRegistersRepeatTheirHeadOnTheNextPage) {
    const std::vector<FormCase> cases{{"T-3-long", jeta09a::StaffingTable, 40},
                                      {"T-7-long", liro09a::VacationSchedule, 40},
                                      {"T-53a-long", vami09a::PayrollRegister, 40}};
    const std::map<std::string, std::string> captions{
        {"T-3-long", "Примечание"}, {"T-7-long", "запланированная"}, {"T-53a-long", "порядку"}};
    const std::map<std::string, std::string> closings{
        {"T-3-long", "расшифровка подписи"}, {"T-7-long", "Расшифровка подписи"}, {"T-53a-long", "прописью"}};
    std::vector<Printed> files;
    for (const FormCase& c : cases)
        for (Printed& p : printCase(c)) files.push_back(std::move(p));
    const auto pages = layOut(files);
    ASSERT_EQ(pages.size(), files.size()) << "LibreOffice did not convert the forms";
    for (const Printed& p : files) {
        const std::vector<std::string>& laid = pages.at(p.File).Pages;
        ASSERT_GE(laid.size(), 2u) << p.File;
        for (std::size_t page = 1; page < laid.size(); ++page) {
            EXPECT_TRUE(has(laid[page], captions.at(p.File))) << p.File << " page " << page + 1 << ":\n" << laid[page];
            EXPECT_TRUE(numbersRow(laid[page], 10)) << p.File << " page " << page + 1;
            EXPECT_TRUE(has(laid[page], "28.02.2017") || has(laid[page], closings.at(p.File)))
                << p.File << " page " << page + 1 << " holds the head alone";
        }
    }
}

}  // namespace
