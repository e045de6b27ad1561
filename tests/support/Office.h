// LibreOffice as the tests read a printed file with it: found on the PATH,
// and run headless with its own profile beside the files it writes.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

inline bool OfficeInstalled() {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/soffice").c_str(), X_OK) == 0) return true;
    return false;
}

// Converts Files into Folder (ending in "/") as Target: "pdf",
// "txt:Text" (Windows-1251) or "txt:Text (encoded):UTF8". True when the
// word processor said it succeeded.
inline bool OfficeConvert(const std::vector<std::string>& Files, const std::string& Folder, const std::string& Target) {
    std::string command = "soffice -env:UserInstallation=file://" + Folder + "office --headless --convert-to '" +
                          Target + "' --outdir '" + Folder + "'";
    for (const std::string& file : Files) command += " '" + file + "'";
    return std::system((command + " > /dev/null 2>&1").c_str()) == 0;
}

inline std::string FileText(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline bool PdfTextInstalled() {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/pdftotext").c_str(), X_OK) == 0) return true;
    return false;
}

// The text of each page of a PDF file as the layout set it (UTF-8); none
// when it cannot be read.
inline std::vector<std::string> PdfPages(const std::string& Pdf) {
    const std::string text = Pdf + ".txt";
    if (std::system(("pdftotext -layout '" + Pdf + "' '" + text + "' > /dev/null 2>&1").c_str()) != 0) return {};
    std::vector<std::string> pages;
    std::istringstream in(FileText(text));
    for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
    return pages;
}
