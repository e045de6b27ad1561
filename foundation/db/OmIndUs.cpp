#include "OmIndUs.h"

#include "DbLog.h"
#include "OmBase.h"
#include "text/cp1251.h"

namespace om {

TOmIndUs::TOmIndUs() {
    names_ = {"К"_cp, "Г"_cp};
}

bool TOmIndUs::IndxBuild(TOmBase* Database) {
    LogWrite(kDbTraceLevel, "OmIndUs: IndxBuild...");
    bool ok = Database && !names_.empty() && IndxOpenAnew();
    if (ok) {
        Clear();
        std::string names;
        for (const auto& name : names_) names += name + '\0';
        std::string name, values;
        while (Database->RecordNext()) {
            if (!Database->RecordNameFind(names, name, values)) continue;
            int entry = EntryAdd(name, values.substr(0, values.find('\0')));
            NumberSet(entry, 0, Database->blockPosition());
        }
        StoredStamp().Assign(Database->Stamp());
        bool saved = Database->Error().Ok() && IndxSave();
        // Entries of a walk that stopped short, or that did not all reach
        // the file, are no index: the header keeps no stamp of the file, so
        // that no look-up trusts it and the next writer builds it again. Nor
        // are those of a file whose write failed in this open: its close
        // mends it first.
        if (!saved || Error().Failed() || Database->WriteFailed()) StoredStamp().Clear();
        LogWrite(kDbTraceLevel, "OmIndUs: IndxBuild: Stamp:=" + StoredStamp().Text());
        IndxClose();
        ok = saved && Error().Ok();
        // What the walk met is the index's failure (its box has told the
        // user): the operation that asked for the index goes on without it,
        // and its own reads meet what they meet.
        if (!ok) Database->Error().Mask(~(feSeek | feRead));
    }
    LogWrite(kDbTraceLevel, "OmIndUs: IndxBuild Done");
    return ok;
}

}  // namespace om
