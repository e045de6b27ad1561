/*
 * Adds one card from an outside program straight into a card base. AddFromTirvelCard turns down a
 * card without a tab number or surname, or one whose tab number is already in use. It then opens
 * the base itself and takes the first free code. It fills and appends the record, passes it to the
 * schema's cache when the cache is active, and raises the root group's claim counter.
 * AddFromTirvelBuffer wraps this for a caller that passes the key as a fixed character buffer.
 */
#include "TirvelAdd.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "cardlookup/CardLookup.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost07a {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

constexpr std::string_view kClaimCounter = "В"_cpv;

std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

void logLine(const std::string& text) { om::LogWrite(0, "AddFromTirvel: " + text); }

// The card index keeps YYYYMMDD; the outside program may pass DD.MM.YYYY.
// Anything that is no valid date is left out rather than stored.
std::string storedDate(const std::string& text) {
    if (text.empty()) return {};
    // Only ten-character text is tried as DD.MM.YYYY. Other text is kept as it is if it already
    // reads as YYYYMMDD. For example, "05.03.1960" gives "19600305", and "19600305" stays
    // unchanged.
    std::string ymd = text.size() == 10 ? om::DMYToYMD(text, "") : std::string();
    if (ymd.empty() && !om::YMDToDMY(text, "").empty()) ymd = text;
    if (ymd.empty()) logLine("неверная дата \""_cp + text + "\" не записана"_cp);
    return ymd;
}

// The card editor keeps personnel numbers trimmed: " 5" is the card of "5".
bool tabNumberTaken(fw::TGardUse& Schema, const std::string& TabNumber) {
    std::string code;
    if (!fw::CardOfTabNumber(Schema, TabNumber, code)) return false;
    logLine("табельный номер \""_cp + TabNumber + "\" уже есть в карточке \""_cp + code + "\", карточка не добавлена"_cp);
    return true;
}

// Every code in the base counts, whatever prefix the schema gives its own.
std::string freeCode(om::TOmBase& Base, int SystemCount, const std::string& CodeField) {
    om::TOmKey key(1, 32, '0', '9');
    std::string value;
    if (Base.RecordGo(SystemCount))
        while (Base.RecordNext())
            if (Base.RecordValueRead(CodeField, value)) key.UsedAdd(value);
    // If reading stopped on an error, the empty code makes the add fail rather than risk giving
    // out a code that is already used.
    return Base.Error().Ok() ? key.FreeGet() : std::string();
}

void recordFill(om::TOmBase& Base, const std::string& CodeField, const std::string& Key, const TTirvelCard& Card) {
    Base.PropClear();
    Base.ValueSet(CodeField, Key);
    // The parts are joined with blanks and only the ends are trimmed. So surname "A", no first
    // name and patronymic "C" give "A  C", with two blanks inside.
    Base.ValueSet(fw::kNameField, om::StrTrim(textOf(Card.Surname) + " " + textOf(Card.FirstName) + " " +
                                              textOf(Card.Patronymic)));
    const std::pair<std::string_view, std::string> fields[] = {
        {fw::kTabNumberField, textOf(Card.TabNumber)}, {"ФФ"_cpv, textOf(Card.Surname)},
        {"ФИ"_cpv, textOf(Card.FirstName)},            {"ФО"_cpv, textOf(Card.Patronymic)},
        {"ФДр"_cpv, storedDate(textOf(Card.BornDate))}, {"ИН"_cpv, textOf(Card.InvNumber)},
        {"ИД"_cpv, storedDate(textOf(Card.InvDate))},   {"ИГ"_cpv, textOf(Card.InvGroup)},
        {"ИДН"_cpv, storedDate(textOf(Card.InvStart))}, {"ИДК"_cpv, storedDate(textOf(Card.InvEnd))},
    };
    // Empty values, including dates that storedDate dropped, are not written at all.
    for (const auto& [name, value] : fields)
        if (!value.empty()) Base.ValueSet(name, value);
    // A single blank is the root group's code, which is the one rootCounterRaise looks for.
    Base.ValueSet(fw::kGroupsField, " ");
    Base.PropSort();
}

// The root group is the first group whose code is a single blank.
void rootCounterRaise(om::TOmBase& Base, int SystemCount) {
    std::string group;
    bool found = false;
    if (Base.RecordGo(SystemCount))
        while (!found && Base.RecordNext()) found = Base.RecordValueRead(fw::kGroupField, group) && group == " ";
    if (!found) return;
    bool written = Base.RecordEdit();
    if (written) {
        // A group without a counter reads as "0", so its first added card writes 1.
        Base.ValueSet(kClaimCounter, om::IntToText(om::StrToIntLead(Base.ValueGet(kClaimCounter, "0")) + 1));
        written = Base.RecordUpdate();
    }
    // A failed edit or update only shows a warning. The card stays appended and the add still
    // answers true.
    if (!written)
        om::MessageOKTextLast("Внимание!"_cp, "Игнорировать"_cp,
                              "\rОшибка изменения счетчиков ВИЗ корневой группы!\r"_cp
                              "\rСообщите об этом обслуживающему персоналу.\r"_cp);
}

}  // namespace

bool AddFromTirvelCard(fw::TGardUse& Schema, const TTirvelCard& Card, std::string& Key) {
    // A null tab number or surname, or a schema without a file name (no data folder), fails before
    // the base is touched.
    if (!Card.TabNumber || !Card.Surname || Schema.FileName().empty()) return false;
    if (tabNumberTaken(Schema, Card.TabNumber)) return false;
    const std::string codeField = Schema.CodeField(fw::kItemKind);
    Schema.cacheFollow();
    om::TOmBase base;
    base.FileNameSet(Schema.FileName());
    if (!base.BaseOpen()) return false;
    // Key is overwritten as soon as the base is open, so a failure to find a free code leaves the
    // caller an empty key.
    Key = freeCode(base, Schema.SystemCount, codeField);
    bool appended = false;
    if (!Key.empty()) {
        recordFill(base, codeField, Key, Card);
        appended = base.RecordAppend();
    }
    // Only a record that was really appended goes into the cache and raises the counter.
    if (appended && Schema.CacheActive()) Schema.Cache().Add(1, base, true);
    if (appended) rootCounterRaise(base, Schema.SystemCount);
    // BaseFinish runs on every path once the base has opened, whether or not the append succeeded.
    Schema.BaseFinish(base);
    return appended;
}

bool AddFromTirvelBuffer(fw::TGardUse* Schema, const TTirvelCard& Card, char* KeyBuffer) {
    // strnlen stops at kTirvelKeyMax, so a buffer without a terminating zero is never read past
    // 1023 bytes.
    std::string key = KeyBuffer ? std::string(KeyBuffer, strnlen(KeyBuffer, kTirvelKeyMax)) : std::string();
    const bool added = Schema && AddFromTirvelCard(*Schema, Card, key);
    if (KeyBuffer) {
        // Capping at 1023 leaves room for the zero at index 1023 of the caller's 1024-byte buffer.
        const std::size_t length = std::min(key.size(), kTirvelKeyMax);
        std::memcpy(KeyBuffer, key.data(), length);
        KeyBuffer[length] = '\0';
    }
    return added;
}

}  // namespace rost07a
