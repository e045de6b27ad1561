// The reference counters kept inside every item record, and TOmBCnt, which
// collects the counter changes that one save causes in other items and
// applies them in one pass.
//
//   В  claim: how many references other data holds to the item
//   И  edit lock: how many editors have the item open
//   З  busy: how many running operations use the item
//
// A counter is the decimal text of a positive integer; a counter at 0 is
// absent from the record. An item may be deleted only when all three are 0
// and edited only when И is 0.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "PropList.h"
#include "text/cp1251.h"

namespace om {

class TOmBase;
class TOmIndUs;
class TOmIndx;

inline constexpr std::string_view kClaimField = "В"_cpv;
inline constexpr std::string_view kEditLockField = "И"_cpv;
inline constexpr std::string_view kBusyField = "З"_cpv;

// The zero-byte separated list of names that the partial readers take.
std::string nameList(std::initializer_list<std::string_view> names);

// On the property list of a loaded record.
[[nodiscard]] bool CounterTest(const PropList& Base, std::string_view Name);
// Only the first property of Name stays; a counter at 0 stays 0 when Delta
// is not positive; a result of 0 or less removes the property.
void CounterAdd(PropList& Base, std::string_view Name, int Delta);
[[nodiscard]] bool ClaimTest(const PropList& Base);
[[nodiscard]] bool BusyTest(const PropList& Base);
[[nodiscard]] bool EditLockTest(const PropList& Base);
void EditLockInc(PropList& Base);
void EditLockDec(PropList& Base);
void BusyDec(PropList& Base);

class TOmBCnt {
public:
    // A pending change as its texts.
    struct PendingChange {
        std::string file;
        std::string key;
        std::string code;
        int claim;
        int busy;
    };

    TOmBCnt() = default;
    TOmBCnt(const TOmBCnt&) = delete;
    TOmBCnt& operator=(const TOmBCnt&) = delete;

    // Records a change of the item whose KeyName property is Code in File.
    // Changes of one item add up; an item whose changes cancel out is
    // dropped. Texts compare with letter case.
    void Change(std::string_view File, std::string_view KeyName, std::string_view Code, int ClaimDelta,
                int BusyDelta);
    void Clear();
    // Drops the claim part of every pending change and keeps the busy part:
    // a save that did not happen changes no reference.
    void ClaimsDrop();

    // Applies the pending changes, through each file's index where it is
    // valid and by walking the file otherwise; true when none is left. What
    // is left either still has its deltas (a file failed) or has none (its
    // code is held by no record).
    [[nodiscard]] bool Execute();
    // Execute, then reports what is left and offers to try again.
    [[nodiscard]] bool ExecuteAsk(const std::string& ErrorText, const std::string& MissingText);
    // ExecuteAsk with the system's texts.
    bool Apply();  // what is left is reported to the user

    std::vector<PendingChange> Pending() const;
    // Whether an Execute opened File: only a file it opened can it have
    // changed.
    [[nodiscard]] bool Opened(std::string_view File) const;

private:
    struct Item {
        int file;
        int key;
        int code;
        int claim;
        int busy;
        [[nodiscard]] bool left() const { return claim != 0 || busy != 0; }
    };

    static int numberOf(std::vector<std::string>& list, std::string_view text);
    void dropSettled();
    std::vector<Item> takeFileOf(const Item& first);
    enum class Deltas { Plain, Kept, Zeroed };
    std::string line(const Item& p, Deltas form) const;
    [[nodiscard]] bool changeRecord(TOmBase& base, Item& p) const;
    [[nodiscard]] bool baseOpen(int number, TOmBase& base, TOmIndUs& index);
    void baseClose(TOmBase& base) const;
    void throughIndex(std::vector<Item> mine, std::vector<Item>& leftover);
    void applyAt(TOmIndx& index, TOmBase& base, Item& p) const;
    void byWalk(std::vector<Item> mine, std::vector<Item>& leftover);
    void walkFile(TOmBase& base, std::vector<Item>& mine, std::vector<Item>& leftover);

    std::vector<std::string> files_;
    std::vector<std::string> keys_;
    std::vector<std::string> codes_;
    std::vector<Item> pending_;
    std::vector<int> opened_;  // numbers of the files
};

}  // namespace om
