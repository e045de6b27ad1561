// Putting a rewritten file in the place of the original so that a crash or
// a power cut leaves either the original or the whole new file, never a mix.
#pragma once

#include <string>

namespace oldbak {

// From (a file in To's own folder) replaces To and takes over its
// permissions: From's bytes reach the disk before the rename, and the
// rename reaches it before this returns. False leaves To as it was.
bool FileReplace(const std::string& From, const std::string& To);

// Whether this process may change the file itself; a replacement must not
// get round a table that is kept read-only.
bool FileWritable(const std::string& Name);

}  // namespace oldbak
