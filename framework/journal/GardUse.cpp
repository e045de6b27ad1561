/*
 * Defines the journals' shared schema: the word forms of groups, documents and cards, the
 * registered-address block, and a base of groups and items. That base writes its dictionary and
 * root group from a GardScheme. It also names items by flavour and scans the base's records for
 * free personnel numbers or the highest document number. TIniDUse maps a fixed list of 34 settings
 * fields to an array by position. Its field list must stay in step with kCount and kTrimmedOnRead.
 */
#include "GardUse.h"

#include <algorithm>
#include <utility>

#include "db/OmBCnt.h"
#include "db/OmKey.h"
#include "os/files.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace fw {

using om::operator""_cp;
using om::operator""_cpv;

// Six singular forms, then six plural ones; index 0 is the form used as a subject and 1 the form
// used after "наименование".
const om::WordForms kGroupWords = {
    "группа"_cpv, "группы"_cpv, "группе"_cpv,  "группу"_cpv, "группой"_cpv,  "группе"_cpv,
    "группы"_cpv, "групп"_cpv,  "группам"_cpv, "группы"_cpv, "группами"_cpv, "группах"_cpv,
};

const om::WordForms kDocumentWords = {
    "документ"_cpv,  "документа"_cpv, "документу"_cpv,  "документ"_cpv,   "документом"_cpv,  "документе"_cpv,
    "документы"_cpv, "документов"_cpv, "документам"_cpv, "документы"_cpv, "документами"_cpv, "документах"_cpv,
};

const om::WordForms kCardWords = {
    "карточка"_cpv,  "карточки"_cpv, "карточке"_cpv,  "карточку"_cpv, "карточкой"_cpv,  "карточке"_cpv,
    "карточки"_cpv, "карточек"_cpv, "карточкам"_cpv, "карточки"_cpv, "карточками"_cpv, "карточках"_cpv,
};

namespace {

// The 3 country and postal codes, then 5 levels times 3 codes each, then 3 house codes give 21.
// Each level's code is "Р" plus its letter: the city is РГ, with РГН for its name and РГС for its
// abbreviation.
GardFields buildRegisteredAddress() {
    GardFields f = {{"РС"_cp, "Страна (код)"_cp}, {"РСН"_cp, "Страна (Наименование)"_cp}, {"РИ"_cp, "Почтовый индекс"_cp}};
    const std::pair<std::string, std::string> levels[] = {
        {"Р"_cp, "Регион"_cp}, {"Й"_cp, "Район"_cp}, {"Г"_cp, "Город"_cp},
        {"П"_cp, "Населенный пункт"_cp}, {"У"_cp, "Улица"_cp},
    };
    for (const auto& [letter, word] : levels) {
        const std::string code = "Р"_cp + letter;
        f.push_back({code, word + " (Код)"_cp});
        f.push_back({code + "Н"_cp, word + " (Наименование)"_cp});
        f.push_back({code + "С"_cp, word + " (Сокращение)"_cp});
    }
    f.insert(f.end(), {{"РД"_cp, "Дом"_cp}, {"РО"_cp, "Корпус"_cp}, {"РК"_cp, "Квартира"_cp}});
    return f;
}

// "(ФН) ФФ ФИ ФО": missing fields give empty text, the separators stay.
std::string personCaption(om::TOmBase& Base) {
    auto v = [&](std::string_view name) { return Base.ValueGet(name, ""); };
    return "(" + v(kTabNumberField) + ") " + v("ФФ"_fld) + " " + v("ФИ"_fld) + " " + v("ФО"_fld);
}

}  // namespace

const GardFields& RegisteredAddressFields() {
    // Built once, on the first call, and shared after that.
    static const GardFields fields = buildRegisteredAddress();
    return fields;
}

// ------------------------------------------------------------------ TGardUse

TGardUse::TGardUse(GardScheme Scheme) : scheme_(std::move(Scheme)) {
    // One initial record, matching InitialRecordFill, which fills only N = 1.
    InitialCount = 1;
    IndexUsed = true;
}

void TGardUse::SystemRecordFill(om::TOmBase& Base, int N) {
    TOmBUseIt::SystemRecordFill(Base, N);
    if (N != 1) return;
    // Each scheme field is written with its caption as the value, after the common part the base
    // call wrote.
    for (const GardField& f : scheme_.fields) Base.ValueSet(f.code, f.caption);
}

void TGardUse::InitialRecordFill(om::TOmBase& Base, int N) {
    TOmBUseIt::InitialRecordFill(Base, N);
    if (N != 1) return;
    Base.ValueSet(kGroupField, " ");
    Base.ValueSet(kNameField, scheme_.title);
    Base.ValueSet(kGroupsField, " ");
    Base.ValueSet(om::kClaimField, "1");
}

void TGardUse::SystemRecordDefine(om::TOmBase& Base, int N) {
    if (N != 1) return;
    Base.ValueSet(om::kCodeField, "Код"_cp);
    Base.ValueSet(kGroupField, "Группа"_cp);
    Base.ValueSet(kNameField, "Наименование"_cp);
    Base.ValueSet(kGroupsField, "Принадлежность группам"_cp);
}

std::string TGardUse::ItemWord(int Kind, int Case) {
    // Groups use the group nouns in every flavour; items use the scheme's nouns.
    return om::WordFormOf(Kind == kGroupKind ? kGroupWords : scheme_.itemWords, Case);
}

std::string TGardUse::CodeField(int Kind) { return std::string(Kind == kGroupKind ? kGroupField : om::kCodeField); }

std::string TGardUse::ItemCaption(int Kind, om::TOmBase& Base) {
    if (Kind == kGroupKind) return Base.ValueGet(kNameField, "");
    if (scheme_.flavour == GardFlavour::Card) return personCaption(Base);
    return Base.ValueGet(kDocNumberField, "") + " от "_cp + om::YMDToDMY(Base.ValueGet(kDocDateField, ""), "?.?.?") +
           " для "_cp + personCaption(Base);
}

std::string TGardUse::TabNumberFree() {
    // Reads ФН from each record after the SystemCount system records and marks every non-blank
    // value as used. If the file name is empty or the base does not open, no numbers are marked.
    om::TOmKey key(1, 255, '0', '9');
    om::TOmBase base;
    base.FileNameSet(FileName());
    if (!FileName().empty() && base.BaseOpen()) {
        std::string values;
        if (base.RecordGo(SystemCount))
            while (base.RecordNext())
                if (base.RecordValueRead(kTabNumberField, values)) {
                    const std::string number = om::StrTrim(values);
                    if (!number.empty()) key.UsedAdd(number);
                }
        BaseFinish(base);
    }
    // Free codes that begin with '0' are marked used and skipped. The first other one is returned,
    // and the result is empty only when the key runs out of codes.
    for (std::string code = key.FreeGet(); !code.empty(); code = key.FreeGet()) {
        if (code[0] != '0') return code;
        key.UsedAdd(code);
    }
    return {};
}

bool TGardUse::DocNumMax(int& Max) {
    if (FileName().empty()) return false;
    // A journal file not yet created counts as empty: true, with Max unchanged.
    if (!os::fileExists(FileName())) return true;
    om::TOmBase base;
    base.FileNameSet(FileName());
    if (!base.BaseOpen()) return false;
    std::string values;
    if (base.RecordGo(SystemCount))
        while (base.RecordNext())
            if (base.RecordValueRead(kDocNumberField, values))
                Max = std::max(Max, om::StrToIntLead(values));
    // The result reflects the base's error state after the scan, read before the base is finished.
    const bool ok = base.Error().Ok();
    BaseFinish(base);
    return ok;
}

// ------------------------------------------------------------------ TIniDUse

const GardFields& TIniDUse::Fields() {
    // 13 personal fields followed by the 21-code address block make the 34 of kCount; the first 13
    // are the ones kTrimmedOnRead trims.
    static const GardFields fields = [] {
        GardFields f = {
            {"ХФФ"_cp, "Фамилия"_cp},     {"ХФИ"_cp, "Имя"_cp},          {"ХФО"_cp, "Отчество"_cp},
            {"ХФИНН"_cp, "ИНН"_cp},       {"ХФС"_cp, "Статус"_cp},       {"ХФП"_cp, "Пол"_cp},
            {"ХФМ"_cp, "Документ"_cp},    {"ХФМс"_cp, "Серия"_cp},       {"ХФМн"_cp, "Номер"_cp},
            {"ХФДр"_cp, "Дата рождения"_cp}, {"ХФГ"_cp, "Гражданство"_cp},
            {"ХЖС"_cp, "Страна проживания (код)"_cp}, {"ХЖА"_cp, "Адрес в стране проживания"_cp},
        };
        const GardFields& address = RegisteredAddressFields();
        f.insert(f.end(), address.begin(), address.end());
        return f;
    }();
    return fields;
}

void TIniDUse::SystemDefine(om::TOmBase& Base) {
    for (const GardField& f : Fields()) Base.ValueSet(f.code, f.caption);
}

// Empties every value, so fields the record lacks read back as empty.
void TIniDUse::ReadBegin() { Values.fill({}); }

void TIniDUse::ReadDo(om::TOmBase& Base) {
    for (std::size_t i = 0; i < kCount; ++i) {
        std::string v = Base.ValueGet(Fields()[i].code, "");
        // Reading trims only the first 13 values, while WriteDo trims all 34 on the way out.
        Values[i] = i < kTrimmedOnRead ? om::StrTrim(v) : std::move(v);
    }
}

void TIniDUse::WriteDo(om::TOmBase& Base) {
    for (std::size_t i = 0; i < kCount; ++i) Base.ValueSet(Fields()[i].code, om::StrTrim(Values[i]));
}

std::string TIniDUse::Value(std::string_view Code) const {
    // A linear search by code: an unknown code reads as empty, and ValueSet ignores it.
    for (std::size_t i = 0; i < kCount; ++i)
        if (Fields()[i].code == Code) return Values[i];
    return {};
}

void TIniDUse::ValueSet(std::string_view Code, std::string_view Value) {
    for (std::size_t i = 0; i < kCount; ++i)
        if (Fields()[i].code == Code) Values[i] = Value;
}

}  // namespace fw
