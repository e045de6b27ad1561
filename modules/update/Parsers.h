// The update service's text formats, read alike by the download, disk and
// install modules: the lines of the package list Pelmora.lst, a package's
// descriptor <pkg>.1st, and the package's own list line. Texts are
// Windows-1251; only the blank (32) is trimmed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace upd {

// The package values of a list line.
struct ListLine {
    std::string App;
    std::string Name;
    std::string From;
    std::string Url;
    std::string Size2In;
    std::string SizeRar;

    bool operator==(const ListLine&) const = default;
};

// A list line: everything from the first ";" on is a comment; an empty
// line or one beginning with "[" holds nothing; else its first character
// separates its KEY=value fields. True when the line is a package line (one
// of the six keys has a value); only the keys the line holds are written
// into Values.
bool ListLineParse(std::string_view Line, ListLine& Values);
// The package lines in order, each with its six values. A line whose NAME
// is no safe package name is refused with a log line. The message loop
// runs after each line.
std::vector<ListLine> ListLinesParse(const std::vector<std::string>& Lines);
// The DELETE value of a line; true when it has one.
bool ListDeleteLineParse(std::string_view Line, std::string& Name);
// Every DELETE value in order; unsafe names are refused with a log line.
std::vector<std::string> ListDeletesParse(const std::vector<std::string>& Lines);

// The package's own list line for Download/<pkg>/Pelmora.lst, ended by CR LF.
std::string OwnListLine(const ListLine& Values);
// Its values as the wizards read them back: the first line of Text only.
ListLine OwnListLineRead(std::string_view Text);

// A size field as a number: its leading decimal digits; 0 for a text that
// does not begin with a digit or whose number does not fit in 64 bits.
std::int64_t SizeOf(std::string_view Text);

// A package descriptor. Keys are upper-cased but not trimmed, values kept
// as they stand; a later line with the same key wins.
struct Descriptor {
    std::string Date;  // DD.MM.YYYY, empty for a missing or invalid date
    std::string Name;  // the title of the update
    std::string Path;
    std::string App;
    std::string AppName;
    std::string UnrarCmd;
    std::string Lnk;
    std::string LnkName;
    std::string Msi;
    std::string UpdtLevel;
    std::string UpdtClose;
    std::string UpdtCloseMsg;  // prepared: its break character turned into "\r"
    std::string RunOnce;

    // The priority level: UPDTLEVEL as a number, at least 0.
    int Level() const;
    // Whether the package's files are put straight into the target folder.
    bool ExtractFlat() const { return !UnrarCmd.empty() && UnrarCmd.front() == 'e'; }
};

Descriptor DescriptorParse(const std::vector<std::string>& Lines);

}  // namespace upd
