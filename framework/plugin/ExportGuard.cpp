#include "ExportGuard.h"

#include <string>

#include "files/OmFile.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

void ExportFailureLog(const char* exportName, const char* what) noexcept {
    try {
        om::LogWrite(0, std::string(exportName) + ": ИСКЛЮЧЕНИЕ! "_cp + what);
    } catch (...) {
        // Nothing is left to report with.
    }
}

}  // namespace fw
