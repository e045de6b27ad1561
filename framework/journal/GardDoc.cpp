#include "GardDoc.h"

#include "GardVar.h"
#include "bindings/Rost16a.h"
#include "db/OmBase.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "strings/OmSys.h"

namespace fw {

using om::operator""_cp;

namespace {

// Writes the log line of PerformDelete at level 10.
void deleteLog(std::int32_t Id, const std::string& tail) {
    if (om::LogLevelOn(10)) om::LogWrite(10, "PerformDelete(" + om::IntToText(Id) + ")" + tail);
}

enum class Outcome { Done, Unreadable, Unwritable };

// Clears the fields of the current record that name card K.
Outcome recordRefsClear(std::int32_t Id, om::TOmBase& base, const std::string& names,
                        const std::vector<std::string>& Fields, const std::string& K) {
    if (!base.RecordReadPart(names, true)) return Outcome::Unreadable;
    std::vector<std::string> hits;
    for (const std::string& field : Fields) {
        const std::string value = base.ValueGet(field, "");
        if (!value.empty() && om::StrLastField(value) == K) hits.push_back(field);
    }
    if (hits.empty()) return Outcome::Done;
    if (!base.RecordEdit()) return Outcome::Unwritable;
    deleteLog(Id, " " + base.ValueGet("ФФ"_cp, "") + " " + base.ValueGet("ФИ"_cp, "") + " " +
                      base.ValueGet("ФО"_cp, ""));
    for (const std::string& field : hits) base.ValueSet(field, "");
    return base.RecordUpdate() ? Outcome::Done : Outcome::Unwritable;
}

}  // namespace

const std::vector<std::string>& CardRefFields() {
    static const std::vector<std::string> fields = {"ФК"_cp, "РК"_cp};
    return fields;
}

std::string GardCaption(TGardUse& Schema, const TDllRost16a& CardIndex, const std::string& Caption,
                        const std::string& G, std::int32_t Year) {
    std::string caption = Caption.empty() ? om::StrCapitalize(Schema.ItemWord(0, 256)) : Caption;
    if (!G.empty()) {
        const std::string K = om::StrLastField(G);
        caption += " (" + CardIndex.FindNameOfK(K, "") + " " + CardIndex.FindName1OfK(K, "") + " " +
                   CardIndex.FindName2OfK(K, "") + ")";
    }
    if (Year > 0) caption += " за "_cp + om::IntToText(Year) + " год"_cp;
    return caption;
}

int JournalCardRefsClear(std::int32_t Id, const TGardUse& Schema, const std::string& G,
                         const std::vector<std::string>& Fields) {
    const std::string K = om::StrLastField(G);
    deleteLog(Id, " G=\"" + G + "\" K=\"" + K + "\"");
    // A reference without a card code names no card: clearing by it would
    // strip every reference that ends in its separator.
    if (K.empty() || Schema.FileName().empty() || !os::fileExists(Schema.FileName())) return 0;
    om::TOmBase base;
    base.FileNameSet(Schema.FileName());
    int result = 0;
    if (base.BaseOpen()) {
        std::string names;
        for (const std::string& field : Fields) names += field + '\0';
        // The next block step clears a failed step's flags: keep the first.
        int flags = 0;
        if (base.RecordGo(Schema.SystemCount))
            while (base.RecordNext()) {
                const Outcome outcome = recordRefsClear(Id, base, names, Fields, K);
                if (outcome == Outcome::Done) continue;
                // A record that may still name the card leaves the job
                // undone; one that cannot be rewritten ends the scan.
                result = -1;
                if (!flags) flags = base.Error().Flags();
                if (outcome == Outcome::Unwritable) break;
            }
        base.BaseClose();
        if (flags) result = flags;
    }
    if (!base.Error().Ok()) result = base.Error().Flags();
    return result;
}

int GardPerformDelete(std::int32_t Id, const std::string& G, const std::vector<std::string>& Fields) {
    if (!HeadVarItemGet(Id)) return 0;
    TGardUse* schema = GardSchemaOf(Id);
    // An instance whose journal is not known cannot say that nothing refers
    // to the card any more.
    if (!schema) return -1;
    return JournalCardRefsClear(Id, *schema, G, Fields);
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
