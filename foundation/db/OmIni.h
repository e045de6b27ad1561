// TOmIni: the settings store. Settings are records of a record-database
// file, one per settings group, found by the value of their К property (the
// group's key). A store object reads and writes the record of its Key; its
// events (or a descendant's overrides) move the values between the record's
// property list and the caller's variables. A missing settings file is
// created on first use with its field dictionary.
#pragma once

#include <functional>
#include <string>

#include "OmBUse.h"

namespace om {

class TOmIni : public TOmBUse {
public:
    using SenderEvent = std::function<void(TOmIni& Sender)>;
    using SenderBaseEvent = std::function<void(TOmIni& Sender, TOmBase& Base)>;

    TOmIni() = default;

    // Field dictionary: К "Код", then what SystemDefine adds.
    void SystemRecordFill(TOmBase& Base, int N) override;
    // A record with a key is a settings group.
    [[nodiscard]] bool DataRecordIs(TOmBase& Base) override;

    // ReadBegin first (the caller's defaults), then the record of Key into
    // ReadDo. False when the record is missing, so the defaults stay.
    virtual bool Read();
    // Finds or makes the record of Key, lets WriteDo fill it and writes it;
    // true only when the record was written.
    [[nodiscard]] virtual bool Write();
    virtual void SystemDefine(TOmBase&) {}
    virtual void ReadBegin() {}
    virtual void ReadDo(TOmBase&) {}
    virtual void WriteDo(TOmBase&) {}

    std::string Key;
    SenderBaseEvent OnSystemDefine;
    SenderEvent OnReadBegin;
    SenderBaseEvent OnReadDo;
    SenderBaseEvent OnWriteDo;

private:
    [[nodiscard]] bool keyFind(TOmBase& Base);
};

}  // namespace om
