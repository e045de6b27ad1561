// Opening the journal of a document module from the document windows: the
// module is bound for one press of a button, checked for its version,
// configured, asked for its journal window and unloaded again.
#pragma once

#include <string>
#include <string_view>

namespace tamo {

// One button of a document window.
struct TDocumRow {
    std::string_view Button;   // "BitBtnPrin"
    std::string_view Caption;
    std::string_view Hint;
    std::string_view Module;   // as its file is named: "Wela09a"
    std::string_view Start;    // the log line before; the one after says " завершена" for "..."
    std::string_view End = {}; // a log line after that does not follow that rule
};

std::string DocumEndText(const TDocumRow& Row);

// Which years the journal shows: the working year, all, or neither radio
// button chosen (all, without a log line).
enum class DocumYears { Working, All, Unchosen };

// The whole press of a button, from the year check to the unload.
void DocumLaunch(const TDocumRow& Row, int Year, DocumYears Years);

}  // namespace tamo
