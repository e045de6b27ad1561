#include "library.h"

#include <dlfcn.h>
#include <link.h>

#include <string>

#include "native_name.h"

namespace os {

Library::~Library() { unload(); }

bool Library::load(std::string_view path) {
    unload();
    if (path.empty() || path.front() != '/') return false;
    handle_ = dlopen(toNative(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
}

void Library::unload() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

void* Library::symbol(const char* name) const {
    if (!handle_) return nullptr;
    void* address = dlsym(handle_, name);
    if (!address) return nullptr;
    // dlsym also searches the file's dependencies; an export that the module
    // lacks must not be answered by one of them.
    link_map* own = nullptr;
    link_map* owner = nullptr;
    Dl_info info{};
    if (dlinfo(handle_, RTLD_DI_LINKMAP, &own) != 0) return nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0) return nullptr;
    return owner == own ? address : nullptr;
}

}  // namespace os
