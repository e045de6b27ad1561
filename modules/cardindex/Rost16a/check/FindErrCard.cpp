/*
 * Runs the whole-index check's tests on one CheckedCard and keeps the findings as report lines in
 * a single buffer. Each line is the indent, the text and "\r\n", and ends_ records where each line
 * ends, so Found can cut a finding back out without its indent and break. Test runs the ticked
 * kinds in a fixed order. The duplicate test is split in two: it is announced to the passed cards
 * at the start and settled at the end. The period tests share the periods_ vector, which periods
 * refills for each test, and Restart clears the passed cards and the cached contribution
 * validities between runs.
 */
#include "FindErrCard.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "CheckRules.h"
#include "bindings/Xano10a.h"
#include "strings/OmINN.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cpv;

// The fast loop stops at the first eight-byte block holding any byte below 128, which may still be
// a "-". The byte loop then restarts at that block's start, so the position it returns is exact.
// For example, ten bytes of 128 and up followed by "." at index 10: the block 0..7 passes, i
// becomes 8, 16 > 11 ends the fast loop, and the byte loop returns 11.
int BadCharPos(std::string_view Value) {
    std::size_t i = 0;
    // Eight characters at a time while each is of code 128 to 255, as the
    // letters of a name in Russian are.
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    // The bound i + 8 <= size keeps memcpy inside the value, and copying into a local avoids an
    // unaligned read.
    for (std::uint64_t bytes; i + 8 <= Value.size(); i += 8) {
        std::memcpy(&bytes, Value.data() + i, sizeof bytes);
        if ((bytes & kHigh) != kHigh) break;
    }
    for (; i < Value.size(); ++i) {
        const auto c = static_cast<unsigned char>(Value[i]);
        // The position is counted from 1, so 0 stays free to mean no bad character.
        if (c != '-' && c < 128) return int(i) + 1;
    }
    return 0;
}

// The views point into Card through the member card_, so the findings are copied into owned
// strings that outlive the next Test.
std::vector<std::string> FindErrCard::Findings(om::PropList& Card) {
    card_.Fill(Card);
    Test(card_);
    std::vector<std::string> findings;
    findings.reserve(FoundCount());
    for (std::size_t i = 0; i < FoundCount(); ++i) findings.emplace_back(Found(i));
    return findings;
}

// Only the address of Sources is kept, so the caller keeps the sources alive for the run. The
// validities are cleared because they are answers from the previous sources.
void FindErrCard::Restart(const FindErrKinds& Kinds, const CardCheckSources& Sources, std::size_t Cards) {
    kinds_ = Kinds;
    sources_ = &Sources;
    validity_.clear();
    passed_.Clear();
    passed_.Expect(Cards);
}

// Clearing both buffers ends the previous card's findings; any view taken from Found before is no
// longer good.
void FindErrCard::Test(const CheckedCard& Card) {
    found_.clear();
    ends_.clear();
    // The duplicate test's look-ups wait for memory: asked for first, they
    // arrive while the other tests run.
    const PassedCard passed = {Card[csNumber], Card[csSurname], Card[csName],      Card[csPatronymic], Card[csInn],
                               Card[csSnils],  Card[csDocKind], Card[csDocSeries], Card[csDocNumber]};
    // Ahead and duplicates are both guarded by kinds_.Double, so every card announced here is
    // passed once at the end of the same Test.
    if (kinds_.Double) passed_.Ahead(passed);
    if (kinds_.FioBad) names(Card);
    identityNumbers(Card);
    if (kinds_.Doc) document(Card);
    if (kinds_.Addr) address(Card);
    // Only the first service-start value is looked at, so a card whose first service line has an
    // end but no start gets this finding.
    if (kinds_.StagNull && Card[csServiceFirst].empty()) found({"- Нет записи о стаже"_cpv});
    if (kinds_.Stag) servicePeriods(Card);
    if (kinds_.Status) statusPeriods(Card);
    if (kinds_.Category) categoryPeriods(Card);
    if (kinds_.NBFv) contributionPeriods(Card);
    if (kinds_.Double) duplicates(passed);
}

void FindErrCard::found(std::initializer_list<std::string_view> pieces) {
    begun();
    for (std::string_view p : pieces) found_ += p;
    ended();
}

void FindErrCard::addCoded(PeriodView period) {
    add("\"");
    add(period.Code);
    add("\" (");
    addPeriod(period);
    add(")");
}

// An empty name gives position 0 and no finding. pos - 1 turns the 1-based position back into an
// index, and the character's code is printed as an unsigned byte, e.g. 46 for ".".
void FindErrCard::names(const CheckedCard& card) {
    const std::pair<CardSlot, std::string_view> names[] = {
        {csSurname, "Фамилии"_cpv}, {csName, "Имени"_cpv}, {csPatronymic, "Отчестве"_cpv}};
    for (const auto& [slot, word] : names) {
        const std::string_view value = card[slot];
        const int pos = BadCharPos(value);
        if (pos == 0) continue;
        const std::string_view bad = value.substr(std::size_t(pos - 1), 1);
        found({"- Недопустимый символ в "_cpv, word, " (", value, "): \"", bad, "\" (Код: "_cpv,
               om::IntToText(static_cast<unsigned char>(bad[0])), ") в позиции "_cpv, om::IntToText(pos)});
    }
}

void FindErrCard::identityNumbers(const CheckedCard& card) {
    const std::string_view inn = card[csInn];
    // The missing and the wrong number exclude each other, since the number is checked only when
    // present. The same holds for the SNILS below.
    if (kinds_.Inn && inn.empty()) found({"- ИНН не указан"_cpv});
    if (kinds_.InnBad && !inn.empty())
        if (int code = om::InnCheck(inn); code != om::IdCheckValid)
            found({"? Неправильный ИНН ("_cpv, inn, "): ", om::InnErrorTextChar(inn, code)});
    const std::string_view snils = card[csSnils];
    if (kinds_.Pfn && snils.empty()) found({"- ПФН не указан"_cpv});
    if (kinds_.PfnBad && !snils.empty())
        if (int code = om::SnilsCheck(snils); code != om::IdCheckValid)
            found({"? Неправильный ПФН ("_cpv, snils, "): ", om::SnilsErrorTextChar(snils, code)});
}

void FindErrCard::document(const CheckedCard& card) {
    const std::string_view kind = card[csDocKind], series = card[csDocSeries], number = card[csDocNumber];
    // An empty kind gives one finding and nothing more. Kind "21" has its series and number
    // checked as a pair by SeriesTwoPairsCheck, and any other kind only needs both of them
    // present.
    if (kind.empty()) {
        found({"? Документ не выбран из справочника (нет кода документа)"_cpv});
    } else if (kind == "21") {
        if (!SeriesTwoPairsCheck(series, number))
            found({"? Серия и номер указаны неверно (Формат записи: серия \"99 99\" номер \"999999\")"_cpv});
    } else {
        if (series.empty()) found({"- Серия документа не указана"_cpv});
        if (number.empty()) found({"? Номер документа не указан"_cpv});
    }
}

// address_ is a member, so it still holds the previous card's address, and only the fields that
// differ are rewritten.
void FindErrCard::address(const CheckedCard& card) {
    // Most fields stay as the card before left them (empty, the same town):
    // a field is written only when it differs.
    for (std::size_t i = 0; i < address_.size(); ++i)
        if (const std::string_view field = card[CardSlot(csAddress + i)]; address_[i] != field) address_[i] = field;
    const auto faults = sources_->AddressFaults(address_);
    // A missing answer or an empty list of faults gives no finding; otherwise a header line comes
    // first, then one line for each fault.
    if (!faults || faults->empty()) return;
    found({"- Недочеты в Адресе:"_cpv});
    for (const std::string& fault : *faults) found({"  - ", fault});
}

// The line count is that of the longest column, and lines with every cell empty are skipped. With
// coded set, column 0 is the code and columns 1 and 2 are the dates; any further columns (the
// contribution signs) count toward the line count and the emptiness test but are not put into the
// period. So a line that holds only a sign still yields a period with an empty code and empty
// dates.
const std::vector<PeriodView>& FindErrCard::periods(const CheckedCard& card, std::initializer_list<CardSlot> columns,
                                                    bool coded) {
    // The returned reference is to periods_, which the next call overwrites, so each test finishes
    // with its rows before another test calls this.
    periods_.clear();
    const std::size_t lines = card.LineCount(columns);
    for (std::size_t line = 0; line < lines; ++line) {
        const bool data = std::any_of(columns.begin(), columns.end(),
                                      [&](CardSlot c) { return !card.Cell(c, line).empty(); });
        if (!data) continue;
        const CardSlot* c = columns.begin();
        periods_.push_back(coded ? PeriodViewOf(card.Cell(c[1], line), card.Cell(c[2], line), card.Cell(c[0], line))
                                 : PeriodViewOf(card.Cell(c[0], line), card.Cell(c[1], line)));
    }
    return periods_;
}

void FindErrCard::servicePeriods(const CheckedCard& card) {
    const std::vector<PeriodView>& rows = periods(card, {csServiceFirst, csServiceLast}, false);
    if (int open = OpenCount(rows); open > 1)
        found({"? Открытых стажей (у которых не указан конец периода): "_cpv, om::IntToText(open)});
    // Each pair i < j is tried once, so n periods take n(n-1)/2 comparisons, and every overlapping
    // pair gets its own finding.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (PeriodsOverlap(rows[i], rows[j])) {
                begun();
                add("? Пересекающиеся стажи: ("_cpv);
                addPeriod(rows[i]);
                add(") и ("_cpv);
                addPeriod(rows[j]);
                add(")");
                ended();
            }
}

void FindErrCard::statusPeriods(const CheckedCard& card) {
    const std::vector<PeriodView>& rows = periods(card, {csStatusCode, csStatusFirst, csStatusLast}, true);
    // Without any status period, only this one finding is given and the open and overlap tests are
    // skipped.
    if (rows.empty()) return found({"? \"Статус НДФЛ\" НЕ указан"_cpv});
    const std::string_view status = card[csStatus];
    const int open = OpenCount(rows);
    if (open == 1) {
        // Exactly one period is open here, so find_if is sure to find it.
        const PeriodView& row = *std::find_if(rows.begin(), rows.end(), PeriodOpen);
        const std::string_view differs = "\"Статус НДФЛ\" (Открытый) не совпадает с полем \"Статус\": "_cpv;
        // The field's value is read through its leading number. For NonResidentSpecial the text
        // shows "2" in place of the field's value.
        switch (OpenStatusVerdict(row.Code, om::StrToIntLead(status))) {
            case StatusVerdict::Agrees: break;
            case StatusVerdict::Contradicts: found({"? ", differs, row.Code, " и "_cpv, status}); break;
            case StatusVerdict::NonResidentSpecial: found({"- ", differs, row.Code, " и "_cpv, "2"}); break;
            case StatusVerdict::NoCode: found({"- \"Статус НДФЛ\" (Открытый) НЕ указан"_cpv}); break;
        }
    } else if (open > 1) {
        found({"? \"Статусов НДФЛ\" (Открытых, у которых не указан конец периода): "_cpv, om::IntToText(open)});
    }
    wrongAndOverlapping(rows, "? Неверный период \"Статуса НДФЛ\": "_cpv,
                        "? Пересекающиеся периоды \"Статуса НДФЛ\": "_cpv);
}

void FindErrCard::contributionPeriods(const CheckedCard& card) {
    const std::vector<PeriodView>& rows =
        periods(card,
                {csContributionCode, csContributionFirst, csContributionLast, csContributionSign1, csContributionSign2,
                 csContributionSign3},
                true);
    if (rows.empty()) return found({"? \"Код взносов внебюджетных фондов\" НЕ указан"_cpv});
    const int open = OpenCount(rows);
    // The search runs from the end, so the last open period is found. When open is 0 it yields
    // rend, and the open == 0 test comes first so rend is never dereferenced.
    const auto last = std::find_if(rows.rbegin(), rows.rend(), PeriodOpen);
    // When the last open period has no code, only this warning is given, even if several periods
    // are open.
    if (open == 0 || last->Code.empty())
        found({"- \"Код взносов внебюджетных фондов\" (Открытый) НЕ указан"_cpv});
    else if (open > 1)
        found({"- \"Кодов взносов внебюджетных фондов\" (Открытых, у которых не указан конец периода): "_cpv,
               om::IntToText(open)});
    wrongAndOverlapping(rows, "? Неверный период \"Кода взносов внебюджетных фондов\": "_cpv,
                        "- Пересекающиеся периоды \"Кода взносов внебюджетных фондов\": "_cpv);
    // Each distinct code is looked up in the book once per run. validity_ is keyed by a copy of
    // the code but found through the view, by means of its transparent hash and equality.
    if (sources_->Rules.ContributionValidity)
        for (const PeriodView& row : rows) {
            auto known = validity_.find(row.Code);
            if (known == validity_.end())
                known = validity_.emplace(row.Code, ContributionValidity(std::string(row.Code), *sources_)).first;
            // An empty text means the book has nothing to say about this period.
            if (std::string text = ContributionValidityText(row, known->second); !text.empty()) found({"- ", text});
        }
}

void FindErrCard::categoryPeriods(const CheckedCard& card) {
    const std::vector<PeriodView>& rows = periods(card, {csCategoryCode, csCategoryFirst, csCategoryLast}, true);
    if (rows.empty()) return found({"? ПФР \"Категория\" НЕ указана"_cpv});
    const int open = OpenCount(rows);
    const auto last = std::find_if(rows.rbegin(), rows.rend(), PeriodOpen);
    // The chain gives at most one of the three findings. The field is compared only when exactly
    // one period is open, and a single matching period gives none.
    if (open == 0 || last->Code.empty())
        found({"- ПФР \"Категория\" (Открытая) НЕ указана"_cpv});
    else if (const std::string_view field = card[csCategory]; open == 1 && last->Code != field)
        found({"? ПФР \"Категория\" (Открытая) не совпадает с полем \"Категория\": "_cpv, last->Code, " и "_cpv, field});
    else if (open > 1)
        found({"- ПФР \"Категорий\" (Открытых, у которых не указан конец периода): "_cpv, om::IntToText(open)});
    wrongAndOverlapping(rows, "? Неверный период ПФР \"Категории\": "_cpv,
                        "- Пересекающиеся периоды ПФР \"Категории\": "_cpv);
}

// All the wrong periods are reported first, then each overlapping pair, each as a finding of its
// own.
void FindErrCard::wrongAndOverlapping(const std::vector<PeriodView>& rows, std::string_view wrong,
                                      std::string_view overlapping) {
    for (const PeriodView& row : rows)
        if (PeriodWrong(row)) {
            begun();
            add(wrong);
            addCoded(row);
            ended();
        }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (PeriodsOverlap(rows[i], rows[j])) {
                begun();
                add(overlapping);
                addCoded(rows[i]);
                add(" и "_cpv);
                addCoded(rows[j]);
                ended();
            }
}

// Pass gives the earlier card that this one was matched to, or nothing. A full match on all four
// groups is one finding plus a second line, even when the fields are empty. Otherwise each
// matching group is reported on its own, but a group whose fields are all empty on this card is
// skipped, so two cards that both lack an INN are not reported.
void FindErrCard::duplicates(const PassedCard& c) {
    const std::optional<PassedCard> earlier = passed_.Pass();
    if (!earlier) return;
    const PassedCard& e = *earlier;
    const bool name = c.Surname == e.Surname && c.Name == e.Name && c.Patronymic == e.Patronymic;
    const bool inn = c.Inn == e.Inn, snils = c.Snils == e.Snils;
    const bool doc = c.DocKind == e.DocKind && c.DocSeries == e.DocSeries && c.DocNumber == e.DocNumber;
    auto with = [this, &e](std::string_view what) {
        found({what, " с карточкой: "_cpv, "(", e.Number, ") ", e.Surname, " ", e.Name, " ", e.Patronymic});
    };
    if (name && inn && snils && doc) {
        with("- Дублирование"_cpv);
        found({"  Совпадение по ФИО, ИНН, ПФН и Документу"_cpv});
    } else {
        if (name && !(c.Surname.empty() && c.Name.empty() && c.Patronymic.empty())) with("- Совпадение по ФИО"_cpv);
        if (inn && !c.Inn.empty()) with("- Совпадение по ИНН"_cpv);
        if (snils && !c.Snils.empty()) with("- Совпадение по ПФН"_cpv);
        if (doc && !(c.DocKind.empty() && c.DocSeries.empty() && c.DocNumber.empty()))
            with("- Совпадение по Документу"_cpv);
    }
}

}  // namespace rost16a
