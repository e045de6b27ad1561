// The print action of every document editor: the document's RTF text
// written into the instance's Rtf folder under a name made of the module's
// prefix and the document's number, then opened with the print program the
// host named or, without one, with the desktop's default program
// (xdg-open). Programs are started with an argument vector, never through a
// shell: the file's name is one argument whatever it holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// RtfFolder + Prefix + four characters of the trimmed Number + Suffix (the
// form's own ending, "_Back") + ".rtf": a shorter number padded on the left
// with "0", a longer one cut to its last four; every character of the
// number that is not a letter (Latin or Cyrillic), a digit or "-" becomes
// "_", so that a number never names another folder.
std::string PrintFileName(std::string_view RtfFolder, std::string_view Prefix, std::string_view Number,
                          std::string_view Suffix = {});

// Writes Text into a new file FileName (an old one is replaced). False,
// after the box "Внимание!" with "\rОшибка создания файла:\r" FileName "\r"
// and "Отмена", when it could not be created, opened or written; a partly
// written file stays.
bool PrintFileWrite(const std::string& FileName, std::string_view Text);

// The print program with the file as its one argument (a failed start is
// reported in the command runner's box), or else xdg-open with the file;
// when xdg-open cannot be started, the box "Внимание!" with "OK" tells
// where the file was written.
void PrintFileOpen(const std::string& PrintProgram, const std::string& FileName);

// The three for instance Id: its Rtf folder and print program. False when
// the file could not be written (nothing is opened) or there is no such
// instance.
bool DocumentPrint(std::int32_t Id, std::string_view Prefix, std::string_view Number, std::string_view Suffix,
                   std::string_view Text);

}  // namespace fw
