// The protocol that record-database files and index files share: a header
// with a signature, a change stamp and a hold byte; opening takes the file
// with no sharing and sets the hold byte, closing clears it and writes the
// stamp. Header steps are tried three times before the user is asked.
//
// A timed box presses "Повтор" by itself only while waiting can help: when
// another holder has the file or the hold byte is set. Any other failure
// (a missing or unreadable file, a short header) waits for the user, so a
// file that cannot open never retries without end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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
    int headerSize;
    int stampOffset;
    int holdOffset;
    bool (*signatureOk)(std::string_view header);
    TextAround createFailed;
    TextAround openFailed;
    TextAround notOurs;
    TextAround held;  // the seconds follow `after`, then heldTail
    std::string heldTail;
    TextAround holdTake;
    TextAround holdRelease;
    TextAround closeFailed;
};

// True when a box answer means "give up" (Отмена, Esc or the window closed).
bool boxGaveUp(int result);

// Runs `step` up to three times until it leaves no flag on the file.
bool triedThrice(TOmFile& file, const std::function<bool()>& step);

class HeldFile {
public:
    HeldFile(TOmFile& file, const HeldFileKind& kind) : file_(file), kind_(kind) {}

    // Creates the file with the given first bytes and leaves it closed.
    bool create(std::string_view content);

    // Opens the file and reads the header without looking at the hold byte;
    // the file stays open on success. Asks with the timed open box.
    bool peek(std::string& header);

    // Opens under the hold byte: refuses a file of another kind (box, false),
    // waits while the hold byte is set, then sets it. The file stays open.
    bool open(std::string& header);

    // Clears the hold byte, writes the stamp and closes.
    bool close(std::string_view stamp);

    // The one-button box for a file of another kind.
    void notOursBox();

    std::uint8_t holdOf(std::string_view header) const;

private:
    bool readHeader(std::string& header);
    int ask(const TextAround& text);
    int askTimed(const std::string& text, int intervalMs, bool waitingHelps);
    bool byteWrite(int offset, std::uint8_t value);

    TOmFile& file_;
    const HeldFileKind& kind_;
};

}  // namespace om
