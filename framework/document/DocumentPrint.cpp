/*
 * Makes a printed document's file name from the instance's Rtf folder, the module's prefix and the
 * document's number. DocumentPrint then writes the RTF text into that file and hands it to the
 * host's print program or to xdg-open, in that order, and opens nothing when the write fails.
 */
#include "DocumentPrint.h"

#include "files/OmExec.h"
#include "files/OmFile.h"
#include "plugin/HeadVar.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

constexpr std::string_view kDesktopOpener = "xdg-open";

// Letters as om::isLetter knows them, ASCII digits and "-" stay; "/", "." and every other
// character become "_".
char safeChar(char c) {
    const bool digit = c >= '0' && c <= '9';
    return om::isLetter(c) || digit || c == '-' ? c : '_';
}

}  // namespace

std::string PrintFileName(std::string_view RtfFolder, std::string_view Prefix, std::string_view Number,
                          std::string_view Suffix) {
    // Example: " 12/3 " trims to "12/3", which is already four characters long and needs no
    // padding; the loop then makes it "12_3".
    std::string number = om::StrPadLeft(om::StrTrim(Number), '0', 4);
    for (char& c : number) c = safeChar(c);
    return std::string(RtfFolder) + std::string(Prefix) + number + std::string(Suffix) + ".rtf";
}

bool PrintFileWrite(const std::string& FileName, std::string_view Text) {
    om::TOmFile file;
    file.FileNameSet(FileName);
    file.FileCreate();
    // Each step runs only while no error is set. The close runs regardless, and an error from it
    // also makes the result false.
    if (file.Error().Ok()) file.FileOpen();
    if (file.Error().Ok()) file.StrWrite(Text);
    file.FileClose();
    if (file.Error().Ok()) return true;
    om::MessageCancelTextLast("Внимание!"_cp, "Отмена"_cp, "\rОшибка создания файла:\r"_cp + FileName + "\r");
    return false;
}

void PrintFileOpen(const std::string& PrintProgram, const std::string& FileName) {
    // Only xdg-open's start is checked here, against kCommandStarted; the return value of a named
    // print program is ignored.
    if (!PrintProgram.empty())
        om::CommandExecute(PrintProgram, std::vector<std::string>{FileName}, true);
    else if (om::CommandExecute(kDesktopOpener, std::vector<std::string>{FileName}, false) < om::kCommandStarted)
        // The document is there all the same: the clerk opens it by hand.
        om::MessageOK("Внимание!"_cp,
                      "\rНет программы, которая открыла бы документ.\rДокумент записан в файл:\r"_cp + FileName + "\r",
                      "OK");
}

bool DocumentPrint(std::int32_t Id, std::string_view Prefix, std::string_view Number, std::string_view Suffix,
                   std::string_view Text) {
    const THeadVarItem* item = HeadVarItemGet(Id);
    if (!item) return false;
    const std::string file = PrintFileName(item->RtfFolder, Prefix, Number, Suffix);
    if (!PrintFileWrite(file, Text)) return false;
    PrintFileOpen(item->PrnApp, file);
    return true;
}

}  // namespace fw
