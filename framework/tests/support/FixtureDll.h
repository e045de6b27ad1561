// Helpers of the framework's tests: the fixture modules, a binding that
// reaches every export, and the host's own daily log.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Probes.h"
#include "files/OmFile.h"
#include "host/Tamo16.h"

inline std::string fixturePath(const std::string& name) { return OM_FIXTURE_DIR + name + ".so"; }

// A binding that may call any export, and reads the probes.
class TProbeDll : public fw::TTamo16 {
public:
    using TOmDll::Call;
    using TOmDll::Proc;

    explicit TProbeDll(const std::string& name = {}) {
        if (!name.empty()) Candidates = {fixturePath(name)};
    }

    std::string probe(const fw::Export<fw::exports::BoolIdBuf>& e, int capacity = 4096) const {
        std::string text;
        static_cast<void>(CallBoolIdBuf(e, {text, capacity}));  // the text is what is probed
        return text;
    }

    // The probe for another binding's instance of the same file.
    std::string probeFor(std::int32_t id, const fw::Export<fw::exports::BoolIdBuf>& e) const {
        fw::TOutBuffer buffer("", 4096);
        auto* fn = Proc(e);
        return fn && fn(id, buffer.Data(), buffer.Length()) ? buffer.ByLength() : "?";
    }
};

// The symbols a file defines for the dynamic linker.
inline std::set<std::string> dynamicSymbols(const std::string& file) {
    std::set<std::string> names;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("readelf --dyn-syms -W " + file).c_str(), "r"), pclose);
    char line[1024];
    while (pipe && fgets(line, sizeof line, pipe.get())) {
        char ndx[32], name[512];
        // Num: Value Size Type Bind Vis Ndx Name
        if (sscanf(line, "%*s %*s %*s %*s %*s %*s %31s %511s", ndx, name) == 2 && std::string(ndx) != "UND" &&
            std::string(ndx) != "Ndx")
            names.insert(name);
    }
    return names;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every log line written into the folder, without the time in front.
inline std::vector<std::string> logLines(const std::string& folder) {
    std::vector<std::string> lines;
    if (!std::filesystem::is_directory(folder)) return lines;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string text = readFile(entry.path());
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start + 13, end - start - 13));  // "HH:MM:SS.mmm "
    }
    return lines;
}

// The test program's own log, as the main program keeps it, for as long as
// the object lives.
class HostLog {
public:
    explicit HostLog(const std::string& folder, int level = 20) {
        om::LogSetup(folder, "Tamo[0]: ", 0, level);
        om::LogOn();
    }
    ~HostLog() { om::LogOff(); }
};
