// How an instance of the main program gives way to the others: the wait at
// start-up while another instance runs a service procedure, and the guard
// of the service procedures themselves, which run only while this instance
// runs alone and holds the wait request.
#pragma once

#include <functional>
#include <string>

namespace tamo {

// Tells the user why a service procedure does not run: the reason for the
// log line and the text for the box.
using Refusal = std::function<void(const std::string& Reason, const std::string& Text)>;

// Waits, with one box that looks again every 3 seconds and closes by itself
// when the wait is over, while another running instance holds the wait
// request; stale lock and wait files are deleted on the way. False when the
// user cancelled.
bool StartupWait();

// True when this instance runs alone; else Refuse with "БЛОКИРОВКА".
bool SoleInstance(const Refusal& Refuse);

// Runs Procedure under the wait request while this instance runs alone. The
// request is taken first and the instances counted after, so that an
// instance starting meanwhile either waits or is counted.
void ServiceRun(const Refusal& Refuse, const std::function<void()>& Procedure);

}  // namespace tamo
