// Walking a folder tree without following links. A folder is read through
// its own descriptor and a subfolder is opened from it only when it is a
// real folder, so a link planted in the tree, or a folder swapped for a link
// while the walk runs, never leads the walk out of the tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

enum class EntryKind { None, File, Folder, Link, Other };

// What the path names, the last part not followed: a link is a Link.
EntryKind entryKind(std::string_view path);

struct TreeEntry {
    std::string name;
    EntryKind kind = EntryKind::None;
};

class TreeFolder {
public:
    TreeFolder() = default;
    TreeFolder(const TreeFolder&) = delete;
    TreeFolder& operator=(const TreeFolder&) = delete;
    ~TreeFolder();

    // The folder the caller names; links on its path are followed.
    bool open(std::string_view path);
    // A subfolder of an open folder; fails for a link.
    bool openSub(const TreeFolder& parent, std::string_view name);
    bool isOpen() const { return fd_ >= 0; }

    // Without "." and "..", in byte order of the names.
    std::vector<TreeEntry> entries() const;

    // A file fails while another holder has it open (as os::deleteFile); a
    // link or other entry is removed itself.
    bool deleteFile(std::string_view name) const;
    bool deleteEmptyFolder(std::string_view name) const;

private:
    int fd_ = -1;
};

}  // namespace os
