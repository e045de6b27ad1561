// Stand-in message boxes until the windowing layer's boxes land: every box
// gives up (3) and is counted.
#include "OmMsg.h"

namespace om {
int tempBoxCount = 0;
std::string tempBoxLast;
static int box(const std::string& text) { ++tempBoxCount; tempBoxLast = text; return 3; }
int MessageOK(const std::string&, const std::string& t, const std::string&) { return box(t); }
int MessageOKTextLast(const std::string&, const std::string&, const std::string& t) { return box(t); }
int MessageCancel(const std::string&, const std::string& t, const std::string&) { return box(t); }
int MessageCancelTextLast(const std::string&, const std::string&, const std::string& t) { return box(t); }
int MessageOKCancel(const std::string&, const std::string& t, const std::string&, const std::string&) { return box(t); }
int MessageOKCancelTextLast(const std::string&, const std::string&, const std::string&, const std::string& t) { return box(t); }
int MessageYesNo(const std::string&, const std::string& t, const std::string&, const std::string&) { return box(t); }
int MessageRetryAbort(const std::string&, const std::string& t, const std::string&, const std::string&) { return box(t); }
int MessageRetryAbortTimed(const std::string&, const std::string& t, const std::string&, const std::string&, int, int) { return box(t); }
void InfoShow(const std::string&, const std::string&, const std::vector<std::string>&) {}
int InfoAsk(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&) { return 2; }
}
