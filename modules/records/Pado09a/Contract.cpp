// The labour contract between the enterprise, signed for by its
// representative, and the worker: the hiring, the kind and term of the
// contract, probation, duties, working time, pay and leave, the parties'
// addresses and the worker's identity document. Numbered in its own
// journal; the kind of the identity document comes from the reference
// books, which are loaded with the dBase code books while the journal
// window runs.
#include "Contract.h"

#include "document/DocumentHead.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace pado09a {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;

namespace {

constexpr const char* kDateEdit = "EditNumDocDate";

// In the order of the system record, the captions as the journal has them.
const std::vector<DictionaryEntry> kDictionary{
    {"МГ"_fld, "Год"_cp},
    {"МН"_fld, "Номер документа"_cp},
    {"МД"_fld, "Дата составления"_cp},
    {"ОК"_fld, "G-код работодателя"_cp},
    {"ОН"_fld, "Табельный номер работодателя"_cp},
    {"ОНА"_fld, "Наименование работодателя"_cp},
    {"ОФ"_fld, "Фамилия работодателя"_cp},
    {"ОИ"_fld, "Имя работодателя"_cp},
    {"ОО"_fld, "Отчество работодателя"_cp},
    {"ОД"_fld, "Должность работодателя"_cp},
    {"ФК"_fld, "G-код работника"_cp},
    {"ФН"_fld, "Табельный номер работника"_cp},
    {"ФФ"_fld, "Фамилия работника"_cp},
    {"ФИ"_fld, "Имя работника"_cp},
    {"ФО"_fld, "Отчество работника"_cp},
    {"Д1СП"_fld, "Структурное подразделение"_cp},
    {"Д1Дол"_fld, "Должность"_cp},
    {"Д1К"_fld, "Квалификация"_cp},
    {"Д1Осн"_fld, "Договор (по основной работе/по совместительству)"_cp},
    {"Д1Нео"_fld, "Договор на неопределенных срок"_cp},
    {"Д1Опр"_fld, "Договор на определенных срок"_cp},
    {"Д1ПОп"_fld, "Причина (определенный срок)"_cp},
    {"Д1ХР1"_fld, "Характер работы"_cp},
    {"Д1ХР2"_fld, "Характер работы"_cp},
    {"Д1СН"_fld, "Срок действия договора (начало)"_cp},
    {"Д1СО"_fld, "Срок действия договора (окончание)"_cp},
    {"Д1Без"_fld, "Договор без испытательного срока"_cp},
    {"Д1С"_fld, "Договор с испытательным сроком"_cp},
    {"Д1ПС"_fld, "Продолжительность договора"_cp},
    {"Д1Обр"_fld, "Обязанности работника"_cp},
    {"Д1Мер"_fld, "Меры по организации процесса"_cp},
    {"Д2ОР"_fld, "Обязанности работодателя"_cp},
    {"Д2НД"_fld, "Неполный рабочий день"_cp},
    {"Д2НН"_fld, "Неполная рабочая неделя"_cp},
    {"Д2ПР"_fld, "Почасовая работа"_cp},
    {"Д2НРД"_fld, "Неполный рабочий день (комментарий)"_cp},
    {"Д2НРН"_fld, "Неполная рабочая неделя (комментарий)"_cp},
    {"Д2РП"_fld, "Почасовая работа (комментарий)"_cp},
    {"Д2ОМ"_fld, "Оклад за месяц"_cp},
    {"Д2ОЧ"_fld, "Оклад за час"_cp},
    {"Д2ОП"_fld, "Оклад %"_cp},
    {"Д2ОО"_fld, "Отпуск основной"_cp},
    {"Д2ОД"_fld, "Отпуск дополнительный"_cp},
    {"Д2УД"_fld, "Другие условия договора"_cp},
    {"Д2АР"_fld, "Адрес (работодателя)"_cp},
    {"Д2ДСР"_fld, "Дата составления (работодателя)"_cp},
    {"Д2АЛ"_fld, "Адрес (работника)"_cp},
    {"Д2ДСЛ"_fld, "Дата составления (работника)"_cp},
    {"ФМ"_fld, "Документ"_cp},
    {"ФМс"_fld, "Серия"_cp},
    {"ФМн"_fld, "Номер"_cp},
    {"ФМд"_fld, "Дата выдачи (ГМД)"_cp},
    {"ФМв"_fld, "Кем выдан"_cp},
};

// In the order of the save: the dictionary's, but the identity document
// before the parties' addresses and dates. Salary, pay and leave are kept
// as typed; the issue date, when it names no day, is kept as typed too.
const std::vector<FieldBinding> kBindings{
    BindYearOfDate("МГ"_fld, kDateEdit),
    BindText("МН"_fld, "EditNum"),
    BindDate("МД"_fld, kDateEdit),
    BindKept("ОК"_fld),
    BindText("ОН"_fld, "EditOrgTN"),
    BindText("ОНА"_fld, "EditOrgName"),
    BindText("ОФ"_fld, "EditOrgName0"),
    BindText("ОИ"_fld, "EditOrgName1"),
    BindText("ОО"_fld, "EditOrgName2"),
    BindText("ОД"_fld, "EditOrgDep"),
    BindKept("ФК"_fld),
    BindText("ФН"_fld, "EditRabTN"),
    BindText("ФФ"_fld, "EditRabName0"),
    BindText("ФИ"_fld, "EditRabName1"),
    BindText("ФО"_fld, "EditRabName2"),
    BindText("Д1СП"_fld, "EditDep"),
    BindText("Д1Дол"_fld, "EditJob"),
    BindText("Д1К"_fld, "EditKvalific"),
    BindComboNumber("Д1Осн"_fld, "ComboBoxDogovor"),
    BindCheck("Д1Нео"_fld, "RadioButtonBesSroch"),
    BindCheck("Д1Опр"_fld, "RadioButtonSroch"),
    BindText("Д1ПОп"_fld, "EditSrochPrich"),
    BindCheck("Д1ХР1"_fld, "RadioButtonRabota"),
    BindText("Д1ХР2"_fld, "EditRabota"),
    BindDate("Д1СН"_fld, "EditDateBegin"),
    BindDate("Д1СО"_fld, "EditDateEnd"),
    BindCheck("Д1Без"_fld, "RadioButtonBezIsp"),
    BindCheck("Д1С"_fld, "RadioButtonIsp"),
    BindText("Д1ПС"_fld, "EditProdolj"),
    BindText("Д1Обр"_fld, "MemoRabObz"),
    BindText("Д1Мер"_fld, "MemoMeri"),
    BindText("Д2ОР"_fld, "MemoVred"),
    BindCheck("Д2НД"_fld, "RadioButtonNepolnDay"),
    BindCheck("Д2НН"_fld, "RadioButtonNepolnWeek"),
    BindCheck("Д2ПР"_fld, "RadioButtonHour"),
    BindText("Д2НРД"_fld, "EditNepolnDay"),
    BindText("Д2НРН"_fld, "EditNepolnWeek"),
    BindText("Д2РП"_fld, "EditHour"),
    BindText("Д2ОМ"_fld, "EditOkladMonth"),
    BindText("Д2ОЧ"_fld, "EditOkladHour"),
    BindText("Д2ОП"_fld, "EditOkladPer"),
    BindText("Д2ОО"_fld, "EditOtpOsn"),
    BindText("Д2ОД"_fld, "EditOtpDop"),
    BindText("Д2УД"_fld, "MemoSpecUsl"),
    BindKept("ФМ"_fld),
    BindText("ФМс"_fld, "EditDocSer"),
    BindText("ФМн"_fld, "EditDocNum"),
    BindDateKept("ФМд"_fld, "EditDocDate"),
    BindText("ФМв"_fld, "EditDocGive"),
    BindText("Д2АР"_fld, "EditPreAddress"),
    BindDate("Д2ДСР"_fld, "EditPreDate"),
    BindText("Д2АЛ"_fld, "EditFaceAddress"),
    BindDate("Д2ДСЛ"_fld, "EditFaceDate"),
};

// A party picked from the card index: its names and personnel number; the
// enterprise's name, the posts and the unit stay as typed.
CardPick partyPick(const char* Button, Field Ref, const std::string& Stem, const char* TabNumberEdit) {
    return {Button,
            Ref,
            {{CardDatum::Surname, Stem + "0"},
             {CardDatum::Name, Stem + "1"},
             {CardDatum::Patronymic, Stem + "2"},
             {CardDatum::TabNumber, TabNumberEdit}}};
}

std::vector<GardColumn> columns() {
    TOmColLiColumn term = ColumnText("Срок договора"_cp, 20, " 00.00.0000-00.00.0000 ");
    term.CellAlign = ColAlign::Centre;
    const std::vector<GardColumn> head{FieldColumn(Sorted(ColumnDocNumber()), "МН"_fld),
                                       DateColumn(Sorted(ColumnDate("Дата"_cp)), "МД"_fld)};
    const std::vector<GardColumn> employee = EmployeeColumns(
        {.TabNumberSorted = true, .SurnameWeight = 20, .NameWeight = 15, .PatronymicWeight = 15});
    return Joined(Joined(head, employee), {PeriodColumn(term, "Д1СН"_fld, "Д1СО"_fld), FillerColumn()});
}

}  // namespace

const DocumentModule& Contract() {
    static const DocumentModule module{
        .Name = "Pado09a",
        .Version = "20170918",
        .FilePrefix = "Trud",
        .Title = "Трудовые договора"_cp,
        .Dictionary = kDictionary,
        .Words = DocumentWords(),
        .Columns = columns(),
        .Editor = ContractLayout(),
        .Bindings = kBindings,
        .Picks = {partyPick("BitBtnOrg", "ОК"_fld, "EditOrgName", "EditOrgTN"),
                  partyPick("BitBtnRab", "ФК"_fld, "EditRabName", "EditRabTN")},
        .Actions = {{"ButtonDoc", DocKindPick}},
        .Changes = {{"EditDocNum", DocNumInfoShow}},
        .Print = Printed(),
        .OnLoad = [](TFormDocument& Editor, om::TOmBase&) { DocKindShow(Editor); },
        // No check before saving: a contract of another year, or without
        // number or date, is kept as it is.
        .Numbering = {"ButtonNum"},
        .YearCheck = false,
        .SaveLog = {.Noun = "договора"_cp, .Employee = false},
        // Both must load for the journal to open; of the dBase code books
        // nothing more is used.
        .RunModules = {GardRunModule::Fero08a, GardRunModule::Xano10a},
    };
    return module;
}

}  // namespace pado09a
