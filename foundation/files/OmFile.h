// Files whose failures never raise: every failed step sets a sticky flag and
// every later read or write is skipped until the flags are cleared. Also the
// daily log that every deliverable appends to.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "os/files.h"

namespace om {

inline constexpr int feCreate = 1;
inline constexpr int feOpen = 2;
inline constexpr int feClose = 4;
inline constexpr int feSeek = 16;
inline constexpr int feRead = 32;
inline constexpr int feWrite = 64;
inline constexpr int feTruncate = 128;

// Open modes, both with no sharing: a second open of a held file fails,
// from this process or another.
inline constexpr int kOpenRead = 16;
inline constexpr int kOpenReadWrite = 18;

class TOmFileError {
public:
    bool Failed() const { return flags_ != 0; }
    bool Ok() const { return flags_ == 0; }
    void Clear() { flags_ = 0; }
    void Mask(int keep) { flags_ &= keep; }
    void Add(int flags) { flags_ |= flags; }
    int Flags() const { return flags_; }

private:
    int flags_ = 0;
};

// The stream over an open file.
class TOmHandleStream : public os::File {
public:
    bool Truncate();  // the size becomes the current position
};

class TOmFile {
public:
    TOmFile() = default;
    TOmFile(const TOmFile&) = delete;
    TOmFile& operator=(const TOmFile&) = delete;
    virtual ~TOmFile();

    TOmFileError& Error() { return error_; }
    const TOmFileError& Error() const { return error_; }
    bool IsOpen() const { return open_; }
    // The last open or create failed because another holder has the file,
    // so waiting may help.
    bool heldByOther() const { return heldByOther_; }
    const std::string& FileName() const { return name_; }

    void NameAssign(std::string_view name);  // closes, clears the flags
    void FileNameSet(std::string_view name) { NameAssign(name); }
    bool FileExists() const;

    // Creates the file empty and closes it again; feCreate on failure, also
    // while another holder has the file open. An existing file is emptied:
    // only for files whose replacing is the point (a printed form, a copy).
    void FileCreate();
    // Creates the file, which must not exist yet, and keeps it open with no
    // sharing as FileOpen does; feCreate on failure. Of two processes making
    // one name, one makes it and the other finds it there (FileFoundExisting)
    // and empties nothing: a file that holds records is made this way.
    void FileCreateNew();
    bool FileFoundExisting() const { return foundExisting_; }
    // Opens again, with no sharing and the flags cleared, the file that
    // FileCreateNew made, while it holds `content` or a beginning of it and
    // nothing more; otherwise someone else made or filled the name since,
    // and it stays closed with FileFoundExisting set.
    void FileOpenUnfilled(std::string_view content);
    // Removes, with the file closed, the file FileCreateNew made, while it
    // holds `content` or a beginning of it and nothing more: a maker that
    // gives up filling it never removes a file another process made or
    // filled under the name meanwhile.
    bool FileRemoveUnfilled(std::string_view content);
    // An open file is closed and its flags cleared first; a closed one keeps
    // every flag but feOpen. While another holder has the file, the open
    // waits up to holderWait for it (the log waits; nothing else does).
    void FileOpenMode(int mode, std::chrono::milliseconds holderWait = {});
    void FileOpen() { FileOpenMode(kOpenReadWrite); }
    void FileOpenRead() { FileOpenMode(kOpenRead); }
    void FileClose();         // flags stay
    void FileCloseChecked();  // with a flag set: adds feClose, the file stays open

    // The one step that runs while flags are set: clears feSeek, feRead and
    // feWrite, then seeks from the start.
    void Seek(std::int64_t position);
    std::int64_t Size() const;  // 0 when closed or a flag is set
    void Truncate();

    void StrWrite(std::string_view text);
    std::string StrRead(int count);  // fewer bytes at the end is no error
    // At a position, leaving the current position as it was; the same rules
    // and flags as StrRead and StrWrite. ReadAt gives the number of bytes
    // read (fewer at the end of the file), WriteAt the number that reached
    // the file: all of them, or on failure the part that went out before it.
    std::size_t ReadAt(std::int64_t position, char* buffer, std::size_t count);
    std::size_t WriteAt(std::int64_t position, std::string_view bytes);
    void StrWriteFixed(std::string_view text, int length, char pad);
    void DWordWrite(std::uint32_t value);
    std::uint32_t DWordRead();
    void WordWrite(std::uint16_t value);
    std::uint16_t WordRead();
    void ByteWrite(std::uint8_t value);
    std::uint8_t ByteRead();

    // Copies the whole file in pieces of 16384 bytes and gives the copy this
    // file's date; true when neither side holds a flag.
    bool CopyTo(std::string_view target, int& targetFlags);

protected:
    TOmHandleStream* Stream() { return stream_.get(); }  // null while closed

private:
    bool open_ = false;
    std::unique_ptr<TOmHandleStream> stream_;
    std::string name_;
    TOmFileError error_;
    bool heldByOther_ = false;
    bool foundExisting_ = false;
    os::FileId made_;  // by FileCreateNew

    bool ready() const { return open_ && error_.Ok(); }
    std::size_t writeWhole(std::int64_t position, std::string_view bytes, bool positioned);
    void readFixed(void* buffer, std::size_t size);
    void writeLittleEndian(std::uint32_t value, std::size_t size);
    std::uint32_t readLittleEndian(std::size_t size);
};

// The daily log. One set of settings per deliverable; the folder carries its
// trailing separator.
extern std::uint32_t LogEnableCount;

void LogSetup(std::string_view folder, std::string_view prefix, int nameMode, int maxLevel);
void LogOn();
void LogOff();
bool LogLevelOn(int level);
void LogWrite(int level, std::string_view text);  // never reports a failure

}  // namespace om
