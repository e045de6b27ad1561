// The dismissal calculation note: numbered in its own journal, for one
// employee, with the order that ended the contract, the leave days used in
// advance or not, and the HR worker who signs with his full name.
#include "DismissalNote.h"

#include <vector>

#include "document/DayButtons.h"
#include "document/DocumentHead.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace soda09a {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;
using enum EditorControlKind;

namespace {

constexpr const char* kNumberEdit = "EditNum";
constexpr const char* kDateEdit = "EditNumDocDate";

// In the order of the system record; the caption of ОП ends in a blank.
const std::vector<DictionaryEntry> kDictionary{
    {"МГ"_fld, "Год"_cp},
    {"МН"_fld, "Номер документа"_cp},
    {"МД"_fld, "Дата составления"_cp},
    {"ФК"_fld, "G-код работника"_cp},
    {"ФН"_fld, "Табельный номер работника"_cp},
    {"ФФ"_fld, "Фамилия работника"_cp},
    {"ФИ"_fld, "Имя работника"_cp},
    {"ФО"_fld, "Отчество работника"_cp},
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДН"_fld, "Должность"_cp},
    {"РЗ"_fld, "Разряд"_cp},
    {"ПД"_fld, "Прекращение договора (дата)"_cp},
    {"ОП"_fld, "Основание прекращения "_cp},
    {"НП"_fld, "Приказ (номер)"_cp},
    {"ДП"_fld, "Приказ (дата)"_cp},
    {"ОЪ"_fld, "Отпуск использован/нет"_cp},
    {"ВД"_fld, "Всего аванс (дней)"_cp},
    {"НА"_fld, "Всего аванс (начало)"_cp},
    {"КА"_fld, "Всего аванс (конец)"_cp},
    {"КК"_fld, "G-код кадровика"_cp},
    {"КД"_fld, "Должность кадровика"_cp},
    {"КИ"_fld, "Имя кадровика"_cp},
    {"ДО"_fld, "Дата ознакомления"_cp},
};

// After the head (DocumentHeadBindings), in the order of the save.
const std::vector<FieldBinding> kBindings{
    BindText("СП"_fld, "EditDep"),
    BindText("ДН"_fld, "EditJob"),
    BindText("РЗ"_fld, "EditRaz"),
    BindDate("ПД"_fld, "EditPreDate"),
    BindText("ОП"_fld, "EditOsnPre"),
    BindText("НП"_fld, "EditPriNum"),
    BindDate("ДП"_fld, "EditPriDate"),
    BindRadioFlag("ОЪ"_fld, "RadioButton1", "RadioButton2"),
    BindText("ВД"_fld, "EditAvansDni"),
    BindDate("НА"_fld, "EditAvansDate1"),
    BindDate("КА"_fld, "EditAvansDate2"),
    BindKept("КК"_fld),
    BindText("КД"_fld, "EditKadrJob"),
    BindText("КИ"_fld, "EditKadrFIO"),
    BindDate("ДО"_fld, "EditOznDate"),
};

// The work period of the advance days: "с" takes the note's date, "по"
// from a start that is no date empties the end; no "на".
const DayRow kAdvance{"ButtonPlo", "ButtonPlo1", {}, "EditAvansDate1", "EditAvansDate2", "EditAvansDni",
                      DayEndOfNoStart::Emptied};

std::vector<EditorAction> actions() {
    std::vector<EditorAction> all = DayRowActions(kAdvance, kDateEdit);
    all.push_back(DateCopyAction("ButtonPri", kDateEdit, "EditPriDate"));
    all.push_back(DateCopyAction("ButtonOznDate", kDateEdit, "EditOznDate"));
    return all;
}

// The HR worker who signs: his post and his name in full.
CardPick hrWorkerPick() {
    return {"ButtonKadr", "КК"_fld, {{CardDatum::FullName, "EditKadrFIO"}, {CardDatum::Job, "EditKadrJob"}}};
}

// The rows are at most the least width's room wide, and the buttons as low
// as the edits, so that the editor opens at its size and shrinks to its
// least width with nothing cut off.
constexpr int kCaption = 110;  // the captions' column
constexpr int kValue = 294;    // an edit beside a caption
constexpr int kLow = 21;       // a button's height

EditorControl button(const char* Name, int Width, const std::string& Caption, const std::string& Hint) {
    return {Button, Name, Width, Caption, Hint, {}, kLow};
}

EditorRow captioned(const char* LabelName, const std::string& Caption, const char* EditName, const std::string& Hint) {
    return {{Label, LabelName, kCaption, Caption}, {Edit, EditName, kValue, {}, Hint}};
}

std::vector<EditorRow> employeeRows() {
    return {{{Label, "LabelNum", kCaption, "ЗАПИСКА-РАСЧЕТ"_cp},
             {Edit, kNumberEdit, 50, {}, "Номер расчета"_cp},
             button("ButtonNum", 120, "Найти следующий"_cp, "Определить следующий номер расчета"_cp)},
            {{Label, "LabelNumDate", kCaption, "Дата"_cp},
             {DateEdit, kDateEdit, 76, {}, "Дата составления расчета"_cp}},
            {button("BitBtnRab", kCaption, "&2. Фамилия"_cp, "Выбор из картотеки отдела кадров"_cp),
             {Edit, "EditName0", 212, {}, "Фамилия работника"_cp},
             {ReadOnlyEdit, "EditTN", 76, {}, "Табельный номер работника"_cp}},
            {{Label, "LabelName", kCaption, "Имя, Отчество"_cp},
             {Edit, "EditName1", 144, {}, "Имя работника"_cp},
             {Edit, "EditName2", 144, {}, "Отчество работника"_cp}},
            captioned("LabelStr", "подразделение"_cp, "EditDep", "Структурное подразделение"_cp),
            {{Label, "LabelDol", kCaption, "должность, разряд"_cp},
             {Edit, "EditJob", 190, {}, "Должность (специальность, профессия)"_cp},
             {Edit, "EditRaz", 98, {}, "Разряд, класс (категория) квалификации"_cp}}};
}

std::vector<EditorRow> terminationRows() {
    return {{{Label, "LabelPre", 180, "Трудовой договор прекращен"_cp},
             {DateEdit, "EditPreDate", 76, {}, "Дата прекращения трудового договора"_cp}},
            captioned("LabelOsn", "основание"_cp, "EditOsnPre", "Основание прекращения трудового договора"_cp),
            {{Label, "LabelPri", kCaption, "Приказом N"_cp},
             {Edit, "EditPriNum", 74},
             button("ButtonPri", 22, "от"_cp, "Формирование даты и № приказа"_cp),
             {DateEdit, "EditPriDate", 76, {}, "Дата приказа"_cp}}};
}

std::vector<EditorRow> advanceRows() {
    return {{{Radio, "RadioButton1", kCaption, "Использованы"_cp},
             {Radio, "RadioButton2", 130, "Не использованы"_cp},
             {Edit, "EditAvansDni", 36, {}, "Дни отпуска (не) использованые авансом"_cp},
             {Label, "Label1", 84, "дней отпуска"_cp}},
            {{Label, "Label2", kCaption, "За период работы"_cp}},
            {button(kAdvance.FromButton.c_str(), 22, "с"_cp, "Выбор даты начала периода"_cp),
             {DateEdit, kAdvance.StartEdit, 76, {}, "Начало периода"_cp},
             button(kAdvance.ToButton.c_str(), 22, "по"_cp, "Выбор даты конца периода"_cp),
             {DateEdit, kAdvance.EndEdit, 76, {}, "Конец периода"_cp}}};
}

std::vector<EditorRow> signerRows() {
    return {{button("ButtonKadr", 180, "Работник кадровой службы"_cp, "Выбор работника кадровой службы"_cp),
             {Label, "LabelKadr1", 70, "должность"_cp},
             {Edit, "EditKadrJob", 148, {}, "Должность работника кадровой службы"_cp}},
            {{Label, "LabelKadr2", kCaption, "расшифровка"_cp, "Расшифровка подписи"_cp},
             {Edit, "EditKadrFIO", kValue, {}, "Фамилия, имя, отчество работника кадровой службы"_cp}},
            {button("ButtonOznDate", kCaption, "Дата"_cp, "Дата подписи"_cp),
             {DateEdit, "EditOznDate", 76, {}, "Дата подписи"_cp}}};
}

EditorLayout layout() {
    std::vector<EditorRow> rows = Joined(Joined(employeeRows(), terminationRows()), Joined(advanceRows(), signerRows()));
    return {.Width = 520, .Height = 515, .Minimum = true, .MinWidth = 450, .Rows = std::move(rows),
            .Weekdays = WeekdayRefresh::Loaded};
}

// "Прекращен": the contract's end, a share but never narrower than a date.
GardColumn endedColumn() {
    TOmColLiColumn look = Sorted(ColumnText("Прекращен"_cp, 10, " 00.00.0000 "), ColSort::Toggle, ColSortState::Off);
    look.DataKind = ColData::Date;
    look.CellAlign = ColAlign::Centre;
    return DateColumn(look, "ПД"_fld);
}

// "N" and "Дата" sorted when the journal opens, in that order; "Таб.N" as
// text.
std::vector<GardColumn> columns() {
    const std::vector<GardColumn> head{FieldColumn(Sorted(ColumnDocNumber()), "МН"_fld),
                                       DateColumn(Sorted(ColumnDate("Дата"_cp)), "МД"_fld)};
    const std::vector<GardColumn> employee =
        EmployeeColumns({.TabNumberAsText = true, .TabNumberSample = "  Таб.N  "_cp});
    return Joined(Joined(head, employee),
                  {endedColumn(),
                   FieldColumn(Sorted(ColumnText("Основание"_cp, 40), ColSort::Toggle, ColSortState::Off), "ОП"_fld),
                   FillerColumn()});
}

}  // namespace

const DocumentModule& DismissalNote() {
    static const DocumentModule module{
        .Name = "Soda09a",
        .Version = "20170918",
        .FilePrefix = "ZUvl",
        .Title = "Записки-расчеты при прекращении трудового договора с работником"_cp,
        .TitleCaption = true,
        .Dictionary = kDictionary,
        .Words = DocumentWords(),
        .Columns = columns(),
        .Editor = layout(),
        .Bindings = Joined(DocumentHeadBindings(kNumberEdit, kDateEdit), kBindings),
        .Picks = {EmployeePick("BitBtnRab", "EditJob"), hrWorkerPick()},
        .Actions = actions(),
        .Print = PrintedT61(),
        // No check before saving: a note of another year is kept as it is.
        // The save's log line names no employee.
        .Numbering = {"ButtonNum"},
        .YearCheck = false,
        .SaveLog = {.Noun = "расчета"_cp, .Employee = false},
    };
    return module;
}

}  // namespace soda09a
