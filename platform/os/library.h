// Plug-in files loaded at run time. Only an absolute path is loaded, so which
// file a module is never depends on the current folder or on the loader's
// search path. Each file is loaded with its symbols kept to itself, so two
// modules never share state through their own copies of a library.
#pragma once

#include <string_view>

namespace os {

class Library {
public:
    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();  // unloads

    // Path is Windows-1251; an empty or relative path is refused.
    bool load(std::string_view path);
    void unload();
    bool isLoaded() const { return handle_ != nullptr; }

    // The address of the export Name defined by this file itself (not by a
    // library it depends on), or null; null also while nothing is loaded.
    void* symbol(const char* name) const;

private:
    void* handle_ = nullptr;
};

}  // namespace os
