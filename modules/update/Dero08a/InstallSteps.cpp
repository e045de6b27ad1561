/*
 * Routes one installation's lines. Step writes a line to the module log and appends it to the
 * package log. Failure does the same and also collects the line when Messages is set. StatusSet
 * forwards text only when a Status handler is set.
 */
#include "InstallSteps.h"

#include "update/Markers.h"

namespace dero {

void InstallSteps::Step(std::string_view Line) {
    om::LogWrite(0, Line);
    upd::MarkerAppend(PackageLog, Line);
}

void InstallSteps::Failure(std::string_view Line) {
    Step(Line);
    if (Messages) Messages->emplace_back(Line);
}

void InstallSteps::StatusSet(const std::string& Text) const {
    if (Status) Status(Text);
}

}  // namespace dero
