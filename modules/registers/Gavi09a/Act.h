// The act of acceptance of work T-73: the works an employee performed under
// a fixed-term contract, each with its sum, the advance and the amount
// payable, accepted by the employer's representative, the head of the
// subdivision and the chief accountant; numbered in its own journal,
// printed on a landscape page.
#pragma once

#include <vector>

#include "document/DocumentModule.h"

namespace fw {
class TFormDocument;
}

namespace gavi09a {

const fw::DocumentModule& Act();

// The work lines ТН, ТР, ТС on the panel "PanelB", kept in the order of
// adding, shown sorted by number as text, their sums totalled.
const fw::LineTable& WorkLines();
inline constexpr const char* kWorks = "PanelB";

// The journal's columns 2 to 9: number, date, the employee, the works.
std::vector<fw::GardColumn> ActColumns();

fw::PrintForm PrintedT73();

// "Всего к выплате" (EditVsego) recomputed from the works and the advance
// as they stand: after loading, on every change of the works and of the
// advance.
void PayableShow(fw::TFormDocument& Editor);

}  // namespace gavi09a
