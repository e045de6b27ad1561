// TOmBUseIt: a record-database file as a set of items found by code (cards,
// groups, journal entries, reference-book rows). It knows which property
// carries the code of each kind of item, makes new codes, finds items and
// single values by code (record cache first, then the file), finds codes by
// value, changes one value of an item, counts items and names the item in
// Russian word forms for messages.
//
// Kinds: 0 an item, 1 a group. A code is 1 to 32 digits, optionally after the
// schema's code prefix (the modules set the working year, so that every
// year's codes are distinct); codes compare as exact texts.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "OmBUse.h"
#include "OmKey.h"
#include "WordForms.h"
#include "text/cp1251.h"

namespace om {

inline constexpr std::string_view kCodeField = "К"_cpv;

// What a refused job was about to do, for AccessDenied.
enum ItemAction { iaAny = 0, iaAdd = 1, iaEdit = 2, iaDelete = 3, iaUnlock = 4 };

class TOmBUseIt : public TOmBUse {
public:
    using AccessDeniedEvent = std::function<void(TOmBUseIt& Sender, int Kind, const std::string& Code, int Action)>;

    TOmBUseIt() = default;

    // Record 1 also names the counters В, И and З.
    void SystemRecordFill(TOmBase& Base, int N) override;
    // A record that holds the code of an item or a group is data.
    [[nodiscard]] bool DataRecordIs(TOmBase& Base) override;

    // Stores the prefix; gives AnyCode (true when the prefix is empty).
    bool CodePrefixSet(std::string_view Prefix);
    const std::string& CodePrefix() const { return codePrefix_; }
    [[nodiscard]] bool AnyCode() const { return anyCode_; }
    // With a prefix for new codes, still lets the jobs work on items of any
    // code (a card index keeps the cards taken over from earlier years).
    void AnyCodeSet(bool Any) { anyCode_ = Any; }
    // An item belongs to this schema's code space when any code is allowed
    // or its code begins with the prefix; jobs refuse the others.
    [[nodiscard]] bool CodeAccessible(std::string_view Code) const;
    // AccessDenied, or the event in its place.
    void AccessDeny(int Kind, const std::string& Code, int Action);

    // The box that refuses Action on an item outside the code space.
    virtual void AccessDenied(int Kind, const std::string& Code, int Action);
    // For N = 1: К "Код".
    virtual void SystemRecordDefine(TOmBase& Base, int N);
    // The forms of "карточка"; empty for any other case.
    virtual std::string ItemWord(int Kind, int Case);
    virtual std::string CodeField(int Kind);
    // The prefix and the first free code of Kind in the open Base; empty when
    // the walk over the file met an error.
    virtual std::string CodeNew(int Kind, TOmBase& Base);
    virtual void ItemRecordInit(int Kind, TOmBase& Base);
    // The record's code, or a stand-in text when it has none.
    virtual std::string ItemCaption(int Kind, TOmBase& Base);

    // Finds by code, in the cache and then in the file. False for an empty
    // file name or code, a file that does not open, or no such item.
    [[nodiscard]] virtual bool ItemExists(int Kind, const std::string& Code);
    // Value := the item's first FieldName value; unchanged when it lacks one.
    [[nodiscard]] virtual bool ItemValueGet(int Kind, const std::string& Code, const std::string& FieldName, std::string& Value);
    [[nodiscard]] virtual bool ItemValueGetDef(int Kind, const std::string& Code, const std::string& FieldName,
                                 const std::string& Default, std::string& Value);
    // Base's property list := a copy of the item's.
    [[nodiscard]] virtual bool ItemRecordGet(int Kind, const std::string& Code, TOmBase& Base);
    // Appends each value of FieldName, followed by Separator, to Result.
    [[nodiscard]] virtual bool ItemValuesGet(int Kind, const std::string& Code, const std::string& FieldName,
                               const std::string& Separator, std::string& Result);
    // The code of the first item whose FieldName equals Value.
    [[nodiscard]] virtual bool CodeByValue(int Kind, const std::string& FieldName, const std::string& Value, std::string& Code);
    // The same, counting only an item whose whole record also passes Also
    // (read records and cached ones alike); the item found enters the cache.
    using RecordTest = std::function<bool(TOmBase& Record)>;
    [[nodiscard]] bool CodeByValueIf(int Kind, const std::string& FieldName, const std::string& Value, const RecordTest& Also,
                       std::string& Code);
    [[nodiscard]] virtual bool CodeByValueDef(int Kind, const std::string& FieldName, const std::string& Value,
                                const std::string& Default, std::string& Code);
    // The code of the first item whose FieldName, trimmed of blanks, equals
    // Value trimmed; false when Value is blank.
    [[nodiscard]] bool CodeByTrimmedValue(int Kind, const std::string& FieldName, const std::string& Value,
                                          std::string& Code);
    // List: its first character is the separator, then names and values
    // alternate ("\Н\Иванов\ФН\12"). The code of the first item that has, for
    // every pair, a property of that name with exactly that value.
    [[nodiscard]] virtual bool ItemByListValue(int Kind, const std::string& List, std::string& Code);
    // Writes one value of an item (an empty Value removes the field), in the
    // file and in the cached copy.
    [[nodiscard]] virtual bool ItemValueSet(int Kind, const std::string& Code, const std::string& FieldName,
                              const std::string& Value);
    // A schema may add further used codes before a new code is chosen.
    virtual void CodesReserve(int /*Kind*/, TOmKey& /*Key*/) {}

    // Records after the system records that hold the kind's code field; -1
    // when there is no file name or the file does not open.
    int ItemCount(int Kind);

    // Positions the open Base on the record whose Name is Code: where this
    // process listed it, else through the index when the schema keeps a
    // valid one (its entry is only a hint, checked against the record; a
    // missing one is built from the file), else by walking the file.
    [[nodiscard]] bool RecordLocate(TOmBase& Base, TOmIndx& Index, std::string_view Name, std::string_view Code);

    // Rules for new codes.
    int CodeMinLength = 1;
    int CodeMaxLength = 32;
    char CodeFirstChar = '0';
    char CodeLastChar = '9';
    AccessDeniedEvent OnAccessDenied;

private:
    using Take = std::function<void(TOmBase& Record)>;
    using Match = std::function<bool(TOmBase& Record)>;
    using ValueTest = std::function<bool(std::string_view Stored)>;

    [[nodiscard]] bool codeLocate(TOmBase& Base, std::string_view Name, std::string_view Code);
    [[nodiscard]] bool listedLocate(TOmBase& Base, std::string_view Name, std::string_view Code);
    [[nodiscard]] bool indexLocate(TOmBase& Base, TOmIndx& Index, std::string_view Name, std::string_view Code);
    [[nodiscard]] bool findByCode(int Kind, const std::string& Code, const Take& take, bool foundIsEnough = false);
    [[nodiscard]] bool findByMatch(int Kind, const Match& preTest, const Match& match, std::string& Code);
    [[nodiscard]] bool codeByValue(int Kind, const std::string& FieldName, const std::string& Value,
                                   const ValueTest& equal, const RecordTest& Also, std::string& Code);
    [[nodiscard]] bool cacheFind(const Match& match, const Take& take);
    [[nodiscard]] bool cacheFindCode(std::string_view Name, const std::string& Code, const Take& take);
    void cacheAdd(TOmBase& Base);
    void cacheReplace(std::string_view Name, const std::string& Code, TOmBase& Base);

    std::string codePrefix_;
    bool anyCode_ = true;
};

}  // namespace om
