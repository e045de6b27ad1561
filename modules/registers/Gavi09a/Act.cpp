// The act of acceptance of work: its journal, record and editor.
#include "Act.h"

#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"

namespace gavi09a {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;
using enum EditorControlKind;

namespace {

// The head row that creates the date edit and DocumentHeadBindings in Act() both use this name, so
// the control and the binding that reads it keep one spelling.
constexpr const char* kDateEdit = "EditNumDocDate";
// The work lines take the height the window leaves them at its least size,
// and what a taller or maximised window gives.
constexpr int kWorksHeight = 92;

// In the order of the system record.
const std::vector<DictionaryEntry> kDictionary{
    {"МГ"_fld, "Год"_cp},
    {"МН"_fld, "Номер документа"_cp},
    {"МД"_fld, "Дата составления"_cp},
    {"ФК"_fld, "G-код работника"_cp},
    {"ФН"_fld, "Табельный номер работника"_cp},
    {"ФФ"_fld, "Фамилия работника"_cp},
    {"ФИ"_fld, "Имя работника"_cp},
    {"ФО"_fld, "Отчество работника"_cp},
    {"ПК"_fld, "G-код представителя работодателя"_cp},
    {"ПД"_fld, "Должность представителя работодателя"_cp},
    {"ПИ"_fld, "Подпись представителя работодателя"_cp},
    {"РК"_fld, "G-код руководителя"_cp},
    {"РД"_fld, "Должность руководителя"_cp},
    {"РИ"_fld, "Имя руководителя"_cp},
    {"БК"_fld, "G-код бухгалтера"_cp},
    {"БД"_fld, "Должность бухгалтера"_cp},
    {"БИ"_fld, "Имя бухгалтера"_cp},
    {"СП"_fld, "Структурное подразделение"_cp},
    {"ДН"_fld, "Должность"_cp},
    {"ОН"_fld, "Отчетный период (начало)"_cp},
    {"ОК"_fld, "Отчетный период (конец)"_cp},
    {"ДД"_fld, "Дата договора"_cp},
    {"НД"_fld, "Номер договора"_cp},
    {"АС"_fld, "Аванс (сумма)"_cp},
    {"РО"_fld, "Качество работы (объем)"_cp},
    {"ТН"_fld, "Номер п/п"_cp},
    {"ТР"_fld, "Наименование работы"_cp},
    {"ТС"_fld, "Сумма"_cp},
};

// After the head of the record, in the order of the save.
const std::vector<FieldBinding> kBindings{
    BindKept("ПК"_fld),          BindText("ПД"_fld, "EditPredRabJob"), BindText("ПИ"_fld, "EditPredRabFIO"),
    BindKept("РК"_fld),          BindText("РД"_fld, "EditRukJob"),     BindText("РИ"_fld, "EditRukFIO"),
    BindKept("БК"_fld),          BindText("БД"_fld, "EditBuhJob"),     BindText("БИ"_fld, "EditBuhFIO"),
    BindText("СП"_fld, "EditDep"), BindText("ДН"_fld, "EditJob"),      BindDate("ОН"_fld, "EditPeriod1"),
    BindDate("ОК"_fld, "EditPeriod2"), BindDate("ДД"_fld, "EditDateD"), BindText("НД"_fld, "EditNumD"),
    BindText("АС"_fld, "EditAvans"), BindText("РО"_fld, "EditUroven"),
};

// A signatory: his full name and his post from the card index.
CardPick signatoryPick(const char* Button, Field Ref, const char* NameEdit, const char* PostEdit) {
    // Ref is the card reference field (ПК, РК or БК) that kBindings keeps with BindKept. The two
    // data pairs fill the name and post edits that kBindings then saves as ПИ/ПД, РИ/РД or БИ/БД.
    return {Button, Ref, {{CardDatum::FullName, NameEdit}, {CardDatum::Job, PostEdit}}};
}

// A signatory's post holds "ГЛАВНЫЙ БУХГАЛТЕР" whole.
constexpr int kSignatoryPost = 160;

// A signatory's button, his post and his full name.
EditorRow signatoryRow(const char* Name, const std::string& Caption, const char* Stem, const std::string& Who) {
    // Stem is copied into a std::string so that "Edit" + stem joins text; with the raw pointer,
    // the first + would be pointer arithmetic. For Stem "Ruk" the edits are EditRukJob and
    // EditRukFIO, the names that signatoryPick and kBindings use.
    const std::string stem = Stem;
    // The button is 180 wide and 21 high, the post kSignatoryPost wide and the name 160 wide. The
    // caption row at the end of footRows repeats these widths, so its labels stand under the chief
    // accountant's post and name.
    return {{Button, Name, 180, Caption, {}, {}, 21},
            {Edit, "Edit" + stem + "Job", kSignatoryPost, {}, "Должность "_cp + Who},
            {Edit, "Edit" + stem + "FIO", 160, {}, "Фамилия, имя, отчество "_cp + Who}};
}

// Rows from the act's number down to the caption of the works; layout() puts the works panel
// straight after the last of them.
std::vector<EditorRow> headRows() {
    return {{{Label, "LabelNum", 56, "&2. АКТ"_cp},
             {Edit, "EditNum", 70, {}, "Номер акта"_cp},
             {Button, "ButtonNum", 120, "Найти следующий"_cp, "Определить следующий номер акта"_cp, {}, 21},
             {DateEdit, kDateEdit, 76, {}, "Дата составления акта"_cp}},
            {{Button, "BitBtnRab", 110, "&3. Фамилия"_cp, "Выбор из картотеки отдела кадров"_cp, {}, 21},
             {Edit, "EditName0", 254, {}, "Фамилия работника"_cp},
             {ReadOnlyEdit, "EditTN", 70, {}, "Табельный номер работника"_cp}},
            {{Label, "LabelName", 110, "Имя, Отчество"_cp},
             {Edit, "EditName1", 164, {}, "Имя работника"_cp},
             {Edit, "EditName2", 164, {}, "Отчество работника"_cp}},
            {{Label, "LabelJob", 110, "Должность "_cp},
             {Edit, "EditJob", 340, {},
              "Должность (специальность, профессия), разряд, класс квалификации работника"_cp}},
            {{Label, "LabelDep", 110, "Структурное \nподразделение"_cp, {}, {}, 30},
             {Edit, "EditDep", 340, {}, "Структурное подразделение"_cp}},
            {{Label, "LabelPeriod", 110, "Отчетный период с"_cp},
             {DateEdit, "EditPeriod1", 76, {}, "Начало отчетного периода"_cp},
             {Label, "LabelPeriod2", 16, "по"_cp},
             {DateEdit, "EditPeriod2", 76, {}, "Конец отчетного периода"_cp}},
            {{Label, "LabelNumD", 110, "трудовой договор №"_cp},
             {Edit, "EditNumD", 100, {}, "Номер трудового договора"_cp},
             {Label, "LabelDateD", 16, "от"_cp},
             {DateEdit, "EditDateD", 76, {}, "Дата трулового договора"_cp}},
            {{Label, "LabelWorks", 450, "Выполнил за отчетный период следуюшие работы:"_cp}}};
}

// Rows below the works panel: the advance and the payable amount, the quality, the three
// signatories, and captions under the last signatory alone.
std::vector<EditorRow> footRows() {
    // EditVsego cannot be typed into. PayableShow fills it on load and on each change of
    // EditAvans, as Act() sets up.
    return {{{Label, "LabelAvans", 150, "Сумма аванса, предоплаты"_cp},
             {Edit, "EditAvans", 90, {}, "Сумма аванса, руб."_cp},
             {Label, "LabelVsego", 100, "Всего к выплате"_cp},
             {ReadOnlyEdit, "EditVsego", 100, {}, "Всего к оплате, руб"_cp}},
            {{Label, "LabelUroven", 210, "Работа(ы) выполнена(ы)\nуказать качество, объем, уровень"_cp, {}, {}, 30},
             {Edit, "EditUroven", 250, {}, "Качество, объем и уровень выполненной работы"_cp}},
            signatoryRow("ButtonPredRab", "Работу принял"_cp, "PredRab", "представителя работодателя"_cp),
            signatoryRow("ButtonRuk", "Руководитель подразделения"_cp, "Ruk", "руководителя подразделения"_cp),
            signatoryRow("ButtonBuh", "Главный бухгалтер"_cp, "Buh", "главного бухгалтера"_cp),
            {{Label, "LabelBuhGap", 180},
             {Label, "LabelBuhJob", kSignatoryPost, "должность"_cp},
             {Label, "LabelBuhFIO", 160, "расшифровка подписи"_cp}}};
}

// The form's layout, top to bottom: the head rows, the works panel, then the foot rows.
EditorLayout layout() {
    std::vector<EditorRow> rows = headRows();
    // The panel is the only row marked Fills, so the height a taller window adds goes to the
    // works. Its width equals the form's 480.
    rows.push_back({{.Kind = Panel, .Name = kWorks, .Width = 480, .Height = kWorksHeight, .Fills = true}});
    return {.Width = 480,
            .Height = 580,
            .Minimum = true,
            .Rows = Joined(rows, footRows()),
            .Weekdays = WeekdayRefresh::Loaded};
}

}  // namespace

// Built once, on the first call, as a function-local static whose initialisation C++ runs once
// even across threads; each caller gets the same module. The bindings begin with the head's number
// and date, then kBindings in save order. The pick buttons match those that headRows and
// signatoryRow create.
const DocumentModule& Act() {
    static const DocumentModule module{
        .Name = "Gavi09a",
        .Version = "20170918",
        .FilePrefix = "ActR",
        .Title = "Акты о приеме работ"_cp,
        .Dictionary = kDictionary,
        .Words = DocumentWords(),
        .Columns = ActColumns(),
        .Editor = layout(),
        .Bindings = Joined(DocumentHeadBindings("EditNum", kDateEdit), kBindings),
        .Picks = {EmployeePick("BitBtnRab", "EditJob"),
                  signatoryPick("ButtonPredRab", "ПК"_fld, "EditPredRabFIO", "EditPredRabJob"),
                  signatoryPick("ButtonRuk", "РК"_fld, "EditRukFIO", "EditRukJob"),
                  signatoryPick("ButtonBuh", "БК"_fld, "EditBuhFIO", "EditBuhJob")},
        .Changes = {{"EditAvans", PayableShow}},
        .Tables = {WorkLines()},
        .Print = PrintedT73(),
        .OnLoad = [](TFormDocument& editor, om::TOmBase&) { PayableShow(editor); },
        // Acts are numbered in their own journal, and one dated in another
        // year is kept as it is.
        .Numbering = {"ButtonNum"},
        .YearCheck = false,
        .SaveLog = {.Noun = "акта"_cp, .Employee = false},
    };
    // A reference to the static, valid for the rest of the program.
    return module;
}

}  // namespace gavi09a
