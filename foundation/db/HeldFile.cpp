#include "HeldFile.h"

#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace om {

namespace {

constexpr int kRetryMs = 2000;
constexpr int kRetry = 4;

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

bool HeldFile::byteWrite(int offset, std::uint8_t value) {
    return triedThrice(file_, [&] {
        file_.Seek(offset);
        file_.ByteWrite(value);
        return file_.Error().Ok();
    });
}

bool HeldFile::create(std::string_view content) {
    for (;;) {
        bool created = triedThrice(file_, [&] {
            file_.FileCreate();
            return file_.Error().Ok();
        });
        bool written = created && triedThrice(file_, [&] {
            file_.FileOpen();
            if (!file_.IsOpen()) return false;
            file_.Seek(0);
            file_.StrWrite(content);
            bool ok = file_.Error().Ok();
            file_.FileClose();
            return ok;
        });
        if (written) return true;
        if (boxGaveUp(askTimed(kind_.createFailed.with(file_.FileName()), kRetryMs, file_.heldByOther())))
            return false;
    }
}

bool HeldFile::readHeader(std::string& header) {
    return triedThrice(file_, [&] {
        file_.FileOpen();
        if (!file_.IsOpen()) return false;
        file_.Seek(0);
        header = file_.StrRead(kind_.headerSize);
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

// A waiting opener lets the file go before its box, so that neither the
// holder nor a recovery from another instance is kept out while it waits.
bool HeldFile::open(std::string& header) {
    for (;;) {
        if (!peek(header)) return false;
        if (!kind_.signatureOk(header)) {
            file_.FileClose();
            notOursBox();
            return false;
        }
        if (std::uint8_t hold = holdOf(header); hold != 0) {
            file_.FileClose();
            int seconds = hold == 255 ? 2 : hold;
            std::string text = kind_.held.with(file_.FileName()) + IntToText(seconds) + kind_.heldTail;
            if (boxGaveUp(askTimed(text, seconds * 1000, true))) return false;
            continue;
        }
        if (byteWrite(kind_.holdOffset, 255)) return true;
        file_.FileClose();
        if (boxGaveUp(ask(kind_.holdTake))) return false;
    }
}

bool HeldFile::close(std::string_view stamp) {
    for (;;) {
        if (!byteWrite(kind_.holdOffset, 0)) {
            if (boxGaveUp(ask(kind_.holdRelease))) return false;
            continue;
        }
        bool closed = triedThrice(file_, [&] {
            file_.Seek(kind_.stampOffset);
            file_.StrWrite(stamp);
            file_.Error().Mask(~feClose);
            file_.FileCloseChecked();
            return !file_.IsOpen();
        });
        if (closed) return true;
        if (boxGaveUp(ask(kind_.closeFailed))) {
            file_.FileClose();
            return false;
        }
    }
}

}  // namespace om
