#include "OmBUseIt.h"

#include <utility>
#include <vector>

#include "ChainHints.h"
#include "OmBCnt.h"
#include "OmIndUs.h"
#include "prompt/OmMsg.h"

namespace om {

namespace {

constexpr WordForms kCardWords = {
    "карточка"_cpv,  "карточки"_cpv, "карточке"_cpv,  "карточку"_cpv,   "карточкой"_cpv,  "карточке"_cpv,
    "карточки"_cpv, "карточек"_cpv, "карточкам"_cpv, "карточки"_cpv, "карточками"_cpv, "карточках"_cpv,
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

// "\Н\Иванов\ФН\12": the first character separates; names and values
// alternate, each ended by the separator or the end.
Pairs listPairs(std::string_view list) {
    std::vector<std::string> parts;
    for (std::size_t at = 1; at < list.size();) {
        std::size_t end = list.find(list[0], at);
        if (end == std::string_view::npos) end = list.size();
        parts.emplace_back(list.substr(at, end - at));
        at = end + 1;
    }
    Pairs pairs;
    for (std::size_t i = 0; i < parts.size(); i += 2)
        pairs.emplace_back(parts[i], i + 1 < parts.size() ? parts[i + 1] : std::string());
    return pairs;
}

bool holdsPair(const PropList& record, const std::pair<std::string, std::string>& pair) {
    for (const Prop& p : record.props())
        if (p.name == pair.first && p.value == pair.second) return true;
    return false;
}

}  // namespace

std::string WordFormOf(const WordForms& Forms, int Case) {
    if (Case >= 0 && Case < 6) return std::string(Forms[Case]);
    if (Case >= kPlural && Case < kPlural + 6) return std::string(Forms[6 + Case - kPlural]);
    return {};
}

// ------------------------------------------------------------------ schema

void TOmBUseIt::SystemRecordFill(TOmBase& Base, int N) {
    SystemRecordDefine(Base, N);
    if (N != 1) return;
    Base.ValueSet(kClaimField, "Востребованность"_cp);
    Base.ValueSet(kEditLockField, "Исправление"_cp);
    Base.ValueSet(kBusyField, "Занятость"_cp);
}

void TOmBUseIt::SystemRecordDefine(TOmBase& Base, int N) {
    if (N == 1) Base.ValueSet(kCodeField, "Код"_cp);
}

bool TOmBUseIt::DataRecordIs(TOmBase& Base) {
    std::string values;
    return Base.RecordValueRead(CodeField(0), values) || Base.RecordValueRead(CodeField(1), values);
}

std::string TOmBUseIt::ItemWord(int, int Case) { return WordFormOf(kCardWords, Case); }

std::string TOmBUseIt::CodeField(int) { return std::string(kCodeField); }

void TOmBUseIt::ItemRecordInit(int, TOmBase& Base) { Base.PropClear(); }

std::string TOmBUseIt::ItemCaption(int Kind, TOmBase& Base) {
    std::string code = Base.ValueGet(CodeField(Kind), "");
    return code.empty() ? "Ну, в общем, вот эта вот :-)"_cp : code;
}

// ------------------------------------------------------------------ codes

bool TOmBUseIt::CodePrefixSet(std::string_view Prefix) {
    codePrefix_ = Prefix;
    anyCode_ = codePrefix_.empty();
    return anyCode_;
}

bool TOmBUseIt::CodeAccessible(std::string_view Code) const {
    return AnyCode() || Code.substr(0, codePrefix_.size()) == codePrefix_;
}

void TOmBUseIt::AccessDeny(int Kind, const std::string& Code, int Action) {
    if (OnAccessDenied)
        OnAccessDenied(*this, Kind, Code, Action);
    else
        AccessDenied(Kind, Code, Action);
}

void TOmBUseIt::AccessDenied(int Kind, const std::string& Code, int Action) {
    std::string action;
    int wordCase = 1;
    switch (Action) {
        case iaAny: action = "Действие над "_cp; wordCase = 4; break;
        case iaAdd: action = "Добавление "_cp; break;
        case iaEdit: action = "Исправление "_cp; break;
        case iaDelete: action = "Удаление "_cp; break;
        case iaUnlock: action = "Разблокирование "_cp; break;
        default: break;
    }
    MessageCancelTextLast("Внимание!"_cp, "Отмена"_cp,
                          "\r" + action + ItemWord(Kind, wordCase) + " невозможно!\r"_cp +
                              "\rОбратитесь к обслуживающему персоналу."_cp + "\rКод доступа: ("_cp + codePrefix_ +
                              ")\rКод "_cp + ItemWord(Kind, 1) + ": (" + Code + ")\r");
}

std::string TOmBUseIt::CodeNew(int Kind, TOmBase& Base) {
    const std::string name = CodeField(Kind);
    TOmKey key(CodeMinLength, CodeMaxLength, CodeFirstChar, CodeLastChar);
    std::string value;
    if (Base.RecordGo(SystemCount))
        while (Base.RecordNext())
            // Only codes with the prefix take its numbers; others (the root
            // group's " ", an earlier year's cards) are open to the job but
            // leave the numbers free.
            if (Base.RecordValueRead(name, value) && value.starts_with(codePrefix_))
                key.UsedAdd(std::string_view(value).substr(codePrefix_.size()));
    CodesReserve(Kind, key);
    return Base.Error().Ok() ? codePrefix_ + key.FreeGet() : std::string();
}

// ------------------------------------------------------------------ finds

void TOmBUseIt::cacheAdd(TOmBase& Base) {
    if (CacheActive()) Cache().Add(1, Base, true);
}

// The cache follows the file first; a hit moves its entry up. An empty
// cache has nothing to follow.
bool TOmBUseIt::cacheFind(const Match& match, const Take& take) {
    cacheFollow();
    if (!CacheActive() || Cache().empty()) return false;
    TOmBase* entry = nullptr;
    for (bool more = Cache().First(entry); more; more = Cache().Next(entry))
        if (match(*entry)) {
            take(*entry);
            Cache().MoveUp();
            return true;
        }
    return false;
}

// The same for the item whose code field Name holds Code, found by code.
bool TOmBUseIt::cacheFindCode(std::string_view Name, const std::string& Code, const Take& take) {
    cacheFollow();
    TOmBase* entry = nullptr;
    if (!CacheActive() || !Cache().FindValue(Name, Code, entry)) return false;
    take(*entry);
    Cache().MoveUp();
    return true;
}

// A look-up goes through the index the schema keeps, so that finding one
// item among many does not walk the file; a look-up never makes the index.
bool TOmBUseIt::codeLocate(TOmBase& Base, std::string_view Name, std::string_view Code) {
    TOmIndUs index;
    index.FileNameSet(FileName());
    if (IndexUsed && index.FileExists()) return RecordLocate(Base, index, Name, Code);
    return Base.RecordGo(SystemCount) && Base.RecordFind(Name, Code);
}

bool TOmBUseIt::findByCode(int Kind, const std::string& Code, const Take& take, bool foundIsEnough) {
    if (FileName().empty() || Code.empty()) return false;
    const std::string name = CodeField(Kind);
    if (cacheFindCode(name, Code, take)) return true;
    TOmBase base;
    base.FileNameSet(FileName());
    if (!base.BaseOpen()) return false;
    const bool found = codeLocate(base, name, Code);
    const bool read = found && base.RecordRead();
    if (read) {
        take(base);
        cacheAdd(base);
    }
    BaseFinish(base);
    return read || (found && foundIsEnough);
}

// The first item, from the cache or else in chain order from the file, that
// has a code and matches; preTest looks at a record in the file before it is
// read whole.
bool TOmBUseIt::findByMatch(int Kind, const Match& preTest, const Match& match, std::string& Code) {
    const std::string name = CodeField(Kind);
    auto candidate = [&](TOmBase& record) { return !record.ValueGet(name, "").empty() && match(record); };
    auto take = [&](TOmBase& record) { Code = record.ValueGet(name, ""); };
    if (cacheFind(candidate, take)) return true;
    TOmBase base;
    base.FileNameSet(FileName());
    if (!base.BaseOpen()) return false;
    bool found = false;
    std::string values;
    if (base.RecordGo(SystemCount))
        while (!found && base.RecordNext()) {
            if (!base.RecordValueRead(name, values) || !preTest(base) || !base.RecordRead() || !candidate(base))
                continue;
            take(base);
            cacheAdd(base);
            found = true;
        }
    BaseFinish(base);
    return found;
}

bool TOmBUseIt::ItemExists(int Kind, const std::string& Code) {
    return findByCode(Kind, Code, [](TOmBase&) {}, true);
}

bool TOmBUseIt::ItemValueGet(int Kind, const std::string& Code, const std::string& FieldName, std::string& Value) {
    return findByCode(Kind, Code, [&](TOmBase& record) { Value = record.ValueGet(FieldName, Value); });
}

bool TOmBUseIt::ItemValueGetDef(int Kind, const std::string& Code, const std::string& FieldName,
                                const std::string& Default, std::string& Value) {
    Value = Default;
    return ItemValueGet(Kind, Code, FieldName, Value);
}

bool TOmBUseIt::ItemRecordGet(int Kind, const std::string& Code, TOmBase& Base) {
    return findByCode(Kind, Code, [&](TOmBase& record) { Base.PropListCopy(record); });
}

bool TOmBUseIt::ItemValuesGet(int Kind, const std::string& Code, const std::string& FieldName,
                              const std::string& Separator, std::string& Result) {
    return findByCode(Kind, Code, [&](TOmBase& record) {
        for (const Prop& p : record.props())
            if (p.name == FieldName) {
                Result += p.value;
                Result += Separator;
            }
    });
}

bool TOmBUseIt::CodeByValue(int Kind, const std::string& FieldName, const std::string& Value, std::string& Code) {
    return CodeByValueIf(Kind, FieldName, Value, nullptr, Code);
}

bool TOmBUseIt::CodeByValueIf(int Kind, const std::string& FieldName, const std::string& Value,
                              const RecordTest& Also, std::string& Code) {
    return codeByValue(Kind, FieldName, Value, [&](std::string_view stored) { return stored == Value; }, Also, Code);
}

bool TOmBUseIt::CodeByTrimmedValue(int Kind, const std::string& FieldName, const std::string& Value,
                                   std::string& Code) {
    const std::string trimmed = StrTrim(Value);
    return codeByValue(Kind, FieldName, trimmed, [&](std::string_view stored) { return StrTrim(stored) == trimmed; },
                       nullptr, Code);
}

// The file's records are read only when their FieldName group holds one
// value that passes `equal`.
bool TOmBUseIt::codeByValue(int Kind, const std::string& FieldName, const std::string& Value, const ValueTest& equal,
                            const RecordTest& Also, std::string& Code) {
    if (FileName().empty() || FieldName.empty() || Value.empty()) return false;
    return findByMatch(
        Kind,
        [&](TOmBase& base) {
            std::string values;
            return base.RecordValueRead(FieldName, values) && values.find('\0') == std::string::npos && equal(values);
        },
        [&](TOmBase& record) { return equal(record.ValueGet(FieldName, "")) && (!Also || Also(record)); }, Code);
}

bool TOmBUseIt::CodeByValueDef(int Kind, const std::string& FieldName, const std::string& Value,
                               const std::string& Default, std::string& Code) {
    Code = Default;
    return CodeByValue(Kind, FieldName, Value, Code);
}

bool TOmBUseIt::ItemByListValue(int Kind, const std::string& List, std::string& Code) {
    const Pairs pairs = listPairs(List);
    if (FileName().empty() || pairs.empty()) return false;
    return findByMatch(
        Kind, [](TOmBase&) { return true; },
        [&](TOmBase& record) {
            for (const auto& pair : pairs)
                if (!holdsPair(record, pair)) return false;
            return true;
        },
        Code);
}

int TOmBUseIt::ItemCount(int Kind) {
    if (FileName().empty()) return -1;
    const std::string head = "ItemCount(" + IntToText(Kind) + ")";
    LogWrite(11, head + "...");
    TOmBase base;
    base.FileNameSet(FileName());
    if (!base.BaseOpen()) return -1;
    const std::string name = CodeField(Kind);
    int count = 0;
    std::string values;
    if (base.RecordGo(SystemCount))
        while (base.RecordNext())
            if (base.RecordValueRead(name, values)) ++count;
    BaseFinish(base);
    LogWrite(10, head + "=" + IntToText(count));
    return count;
}

// ------------------------------------------------------------------ writes

// A record this process listed under the code, after the system records,
// is taken when its block is still a linked record holding the code, as an
// index entry is: a listed process finds it without reading the index.
bool TOmBUseIt::listedLocate(TOmBase& Base, std::string_view Name, std::string_view Code) {
    int listed = 0;
    for (const auto& record : base::ChainHints::process().listedFind(Base.FileName(), Name, Code, listed)) {
        if (record.chainNumber <= SystemCount) continue;
        std::string values;
        if (Base.HintSeek(record.position) && Base.RecordValueRead(Name, values) && values == Code) return true;
        if (Base.Error().Failed()) return false;
    }
    return false;
}

// Through a valid index.
bool TOmBUseIt::indexLocate(TOmBase& Base, TOmIndx& Index, std::string_view Name, std::string_view Code) {
    if (!Index.FileExists() || !Index.IndxOpen()) return false;
    bool found = false;
    if (Index.StampValid() && Index.IndxLoad()) {
        auto holds = [&](int entry) {
            std::string values;
            return entry >= 0 && Base.BlockSeek(Index.Number(entry, 0)) && Base.RecordValueRead(Name, values) &&
                   values == Code;
        };
        const int entry = Index.EntryFind(Name, Code);
        found = holds(entry) || (entry >= 0 && holds(Index.EntryFindAgain(Name, Code)));
    }
    Index.IndxClose();
    return found;
}

// The index follows the file's stamp whichever way the record is found, so
// that the write after the locate moves a valid index on with the file. An
// index missing is made from the file first, so that it holds every record:
// one made empty would pass for valid and find nothing, in this process and
// every later one. A build that fails leaves no valid index, and the locate
// goes on as without one: the walk up to the record need not reach the
// damage that stopped the build.
bool TOmBUseIt::RecordLocate(TOmBase& Base, TOmIndx& Index, std::string_view Name, std::string_view Code) {
    Index.DatabaseStamp().Assign(Base.Stamp());
    if (IndexUsed && !Index.FileExists() && Base.RecordGo(SystemCount)) Index.IndxBuild(&Base);
    if (Base.Error().Failed()) return false;
    if (listedLocate(Base, Name, Code)) return true;
    if (Base.Error().Failed()) return false;
    if (IndexUsed && indexLocate(Base, Index, Name, Code)) return true;
    return Base.RecordGo(SystemCount) && Base.RecordFind(Name, Code);
}

void TOmBUseIt::cacheReplace(std::string_view Name, const std::string& Code, TOmBase& Base) {
    TOmBase* entry = nullptr;
    if (Cache().FindValue(Name, Code, entry)) {
        Cache().Update(Base, true);
        Cache().MoveUp();
        return;
    }
    Cache().Add(1, Base, true);
}

bool TOmBUseIt::ItemValueSet(int Kind, const std::string& Code, const std::string& FieldName,
                             const std::string& Value) {
    if (FileName().empty() || Code.empty()) return false;
    const std::string name = CodeField(Kind);
    // The cache follows the file at the close (BaseFinish), which sees
    // another writer's change as an open before would.
    TOmBase base;
    base.FileNameSet(FileName());
    TOmIndUs index;
    index.FileNameSet(FileName());
    if (!base.BaseOpen()) return false;
    bool written = false;
    if (RecordLocate(base, index, name, Code) && base.RecordEdit()) {
        base.ValueSet(FieldName, Value);
        written = base.RecordUpdate();
        if (written && IndexUsed) index.IndxStampUpdate(base.Stamp());
        if (written && CacheActive()) cacheReplace(name, Code, base);
    }
    BaseFinish(base);
    return written;
}

}  // namespace om
