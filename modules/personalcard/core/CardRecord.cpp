/*
 * Builds the field bindings and the repeated-row tables that a personal-card editor form works
 * with. CardBindings puts the card-index fields (identity, identity document, registered and
 * actual address, disability, pension-fund details, birthplace and job) first, each wrapped
 * read-only, and then the form's own editable fields. The card module supplies its own pieces
 * through CardFormFields, which are spliced in at fixed points. Each address is held as 21 kept
 * values with no control of their own. CardTables lists the line tables and, when the form asks,
 * clears their dialog-button hint.
 */
#include "CardRecord.h"

#include <initializer_list>

#include "CardTables.h"
#include "text/cp1251.h"

namespace personalcard {

using fw::operator""_fld;

namespace {

using Bindings = std::vector<fw::FieldBinding>;

// Wraps each binding in fw::ReadOnly and appends it to into in the same order, leaving into's
// earlier entries as they are.
void readOnly(Bindings& into, const Bindings& bindings) {
    for (const fw::FieldBinding& binding : bindings) into.push_back(fw::ReadOnly(binding));
}

// Values the editor keeps for its displays, without a control of their own.
Bindings kept(std::initializer_list<fw::Field> Codes) {
    Bindings bindings;
    for (fw::Field code : Codes) bindings.push_back(fw::BindKept(code));
    return bindings;
}

// The 21 parts of an address (country, postcode, region, district, city,
// settlement, street, house, building, flat).
Bindings russianAddress() {
    return kept({
        "РС"_fld, "РСН"_fld, "РИ"_fld, "РР"_fld, "РРН"_fld, "РРС"_fld, "РЙ"_fld, "РЙН"_fld, "РЙС"_fld,
        "РГ"_fld, "РГН"_fld, "РГС"_fld, "РП"_fld, "РПН"_fld, "РПС"_fld, "РУ"_fld, "РУН"_fld, "РУС"_fld,
        "РД"_fld, "РО"_fld, "РК"_fld});
}

// The same 21 parts as the registered address, each code with a leading "П" added.
Bindings actualAddress() {
    return kept({
        "ПРС"_fld, "ПРСН"_fld, "ПРИ"_fld, "ПРР"_fld, "ПРРН"_fld, "ПРРС"_fld, "ПРЙ"_fld, "ПРЙН"_fld, "ПРЙС"_fld,
        "ПРГ"_fld, "ПРГН"_fld, "ПРГС"_fld, "ПРП"_fld, "ПРПН"_fld, "ПРПС"_fld, "ПРУ"_fld, "ПРУН"_fld,
        "ПРУС"_fld, "ПРД"_fld, "ПРО"_fld, "ПРК"_fld});
}

// Fixed bindings come first; the registered address goes after "ФГ", then the disability and
// pension-fund fields; the actual address goes after "ПКат", then the birthplace and job.
// CardBindings makes every one of these read-only.
Bindings cardIndexFields() {
    using namespace fw;
    Bindings b = {
        BindText("ФН"_fld, "EditNumber"),
        BindText("ФФ"_fld, "EditName"),
        BindText("ФИ"_fld, "EditName1"),
        BindText("ФО"_fld, "EditName2"),
        BindText("ФИНН"_fld, "EditINN"),
        BindText("ФПФН"_fld, "EditPFN"),
        BindComboNumber("ФП"_fld, "ComboBoxSex"),
        BindDateShown("ФДр"_fld, "EditDateBorn"),
        BindKept("ФМ"_fld),
        BindText("ФМс"_fld, "EditDocSer"),
        BindText("ФМн"_fld, "EditDocNum"),
        BindDateShown("ФМд"_fld, "EditDocDate"),
        BindText("ФМв"_fld, "EditDocGive"),
        BindComboNumber("ФС"_fld, "ComboBoxStatus"),
        BindText("ФСм"_fld, "EditStatusDoc"),
        BindKept("ФГ"_fld),
    };
    // Appends the 21 kept registered-address parts, so they sit between "ФГ" and "ЖС".
    for (const FieldBinding& part : russianAddress()) b.push_back(part);
    const Bindings more = {
        BindKept("ЖС"_fld),
        BindText("ЖА"_fld, "EditAOther"),
        BindText("ИН"_fld, "EditInvNum"),
        BindDateShown("ИД"_fld, "EditInvDate"),
        BindText("ИГ"_fld, "EditInvGrp"),
        BindDateShown("ИДН"_fld, "EditInvDate1"),
        BindDateShown("ИДК"_fld, "EditInvDate2"),
        BindText("ПТел"_fld, "EditSpecialPFTel"),
        BindKept("ПКат"_fld),
    };
    b.insert(b.end(), more.begin(), more.end());
    for (const FieldBinding& part : actualAddress()) b.push_back(part);
    const Bindings rest = {
        BindText("ПМСН"_fld, "EditSpecialPFBornCountry"),
        BindText("ПМРН"_fld, "EditSpecialPFBornRegion"),
        BindText("ПМЙН"_fld, "EditSpecialPFBornDistrict"),
        BindText("ПМПН"_fld, "EditSpecialPFBornTown"),
        BindText("ДН"_fld, "EditJobName"),
        BindDateShown("ДД"_fld, "EditJobDate"),
        BindComboIndex("ЫВУ"_fld, "ComboBoxSpecialNL"),
    };
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

// The dates of the contract, the service, the drawing up, the education
// document and the dismissal are kept as typed.
Bindings formFields(const CardFormFields& Form) {
    using namespace fw;
    Bindings b = {
        BindText("Абс"_fld, "EditAbc"),
        BindText("ТН"_fld, "EditNumTrud"),
        BindText("ТД"_fld, "EditDateTrud"),
        BindText("ДС"_fld, "EditSved"),
    };
    // The module's own bindings go right after "ДС" ("EditSved"), ahead of the length-of-service
    // fields.
    b.insert(b.end(), Form.AfterInformation.begin(), Form.AfterInformation.end());
    const Bindings service = {
        BindText("СГ"_fld, "EditStagDate"),
        BindText("СОД"_fld, "EditObDays"),
        BindText("СОМ"_fld, "EditObMonths"),
        BindText("СОГ"_fld, "EditObYears"),
        BindText("СНД"_fld, "EditNeprDays"),
        BindText("СНМ"_fld, "EditNeprMonths"),
        BindText("СНГ"_fld, "EditNeprYears"),
    };
    b.insert(b.end(), service.begin(), service.end());
    // The module's own service bindings follow the seven total and continuous length fields.
    b.insert(b.end(), Form.Service.begin(), Form.Service.end());
    // The education document's series and number bindings come whole from Form, between "ОД" and
    // "ОДд". Degree and rank are bound to controls whose names Form gives. "КАД" alone here uses
    // BindDate, not BindText.
    const Bindings rest = {
        BindText("РХ"_fld, "EditXarakter"),
        BindComboIndex("РВ"_fld, "ComboBoxVid"),
        BindText("РСО"_fld, "EditDateSostav"),
        BindText("ОГУ"_fld, "EditNameEd"),
        BindText("ОУ"_fld, "EditDoName"),
        BindText("ОД"_fld, "EditDoDocName"),
        Form.DocSeries,
        Form.DocNumber,
        BindText("ОДд"_fld, "EditDoDocDate"),
        BindText("ОДк"_fld, "EditDoKvalificDoc"),
        BindText("ОДна"_fld, "EditDoNaprDoc"),
        BindText("ОК"_fld, "EditDoKod"),
        BindText("ОП"_fld, Form.DegreeEdit),
        BindText("ОПК2"_fld, "EditDoKod2"),
        BindText("СБ"_fld, "EditBrak"),
        BindText("СК3"_fld, "EditKod3"),
        BindText("УКз"_fld, "EditZapas"),
        BindText("УЗ"_fld, Form.RankEdit),
        BindText("УП"_fld, "EditProf"),
        BindText("УКо"_fld, "EditKodZnak"),
        BindText("УГ"_fld, "EditKategoria"),
        BindText("УК"_fld, "EditNameKomissar"),
        BindText("УО"_fld, "EditUchOb"),
        BindText("УС"_fld, "EditUchSpec"),
        BindText("УОт"_fld, "EditSnatie"),
        BindText("ЯН"_fld, "EditLangName"),
        BindText("ЯЗ"_fld, "EditLangStep"),
        BindText("УВЛО"_fld, "EditUvlOsn"),
        BindText("УВЛЧ"_fld, "EditUvlDate"),
        BindText("УВЛН"_fld, "EditUvlPriNum"),
        BindText("УВЛД"_fld, "EditUvlPriDate"),
        BindKept("КР"_fld),
        BindText("КАР"_fld, "EditKadrJob"),
        BindText("КАИ"_fld, "EditKadrFIO"),
        BindDate("КАД"_fld, "EditKadrDateDoc"),
    };
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

}  // namespace

// Returns the read-only card-index bindings followed by the form's editable ones, so a field
// code's place depends only on Form's own lists.
std::vector<fw::FieldBinding> CardBindings(const CardFormFields& Form) {
    Bindings bindings;
    // Only the card-index fields are made read-only; formFields is appended unwrapped.
    readOnly(bindings, cardIndexFields());
    const Bindings own = formFields(Form);
    bindings.insert(bindings.end(), own.begin(), own.end());
    return bindings;
}

// Gives eleven tables in a fixed order, then the rank table when Form.ClassRanks is set, and last
// the service table.
std::vector<fw::LineTable> CardTables(const CardFormFields& Form) {
    std::vector<fw::LineTable> tables = {
        DisabilityLines(), HigherEducationLines(), PostgraduateLines(), FamilyLines(), AttestationLines(),
        QualificationLines(), RetrainingLines(), AwardLines(), BenefitLines(), TransferLines(), LeaveLines()};
    // The rank table goes in before the hint loop, so it is cleared along with the others.
    if (Form.ClassRanks) tables.push_back(RankLines());
    if (!Form.DialogButtonsHint)
        for (fw::LineTable& table : tables) table.DialogButtonsHint = false;
    // Added after the loop, so the service table keeps whatever hint ServiceLines gives it, even
    // when Form.DialogButtonsHint is false.
    tables.push_back(ServiceLines());
    return tables;
}

}  // namespace personalcard
