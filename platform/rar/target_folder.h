// Writing beneath the folder an archive is extracted into, without ever
// following a link found beneath it: each folder is entered through its
// parent's descriptor and never through a link, so a link planted in the
// tree cannot lead a write elsewhere. A file is written under a temporary
// name and takes its own name only when it is complete, so a failed entry
// leaves no partial file under that name.
#pragma once

#include <ctime>
#include <cstddef>
#include <string>
#include <string_view>

namespace rar {

class TargetFolder {
public:
    TargetFolder() = default;
    TargetFolder(const TargetFolder&) = delete;
    TargetFolder& operator=(const TargetFolder&) = delete;
    ~TargetFolder();

    // The folder the caller names (links on that path are the caller's).
    bool open(std::string_view path);
    // Goes into the subfolder `name`, making it when missing; false when
    // the name is a link or anything but a folder.
    bool descend(std::string_view name);
    // Whether a file may be put under `name`: nothing is there, or a file.
    bool mayPlaceFile(std::string_view name) const;
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// A file being written into a TargetFolder under a temporary name; removed
// unless it is placed.
class PendingFile {
public:
    explicit PendingFile(const TargetFolder& folder) : folder_(folder) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    bool create();
    bool write(const void* data, std::size_t count);
    bool setModified(std::time_t moment);
    bool close();
    // Renames the closed file to `name`, replacing a file of that name.
    bool place(std::string_view name);

private:
    const TargetFolder& folder_;
    std::string temporary_;
    int fd_ = -1;
    bool placed_ = false;
};

}  // namespace rar
