#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "db/BaseFormat.h"
#include "files/ReadSeen.h"

// Reads of a file while a counter lives: how many, and how many bytes past
// its first `header` bytes (an index's entries, a file's records).
class FileReads {
public:
    explicit FileReads(std::string file, std::int64_t header = 0) : file_(std::move(file)) {
        om::ReadHookSet([this, header](const om::ReadDone& read) {
            if (read.file != file_) return;
            ++calls_;
            headers_ += read.offset == 0 && read.size == std::size_t(om::base::kHeaderSize);
            if (read.offset + std::int64_t(read.size) > header)
                bytes_ += read.offset + std::int64_t(read.size) - std::max(read.offset, header);
        });
    }
    ~FileReads() { om::ReadHookSet(nullptr); }
    int calls() const { return calls_; }
    std::int64_t bytes() const { return bytes_; }
    // Reads of the header alone: one an open or a look at the stamp makes.
    int headers() const { return headers_; }

private:
    std::string file_;
    int calls_ = 0;
    std::int64_t bytes_ = 0;
    int headers_ = 0;
};
