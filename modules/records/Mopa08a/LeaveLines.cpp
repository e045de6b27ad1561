// The additional leaves of section Б. A new line continues the selected
// one: the same kind, code, days and basis from the day after its end.
// Section Б's choice follows the lines: "И" once a line is added, "Нет"
// when the last one goes.
#include "LeaveLines.h"

#include "LeaveNote.h"
#include "document/DayButtons.h"
#include "document/FormDocument.h"
#include "document/LineDialog.h"
#include "lists/ColumnPresets.h"
#include "strings/OmDate.h"
#include "text/cp1251.h"

namespace mopa08a {

using namespace fw;
using om::operator""_cp;

namespace {

// Describes section Б's additional-leave lines for the editor: the list's six columns, the row
// dialog's edits with two computing buttons, and two hooks. LeaveContinuing fills a new line from
// the selected one, and linesChanged moves ComboBoxB after each add or delete. The dialog buttons
// run daysFromDates and endFromDays. These read and write the dialog's edits by field code, and
// write only when the date helper returns a value. LeaveLines builds the description once and
// returns that one static table on every call.
TOmColLiColumn totalled(TOmColLiColumn Look, ColTotals Totals) {
    Look.TotalsKind = Totals;
    Look.TotalsAlign = ColAlign::Right;
    return Look;
}

TOmColLiColumn daysLook() {
    TOmColLiColumn look = ColumnText("Дней"_cp, 10, " 000 ");
    look.CellAlign = ColAlign::Right;
    return totalled(look, ColTotals::IntegerSum);
}

// A missing edit reads as empty, so the callers need no null check.
std::string editText(TFormLine& Dialog, Field Code) {
    const ui::Edit* edit = Dialog.EditOf(Code);
    return edit ? edit->text() : std::string();
}

// Does nothing when the dialog has no edit for Code.
void editTextSet(TFormLine& Dialog, Field Code, const std::string& Text) {
    if (ui::Edit* edit = Dialog.EditOf(Code)) edit->setText(Text);
}

// "Количество дней": the days from the first to the last, when both are dates.
void daysFromDates(TFormLine& Dialog) {
    // From the dialog test, 20.12.2017 to 02.01.2018 gives 14; when no count comes back, Бд keeps
    // its text.
    if (const auto days = DayRowCount(editText(Dialog, "Б1"_fld), editText(Dialog, "Б2"_fld)))
        editTextSet(Dialog, "Бд"_fld, *days);
}

// "Окончание отпуска": the last day from the first and the days, when the
// first is a date.
void endFromDays(TFormLine& Dialog) {
    // From the dialog test, 15.02.2016 with 15 days gives 29.02.2016, the first day counted.
    if (const auto end = DayRowEnd(editText(Dialog, "Б1"_fld), editText(Dialog, "Бд"_fld)))
        editTextSet(Dialog, "Б2"_fld, *end);
}

// The indices follow ComboBoxB's items: 0 "Нет", 1 "И", 2 "Или". When no combo is found, nothing
// changes.
void choiceSet(TFormDocument& Editor, int Choice) {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(Editor.findComponent("ComboBoxB"))) combo->setItemIndex(Choice);
}

// A deletion that leaves lines keeps the choice, like any other change, so a clerk's "Или" stays
// until a line is added or the list empties.
void linesChanged(TFormDocument& Editor, LineChange Change) {
    if (Change == LineChange::Added) choiceSet(Editor, 1);
    if (Change == LineChange::Deleted && Editor.Lines(kLeaveTable).empty()) choiceSet(Editor, 0);
}

// The column order fixes each line's positions: kind, code, first day, last day, days, basis. Each
// LineAction's last name is the edit its button follows in the dialog's tab order.
LineTable leaveLines() {
    return {
        .Name = kLeaveTable,
        .Columns = {{"Бв"_fld, LineCell::Text, totalled(ColumnText("Вид отпуска"_cp, 40), ColTotals::Count)},
                    {"Бк"_fld, LineCell::Text, ColumnText("Код"_cp, 10, " ОЖ "_cp)},
                    {"Б1"_fld, LineCell::Date, Sorted(ColumnDate("Начало"_cp))},
                    {"Б2"_fld, LineCell::Date, Sorted(ColumnDate("Конец"_cp))},
                    {"Бд"_fld, LineCell::Integer, daysLook()},
                    {"Бо"_fld, LineCell::Text, ColumnText("Основание"_cp, 40)}},
        .AddCaption = "Добавление данных об отпуске"_cp,
        .EditCaption = "Исправление данных об отпуске"_cp,
        .DeleteQuestion = "\rУдалить запись об отпуске?\r"_cp,
        .Edits = {{"Бв"_fld, "Вид"_cp, {}, "EditVid"},
                  {"Бк"_fld, "Код"_cp, {}, "EditKod"},
                  {"Бд"_fld, {}, {}, "EditDay",
                   LineAction{"ButtonDay", "Количество дней"_cp,
                              "Расчет количества дней на основе дат начала и окончания"_cp, daysFromDates,
                              "EditDate2"}},
                  {"Б1"_fld, "Начало отпуска"_cp, "Дата начала отпуска"_cp, "EditDate1"},
                  {"Б2"_fld, {}, "Дата окончания отпуска"_cp, "EditDate2",
                   LineAction{"ButtonDate2", "Окончание отпуска"_cp,
                              "Расчет даты окончания на основе даты начала и количества дней"_cp, endFromDays,
                              "EditDate1"}},
                  {"Бо"_fld, "Основание"_cp, {}, "EditOrder"}},
        .DialogWidth = 480,
        .DialogHeight = 240,
        .DialogWeekdaysActive = true,
        .AddStart = LeaveContinuing,
        .SaveOrder = LineOrder::Shown,
        .Totals = true,
        .OnChanged = linesChanged,
    };
}

}  // namespace

// The selected line's last day plus one becomes the first day, in YYYYMMDD: 20170728 gives
// 20170729. With no last day, the fallback "" leaves it empty. The last day itself is never
// copied.
Line LeaveContinuing(const LineTable& Table, const Line* Selected) {
    Line line(Table.Columns.size());
    if (!Selected) return line;
    const LineValues from(Table, *Selected);
    const Field copied[] = {"Бв"_fld, "Бк"_fld, "Бд"_fld, "Бо"_fld};
    for (Field code : copied) line[*Table.ColumnOf(code.code())] = from[code];
    line[*Table.ColumnOf("Б1"_cp)] = om::YMDAddDays(from["Б2"_fld], 1, "");
    return line;
}

const LineTable& LeaveLines() {
    static const LineTable table = leaveLines();
    return table;
}

}  // namespace mopa08a
