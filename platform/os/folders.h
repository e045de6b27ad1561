// The process's current folder, and single folders made by path. Names are
// Windows-1251 text; failures come back as the system's error code (errno),
// 0 meaning success.
#pragma once

#include <string>
#include <string_view>

namespace os {

// The full path of the current folder, without a final "/" except at the
// root; empty when the system cannot tell it.
std::string currentFolder();

int changeFolder(std::string_view path);
int makeFolder(std::string_view path);  // one folder; its parent must exist

// Puts the process's current folder back when it goes. It holds the folder
// by descriptor, so the way back works even where the path would not (a
// folder renamed meanwhile, a name the 1251 text cannot spell).
class CurrentFolderKeeper {
public:
    CurrentFolderKeeper();
    ~CurrentFolderKeeper();
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

private:
    int fd_;
};

}  // namespace os
