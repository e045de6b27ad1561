// The protocol that record-database files and index files share: a header
// with a signature, a change stamp and a hold byte; opening takes the file
// with no sharing and sets the hold byte, closing clears it and writes the
// stamp. Header steps are tried three times before the user is asked.
//
// A timed box presses "Повтор" by itself only while waiting can help: when
// another holder has the file. Any other failure (a missing or unreadable
// file, a short header) waits for the user, so a file that cannot open never
// retries without end.
//
// A holder keeps the file with no sharing from open to close, so a hold byte
// found set by an open that got the file was left by a writer that ended
// without closing it: waiting cannot help, and the user is offered the
// release instead. Closing writes the stamp and clears the hold byte in one
// write, so a writer that stops there leaves the byte set, never a changed
// file under its old stamp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "files/OmFile.h"

namespace om {

// A message text around the file name: before + name + after.
struct TextAround {
    std::string before;
    std::string after;
    std::string with(std::string_view name) const;
};

struct HeldFileKind {
    std::string caption;  // of every box
    std::string logName;  // "OmBase" or "OmIndx"
    int headerSize;
    int stampOffset;
    int holdOffset;
    bool (*signatureOk)(std::string_view header);
    TextAround createFailed;
    TextAround openFailed;
    TextAround notOurs;
    std::string (*holdLeft)(std::string_view name);  // the question of the release
    TextAround holdTake;
    TextAround holdRelease;
    TextAround closeFailed;
};

// True when a box answer means "give up" (Отмена, Esc or the window closed).
bool boxGaveUp(int result);

// Runs `step` up to three times until it leaves no flag on the file.
bool triedThrice(TOmFile& file, const std::function<bool()>& step);

// How an open under the hold byte ended.
enum class HeldOpen {
    Failed,            // a box said why; the file is closed
    Opened,            // the file is ours
    LeftHoldReleased,  // ours, after the user released a hold left set
    LeftHoldKept,      // the user kept a hold left set; the file is closed
    NotOurs,           // of another kind or size, refused without a box; closed
};

inline bool isOpen(HeldOpen opened) {
    return opened == HeldOpen::Opened || opened == HeldOpen::LeftHoldReleased;
}

class HeldFile {
public:
    // Whether a file whose header is already of this kind has a size that
    // fits it, when not every size does. A file refused for its size is
    // reported once while it stays as it was (same header, same size): every
    // look-up opens it anew, and until it is rebuilt each would box again.
    using SizeFits = std::function<bool(std::string_view header, std::int64_t size)>;

    HeldFile(TOmFile& file, const HeldFileKind& kind, SizeFits sizeFits = {})
        : file_(file), kind_(kind), sizeFits_(std::move(sizeFits)) {}

    // How a create ended.
    enum class Made {
        Filled,    // made with its first bytes; closed
        Existing,  // another process made the file first; nothing written
        Failed,    // a box said why; the user gave up
    };

    // Creates the file with the given first bytes and leaves it closed. A
    // file that holds records is never emptied: one found made is left to
    // be opened as such, and one the user gave up filling is removed only
    // while it is still as this create left it. With `replace` a file of
    // the name is removed first (a derived file, as a stale index, or a
    // copy's target), unless another holder has it.
    Made create(std::string_view content, bool replace = false);

    // Opens the file and reads the header without looking at the hold byte;
    // the file stays open on success. Asks with the timed open box.
    bool peek(std::string& header);

    // Opens under the hold byte: refuses a file of another kind (box, or
    // NotOurs without one when quietRefusal), offers to release a hold byte
    // left set, then sets it. The file stays open.
    HeldOpen open(std::string& header, bool quietRefusal = false);

    // Writes the stamp (unless it is `openStamp`, the one the open found),
    // clears the hold byte (unless `keepHold`) and closes. A user who gives up at the stamp or the hold byte lets the
    // file go with its hold byte set, as a holder that stopped leaves it,
    // for the next opener's release: a handle kept open would make every
    // later open of the file in this process wait on itself. With
    // `keepHold` the file is let go just so and the result is false.
    bool close(std::string_view stamp, std::string_view openStamp, bool keepHold = false);

    // The one-button box for a file of another kind.
    void notOursBox();

    std::uint8_t holdOf(std::string_view header) const;

private:
    Made createTry(std::string_view content, bool replace, bool& made);
    bool readHeader(std::string& header);
    int ask(const TextAround& text);
    int askTimed(const std::string& text, int intervalMs, bool waitingHelps);
    bool bytesWrite(int offset, std::string_view bytes);
    bool ours(const std::string& header);
    void refuse(const std::string& header);
    bool releaseAgreed(std::uint8_t hold);

    TOmFile& file_;
    const HeldFileKind& kind_;
    SizeFits sizeFits_;
};

}  // namespace om
