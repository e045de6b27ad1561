// The card's lists as line tables: their columns in the order of a row,
// what the lists show of them and in what order, the texts of their boxes,
// their row dialogs, and the rules of the notices. The dialogs' instance and
// the period rules' year are the editor's: the editor adds them
// (editor/FormGardCard.h).
#include <algorithm>

#include "CardRecord.h"
#include "carddialogs/FormInvCard.h"
#include "editor/FormCtgrCard.h"
#include "editor/FormNBFvCard.h"
#include "editor/FormStatus.h"
#include "editor/FormUvedCard.h"
#include "editor/PeriodTexts.h"
#include "lists/ColumnPresets.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace rost16a {

using fw::operator""_fld;
using om::operator""_cp;
using fw::LineCell;
using fw::LineColumn;

namespace {

// The lists keep their lines in this order whatever the user clicks.
fw::TOmColLiColumn ordered(fw::TOmColLiColumn Look) {
    Look.SortKind = fw::ColSort::On;
    Look.SortState = fw::ColSortState::Ascending;
    return Look;
}

LineColumn date(fw::Field Code, fw::TOmColLiColumn Look) {
    return {Code, LineCell::Date, std::move(Look), DateCut};
}

// The start and the end of a period, the lines ordered by them.
LineColumn periodStart(fw::Field Code) { return date(Code, ordered(fw::ColumnDate("Начало"_cp))); }
LineColumn periodEnd(fw::Field Code) { return date(Code, ordered(fw::ColumnDate("Конец"_cp))); }

LineColumn text(fw::Field Code, fw::TOmColLiColumn Look,
                std::function<std::string(const std::string&)> Shown = nullptr) {
    return {Code, LineCell::Text, std::move(Look), std::move(Shown)};
}

// A share of the width, never narrower than its caption.
LineColumn captioned(fw::Field Code, const std::string& Caption) {
    return text(Code, fw::ColumnText(Caption, 10, " " + Caption + " "));
}

// Kept with the line and written back, not shown.
LineColumn kept(fw::Field Code) { return {Code}; }

// The row dialog of a list: its form, in its class.
template <class Dialog>
void dialogSet(fw::LineTable& Lines, std::shared_ptr<const fw::LineForm> Form) {
    Lines.Form = std::move(Form);
    Lines.DialogMake = [](const fw::LineTable& Table) -> std::unique_ptr<fw::TFormLine> {
        return std::make_unique<Dialog>(Table);
    };
}

fw::LineTable table(std::string_view Name, std::vector<LineColumn> Columns, std::string DeleteQuestion = {}) {
    fw::LineTable lines;
    lines.Name = Name;
    lines.Columns = std::move(Columns);
    lines.DeleteQuestion = std::move(DeleteQuestion);
    lines.SaveOrder = fw::LineOrder::Shown;
    lines.Rules.RowButtons = true;
    return lines;
}

enum NoticeValue : std::size_t { kType };

bool sentBack(const std::string& Text) {
    return om::MessageYesNo("Внимание"_cp, Text, "Вернуться"_cp, "Оставить так"_cp) == ui::mrYes;
}

// A notice of the third type may be only one, and a notice may not be
// written twice; either is announced and may still be kept.
bool noticeAccepted(fw::LineCheck& Check) {
    std::vector<fw::Line> others;
    for (std::size_t i = 0; i < Check.Lines.size(); ++i)
        if (i != Check.Replacing) others.push_back(Check.Lines[i]);
    auto any = [&others](auto&& Match) { return std::any_of(others.begin(), others.end(), Match); };
    const fw::Line& notice = Check.Fresh;
    if (notice[kType] == "3" && any([](const fw::Line& other) { return other[kType] == "3"; }) &&
        sentBack("\rУведомление о праве на уменьшение налога\rна фиксированные авансовые платежи\r"
                 "может быть только одно!\r"_cp))
        return false;
    return !(any([&notice](const fw::Line& other) { return other == notice; }) &&
             sentBack("\rТакое уведомление уже записано.\rДублирование не допускается!\r"_cp));
}

fw::LineTable notices() {
    fw::LineTable lines = table(kNoticeList,
                                {text("УВЕт"_fld, fw::ColumnText(" Право на "_cp, 70, " 000 "), NoticeTypeShown),
                                 text("УВЕф"_fld, fw::ColumnText("ФНС"_cp, 10, " 0000 ")),
                                 text("УВЕн"_fld, fw::ColumnText("Номер"_cp, 10, " 0000 ")),
                                 text("УВЕд"_fld, ordered(fw::ColumnText("Дата"_cp, 10, " 00.00.0000 ")), DateCut)},
                                "\rУдалить запись?\r"_cp);
    lines.AddStart = fw::LineCopyOfSelected;  // the dialog opens with the selected notice
    lines.Rules.Check = noticeAccepted;
    dialogSet<TFormUvedCard>(lines, NoticeForm());
    return lines;
}

fw::LineTable certificates() {
    auto fitted = [](const std::string& Caption) { return fw::ColumnFitted(Caption, " " + Caption + " "); };
    fw::LineTable lines = table(kInvalidList,
                                {text("иН"_fld, fw::ColumnText("Номер"_cp, 10, " 0000000 ")),
                                 date("иД"_fld, ordered(fitted("Дата выдачи"_cp))), text("иГ"_fld, fitted("Группа"_cp)),
                                 date("иДН"_fld, ordered(fitted("Дата начала"_cp))),
                                 date("иДК"_fld, ordered(fitted("Дата окончания"_cp)))},
                                "\rУдалить запись об инвалидности?\r"_cp);
    lines.AddCaption = "Добавление справки об инвалидности..."_cp;
    lines.EditCaption = "Исправление справки об инвалидности..."_cp;
    lines.AddStart = fw::LineCopyOfSelected;
    dialogSet<fw::TFormInvCard>(lines, fw::InvCardForm());
    return lines;
}

std::vector<fw::LineTable> tablesMake() {
    auto sign = [](fw::Field Code, const std::string& Caption) {
        return text(Code, fw::ColumnText(Caption, 10, " " + Caption + " "), SignShown);
    };
    fw::LineTable statuses = table(kStatusList, {periodStart("ФС1"_fld), periodEnd("ФС2"_fld),
                                                 text("ФСк"_fld, fw::ColumnText("Статус"_cp, 10), StatusShown)});
    dialogSet<TFormStatus>(statuses, StatusForm());
    fw::LineTable categories = table(kCategoryList, {periodStart("ПК1"_fld), periodEnd("ПК2"_fld),
                                                     text("ПКа"_fld, fw::ColumnText("Код категории"_cp, 10))});
    dialogSet<TFormCtgrCard>(categories, CategoryForm());
    fw::LineTable contributions =
        table(kContributionList,
              {periodStart("фВ1"_fld), periodEnd("фВ2"_fld), text("фВк"_fld, fw::ColumnText("Код взносов"_cp, 70)),
               sign("фВп"_fld, "ОПС"_cp), sign("фВм"_fld, "ОМС"_cp), sign("фВс"_fld, "ОСС"_cp)});
    dialogSet<TFormNBFvCard>(contributions, ContributionForm());
    return {
        std::move(statuses),
        certificates(),
        std::move(categories),
        std::move(contributions),
        table(kServiceList, {periodStart("С1"_fld),
                             periodEnd("С2"_fld),
                             captioned("СТ"_fld, "Территориальные условия"_cp),
                             captioned("СО"_fld, "Особые условия труда"_cp),
                             captioned("СС"_fld, "Основание исчисления страхового стажа"_cp),
                             kept("СС1"_fld),
                             kept("СС2"_fld),
                             captioned("ССп"_fld, "Прочее"_cp),
                             captioned("СД"_fld, "Основание досрочного назначения пенсии"_cp),
                             kept("СД1"_fld),
                             kept("СД2"_fld),
                             kept("СДс"_fld),
                             kept("СДк"_fld)}),
        notices(),
    };
}

}  // namespace

const std::vector<fw::LineTable>& CardTables() {
    static const std::vector<fw::LineTable> tables = tablesMake();
    return tables;
}

}  // namespace rost16a
