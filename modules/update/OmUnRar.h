// Unpacking one RAR archive (plain or self-extracting) into one folder, with
// every step reported through optional callbacks, and the Russian texts of
// the result codes. The extraction itself is the platform's (rar/archive.h),
// which keeps every entry beneath the folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/OmFile.h"
#include "rar/archive.h"

namespace upd {

enum RarStage {
    kStageOpened = 1,     // code: the open result
    kStageClosed = 2,     // code: the close result
    kStageHeader = 3,     // code: the header result, never the end of the archive
    kStageExtracting = 4, // code 0
    kStageExtracted = 5,  // code: the extraction result
};

// An entry that is not a folder is about to be extracted.
using RarFileEvent = std::function<void(const std::string& Archive, const std::string& FileName)>;
// Header is given at stages 4 and 5, and at stage 3 when it was read;
// LogFile is the caller's, passed through.
using RarStageEvent = std::function<void(const std::string& Archive, const rar::EntryHeader* Header, int Code,
                                         int Stage, om::TOmFile* LogFile)>;

// 0 when every entry was extracted; else the code of the first failing step,
// after which the extraction stops (entries already written stay).
int RarExtract(std::string_view Archive, std::string_view DestFolder, const RarFileEvent& OnFile,
               const RarStageEvent& OnStage, om::TOmFile* LogFile);

// "Ошибка (" + Code + ") " and the words for the code, for each step.
std::string RarOpenErrorText(int Code);
std::string RarCloseErrorText(int Code);
std::string RarHeaderErrorText(int Code);
std::string RarProcessErrorText(int Code);

}  // namespace upd
