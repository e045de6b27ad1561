// A write to a record-database file made by another process (a fork of the
// test) that has ended when the call returns: what a second clerk's program
// does to the file between two operations of this one.
#pragma once

#include <unistd.h>

#include <string>

#include "ChildProcess.h"
#include "db/OmBase.h"

namespace other_writer {

// How the other process ends.
enum class Ends {
    Closing,  // it closes the file: the stamp moves on, the hold byte is 0
    Dying,    // it dies holding the file: its change is written, but the
              // stamp stays the one it opened with and the hold byte is set
};

// Sets Name to Value in the first record whose Key group holds Code alone.
// False when the other process did not find or write the record.
inline bool valueSet(const std::string& File, const std::string& Key, const std::string& Code,
                     const std::string& Name, const std::string& Value, Ends How = Ends::Closing) {
    return runInChild([&] {
               om::TOmBase base;
               base.FileNameSet(File);
               bool ok = base.BaseOpen() && base.RecordGo(0) && base.RecordFind(Key, Code) && base.RecordEdit();
               if (ok) base.ValueSet(Name, Value);
               ok = ok && base.RecordUpdate();
               if (How == Ends::Dying) _exit(ok ? 0 : 1);
               return ok && base.BaseClose() ? 0 : 1;
           }) == 0;
}

}  // namespace other_writer
