#include "HeldFile.h"

#include <mutex>
#include <unordered_map>

#include "DbLog.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace om {

namespace {

constexpr int kRetryMs = 2000;
constexpr int kRetry = 4;

// The files this process refused for their size, each with the header and
// size it had then.
class SizeRefusals {
public:
    static SizeRefusals& process() {
        static SizeRefusals refusals;
        return refusals;
    }
    // Whether this refusal is news; it is remembered either way.
    bool news(const std::string& file, const std::string& header, std::int64_t size) {
        std::lock_guard lock(mutex_);
        auto [it, added] = files_.try_emplace(file, header, size);
        if (added) return true;
        const bool changed = it->second.first != header || it->second.second != size;
        it->second = {header, size};
        return changed;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::pair<std::string, std::int64_t>> files_;
};

}  // namespace

std::string TextAround::with(std::string_view name) const {
    return before + std::string(name) + after;
}

bool boxGaveUp(int result) {
    return result == 2 || result == 3;
}

bool triedThrice(TOmFile& file, const std::function<bool()>& step) {
    for (int i = 0; i < 3; ++i)
        if (step() && file.Error().Ok()) return true;
    return false;
}

int HeldFile::ask(const TextAround& text) {
    return MessageRetryAbort(kind_.caption, text.with(file_.FileName()), "Повтор"_cp, "Отмена"_cp);
}

int HeldFile::askTimed(const std::string& text, int intervalMs, bool waitingHelps) {
    return MessageRetryAbortTimed(kind_.caption, text, "Повтор"_cp, "Отмена"_cp, intervalMs,
                                  waitingHelps ? kRetry : 0);
}

void HeldFile::notOursBox() {
    MessageCancelTextLast(kind_.caption, "Отмена"_cp, kind_.notOurs.with(file_.FileName()));
}

std::uint8_t HeldFile::holdOf(std::string_view header) const {
    return static_cast<std::uint8_t>(header[kind_.holdOffset]);
}

bool HeldFile::bytesWrite(int offset, std::string_view bytes) {
    return triedThrice(file_, [&] {
        file_.Error().Mask(~(feSeek | feRead | feWrite));
        file_.WriteAt(offset, bytes);
        return file_.Error().Ok();
    });
}

// One try: the file made (or, once made, opened again while it is still
// as this create left it) and filled.
HeldFile::Made HeldFile::createTry(std::string_view content, bool replace, bool& made) {
    if (made) {
        file_.FileOpenUnfilled(content);
    } else {
        if (replace) os::deleteFile(file_.FileName());
        file_.FileCreateNew();
    }
    if (file_.FileFoundExisting() && !replace) {
        file_.Error().Clear();  // nothing failed: the file is there to open
        return Made::Existing;
    }
    if (!file_.IsOpen()) return Made::Failed;
    made = true;
    file_.WriteAt(0, content);
    const bool written = file_.Error().Ok();
    file_.FileClose();
    return written ? Made::Filled : Made::Failed;
}

HeldFile::Made HeldFile::create(std::string_view content, bool replace) {
    bool made = false;
    for (;;) {
        for (int i = 0; i < 3; ++i) {
            const Made result = createTry(content, replace, made);
            if (result != Made::Failed) return result;
        }
        if (boxGaveUp(askTimed(kind_.createFailed.with(file_.FileName()), kRetryMs, file_.heldByOther()))) {
            // A file made but not filled has no header: every open of it
            // would fail with a box. Missing, it is made again when needed.
            if (made) file_.FileRemoveUnfilled(content);
            return Made::Failed;
        }
    }
}

// One positioned read: the header is all an open reads of its own.
bool HeldFile::readHeader(std::string& header) {
    return triedThrice(file_, [&] {
        file_.FileOpen();
        if (!file_.IsOpen()) return false;
        // What an earlier open's writes met is not this read's.
        file_.Error().Mask(~(feSeek | feRead | feWrite));
        header.resize(static_cast<std::size_t>(kind_.headerSize));
        header.resize(file_.ReadAt(0, header.data(), header.size()));
        if (header.size() < static_cast<std::size_t>(kind_.headerSize)) file_.Error().Add(feRead);
        if (file_.Error().Ok()) return true;
        file_.FileClose();
        return false;
    });
}

bool HeldFile::peek(std::string& header) {
    for (;;) {
        if (readHeader(header)) return true;
        if (boxGaveUp(askTimed(kind_.openFailed.with(file_.FileName()), kRetryMs, file_.heldByOther())))
            return false;
    }
}

bool HeldFile::ours(const std::string& header) {
    return kind_.signatureOk(header) && (!sizeFits_ || sizeFits_(header, file_.Size()));
}

// Closes the file and says why, unless it is one refused for its size before.
void HeldFile::refuse(const std::string& header) {
    const std::int64_t size = file_.Size();
    file_.FileClose();
    if (!kind_.signatureOk(header) || SizeRefusals::process().news(file_.FileName(), header, size)) notOursBox();
}

// Asked with the file let go, so that no other instance is kept out while
// the user reads the question.
bool HeldFile::releaseAgreed(std::uint8_t hold) {
    LogWrite(kDbTraceLevel, kind_.logName + ": hold byte " + IntToText(hold) + " left set by a writer that did not close " +
                     file_.FileName());
    bool agreed = MessageOKCancel("Внимание!"_cp, kind_.holdLeft(file_.FileName()), "Разрешить"_cp, "Отменить"_cp) == 1;
    LogWrite(kDbTraceLevel, kind_.logName + (agreed ? ": hold released" : ": hold kept"));
    return agreed;
}

// After the release the header is read again: another instance may have
// released the byte meanwhile, and then this open is an ordinary one.
HeldOpen HeldFile::open(std::string& header, bool quietRefusal) {
    bool agreed = false;
    for (;;) {
        if (!peek(header)) return HeldOpen::Failed;
        const bool isOurs = ours(header);
        if (!isOurs && quietRefusal) {
            file_.FileClose();
            return HeldOpen::NotOurs;
        }
        if (!isOurs) {
            refuse(header);
            return HeldOpen::Failed;
        }
        const std::uint8_t hold = holdOf(header);
        if (hold != 0 && !agreed) {
            file_.FileClose();
            if (!releaseAgreed(hold)) return HeldOpen::LeftHoldKept;
            agreed = true;
            continue;
        }
        if (bytesWrite(kind_.holdOffset, std::string(1, '\xFF')))
            return hold != 0 ? HeldOpen::LeftHoldReleased : HeldOpen::Opened;
        file_.FileClose();
        if (boxGaveUp(ask(kind_.holdTake))) return HeldOpen::Failed;
    }
}

// The stamp lies before the hold byte, with zero bytes between them
// (written, never read): a changed stamp and the release go in one write,
// which a writer cannot stop halfway, and a stamp the open did not change
// is not written again.
bool HeldFile::close(std::string_view stamp, std::string_view openStamp, bool keepHold) {
    std::string release(stamp);
    release.resize(std::size_t(kind_.holdOffset - kind_.stampOffset) + 1, '\0');
    for (;;) {
        bool written;
        if (keepHold)
            written = bytesWrite(kind_.stampOffset, stamp);
        else if (stamp == openStamp)
            written = bytesWrite(kind_.holdOffset, std::string(1, '\0'));
        else
            written = bytesWrite(kind_.stampOffset, release);
        if (!written) {
            if (boxGaveUp(ask(kind_.holdRelease))) {
                file_.FileClose();
                return false;
            }
            continue;
        }
        bool closed = triedThrice(file_, [&] {
            file_.Error().Mask(~feClose);
            file_.FileCloseChecked();
            return !file_.IsOpen();
        });
        if (closed) return !keepHold;
        if (boxGaveUp(ask(kind_.closeFailed))) {
            file_.FileClose();
            return false;
        }
    }
}

}  // namespace om
