/*
 * Builds the time-stamped lines of the marker files, either as a fresh one-line file or appended
 * to a log that is already open.
 */
#include "Markers.h"

#include "strings/OmSys.h"

namespace upd {

std::string MarkerLine(std::string_view Text) {
    om::TD_Class now;
    now.NowSet();
    return now.Text() + " " + std::string(Text) + "\r\n";
}

bool MarkerWrite(std::string_view FileName, std::string_view Text) {
    om::TOmFile file;
    file.NameAssign(FileName);
    file.FileCreate();
    file.FileOpen();
    file.StrWrite(MarkerLine(Text));
    // The open state is tested too, so an open that failed counts as a failure even when the write
    // set no error.
    const bool ok = file.IsOpen() && file.Error().Ok();
    file.FileClose();
    return ok;
}

void MarkerAppend(om::TOmFile& Log, std::string_view Text) {
    if (Log.IsOpen()) Log.StrWrite(MarkerLine(Text));
}

}  // namespace upd
