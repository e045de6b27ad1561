/*
 * Forwards the journal request to the shared document Execute export, passing this module's Id.
 */
#include "DllDocum.h"

namespace fw {

bool TDllDocum::Execute(const std::string& Caption, const std::string& G, int Year) const {
    return Call(exports::document::Execute, Id(), Caption.c_str(), G.c_str(), Year);
}

}  // namespace fw
