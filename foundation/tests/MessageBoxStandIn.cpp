// Stand-ins for the message boxes these tests reach, until the boxes of the
// windowing layer are linked: every box gives up at once.
#include "OmMsg.h"

namespace om {

int MessageOK(const std::string&, const std::string&, const std::string&) { return 2; }
int MessageOKCancel(const std::string&, const std::string&, const std::string&, const std::string&) { return 2; }
int MessageRetryAbort(const std::string&, const std::string&, const std::string&, const std::string&) { return 3; }

}  // namespace om
