// The vacation schedule of the organisation: when each employee goes on
// leave, with the union's opinion, drawn up by the HR service and approved
// by the head; numbered in its own journal, its numbers counting in the
// common order numbering.
#include "VacationSchedule.h"

#include "RegisterFrame/ListDocument.h"
#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace liro09a {

using namespace fw;
using om::operator""_cp;
using enum EditorControlKind;

namespace {

// The same name goes to NumberRow and to ListHeadBindings, so the date edit shown in the number
// row is the one the document date is read from and saved from.
constexpr const char* kDateEdit = "EditNumDocDate";

// In the order of the system record.
const std::vector<DictionaryEntry> kDictionary{
    {"МГ"_fld, "Год"_cp},
    {"МН"_fld, "Номер документа"_cp},
    {"МД"_fld, "Дата составления"_cp},
    {"КМ"_fld, "Комментарий"_cp},
    {"МО"_fld, "Мнение (дата)"_cp},
    {"РК"_fld, "G-код руководителя"_cp},
    {"РД"_fld, "Должность руководителя"_cp},
    {"РИ"_fld, "Имя руководителя"_cp},
    {"КК"_fld, "G-код работника кадровой службы"_cp},
    {"КД"_fld, "Должность работника кадровой службы"_cp},
    {"КИ"_fld, "Имя работника кадровой службы"_cp},
    {"ФК"_fld, "G-код работника"_cp},
    {"ФН"_fld, "Табельный номер работника"_cp},
    {"ФФ"_fld, "Фамилия работника"_cp},
    {"ФИ"_fld, "Имя работника"_cp},
    {"ФО"_fld, "Отчество работника"_cp},
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДН"_fld, "Должность"_cp},
    {"ТД"_fld, "Количество календарных дней"_cp},
    {"ЗД"_fld, "Запланированный отпуск (дата)"_cp},
    {"ФД"_fld, "Фактический (дата)"_cp},
    {"ОП"_fld, "Основание перенесения"_cp},
    {"ПД"_fld, "Предполагаемый отпуск (дата)"_cp},
    {"ПР"_fld, "Примечание"_cp},
};

// After the head, in the order a save writes them.
const std::vector<FieldBinding> kBindings{
    BindDate("МО"_fld, "EditMneDate"), BindKept("РК"_fld), BindText("РД"_fld, "EditRukJob"),
    BindText("РИ"_fld, "EditRukFIO"),  BindKept("КК"_fld), BindText("КД"_fld, "EditKadrJob"),
    BindText("КИ"_fld, "EditKadrFIO"),
};

// Rows are laid out top to bottom: the union's opinion date, the number and date, the comment, the
// head, the line panel, and the HR worker.
EditorLayout layout() {
    std::vector<EditorRow> rows{
        {{Label, "LabelMneDate", 260, "Мнение выборного профсоюзного органа от"_cp},
         {DateEdit, "EditMneDate", 76, {}, "Мнение выборного профсоюзного органа (дата)"_cp}},
        registers::NumberRow("&2. ГРАФИК"_cp, "Определить свобоный документ"_cp, kDateEdit),
        registers::CommentRow(),
    };
    rows = Joined(rows, registers::SignatoryRows("ButtonRuk", "Руководитель"_cp, "Ruk", "Должность руководителя"_cp,
                                                 "Фамилия, имя, отчество руководителя"_cp));
    // PanelB holds the schedule lines' list. Fills lets it take the height the form gains when
    // enlarged.
    rows.push_back({{.Kind = Panel, .Name = "PanelB", .Width = 502, .Height = 130, .Fills = true}});
    rows = Joined(rows, registers::SignatoryRows("ButtonKadr", "Работник кадровой службы"_cp, "Kadr",
                                                 "Должность работника кадровой службы"_cp,
                                                 "Фамилия, имя, отчество работника кадровой службы"_cp));
    // Minimum makes 520 x 425 the least size of the editor form.
    return {.Width = 520, .Height = 425, .Minimum = true, .Rows = std::move(rows)};
}

DocumentModule schedule() {
    // "Graf" names the journal, which is stored as Graf.OmB in the year's data folder.
    DocumentModule module = registers::ListDocument("Liro09a", "Graf", "Графики отпусков"_cp);
    module.Dictionary = kDictionary;
    module.Editor = layout();
    // The head bindings come first, so a save writes МГ, МН, МД and КМ and then these, in
    // kBindings' order.
    module.Bindings = Joined(registers::ListHeadBindings(kDateEdit), kBindings);
    // Each button picks a card. It stores the card's reference in РК or КК and fills the post and
    // the name edits whose names contain the given stem, which can still be changed by hand.
    module.Picks = {registers::SignatoryPick("ButtonRuk", "РК"_fld, "Ruk"),
                    registers::SignatoryPick("ButtonKadr", "КК"_fld, "Kadr")};
    module.Tables = {ScheduleLines()};
    // Built here once, together with the module itself, since the module is kept in a static.
    module.Print = ScheduleForm();
    return module;
}

}  // namespace

const DocumentModule& VacationSchedule() {
    static const DocumentModule module = schedule();
    return module;
}

}  // namespace liro09a
