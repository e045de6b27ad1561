#include "DllDocum.h"

namespace fw {

bool TDllDocum::Execute(const std::string& Caption, const std::string& G, int Year) const {
    return Call(exports::document::Execute, Id(), Caption.c_str(), G.c_str(), Year);
}

int TDllDocum::PerformDelete(const std::string& G) const {
    return Call(exports::document::PerformDelete, Id(), G.c_str(), 1);
}

bool TDllDocum::FindNumMax(std::int32_t& Max) const { return Call(exports::document::FindNumMax, Id(), &Max); }

}  // namespace fw
