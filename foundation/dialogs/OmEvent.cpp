/*
 * Implements the key filters and the exit handler declared in OmEvent.h. Each public handler goes
 * through filter, which casts Sender to an edit and replaces Key with whatever the chosen rule
 * returns. The rules read the text and selection as they are before the key lands. floatKey builds
 * on intKey, and moneyKey builds on floatKey.
 */
#include "OmEvent.h"

#include <string>

#include "strings/OmSys.h"

namespace om {

namespace {

constexpr char kBackspace = 8;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char digitKey(const ui::CustomEdit&, char key) { return key == kBackspace || isDigit(key) ? key : 0; }

char intKey(const ui::CustomEdit& edit, char key) {
    if (key == kBackspace || isDigit(key)) return key;
    // With "12" and the caret at 0, "-" passes and gives "-12"; anywhere else it becomes 0.
    return key == '-' && edit.selStart() == 0 ? key : 0;
}

// A point inside the selection would be replaced by the typed one, so it does not count. For "1.5"
// fully selected (from 0, to 3) the result is false and the new point is let in.
bool pointOutsideSelection(const ui::CustomEdit& edit) {
    const std::string& text = edit.text();
    const auto from = static_cast<std::size_t>(edit.selStart());
    const auto to = from + static_cast<std::size_t>(edit.selLength());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '.' && (i < from || i >= to)) return true;
    return false;
}

char floatKey(const ui::CustomEdit& edit, char key) {
    // Both separators come out as '.', the only character centsFull and pointOutsideSelection look
    // for.
    if (key == ',' || key == '.') return pointOutsideSelection(edit) ? 0 : '.';
    return intKey(edit, key);
}

// Two digits already follow the point and the caret stands behind it.
bool centsFull(const ui::CustomEdit& edit) {
    const std::string& text = edit.text();
    const std::size_t point = text.find('.');
    // With a selection, the typed digit replaces text, so the cents are never full.
    if (point == std::string::npos || edit.selLength() != 0) return false;
    // For "3.14", point is 1 and p is 2. A caret at 2 or beyond with 4 - 2 = 2 > 1 refuses the
    // digit. For "3.1", 3 - 2 = 1 lets a second cent in. A caret at 1, before the point, always
    // lets the digit in.
    const auto p = static_cast<int>(point) + 1;  // 1-based
    return edit.selStart() >= p && static_cast<int>(text.size()) - p > 1;
}

char moneyKey(const ui::CustomEdit& edit, char key) {
    key = floatKey(edit, key);
    return isDigit(key) && centsFull(edit) ? 0 : key;
}

template <char (*Filter)(const ui::CustomEdit&, char)>
void filter(ui::Component* sender, char& key) {
    // Any Sender that is not a CustomEdit keeps its key unchanged.
    if (auto* edit = dynamic_cast<const ui::CustomEdit*>(sender)) key = Filter(*edit, key);
}

}  // namespace

void IntEditKeyPress(ui::Component* Sender, char& Key) { filter<intKey>(Sender, Key); }
void DigitEditKeyPress(ui::Component* Sender, char& Key) { filter<digitKey>(Sender, Key); }
void FloatEditKeyPress(ui::Component* Sender, char& Key) { filter<floatKey>(Sender, Key); }
void MoneyEditKeyPress(ui::Component* Sender, char& Key) { filter<moneyKey>(Sender, Key); }

void IntEditExit(ui::Component* Sender) {
    if (auto* edit = dynamic_cast<ui::CustomEdit*>(Sender))
        edit->setText(IntToText(StrToIntLead(edit->text())));
}

}  // namespace om
