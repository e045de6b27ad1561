// A small stand-in of the outside update host: it loads a download or disk
// module file and drives one instance in the order of the protocol. The
// install module has no In, Download or base address: those setters are
// missing there and the binding passes them by.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "UpdateFrame/UpdateExports.h"
#include "host/OmDllFrm.h"

struct UpdateHostRun {
    std::string Log;  // log folder
    int LogLevel = 20;
    std::string App, Data, Source, Omsoft, In, Download, Base, PrnApp, PrnPath;
};

// The folders of a run beneath Root, made: App, Log, In, Download, Source,
// Data and Omsoft; no base address.
inline UpdateHostRun UpdateHostFolders(const std::string& Root) {
    UpdateHostRun r;
    for (auto [field, name] : {std::pair{&UpdateHostRun::App, "App/"}, {&UpdateHostRun::Log, "Log/"},
                               {&UpdateHostRun::In, "In/"}, {&UpdateHostRun::Download, "Download/"},
                               {&UpdateHostRun::Source, "Source/"}, {&UpdateHostRun::Data, "Data/"},
                               {&UpdateHostRun::Omsoft, "Omsoft/"}}) {
        r.*field = Root + name;
        std::filesystem::create_directories(r.*field);
    }
    return r;
}

class UpdateHost : public fw::TOmDllFrm {
public:
    explicit UpdateHost(const std::string& moduleFile) { Candidates = {moduleFile}; }

    using TOmDll::Call;

    // The base-address setter is PathUrlSet or PathDiskSet; Self chooses
    // ExecuteSelf. The answer of the run, or false when the module did not load.
    bool Run(const UpdateHostRun& r, const fw::Export<fw::exports::ProcIdStr>& baseSet, bool self = false) {
        namespace ux = upd::exports;
        return drive(r, &baseSet, [&] { return Call(self ? ux::ExecuteSelf : ux::Execute, Id()) ? 1 : 0; }) == 1;
    }

    // The install module's run: its integer answer, or 0 when it did not load.
    std::int32_t RunInstall(const UpdateHostRun& r) {
        return drive(r, nullptr, [&] { return Call(upd::exports::InstallExecute, Id()); });
    }

private:
    template <class Execute>
    std::int32_t drive(const UpdateHostRun& r, const fw::Export<fw::exports::ProcIdStr>* baseSet, Execute execute) {
        if (!LoadQuiet()) return 0;
        namespace ux = upd::exports;
        LogPathSet(r.Log);
        LogLevelSet(r.LogLevel);
        LogDefine();
        LogEnable();
        AppIconDefine({});
        for (auto [e, text] : {std::pair{&ux::PathAppSet, &r.App}, {&ux::PathDataSet, &r.Data},
                               {&ux::PathSourceSet, &r.Source}, {&ux::PathOmsoftSet, &r.Omsoft},
                               {&ux::PathInSet, &r.In}, {&ux::PathDownloadSet, &r.Download},
                               {baseSet, &r.Base}, {&ux::PrnAppSet, &r.PrnApp}, {&ux::PrnPathSet, &r.PrnPath}})
            if (e) CallProcIdStr(*e, *text);
        std::int32_t result = 0;
        if (Alarm()) {
            result = execute();
            static_cast<void>(Retreat());
        }
        LogDisable();
        Unload();
        return result;
    }
};
