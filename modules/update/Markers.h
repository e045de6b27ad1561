// The marker files that keep each package's state beside its folders:
// <base>.log (a fetch or an install is under way; its working log),
// <base>._OK (done), <base>._NO (rejected) and <base>._X_ (obsolete), where
// <base> is Download/<pkg> for the download and disk modules and Data/<pkg>
// for the install module. Every line of a marker is the time stamp
// YYYY.MM.DD HH:MM:SS.mmm, a blank, a text and CR LF.
#pragma once

#include <string>
#include <string_view>

#include "files/OmFile.h"
#include "text/cp1251.h"

namespace upd {

using om::operator""_cpv;

inline constexpr std::string_view kMarkerLog = ".log";
inline constexpr std::string_view kMarkerOk = "._OK";
inline constexpr std::string_view kMarkerNo = "._NO";
inline constexpr std::string_view kMarkerObsolete = "._X_";

inline constexpr std::string_view kTextStart = "Начало"_cpv;
inline constexpr std::string_view kTextTakenAsDone = "Считается выполненной"_cpv;
inline constexpr std::string_view kTextRejected = "Отклонено"_cpv;
inline constexpr std::string_view kTextObsolete = "Устаревшее"_cpv;
inline constexpr std::string_view kTextObsoleteOnce = "Устаревшее (однократное)"_cpv;

// One marker line with the current time.
std::string MarkerLine(std::string_view Text);
// Writes the marker anew with the one line Text; false when it failed.
bool MarkerWrite(std::string_view FileName, std::string_view Text);
// Appends a line to a package's open working log; nothing while it is closed.
void MarkerAppend(om::TOmFile& Log, std::string_view Text);

}  // namespace upd
