// The exports of the update service's modules beyond the generic ones:
// the folder setters of an instance and the runs.
#pragma once

#include "protocol/OmExports.h"

namespace upd::exports {

using fw::Export;
namespace sig = fw::exports;

inline constexpr Export<sig::ProcIdStr> PathAppSet{"PathAppSet"};
inline constexpr Export<sig::ProcIdStr> PathDataSet{"PathDataSet"};
inline constexpr Export<sig::ProcIdStr> PathSourceSet{"PathSourceSet"};
inline constexpr Export<sig::ProcIdStr> PathOmsoftSet{"PathOmsoftSet"};
inline constexpr Export<sig::ProcIdStr> PathInSet{"PathInSet"};
inline constexpr Export<sig::ProcIdStr> PathDownloadSet{"PathDownloadSet"};
inline constexpr Export<sig::ProcIdStr> PathUrlSet{"PathUrlSet"};    // the download module
inline constexpr Export<sig::ProcIdStr> PathDiskSet{"PathDiskSet"};  // the disk module
inline constexpr Export<sig::ProcIdStr> PrnAppSet{"PrnAppSet"};
inline constexpr Export<sig::ProcIdStr> PrnPathSet{"PrnPathSet"};
inline constexpr Export<sig::BoolId> Execute{"Execute"};
inline constexpr Export<sig::BoolId> ExecuteSelf{"ExecuteSelf"};
// The install module answers its run as an integer, non-zero for success.
inline constexpr Export<sig::FuncId> InstallExecute{"Execute"};

}  // namespace upd::exports
