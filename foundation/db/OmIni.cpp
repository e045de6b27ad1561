/*
 * Reads and writes one settings record. Each call opens its own TOmBase on FileName() and finds
 * the record whose kKeyField holds Key, searching from record 1. It passes that record to the
 * event when one is set, else to the virtual hook, and finishes the base with BaseFinish either
 * way.
 */
#include "OmIni.h"

#include "text/cp1251.h"

namespace om {

namespace {

constexpr std::string_view kKeyField = "К"_cpv;

}  // namespace

void TOmIni::SystemRecordFill(TOmBase& Base, int N) {
    // Only system record 1 receives the field dictionary; any other N leaves Base untouched.
    if (N != 1) return;
    Base.ValueSet(kKeyField, "Код"_cp);
    if (OnSystemDefine)
        OnSystemDefine(*this, Base);
    else
        SystemDefine(Base);
}

bool TOmIni::DataRecordIs(TOmBase& Base) {
    std::string values;
    return Base.RecordValueRead(kKeyField, values);
}

// The search starts after record 1 whatever the number of system records.
bool TOmIni::keyFind(TOmBase& Base) { return Base.RecordGo(1) && Base.RecordFind(kKeyField, Key); }

bool TOmIni::Read() {
    if (OnReadBegin)
        OnReadBegin(*this);
    else
        ReadBegin();
    // This runs after the begin hook, so the caller's defaults are set even when no file is used.
    if (FileName().empty() || !BaseReady()) return false;
    TOmBase base;
    base.FileNameSet(FileName());
    bool done = false;
    if (base.BaseOpen()) {
        if (keyFind(base) && base.RecordRead()) {
            if (OnReadDo)
                OnReadDo(*this, base);
            else
                ReadDo(base);
            done = true;
        }
        BaseFinish(base);
    }
    // Success needs both a found and read record and no error left on the base after BaseFinish.
    return done && base.Error().Ok();
}

bool TOmIni::Write() {
    if (FileName().empty() || !BaseReady()) return false;
    TOmBase base;
    base.FileNameSet(FileName());
    if (!base.BaseOpen()) return false;
    bool written = false;
    const bool exists = keyFind(base);
    // A record that exists but cannot be prepared for the update is not
    // written, and the write reports that.
    if (!exists || base.RecordEdit()) {
        // A new record starts from an empty property list, not from whatever the base's list held.
        if (!exists) base.PropClear();
        base.ValueSet(kKeyField, Key);
        if (OnWriteDo)
            OnWriteDo(*this, base);
        else
            WriteDo(base);
        base.PropSort();
        written = exists ? base.RecordUpdate() : base.RecordAppend();
    }
    BaseFinish(base);
    return written && base.Error().Ok();
}

}  // namespace om
