#include "GardDoc.h"

#include <algorithm>

#include "GardVar.h"
#include "bindings/Rost16a.h"
#include "db/OmBase.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace fw {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// Writes the log line of PerformDelete at level 10.
void deleteLog(std::int32_t Id, const std::string& tail) {
    if (om::LogLevelOn(10)) om::LogWrite(10, "PerformDelete(" + om::IntToText(Id) + ")" + tail);
}

// What a line value naming a deleted card becomes: the root group's
// reference without a card.
constexpr std::string_view kNoCard = "\\ \\";

enum class Outcome { Done, Held, Unreadable, Unwritable };

bool namesCard(std::string_view value, const std::string& K) {
    return !value.empty() && om::StrLastField(value) == K;
}

// Whether the record the base holds names card K in one of Refs.
bool recordNames(const om::TOmBase& base, const CardRefs& refs, const std::string& K) {
    for (const std::string& field : refs.Single)
        if (namesCard(base.ValueGet(field, ""), K)) return true;
    for (const om::Prop& prop : base.props())
        if (std::find(refs.Lines.begin(), refs.Lines.end(), prop.name) != refs.Lines.end() && namesCard(prop.value, K))
            return true;
    return false;
}

// Drops the references of the prepared record to card K.
void referencesDrop(om::TOmBase& base, const CardRefs& refs, const std::string& K) {
    for (const std::string& field : refs.Single)
        if (namesCard(base.ValueGet(field, ""), K)) base.ValueSet(field, "");
    for (bool more = base.PropFirst(); more; more = base.PropNext())
        if (std::find(refs.Lines.begin(), refs.Lines.end(), base.PropName()) != refs.Lines.end() &&
            namesCard(base.PropValue(), K))
            base.PropValueSet(kNoCard);
}

// The log line of a record left because an editor holds it: a document
// by its number and date, a card of the card base by its personnel number
// and name.
std::string heldLine(const om::TOmBase& base, bool onCards) {
    if (onCards)
        return "- Ссылка на удаляемую карточку не снята, карточка открыта для исправления: ("_cp +
               base.ValueGet("ФН"_cp, "") + ") " + base.ValueGet("ФФ"_cp, "") + " " + base.ValueGet("ФИ"_cp, "") +
               " " + base.ValueGet("ФО"_cp, "");
    return "- Ссылка на удаляемую карточку не снята, документ открыт для исправления: N "_cp + base.ValueGet("МН"_cp, "") +
           " от "_cp + om::YMDToDMY(base.ValueGet("МД"_cp, ""), "");
}

// The record as the log names it after "PerformDelete(Id)".
std::string recordLogged(const om::TOmBase& base, CardRefsLog log) {
    auto v = [&](std::string_view field) { return base.ValueGet(std::string(field), ""); };
    if (log == CardRefsLog::Document)
        return ": " + om::StrQuoted(v("МД"_cpv)) + " (" + v("МН"_cpv) + ") " + om::StrQuoted(v("КМ"_cpv));
    return " " + v("ФФ"_cpv) + " " + v("ФИ"_cpv) + " " + v("ФО"_cpv);
}

// Drops the references of the current record to card K.
Outcome recordRefsClear(std::int32_t Id, om::TOmBase& base, const std::string& names, const CardRefs& refs,
                        const std::string& K, bool onCards) {
    if (!base.RecordReadPart(names, false)) return Outcome::Unreadable;
    if (!recordNames(base, refs, K)) return Outcome::Done;
    if (om::StrToIntLead(base.ValueGet("И"_cp, "")) > 0) {
        om::LogWrite(0, heldLine(base, onCards));
        return Outcome::Held;
    }
    if (!base.RecordEdit()) return Outcome::Unwritable;
    deleteLog(Id, recordLogged(base, refs.Log));
    referencesDrop(base, refs, K);
    return base.RecordUpdate() ? Outcome::Done : Outcome::Unwritable;
}

// The fields a record is read with to tell whether it names the card.
std::string namesOf(const CardRefs& refs) {
    std::string names;
    for (const auto* fields : {&refs.Single, &refs.Lines})
        for (const std::string& field : *fields) names += field + '\0';
    for (std::string_view field : {"И"_cpv, "МН"_cpv, "МД"_cpv, "ФН"_cpv, "КМ"_cpv, "ФФ"_cpv, "ФИ"_cpv, "ФО"_cpv})
        names += std::string(field) + '\0';
    return names;
}

}  // namespace

std::string GardCaption(TGardUse& Schema, const TDllRost16a& CardIndex, const std::string& Caption,
                        const std::string& G, std::int32_t Year) {
    std::string caption = !Caption.empty()                ? Caption
                          : Schema.Scheme().titleCaption ? Schema.Scheme().title
                                                         : om::StrCapitalize(Schema.ItemWord(0, 256));
    if (!G.empty()) {
        const std::string K = om::StrLastField(G);
        caption += " (" + CardIndex.FindNameOfK(K, "") + " " + CardIndex.FindName1OfK(K, "") + " " +
                   CardIndex.FindName2OfK(K, "") + ")";
    }
    if (Year > 0) caption += " за "_cp + om::IntToText(Year) + " год"_cp;
    return caption;
}

int JournalCardRefsClear(std::int32_t Id, const TGardUse& Schema, const std::string& G, const CardRefs& Refs) {
    const std::string K = om::StrLastField(G);
    deleteLog(Id, " G=\"" + G + "\" K=\"" + K + "\"");
    // A reference without a card code names no card: clearing by it would
    // strip every reference that ends in its separator.
    if (K.empty() || Refs.empty() || Schema.FileName().empty() || !os::fileExists(Schema.FileName())) return 0;
    om::TOmBase base;
    base.FileNameSet(Schema.FileName());
    if (!base.BaseOpen()) return base.Error().Ok() ? om::feOpen : base.Error().Flags();
    int result = 0;
    const std::string names = namesOf(Refs);
    const bool onCards = Schema.Scheme().flavour == GardFlavour::Card;
    // The next block step clears a failed step's flags: keep the first.
    int flags = 0;
    if (base.RecordGo(Schema.SystemCount))
        while (base.RecordNext()) {
            const Outcome outcome = recordRefsClear(Id, base, names, Refs, K, onCards);
            if (outcome == Outcome::Done) continue;
            // A record that may still name the card leaves the job
            // undone; one that cannot be rewritten ends the scan.
            result = kCardRefsLeft;
            if (outcome == Outcome::Held) continue;
            if (!flags) flags = base.Error().Flags();
            if (outcome == Outcome::Unwritable) break;
        }
    // The walk stopped at a failure, not at the chain's end: the records
    // after it were never seen.
    if (!flags && base.Error().Failed()) flags = base.Error().Flags();
    base.BaseClose();
    if (flags) result = flags;
    if (!base.Error().Ok()) result = base.Error().Flags();
    return result;
}

int GardPerformDelete(std::int32_t Id, const std::string& G, const CardRefs& Refs) {
    if (!HeadVarItemGet(Id)) return 0;
    TGardUse* schema = GardSchemaOf(Id);
    // An instance whose journal is not known cannot say that nothing refers
    // to the card any more.
    if (!schema) return kCardRefsLeft;
    return JournalCardRefsClear(Id, *schema, G, Refs);
}

bool GardFindNumMax(std::int32_t Id, std::int32_t& Max) {
    TGardUse* schema = GardSchemaOf(Id);
    if (!schema) return false;
    int max = Max;
    const bool ok = schema->DocNumMax(max);
    Max = max;
    return ok;
}

}  // namespace fw
