/*
 * Keeps the second-generation instances in a static vector of slots, where an instance's id is its
 * slot index. CloneItemNew reuses the first slot that is not busy and puts a fresh record in it
 * through slotReset. CloneItemFree only clears the busy mark. CloneAlarm and CloneRetreat keep a
 * count per record: objects are made when the count goes from 0 to 1 and freed when it goes from 1
 * to 0. Creating or freeing objects that raises is caught, so the count and the slots stay
 * consistent.
 */
#include "CloneRegistry.h"

#include <vector>

#include "ExportGuard.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// A slot whose busy mark is cleared keeps its record until CloneItemNew reuses the slot.
struct Slot {
    bool busy = false;
    std::unique_ptr<TCloneItem> item;
};

std::vector<Slot>& registry() {
    static std::vector<Slot> slots;
    return slots;
}

std::unique_ptr<TCloneItem> itemNew() {
    auto make = CloneModule().ItemNew;
    std::unique_ptr<TCloneItem> item = make ? make() : nullptr;
    // When the module gives no ItemNew, or it returns null, a plain TCloneItem is used, so a reset
    // slot never holds null.
    return item ? std::move(item) : std::make_unique<TCloneItem>();
}

// Objects that raise count as not made: the registry must stay consistent.
bool objectsCreate(TCloneItem& item) {
    try {
        return item.ObjectsCreate();
    } catch (...) {
        return false;
    }
}

void objectsFree(TCloneItem& item) {
    try {
        item.ObjectsFree();
    } catch (...) {
        // "?" stands in because the type of the exception is unknown.
        ExportFailureLog("ObjectsFree", "?");
    }
}

// A record that is dropped or replaced first frees what it made.
void slotReset(Slot& slot) {
    // Only a record with a count above 0 has objects to free; the new record from itemNew starts
    // at 0.
    if (slot.item && slot.item->AlarmCount > 0) objectsFree(*slot.item);
    slot.item = itemNew();
}

void callLog(int level, const std::string& text) {
    if (CloneModule().AlarmLogged) om::LogWrite(level, text);
}

void resultLog(const std::string& call, bool result, const TCloneItem* item, std::int32_t id) {
    std::string line = call + "=" + (result ? "True" : "False");
    // This gives a line such as "Alarm(0)=True AlarmCount(0)=1"; without a record, only
    // "Alarm(5)=False" is logged.
    if (item) line += " AlarmCount(" + om::IntToText(id) + ")=" + om::IntToText(item->AlarmCount);
    callLog(10, line);
}

}  // namespace

std::int32_t CloneItemNew() {
    std::vector<Slot>& slots = registry();
    std::size_t index = 0;
    while (index < slots.size() && slots[index].busy) ++index;
    if (index == slots.size()) slots.emplace_back();
    slotReset(slots[index]);
    slots[index].busy = true;
    return static_cast<std::int32_t>(index);
}

void CloneItemFree(std::int32_t id) {
    // An out-of-range or not-busy id changes nothing, so freeing twice does no harm. Objects stay
    // until the slot is reused.
    if (CloneItemFind(id)) registry()[id].busy = false;
}

TCloneItem* CloneItemFind(std::int32_t id) {
    std::vector<Slot>& slots = registry();
    // The negative check comes before the cast, so a negative id is never turned into a huge
    // index.
    if (id < 0 || static_cast<std::size_t>(id) >= slots.size() || !slots[id].busy) return nullptr;
    return slots[id].item.get();
}

TCloneItem* CloneItemAlarmed(std::int32_t id) {
    TCloneItem* item = CloneItemFind(id);
    return item && item->AlarmCount > 0 ? item : nullptr;
}

bool CloneAlarm(std::int32_t id) {
    std::string call = "Alarm(" + om::IntToText(id) + ")";
    callLog(11, call + "...");
    TCloneItem* item = CloneItemFind(id);
    bool result = false;
    if (item) {
        ++item->AlarmCount;
        // Only the first Alarm, which brings the count to 1, creates objects; later Alarms succeed
        // at once.
        result = item->AlarmCount > 1 || objectsCreate(*item);
        if (!result) {
            // The count goes back first, so a failed first Alarm leaves the record at 0.
            // ObjectsFree then clears anything made in part.
            --item->AlarmCount;
            objectsFree(*item);
        }
    }
    resultLog(call, result, item, id);
    return result;
}

bool CloneRetreat(std::int32_t id) {
    std::string call = "Retreat(" + om::IntToText(id) + ")";
    callLog(11, call + "...");
    TCloneItem* item = CloneItemFind(id);
    // Retreat on a count of 0 answers true with nothing changed; only the step from 1 to 0 frees
    // objects.
    if (item && item->AlarmCount > 0 && --item->AlarmCount == 0) objectsFree(*item);
    resultLog(call, item != nullptr, item, id);
    return item != nullptr;
}

}  // namespace fw
