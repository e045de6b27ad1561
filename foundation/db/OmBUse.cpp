#include "OmBUse.h"

#include "BaseFormat.h"
#include "DbLog.h"
#include "OmIndUs.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace om {

namespace {

// The fatal box of BaseControl, by the stage that failed.
void baseControlBox(int stage) {
    std::string_view text;
    switch (stage) {
        case 1: text = "\rОшибка создания файла базы данных!\rВозможно на диске нет свободного места\rили диск неисправен!"_cpv; break;
        case 2: text = "\rФайл не является Базой Данных!"_cpv; break;
        case 3: text = "\rОшибка восстановления доступа к Базе Данных!"_cpv; break;
        case 4: text = "\rОшибка корректировки структуры Базы Данных!"_cpv; break;
        default: text = "\rОшибка доступа к файлу! Возможно диск неисправен!"_cpv; break;
    }
    MessageCancel("Системная ошибка"_cp, std::string(text) + "\r\rСообщите об этом обслуживающему персоналу.\r"_cp,
                  "Завершить"_cp);
}

}  // namespace

TOmBUse::TOmBUse() { CacheEnable(); }

void TOmBUse::FileNameSet(std::string_view Name) {
    fileName_ = Name;
    CacheClear();
}

void TOmBUse::CacheEnable() {
    if (cacheEnabled_ == UINT_MAX) return;
    if (++cacheEnabled_ == 1) CacheClear();
}

bool TOmBUse::BaseChanged() {
    if (fileName_.empty()) return false;
    TOmBase base;
    base.FileNameSet(fileName_);
    return base.BaseStampRead() && base.Stamp().Compare(LastStamp) != 0;
}

bool TOmBUse::FindCacheUpdate() {
    LogWrite(kDbTraceLevel, "OmBUse: FindCacheUpdate...");
    bool ok = false;
    if (!fileName_.empty() && CacheActive() && !cache_.empty()) {
        TOmBase base;
        base.FileNameSet(fileName_);
        if (base.BaseOpen()) {
            ok = cache_.refreshFrom(base);
            base.BaseClose();
            LastStamp.Assign(base.Stamp());
        }
    }
    LogWrite(kDbTraceLevel, "OmBUse: FindCacheUpdate Done");
    return ok;
}

// An empty cache has nothing to follow: the file is not even looked at.
void TOmBUse::cacheFollow() {
    if (CacheActive() && !cache_.empty() && BaseChanged() && !FindCacheUpdate()) CacheClear();
}

// While an operation holds the file no other writer can change it, so the
// cache follows the file from that open, before the close, instead of
// through one more open after every write. When the open found the stamp
// this object saw last, no other writer came in between: the open's own
// writes are all that changed, and the cache takes them as they were
// written, whatever it holds. Otherwise it reads its records again; what
// those reads meet is no fault of the operation, and its caller may still
// use the record it stood on: both are left as they were. False when the
// cache has to follow the file after the close.
bool TOmBUse::cacheFollowHeld(TOmBase& Base) {
    if (Base.OpenState() != base::kHoldOpen || Base.Error().Failed() || Base.WriteFailed() || !CacheActive() ||
        cache_.empty())
        return false;
    if (Base.Stamp().Compare(LastStamp) == 0) return true;
    if (Base.OpenStamp().Compare(LastStamp) == 0 && Base.OwnWritesKnown()) {
        LogWrite(kDbTraceLevel, "OmBUse: CacheFollowHeld: own writes " + IntToText(int(Base.OwnWrites().size())));
        cache_.ownWritesTake(Base.OwnWrites());
        return true;
    }
    LogWrite(kDbTraceLevel, "OmBUse: CacheFollowHeld...");
    const std::uint32_t at = Base.blockPosition();
    PropList record;
    record.PropListTake(Base);
    if (!cache_.refreshFrom(Base)) CacheClear();
    Base.Error().Clear();
    Base.PropListTake(record);
    Base.blockPositionSet(at);
    LogWrite(kDbTraceLevel, "OmBUse: CacheFollowHeld Done");
    return true;
}

// A close that failed leaves the file to the next opener's release and
// mend: the cache cannot follow a file it would have to open against that
// hold, so it starts afresh, and so does whatever compares the stamp.
void TOmBUse::BaseFinish(TOmBase& Base) {
    const bool followed = cacheFollowHeld(Base);
    if (!Base.BaseClose()) {
        CacheClear();
        LastStampForget();
        return;
    }
    if (!followed) cacheFollow();
    LastStamp.Assign(Base.Stamp());
}

bool TOmBUse::BaseControl(bool CheckHeader, bool OpenTest, bool SystemUpdate) {
    return control(CheckHeader, OpenTest, SystemUpdate, true);
}

bool TOmBUse::BaseReady() { return control(false, false, false, false); }

bool TOmBUse::control(bool CheckHeader, bool OpenTest, bool SystemUpdate, bool follow) {
    if (fileName_.empty()) return false;
    int stage = 0;
    bool result = false;
    TOmBase base;
    base.FileNameSet(fileName_);
    try {
        // Made only when the name is not there: a file made meanwhile by
        // another process is taken as it stands.
        bool exists = base.FileExists();
        if (!exists) {
            stage = 1;
            if (base.BaseCreate()) {
                CacheClear();
                SystemRecordsUpdate();
                InitialRecordsWrite();
            }
            exists = base.CreateFoundExisting();
            result = base.Error().Ok() && !exists;
        }
        if (exists && CheckHeader) {
            stage = 2;
            result = base.BaseCheckHeader();
            if (result && OpenTest) {
                stage = 0;
                // The open mends the file itself when it releases a hold that
                // a stopped writer left; a file closed cleanly needs no walk.
                if (base.BaseOpen()) {
                    BaseFinish(base);
                } else if (base.BaseHoldCheck()) {
                    // The open has offered the release already when it found the hold left set.
                    stage = 3;
                    result = false;
                    if (!base.HoldLeftKept() &&
                        MessageOKCancel("Внимание!"_cp, TOmBase::HoldLeftText(), "Разрешить"_cp, "Отменить"_cp) == 1) {
                        result = base.BaseHoldFree();
                        if (result) cacheFollow();
                    }
                }
            }
            if (SystemUpdate && result) {
                stage = 4;
                SystemRecordsUpdate();
                result = base.Error().Ok();
            }
        } else if (exists) {
            result = true;
            if (follow) cacheFollow();
        }
    } catch (...) {
        baseControlBox(stage);
        throw;
    }
    if (!result) baseControlBox(stage);
    return result;
}

void TOmBUse::systemRecordFill(TOmBase& Base, int N) {
    if (OnSystemRecordFill)
        OnSystemRecordFill(Base, N);
    else
        SystemRecordFill(Base, N);
}

void TOmBUse::SystemRecordsUpdate() {
    if (fileName_.empty()) return;
    TOmBase base;
    base.FileNameSet(fileName_);
    TOmIndUs index;
    index.FileNameSet(fileName_);
    if (!base.BaseOpen()) return;
    auto finish = [&] {
        BaseFinish(base);
        if (OnAfterSystemRecords)
            OnAfterSystemRecords(base);
        else
            AfterSystemRecords(base);
    };
    try {
        index.DatabaseStamp().Assign(base.Stamp());
        bool moved = false;
        for (int n = 1; n <= SystemCount; ++n) {
            if (base.RecordGo(n) && (n == 1 || !DataRecordIs(base))) {
                if (!base.RecordEdit()) continue;
                systemRecordFill(base, n);
                base.RecordUpdate();
            } else if (base.Error().Ok()) {
                base.PropClear();
                systemRecordFill(base, n);
                systemRecordPlace(base, n, moved);
            }
        }
        // A data record that moved has a new position: its index entry goes
        // with a rebuild.
        if (IndexUsed) {
            if (moved && base.RecordGo(SystemCount))
                index.IndxBuild(&base);
            else
                index.IndxStampUpdate(base.Stamp());
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// Links system record N, which the file lacks, right after system record
// N - 1, so that the system records stay at the head of the chain. A data
// record standing there moves to the end of the chain and the system record
// takes its blocks; the copy is written first, so a failure in between
// leaves the data record twice rather than lost.
void TOmBUse::systemRecordPlace(TOmBase& Base, int N, bool& moved) {
    if (Base.propsEmpty()) return;  // a record cannot be empty
    if (!(Base.RecordGo(N - 1) && Base.RecordNext())) {
        if (Base.Error().Ok()) Base.RecordAppend();
        return;
    }
    PropList system;
    system.PropListTake(Base);
    const std::uint32_t place = Base.blockPosition();
    if (!Base.RecordRead() || !Base.RecordAppend()) return;
    moved = true;
    if (!Base.BlockSeek(place) || !Base.RecordEdit()) return;
    Base.PropListTake(system);
    Base.RecordUpdate();
}

void TOmBUse::InitialRecordsWrite() {
    if (fileName_.empty()) return;
    TOmBase base;
    base.FileNameSet(fileName_);
    TOmIndUs index;
    index.FileNameSet(fileName_);
    IndexDefine(index);
    if (!base.BaseOpen()) return;
    index.DatabaseStamp().Assign(base.Stamp());
    for (int n = 1; n <= InitialCount; ++n) {
        base.PropClear();
        if (OnInitialRecordFill)
            OnInitialRecordFill(base, n);
        else
            InitialRecordFill(base, n);
        base.PropSort();
        base.RecordAppend();
    }
    if (IndexUsed && base.RecordGo(SystemCount)) index.IndxBuild(&base);
    BaseFinish(base);
    if (OnAfterInitialRecords)
        OnAfterInitialRecords(base);
    else
        AfterInitialRecords(base);
}

}  // namespace om
