// TOmBUse: one record-database file as an application sees it: where it
// lies, which system records every file of its kind holds at the head of the
// record chain (record 1 is the field dictionary), how a missing file is
// created and filled, how an existing one is tested before use, and how the
// record cache follows changes made by other users. It never keeps the file
// open: every operation opens it with a fresh TOmBase and closes it again.
//
// Each fill hook has an event beside it; an assigned event is called instead
// of the virtual operation.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <string_view>

#include "OmBCache.h"
#include "OmBase.h"
#include "OmIndx.h"
#include "strings/OmSys.h"

namespace om {

class TOmBUse {
public:
    using BaseEvent = std::function<void(TOmBase& Base)>;
    using RecordFillEvent = std::function<void(TOmBase& Base, int N)>;

    TOmBUse();
    virtual ~TOmBUse() = default;
    TOmBUse(const TOmBUse&) = delete;
    TOmBUse& operator=(const TOmBUse&) = delete;

    const std::string& FileName() const { return fileName_; }
    // Stores the name and clears the cache. An empty name means no file:
    // every operation then does nothing and gives false.
    void FileNameSet(std::string_view Name);

    // Makes the file usable: creates it with its system and initial records
    // when missing; with CheckHeader tests its signature, with OpenTest also
    // that it opens (offering to release a hold left by a crash) and mends
    // what a stopped writer or a bad link left in its chains, with
    // SystemUpdate rewrites the system records. A failure ends with the
    // fatal box and false.
    [[nodiscard]] bool BaseControl(bool CheckHeader, bool OpenTest, bool SystemUpdate);
    // BaseControl with its three checks off, for an operation whose every
    // open of the file closes through BaseFinish: the cache follows the
    // file there, so it is not looked at once more before.
    [[nodiscard]] bool BaseReady();
    void SystemRecordsUpdate();
    // Appends the initial records of a file just created and builds its index.
    void InitialRecordsWrite();
    // The file's stamp differs from the one this object saw last.
    [[nodiscard]] bool BaseChanged();

    // The closing step of every operation that opened the file of a schema
    // whose cache is active: closes it, lets the cache follow the file and
    // remembers the file's stamp. Only it and the cache's update move the
    // stamp this object saw last on, so the cache is never taken for
    // current while it lacks another writer's change.
    void BaseFinish(TOmBase& Base);
    // The next operation takes the file as changed by another user: the
    // cache reads its records again, and a list over the file reloads.
    void LastStampForget() { LastStamp.Clear(); }

    [[nodiscard]] bool CacheActive() const { return cacheEnabled_ != 0; }
    void CacheEnable();
    void CacheClear() { cache_.Clear(); }
    // Brings the cache up to date after a change of the file; false when
    // that did not work (or there was nothing to update).
    [[nodiscard]] bool FindCacheUpdate();
    TOmBUseCache& Cache() { return cache_; }
    // When the file changed since this object saw it, the cache catches up
    // (or is emptied when that fails).
    void cacheFollow();

    // Hooks. Base is the open TOmBase whose property list is to be filled or
    // was written.
    virtual void AfterSystemRecords(TOmBase&) {}
    virtual void SystemRecordFill(TOmBase&, int /*N*/) {}
    virtual void AfterInitialRecords(TOmBase&) {}
    virtual void InitialRecordFill(TOmBase&, int /*N*/) {}
    // Called with the standard index before the initial records are written.
    virtual void IndexDefine(TOmIndx&) {}
    // Whether the record Base stands on, found at the place of system record
    // N > 1, is a data record rather than that system record. This layer
    // knows no data, so it takes every record there as the system record.
    [[nodiscard]] virtual bool DataRecordIs(TOmBase&) { return false; }

    int SystemCount = 1;
    int InitialCount = 0;
    // The file has a standard index beside it.
    bool IndexUsed = false;
    BaseEvent OnAfterSystemRecords;
    RecordFillEvent OnSystemRecordFill;
    BaseEvent OnAfterInitialRecords;
    RecordFillEvent OnInitialRecordFill;

private:
    [[nodiscard]] bool control(bool CheckHeader, bool OpenTest, bool SystemUpdate, bool follow);
    [[nodiscard]] bool cacheFollowHeld(TOmBase& Base);
    void systemRecordFill(TOmBase& Base, int N);
    void systemRecordPlace(TOmBase& Base, int N, bool& moved);

    std::string fileName_;
    // The stamp of the file this object saw last.
    TD_Class LastStamp;
    TOmBUseCache cache_;
    unsigned cacheEnabled_ = 0;
};

}  // namespace om
