// No exception leaves a module: every export runs its body through a guard
// that logs what was raised and answers the export's failure value.
#pragma once

#include <exception>

namespace fw {

void ExportFailureLog(const char* exportName, const char* what) noexcept;

template <typename R, typename Body>
R ExportGuard(const char* exportName, R failure, Body body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        ExportFailureLog(exportName, e.what());
    } catch (...) {
        ExportFailureLog(exportName, "?");
    }
    return failure;
}

template <typename Body>
void ExportGuard(const char* exportName, Body body) noexcept {
    ExportGuard(exportName, 0, [&] {
        body();
        return 0;
    });
}

}  // namespace fw
