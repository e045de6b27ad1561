// A small stand-in of the outside update host: it loads a download or disk
// module file and drives one instance in the order of the protocol.
#pragma once

#include <cstdint>
#include <string>

#include "UpdateFrame/UpdateExports.h"
#include "host/OmDllFrm.h"

struct UpdateHostRun {
    std::string Log;  // log folder
    int LogLevel = 20;
    std::string App, Data, Source, Omsoft, In, Download, Base, PrnApp, PrnPath;
};

class UpdateHost : public fw::TOmDllFrm {
public:
    explicit UpdateHost(const std::string& moduleFile) { Candidates = {moduleFile}; }

    using TOmDll::Call;

    // The base-address setter is PathUrlSet or PathDiskSet; Self chooses
    // ExecuteSelf. The answer of the run, or false when the module did not load.
    bool Run(const UpdateHostRun& r, const fw::Export<fw::exports::ProcIdStr>& baseSet, bool self = false) {
        if (!LoadQuiet()) return false;
        namespace ux = upd::exports;
        LogPathSet(r.Log);
        LogLevelSet(r.LogLevel);
        LogDefine();
        LogEnable();
        AppIconDefine({});
        for (auto [e, text] : {std::pair{&ux::PathAppSet, &r.App}, {&ux::PathDataSet, &r.Data},
                               {&ux::PathSourceSet, &r.Source}, {&ux::PathOmsoftSet, &r.Omsoft},
                               {&ux::PathInSet, &r.In}, {&ux::PathDownloadSet, &r.Download},
                               {&baseSet, &r.Base}, {&ux::PrnAppSet, &r.PrnApp}, {&ux::PrnPathSet, &r.PrnPath}})
            CallProcIdStr(*e, *text);
        bool result = false;
        if (Alarm()) {
            result = Call(self ? ux::ExecuteSelf : ux::Execute, Id());
            static_cast<void>(Retreat());
        }
        LogDisable();
        Unload();
        return result;
    }
};
