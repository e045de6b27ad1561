/*
 * Carries out TOmFile's sticky-flag rules over a TOmHandleStream. A step runs only while the file
 * is open and no flag is set. A failed step adds its flag, and later reads and writes are skipped
 * until Seek or a clear resets the flags. Each write asks the WriteFaults hook and cut, and each
 * read is reported to ReadSeen. The daily log builds on these files: each line opens the day's
 * file with no sharing, appends at its end and closes it again.
 */
#include "OmFile.h"

#include <limits>

#include "LogAttempts.h"
#include "ReadSeen.h"
#include "WriteFaults.h"
#include "strings/OmSys.h"

namespace om {

// A position below zero means the stream could not tell it, so nothing is resized.
bool TOmHandleStream::Truncate() {
    std::int64_t position = this->position();
    return position >= 0 && resize(position);
}

TOmFile::~TOmFile() { FileClose(); }

void TOmFile::NameAssign(std::string_view name) {
    FileClose();
    error_.Clear();
    name_ = name;
}

bool TOmFile::FileExists() const { return os::fileExists(name_); }

void TOmFile::FileCreate() {
    FileClose();
    error_.Clear();
    // heldByOther_ is filled through the out-pointer, so a caller can tell a held file from other
    // failures.
    if (!os::createEmptyFile(name_, &heldByOther_)) error_.Add(feCreate);
}

void TOmFile::FileCreateNew() {
    FileClose();
    error_.Clear();
    auto stream = std::make_unique<TOmHandleStream>();
    const bool made = stream->create(name_);
    // Taken even when the create failed, since a failure because the name exists is what
    // FileFoundExisting reports.
    foundExisting_ = stream->foundExisting();
    heldByOther_ = false;
    if (!made) {
        error_.Add(feCreate);
        return;
    }
    // made_ keeps the identity of the file this call made, so FileOpenUnfilled and
    // FileRemoveUnfilled act only on that file and never on a later one under the same name.
    made_ = stream->id();
    stream_ = std::move(stream);
    open_ = true;
}

void TOmFile::FileOpenUnfilled(std::string_view content) {
    FileClose();
    error_.Clear();
    FileOpen();
    // When the open itself fails, foundExisting_ stays false and feOpen is set instead.
    foundExisting_ = open_ && !stream_->holdsPartOf(made_, content);
    if (foundExisting_) FileClose();
}

bool TOmFile::FileRemoveUnfilled(std::string_view content) {
    // A default FileId means FileCreateNew never made a file here, so nothing is removed.
    return !open_ && made_ != os::FileId{} && os::removeUnfilled(name_, made_, content);
}

void TOmFile::FileOpenMode(int mode, std::chrono::milliseconds holderWait) {
    if (open_) {
        FileClose();
        error_.Clear();
    }
    // Only feOpen goes for a closed file; flags from earlier steps stay and keep blocking reads
    // and writes.
    error_.Mask(~feOpen);
    heldByOther_ = false;
    auto stream = std::make_unique<TOmHandleStream>();
    // The low bits of the mode are the access; sharing is always none.
    os::Access access = (mode & 3) == 0 ? os::Access::Read : os::Access::ReadWrite;
    if (!stream->open(name_, access, holderWait)) {
        heldByOther_ = stream->heldByOther();
        error_.Add(feOpen);
        return;
    }
    stream_ = std::move(stream);
    open_ = true;
}

void TOmFile::FileClose() {
    if (!open_) return;
    stream_.reset();
    open_ = false;
}

void TOmFile::FileCloseChecked() {
    if (error_.Failed())
        error_.Add(feClose);
    else
        FileClose();
}

void TOmFile::Seek(std::int64_t position) {
    if (!open_) return;
    error_.Mask(~(feSeek | feRead | feWrite));
    std::int64_t reached = stream_->seek(position);
    // Seeking past a position the stream can reach counts as a failure too, for example 100 asked
    // and 80 reached.
    if (reached < 0 || reached != position) error_.Add(feSeek);
}

std::int64_t TOmFile::Size() const {
    if (!ready()) return 0;
    std::int64_t size = stream_->size();
    return size > 0 ? size : 0;
}

void TOmFile::Truncate() {
    if (!ready()) return;
    // The hook sees a cut as an attempt of size 0 at the current position, as the WriteAttempt
    // rule says.
    if (!writeAllowed({name_, stream_->position(), 0}) || !stream_->Truncate()) error_.Add(feTruncate);
}

// A write call may come back short (a network file system, a disk filling
// up) without an error: the rest goes in the next call. Only an error, or
// calls that write nothing again and again, end it early. The bytes that
// went out.
// With `positioned` the current position stays; otherwise the writes start
// at it (`position`) and move it on.
std::size_t TOmFile::writeWhole(std::int64_t position, std::string_view bytes, bool positioned) {
    // Example: 10 bytes with a cut of 4 per call go out as 4, 4 and 2. Three calls in a row that
    // write 0 bytes end the loop with feWrite set.
    constexpr int kIdleCalls = 3;
    std::size_t done = 0;
    for (int idle = 0; done < bytes.size() && idle < kIdleCalls;) {
        const WriteAttempt attempt{name_, position + std::int64_t(done), bytes.size() - done};
        if (!writeAllowed(attempt)) break;
        const char* from = bytes.data() + done;
        const std::size_t length = writeLength(attempt);
        const std::int64_t n =
            positioned ? stream_->writeAt(attempt.offset, from, length) : stream_->write(from, length);
        if (n < 0) break;
        // Any progress resets the idle count, so only consecutive empty calls end the loop.
        idle = n == 0 ? idle + 1 : 0;
        done += std::size_t(n);
    }
    if (done < bytes.size()) error_.Add(feWrite);
    return done;
}

void TOmFile::StrWrite(std::string_view text) {
    if (!ready() || text.empty()) return;
    const std::int64_t before = stream_->position();
    if (writeWhole(before, text, false) == text.size()) return;
    // After a short write the position goes back to where the write began, but the bytes that went
    // out stay in the file and feWrite stays set.
    stream_->seek(before);
}

std::size_t TOmFile::WriteAt(std::int64_t position, std::string_view bytes) {
    if (!ready() || bytes.empty()) return 0;
    return writeWhole(position, bytes, true);
}

std::size_t TOmFile::ReadAt(std::int64_t position, char* buffer, std::size_t count) {
    if (!ready()) return 0;
    std::size_t got = 0;
    while (got < count) {
        std::int64_t n = stream_->readAt(position + std::int64_t(got), buffer + got, count - got);
        if (n < 0) {
            error_.Add(feRead);
            return 0;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // The hook sees the bytes actually got, which are fewer than count at the end of the file.
    readSeen({name_, position, got});
    return got;
}

std::string TOmFile::StrRead(int count) {
    std::string text;
    if (!ready() || count <= 0) return text;
    std::int64_t before = stream_->position();
    text.resize(static_cast<std::size_t>(count));
    std::size_t got = 0;
    while (got < text.size()) {
        std::int64_t n = stream_->read(text.data() + got, text.size() - got);
        if (n < 0) {
            // A failed read restores the position and gives an empty string, so a caller never
            // gets a partial piece with a flag set.
            stream_->seek(before);
            error_.Add(feRead);
            return {};
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    readSeen({name_, before, got});
    return text;
}

void TOmFile::StrWriteFixed(std::string_view text, int length, char pad) { StrWrite(StrPadRight(text, pad, length)); }

void TOmFile::readFixed(void* buffer, std::size_t size) {
    if (!ready()) return;
    std::int64_t before = stream_->position();
    std::string bytes = StrRead(static_cast<int>(size));
    // StrRead may itself have set feRead and restored the position; then the buffer is left
    // untouched.
    if (!ready()) return;
    if (bytes.size() == size) {
        bytes.copy(static_cast<char*>(buffer), size);
        return;
    }
    // A short read at the end of the file is an error here, unlike in StrRead: a fixed-size value
    // must be read whole or not at all.
    stream_->seek(before);
    error_.Add(feRead);
}

void TOmFile::writeLittleEndian(std::uint32_t value, std::size_t size) {
    std::string bytes(size, '\0');
    // Lowest byte first: 258 with size 2 is written as the bytes 2 and 1.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    StrWrite(bytes);
}

std::uint32_t TOmFile::readLittleEndian(std::size_t size) {
    // Zeroed so a size below 4 leaves the high bytes 0. On any failure the result is 0, not a
    // partial value.
    unsigned char bytes[4] = {};
    readFixed(bytes, size);
    if (!ready()) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    return value;
}

void TOmFile::DWordWrite(std::uint32_t value) { writeLittleEndian(value, 4); }
std::uint32_t TOmFile::DWordRead() { return readLittleEndian(4); }
void TOmFile::WordWrite(std::uint16_t value) { writeLittleEndian(value, 2); }
std::uint16_t TOmFile::WordRead() { return static_cast<std::uint16_t>(readLittleEndian(2)); }
void TOmFile::ByteWrite(std::uint8_t value) { writeLittleEndian(value, 1); }
std::uint8_t TOmFile::ByteRead() { return static_cast<std::uint8_t>(readLittleEndian(1)); }

bool TOmFile::CopyTo(std::string_view target, int& targetFlags) {
    constexpr int kPiece = 16384;
    FileOpenRead();
    TOmFile copy;
    copy.NameAssign(target);
    // The target is created empty and reopened before the source is known to be readable, so a
    // failed source still leaves an empty target.
    copy.FileCreate();
    copy.FileOpen();
    while (error_.Ok() && copy.error_.Ok()) {
        std::string piece = StrRead(kPiece);
        if (piece.empty()) break;
        copy.StrWrite(piece);
    }
    // The date is set only while both files are still open, so it is copied even when the loop
    // stopped on a flag.
    if (open_ && copy.open_) copy.stream_->setModified(stream_->modified());
    FileClose();
    copy.FileClose();
    targetFlags = copy.error_.Flags();
    return error_.Ok() && copy.error_.Ok();
}

// The daily log

std::uint32_t LogEnableCount = 0;

namespace {

struct LogSettings {
    std::string folder;
    std::string prefix;
    int nameMode = 0;
    int maxLevel = 0;
};

// Written by LogSetup and read by every LogWrite; one set per process.
LogSettings logSettings;

// Other writers hold the day's file for one append at a time; an attempt
// waits this long for them before it counts as failed.
constexpr std::chrono::milliseconds kLogHolderWait{250};

std::string logFileName(const std::string& date) {
    // With nameMode 1 the name is "Log" followed by the date without its first 3 characters; any
    // other mode uses the date as it is.
    std::string part = logSettings.nameMode == 1 ? "Log" + StrDropLeft(date, 3) : date;
    return logSettings.folder + part + ".txt";
}

}  // namespace

void LogSetup(std::string_view folder, std::string_view prefix, int nameMode, int maxLevel) {
    logSettings = {std::string(folder), std::string(prefix), nameMode, maxLevel};
}

void LogOn() {
    // Saturates at both ends, so nested LogOn and LogOff pairs balance and an extra LogOff cannot
    // wrap the count.
    if (LogEnableCount != std::numeric_limits<std::uint32_t>::max()) ++LogEnableCount;
}

void LogOff() {
    if (LogEnableCount != 0) --LogEnableCount;
}

bool LogLevelOn(int level) { return LogEnableCount != 0 && level <= logSettings.maxLevel; }

void LogWrite(int level, std::string_view text) {
    if (!LogLevelOn(level)) return;
    TD_Class now;
    now.NowSet();
    std::string stamp = now.TextFormat('\0', " ", ':', '.');  // YYYYMMDD HH:MM:SS.mmm
    // The time part of the stamp starts the line; the date part picks the day's file below.
    std::string line = StrAfterChar(stamp, ' ') + " " + logSettings.prefix + "(" + IntToText(level) + ") ";
    line += text;

    TOmFile file;
    file.NameAssign(logFileName(StrBeforeChar(stamp, ' ')));
    // Created only when missing: emptying it here could wipe lines that
    // another writer appended since our look.
    if (!file.FileExists()) os::createFileIfMissing(file.FileName());
    appendWithAttempts(line, [&file](const std::string& bytes) {
        // Each attempt starts clean: a flag left by the last one would block
        // the write or make Size 0, the start of the file.
        file.Error().Clear();
        file.FileOpenMode(kOpenReadWrite, kLogHolderWait);
        // This runs after the flags were cleared, so Size gives the real end. The file is held
        // with no sharing, so no other writer can append between this and the write.
        std::int64_t end = file.Size();
        file.Seek(end);
        file.StrWrite(bytes);
        bool written = file.Error().Ok();
        if (!written && file.IsOpen()) {  // a short write leaves no piece of a line behind
            // Seek clears feWrite, so Truncate (which needs no flags set) can cut the file back to
            // where this line began.
            file.Seek(end);
            file.Truncate();
        }
        file.FileClose();
        return written;
    });
}

}  // namespace om
