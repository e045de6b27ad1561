// Files opened with no sharing, and the folder operations around them.
// Every name here is Windows-1251 text; the disk holds UTF-8 names.
//
// "No sharing" is an exclusive open-file-description lock (F_OFD_SETLK) on
// the whole file, taken at open and held until close. Such locks also
// exclude a second descriptor of the same process, so a second open of a
// held file fails whoever tries it. A read-only open takes the same write
// lock through a descriptor opened for reading and writing and refuses to
// write itself; only when the caller may not write the file at all does it
// fall back to a read lock, which still excludes every writer.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

enum class Access { Read, ReadWrite };

// Which file an open descriptor is: a name can be made to lead elsewhere.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

class File {
public:
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Opens an existing file. While another holder has it, waits up to
    // holderWait for it to be let go; any other failure returns at once.
    bool open(std::string_view name, Access access, std::chrono::milliseconds holderWait = {});
    // Creates the file, which must not exist yet, and holds it open for
    // reading and writing: of two processes creating one name together only
    // one succeeds, and the other finds it existing. Fails too when someone
    // removed the name before the lock was taken (the file would be nobody's).
    bool create(std::string_view name);
    // The last create failed because the name was there already.
    bool foundExisting() const { return foundExisting_; }
    void close();
    // Removes the name while this file is held, and only when the name still
    // leads to this very file; the file stays open.
    bool removeName(std::string_view name);
    bool isOpen() const { return fd_ >= 0; }
    // The last open failed because another holder has the file.
    bool heldByOther() const { return heldByOther_; }
    FileId id() const;  // all zero while closed
    // Whether this is the file `made` and holds `content` or a beginning of
    // it, nothing more: as a maker that has not filled it yet left it.
    bool holdsPartOf(FileId made, std::string_view content);

    // Each is one system call; -1 on failure.
    std::int64_t read(void* buffer, std::size_t count);
    std::int64_t write(const void* data, std::size_t count);  // refused when opened for reading
    std::int64_t seek(std::int64_t position);                 // from the start; the new position
    // At a position, leaving the current position where it is.
    std::int64_t readAt(std::int64_t position, void* buffer, std::size_t count);
    std::int64_t writeAt(std::int64_t position, const void* data, std::size_t count);  // refused when opened for reading
    std::int64_t position() const;
    std::int64_t size() const;
    bool resize(std::int64_t size);  // refused when opened for reading
    // Where, at or after position, the next stretch that may hold data
    // starts (the size when only a hole follows), and where the next hole
    // starts (the size at the last stretch): a hole reads as zeros. Where
    // the file system does not say, all of the file may hold data. The
    // current position stays.
    std::int64_t dataFrom(std::int64_t position);
    std::int64_t holeFrom(std::int64_t position);

    std::chrono::system_clock::time_point modified() const;
    bool setModified(std::chrono::system_clock::time_point moment);

private:
    int fd_ = -1;
    Access access_ = Access::Read;
    bool heldByOther_ = false;
    bool foundExisting_ = false;
};

// What asking about a name found. Only "no such name" is Missing: on a
// shared folder any other error of asking is a passing hiccup, and a file
// taken for missing on one would be made anew over its records.
enum class Presence { File, Folder, Missing, Unknown };
Presence presenceOf(std::string_view name);

// A file, not a folder; true also when asking failed (Unknown), so that a
// caller creates nothing over it and its open says what is wrong.
bool fileExists(std::string_view name);
std::int64_t fileSize(std::string_view name);  // -1 when there is no such file, or asking failed

// Deletes a file; fails while another holder has it open, and for a file
// the caller may not write (a read-only file stays). The name is removed
// under the lock and only when it still leads to the file that was locked,
// so a file made anew under the same name meanwhile stays.
bool deleteFile(std::string_view name);

// Creates the file, or empties an existing one in place (making it writable
// first); fails while another holder has it open instead of pulling the file
// away under it. Only for files whose replacing is the point (a printed
// form, a copy): a file that holds records is made with File::create.
bool createEmptyFile(std::string_view name, bool* heldByOther = nullptr);

// Removes the name of a file its maker gave up filling: only while the name
// still leads to the file `made` and that file holds `content` or a
// beginning of it, no more. A file another process made under the name, or
// filled since, stays.
bool removeUnfilled(std::string_view name, FileId made, std::string_view content);

// Creates an empty file unless one exists; true when the file exists after.
bool createFileIfMissing(std::string_view name);

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

// The entries of a folder without "." and "..", in byte order of the names.
std::vector<FolderEntry> listFolder(std::string_view folder);

// The name of the file in `folder` that equals `name` without regard to
// letter case (Windows-1251 rules); an exact match wins.
std::optional<std::string> findFileNoCase(std::string_view folder, std::string_view name);

}  // namespace os
