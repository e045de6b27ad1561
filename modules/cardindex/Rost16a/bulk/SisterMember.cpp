/*
 * Builds a BulkMember for a setter with overlap prevention from its fields, its period list, its
 * define step and its words. The undefined text, the radio names and the columns are the same for
 * every such setter. The memo always opens with the period line. The start and end log lines share
 * one task text and differ only in their endings.
 */
#include "SisterMember.h"

#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

BulkMember SisterMemberMake(std::vector<std::string> Fields, std::unique_ptr<fw::TLineList> TFormGardCard::*Periods,
                            std::string_view List, std::function<bool(int, BulkPeriod&)> Define,
                            const SisterWords& Words, std::function<std::vector<std::string>(const BulkPeriod&)> Memo,
                            std::function<std::string(const BulkPeriod&)> Extra) {
    BulkMember m;
    m.Fields = std::move(Fields);
    m.Periods = Periods;
    m.List = List;
    m.Sister = true;
    m.Define = std::move(Define);
    m.FormName = Words.Form;
    m.Caption = Words.Caption;
    m.ButtonName = Words.Button;
    m.ButtonCaption = Words.ButtonCaption;
    m.ButtonHint = Words.ButtonHint;
    m.MemoName = Words.Memo;
    m.Undefined = "----- === Не задан === -----"_cp;
    m.RadioNames = {"RadioButtonFilterNull", "RadioButtonFilterOne", "RadioButtonFilterMul"};
    m.RadioCaptions = {"Нет записей о "_cp + Words.About, "Одна запись о "_cp + Words.About, "Несколько записей"_cp};
    m.OKHint = Words.OKHint;
    m.NoPeriod = Words.NoPeriod;
    m.Columns = {false, 40, 25, 35};
    // The caller's Memo lines come after the fixed period line, so a caller supplies only what
    // follows the dates.
    m.Memo = [Memo = std::move(Memo)](const BulkPeriod& P) {
        std::vector<std::string> lines = {"Период: "_cp + BulkDate(P[0]) + "-" + BulkDate(P[1])};
        for (std::string& line : Memo(P)) lines.push_back(std::move(line));
        return lines;
    };
    // With Subject "Кода взносов" and P[2]="X", this gives `Добавление "Кода взносов"="X"
    // Период=(d0-d1)`, then Extra's text, then the prevention note only when Prevent is true.
    auto task = [Subject = Words.Subject, Extra = std::move(Extra)](const BulkPeriod& P, bool Prevent) {
        return "Добавление \""_cp + Subject + "\"=\"" + P[2] + "\" Период=("_cp + BulkDate(P[0]) + "-" +
               BulkDate(P[1]) + ")" + Extra(P) + (Prevent ? " (с предотвращением пересечения)"_cp : std::string());
    };
    // Both StartLines and EndLine take their own copy of task, so Subject and Extra live on after
    // the Words argument is gone.
    m.StartLines = [task](const BulkPeriod& P, bool Prevent) {
        return std::vector<std::string>{task(P, Prevent) + "..."};
    };
    // Both the listed and the marked counts are shown; the service-period setter shows only the
    // marked count.
    m.CountLine = [Subject = Words.Subject](int Listed, int Marked) {
        return "Карточек для записи \""_cp + Subject + "\": Всего="_cp + std::to_string(Listed) + " Выбрано="_cp +
               std::to_string(Marked);
    };
    m.Heading = Words.Heading;
    m.EndLine = [task](const BulkPeriod& P, bool Prevent) { return task(P, Prevent) + " завершено"_cp; };
    // Refusal is set only for these setters, and CancelHint is left at its default.
    m.Refusal = Words.Refusal;
    return m;
}

}  // namespace rost16a
