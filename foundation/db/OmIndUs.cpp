#include "OmIndUs.h"

#include "OmBase.h"
#include "text/cp1251.h"

namespace om {

TOmIndUs::TOmIndUs() {
    names_ = {"К"_cp, "Г"_cp};
}

bool TOmIndUs::IndxBuild(TOmBase* Database) {
    LogWrite(20, "OmIndUs: IndxBuild...");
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
        LogWrite(20, "OmIndUs: IndxBuild: Stamp:=" + StoredStamp().Text());
        IndxClose();
        ok = saved && Error().Ok();
    }
    LogWrite(20, "OmIndUs: IndxBuild Done");
    return ok;
}

}  // namespace om
