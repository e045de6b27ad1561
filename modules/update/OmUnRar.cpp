/*
 * Extracts a RAR archive entry by entry through the platform archive. Each step is reported
 * through an optional stage callback with its result code. The first failing step stops the run,
 * and the error-text functions turn a code into a message. A separate table serves each step,
 * because one code means different things at different steps.
 */
#include "OmUnRar.h"

#include <map>

#include "text/cp1251.h"

namespace upd {

using om::operator""_cp;

namespace {

using Words = std::map<int, std::string>;

// A code missing from the table still gives "Ошибка (" + code + ") " followed by nothing.
std::string errorText(int Code, const Words& words) {
    const auto it = words.find(Code);
    return "Ошибка ("_cp + std::to_string(Code) + ") " + (it == words.end() ? std::string() : it->second);
}

}  // namespace

int RarExtract(std::string_view Archive, std::string_view DestFolder, const RarFileEvent& OnFile,
               const RarStageEvent& OnStage, om::TOmFile* LogFile) {
    const std::string name(Archive);
    // Adapts each step to the caller's stage callback, passing on the archive name and the
    // caller's log file; it does nothing when no callback was given.
    const auto stage = [&](const rar::EntryHeader* header, int code, int step) {
        if (OnStage) OnStage(name, header, code, step, LogFile);
    };
    rar::Archive archive;
    int result = archive.open(Archive);
    stage(nullptr, result, kStageOpened);
    // When the open fails, the function returns before the close stage, so the caller sees no
    // stage 2.
    if (result != rar::kSuccess) return result;
    for (;;) {
        rar::EntryHeader header;
        const int read = archive.readHeader(header);
        // The end of the archive is not a failure. The result is left at the last extraction's
        // result, or at the open's result for an empty archive, which is success in both cases.
        if (read == rar::kEndArchive) break;
        stage(read == rar::kSuccess ? &header : nullptr, read, kStageHeader);
        result = read;
        if (read != rar::kSuccess) break;
        // Folder entries are extracted like files but do not reach the file callback.
        if (!header.isFolder && OnFile) OnFile(name, header.fileName);
        stage(&header, 0, kStageExtracting);
        result = archive.extract(DestFolder);
        stage(&header, result, kStageExtracted);
        if (result != rar::kSuccess) break;
    }
    // The close result is only reported. The function returns the result of the first failing
    // step, or success.
    stage(nullptr, archive.close(), kStageClosed);
    return result;
}

// Code 12 here means a damaged archive header, while the process table reads 12 as a CRC error.
std::string RarOpenErrorText(int Code) {
    static const Words words = {{11, "Недостаточно памяти"_cp},
                                {12, "Поврежден заголовок архива"_cp},
                                {13, "Файл не является RAR-архивом"_cp},
                                {15, "Невозможно открыть архив"_cp},
                                {21, "Неизвестная ошибка"_cp}};
    return errorText(Code, words);
}

std::string RarCloseErrorText(int Code) {
    static const Words words = {{17, "Ошибка закрытия архива"_cp}};
    return errorText(Code, words);
}

std::string RarHeaderErrorText(int Code) {
    static const Words words = {{12, "Поврежден заголовок файла"_cp}};
    return errorText(Code, words);
}

std::string RarProcessErrorText(int Code) {
    static const Words words = {
        {12, "Ошибка CRC"_cp},          {13, "Поврежденный архив"_cp},      {14, "Неизвестный формат архива"_cp},
        {15, "Ошибка открытия архива"_cp}, {16, "Ошибка создания файла"_cp},   {17, "Ошибка закрытия файла"_cp},
        {18, "Ошибка чтения"_cp},        {19, "Ошибка записи"_cp},           {21, "Неизвестная ошибка"_cp}};
    return errorText(Code, words);
}

}  // namespace upd
