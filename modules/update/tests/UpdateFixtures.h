// Files of the update tests: a list archive, a file with its folders, and
// a program folder that holds the install module's stand-in.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RarWriter.h"

inline std::string listArchive(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return rar4Archive({RarEntry("Pelmora.lst", text)});
}

inline void put(const std::string& file, const std::string& content = "x") {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// App with Dll/Dero08a.so, a copy of the module file given.
inline void appWithInstallModule(const std::string& app, const std::string& moduleFile) {
    std::filesystem::create_directories(app + "Dll");
    std::filesystem::copy_file(moduleFile, app + "Dll/Dero08a.so");
}

// App with the install module's stand-in, which records its calls.
inline void appWithInstallStandIn(const std::string& app) { appWithInstallModule(app, OM_UPDATE_APP "Dll/Dero08a.so"); }
