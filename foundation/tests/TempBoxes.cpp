// Stand-in message boxes until the windowing layer's boxes land.
#include "OmMsg.h"

#include "BoxScript.h"

namespace {
// active is set by BoxScript's constructor and cleared by its destructor, so only the most recent
// script receives boxes. When an inner script ends, none is active any more.
BoxScript* active = nullptr;
// Logs "caption|text" into shown and returns the script's answer. With no script or no answer it
// returns 3.
int box(const std::string& caption, const std::string& text) {
    if (!active) return 3;
    active->shown.push_back(caption + "|" + text);
    return active->answer ? active->answer(text) : 3;
}
}  // namespace

BoxScript::BoxScript() { active = this; }
BoxScript::~BoxScript() { active = nullptr; }

namespace om {
// Each box kind passes only its caption and main text to box; the TextLast kinds take the text
// from their last parameter, and the other labels are dropped.
int MessageOK(const std::string& c, const std::string& t, const std::string&) { return box(c, t); }
int MessageOKTextLast(const std::string& c, const std::string&, const std::string& t) { return box(c, t); }
int MessageCancel(const std::string& c, const std::string& t, const std::string&) { return box(c, t); }
int MessageCancelTextLast(const std::string& c, const std::string&, const std::string& t) { return box(c, t); }
int MessageOKCancel(const std::string& c, const std::string& t, const std::string&, const std::string&) { return box(c, t); }
int MessageOKCancelTextLast(const std::string& c, const std::string&, const std::string&, const std::string& t) { return box(c, t); }
int MessageYesNo(const std::string& c, const std::string& t, const std::string&, const std::string&) { return box(c, t); }
int MessageRetryAbort(const std::string& c, const std::string& t, const std::string&, const std::string&) { return box(c, t); }
int MessageRetryAbortTimed(const std::string& c, const std::string& t, const std::string&, const std::string&, int, int) { return box(c, t); }
// Info boxes bypass the script: nothing is logged, and InfoAsk always returns 2.
void InfoShow(const std::string&, const std::string&, const std::vector<std::string>&) {}
int InfoAsk(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&) { return 2; }
}  // namespace om
