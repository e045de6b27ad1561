// The file a download is written into as its body arrives, so that no
// body is ever held in memory whole: a temporary file beside the file it
// becomes ("." before the name, ".part" after it, which the steps that go
// through a folder pass over), given that name only once the download is
// complete. A broken download thus leaves nothing under the name, and an
// older file of that name stays until the new one replaces it.
#pragma once

#include <string>
#include <string_view>

#include "files/OmFile.h"

namespace upd {

class TDownloadFile {
public:
    explicit TDownloadFile(std::string_view Name);
    TDownloadFile(const TDownloadFile&) = delete;
    TDownloadFile& operator=(const TDownloadFile&) = delete;
    ~TDownloadFile();  // removes the temporary file unless it was placed

    bool Create();
    bool Write(std::string_view Bytes);
    // Closes the temporary file and gives it the name, replacing a file of
    // that name.
    bool Place();
    const std::string& TemporaryName() const { return temporary_; }

private:
    std::string name_;
    std::string temporary_;
    om::TOmFile file_;
    bool placed_ = false;
};

}  // namespace upd
