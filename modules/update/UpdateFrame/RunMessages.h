// The messages of a run: every step's outcome is logged at level 0, and
// the texts of the failures are kept to be shown at the end. An indented
// message has one blank before it in the log only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace upd {

class TRunMessages {
public:
    void Message(bool failed, std::string_view text);
    void Indented(bool failed, std::string_view text);
    void Add(std::string_view text) { lines_.emplace_back(text); }

    // After some list was read, the "Поиск … НЕ выполнен" lines of the sets
    // that had none are no failures any more; every other failure stays.
    void DropSearchFailures();

    std::vector<std::string>& Lines() { return lines_; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// " выполнен" after a step's text, with " НЕ" before it when it failed; the
// forms for the other genders.
std::string Done(bool ok);      // " выполнен"
std::string DoneFem(bool ok);   // " выполнена"
std::string DoneNeut(bool ok);  // " выполнено"

}  // namespace upd
