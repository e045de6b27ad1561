// Which words of printed documents LibreOffice breaks inside themselves:
// the documents laid out in one run of the word processor, each PDF's text
// read back in the order it was drawn (a cell's lines one after another,
// a line's words apart from the next cell's), and every word of the
// document's own text (its captions and values as the tests' RTF reader
// reads them) looked for whole in it. A word broken over two lines of its
// cell reads back as two pieces and is missed. A double word
// ("ВЕРХОВСКАЯ-БЕЛЯЕВА") may break after its hyphen: its two halves count
// as words of their own.
#pragma once

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Office.h"
#include "RtfReader.h"
#include "text/cp1251.h"

namespace whole_words {

// Words of a Windows-1251 text: parted by blanks, line ends and the
// reader's cell marks, without the punctuation around them; one letter
// alone is no word.
inline std::map<std::string, int> WordCounts(const std::string& Text) {
    auto letter = [](unsigned char c) { return std::isalpha(c) || c >= 0xC0 || c == 0xA8 || c == 0xB8; };
    auto count = [&](std::map<std::string, int>& into, std::string word) {
        const std::string edges = ".,;:()\"-";
        const std::size_t first = word.find_first_not_of(edges);
        if (first == std::string::npos) return;
        word = word.substr(first, word.find_last_not_of(edges) - first + 1);
        if (word.size() >= 2) ++into[word];
    };
    std::map<std::string, int> counts;
    std::string word;
    for (std::size_t i = 0; i <= Text.size(); ++i) {
        const unsigned char c = i < Text.size() ? static_cast<unsigned char>(Text[i]) : ' ';
        const bool doubleWordHyphen = c == '-' && !word.empty() && letter(static_cast<unsigned char>(word.back())) &&
                                      i + 1 < Text.size() && letter(static_cast<unsigned char>(Text[i + 1]));
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '|' || doubleWordHyphen) {
            count(counts, word);
            word.clear();
        } else {
            word += char(c);
        }
    }
    return counts;
}

// The text of a PDF file in the order it was drawn, hyphens at the lines'
// ends kept (UTF-8); empty when it cannot be read.
inline std::string PdfDrawnText(const std::string& Pdf) {
    const std::string text = Pdf + ".drawn.txt";
    if (std::system(("pdftotext -raw '" + Pdf + "' '" + text + "' > /dev/null 2>&1").c_str()) != 0) return {};
    return FileText(text);
}

struct PrintedDocument {
    std::string Name;  // the file's name without ".rtf"
    std::string Rtf;
};

// For each document, its words that its PDF holds whole fewer times than
// the document holds them, as "word found/held" (UTF-8); nothing for a
// document none of whose words broke. Folder ends in "/"; a document that
// could not be laid out gives "no PDF".
inline std::map<std::string, std::vector<std::string>> BrokenWords(const std::vector<PrintedDocument>& Documents,
                                                                   const std::string& Folder) {
    std::vector<std::string> files;
    for (const PrintedDocument& document : Documents) {
        files.push_back(Folder + document.Name + ".rtf");
        std::ofstream(files.back(), std::ios::binary) << document.Rtf;
    }
    std::map<std::string, std::vector<std::string>> broken;
    if (!OfficeConvert(files, Folder, "pdf")) {
        for (const PrintedDocument& document : Documents) broken[document.Name] = {"no PDF"};
        return broken;
    }
    for (const PrintedDocument& document : Documents) {
        const std::string laidOut = PdfDrawnText(Folder + document.Name + ".pdf");
        if (laidOut.empty()) {
            broken[document.Name] = {"no PDF"};
            continue;
        }
        const std::map<std::string, int> found = WordCounts(om::utf8ToCp1251(laidOut));
        for (const auto& [word, held] : WordCounts(rtfPlainText(document.Rtf))) {
            const auto it = found.find(word);
            const int whole = it == found.end() ? 0 : it->second;
            if (whole < held)
                broken[document.Name].push_back(om::cp1251ToUtf8(word) + " " + std::to_string(whole) + "/" +
                                                std::to_string(held));
        }
    }
    return broken;
}

}  // namespace whole_words
