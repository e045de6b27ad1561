/*
 * Implements the version gate for document modules and their three exports. Each export call
 * passes the module's instance id first.
 */
#include "DllDocum.h"

#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

bool DocVersionCheck(const TOmDll& Dll, std::string_view LogLead) {
    std::string version;
    Dll.VersionGet(version);
    // Compares the strings character by character. "20170301" passes, while "2016" and an empty
    // version, which is what a module without the export gives, fail.
    if (version >= kDocVersionMin) return true;
    const std::string file = om::StrQuoted(Dll.LoadedFileName());
    om::LogWrite(0, std::string(LogLead) + "ОТМЕНА! Устаревшая версия модуля "_cp + file + "!");
    om::MessageCancel("Внимание!"_cp, "\rУстаревшая версия модуля "_cp + file + "!\r", "Отмена"_cp);
    return false;
}

bool TDllDocum::Execute(const std::string& Caption, const std::string& G, int Year) const {
    return Call(exports::document::Execute, Id(), Caption.c_str(), G.c_str(), Year);
}

int TDllDocum::PerformDelete(const std::string& G) const {
    return Call(exports::document::PerformDelete, Id(), G.c_str(), 1);
}

// The module receives the address of Max and writes through it.
bool TDllDocum::FindNumMax(std::int32_t& Max) const { return Call(exports::document::FindNumMax, Id(), &Max); }

}  // namespace fw
