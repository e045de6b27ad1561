// The setter of a common length-of-service period: the thirteen values of a
// service period from the service-period module, asked afresh from 1
// January of the working year each time.
#include "FormBulkSet.h"
#include "Rost16a/editor/FormGardCard.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// Values From to To joined by one blank.
std::string joined(const BulkPeriod& P, std::size_t From, std::size_t To) {
    // From and To are inclusive, so joined(P, 4, 7) gives "P4 P5 P6 P7". To must be less than the
    // period's size.
    std::string text = P[From];
    for (std::size_t i = From + 1; i <= To; ++i) text += " " + P[i];
    return text;
}

// These helpers serve both the memo and the start log, so the two show the same wording.
std::string periodText(const BulkPeriod& P) { return "Период: "_cp + BulkDate(P[0]) + "-" + BulkDate(P[1]); }
std::string territorialText(const BulkPeriod& P) { return "Территориальные условия: "_cp + P[2]; }
std::string specialText(const BulkPeriod& P) { return "Ососбые условия: "_cp + P[3]; }
// The insurance part covers fields 4 to 7 (СС to ССп), and the early-retirement part covers fields
// 8 to 12 (СД to СДк).
std::string insuranceText(const BulkPeriod& P) { return "Страховой стаж: "_cp + joined(P, 4, 7); }
std::string earlyText(const BulkPeriod& P) { return "Условия досрочного назначения: "_cp + joined(P, 8, 12); }

BulkMember stagMember() {
    BulkMember m;
    // Each index here is the index into P that the helpers above read: 0 and 1 are the dates, 2 is
    // territorial and 3 is special.
    m.Fields = {"С1"_cp, "С2"_cp, "СТ"_cp,  "СО"_cp,  "СС"_cp,  "СС1"_cp, "СС2"_cp,
                "ССп"_cp, "СД"_cp, "СД1"_cp, "СД2"_cp, "СДс"_cp, "СДк"_cp};
    m.Periods = &TFormGardCard::ServicePeriods;
    m.List = kServiceList;
    // Not a sister, so the dialog has no overlap-prevention box for this setter.
    m.Sister = false;
    // The service-period module's editor is used directly as the define step, with no wrapping
    // lambda.
    m.Define = ServiceLineEdit;
    m.FormName = "FormStagSet";
    m.Caption = "Определение общего стажа"_cp;
    m.ButtonName = "BitBtnStag";
    m.ButtonCaption = "&1. Стаж"_cp;
    m.ButtonHint = "Параметры стажа, добавляемого в выбранные карточки"_cp;
    m.MemoName = "MemoStag";
    m.Undefined = "----- === Не определен === -----"_cp;
    m.RadioNames = {"RadioButtonFilterStagNull", "RadioButtonFilterStagOne", "RadioButtonFilterStagMul"};
    m.RadioCaptions = {"Без стажа"_cp, "Одна запись о стаже"_cp, "Несколько записей о стаже"_cp};
    m.OKHint = "Выполнить добавление стажа в выбранные карточки"_cp;
    m.CancelHint = "Выйти из режима определения общего стажа"_cp;
    m.NoPeriod = "\rПрежде необходимо определить стаж!\r"_cp;
    m.Columns = {true, 50, 20, 20};
    // Four memo lines, with the territorial and special conditions together on the second.
    m.Memo = [](const BulkPeriod& P) {
        return std::vector<std::string>{periodText(P), territorialText(P) + " " + specialText(P), insuranceText(P),
                                        earlyText(P)};
    };
    // A fixed header, then the five parts each indented by two blanks; the prevention flag is
    // ignored.
    m.StartLines = [](const BulkPeriod& P, bool) {
        std::vector<std::string> lines = {"Добавление стажа в карточки..."_cp};
        for (const std::string& line : {periodText(P), territorialText(P), specialText(P), insuranceText(P), earlyText(P)})
            lines.push_back("  " + line);
        return lines;
    };
    // Only the marked count is shown; the listed count is dropped.
    m.CountLine = [](int, int Marked) { return "Выбрано карточек для записи стажа: "_cp + std::to_string(Marked); };
    m.Heading = "Стаж добавлен в карточки:"_cp;
    // The end line is fixed and does not depend on the period.
    m.EndLine = [](const BulkPeriod&, bool) { return "Добавление стажа в карточки завершено"_cp; };
    return m;
}

}  // namespace

const BulkMember& StagMember() {
    // Built once, on the first call, and shared by reference with every dialog of this setter.
    static const BulkMember member = stagMember();
    return member;
}

std::unique_ptr<TFormBulkSet> StagSetCreate(int Instance) { return BulkSetCreate(Instance, StagMember()); }

}  // namespace rost16a
