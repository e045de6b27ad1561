/*
 * Checks the per-key edit filters and the integer exit handler. Each filter takes a sender and a
 * key by reference, then leaves the key as is, rewrites it (comma to point), or sets it to zero to
 * swallow it. The table test drives one shared Edit through its text and selection before each
 * key, so a row's outcome depends on what is typed over as well as on the caret. Other tests wire
 * the money filter into a form's key handler and type through the testing helper, and show that
 * non-Edit senders and null pass through untouched.
 */
#include "dialogs/OmEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/testing.h"

using namespace om;

namespace {

using Filter = void (*)(ui::Component*, char&);

// One key press: the filter to use, the field's text and selection before the press, the key, and
// what the filter must leave in the key.
struct KeyCase {
    const char* filter;
    std::string text;
    int selStart;
    int selLength;
    char key;
    char expected;  // 0: swallowed
};

// Any name other than the three listed picks the money filter, so the "Money" rows rely on this
// fallthrough.
Filter filterNamed(const std::string& name) {
    if (name == "Int") return IntEditKeyPress;
    if (name == "Digit") return DigitEditKeyPress;
    if (name == "Float") return FloatEditKeyPress;
    return MoneyEditKeyPress;
}

// clang-format off
const std::vector<KeyCase> kKeys = {
    {"Int",   "",      0, 0, '7',  '7'},
    {"Int",   "12",    2, 0, '\b', '\b'},
    {"Int",   "12",    0, 0, '-',  '-'},
    {"Int",   "-12",   0, 0, '-',  '-'},   // the start takes it again
    {"Int",   "12",    1, 0, '-',  0},
    {"Int",   "12",    2, 0, '.',  0},
    {"Int",   "12",    2, 0, 'a',  0},
    {"Int",   "12",    2, 0, '+',  0},
    {"Digit", "12",    0, 0, '-',  0},
    {"Digit", "12",    2, 0, '0',  '0'},
    {"Digit", "12",    2, 0, '\b', '\b'},
    {"Digit", "12",    2, 0, ' ',  0},
    {"Float", "1",     1, 0, ',',  '.'},
    {"Float", "1",     1, 0, '.',  '.'},
    {"Float", "1.5",   3, 0, '.',  0},
    {"Float", "1.5",   3, 0, ',',  0},
    {"Float", "1.5",   1, 1, '.',  '.'},   // typing over the point
    {"Float", "1.5",   0, 3, ',',  '.'},
    {"Float", "1.5",   2, 1, '.',  0},
    {"Float", "1.5",   0, 0, '-',  '-'},
    {"Float", "1.5",   1, 0, '-',  0},
    {"Float", "1.5",   3, 0, '9',  '9'},
    {"Float", "1.5",   3, 0, 'e',  0},
    {"Money", "12.34", 5, 0, '5',  0},
    {"Money", "12.34", 3, 0, '5',  0},
    {"Money", "12.34", 2, 0, '5',  '5'},   // before the point
    {"Money", "12.34", 0, 0, '5',  '5'},
    {"Money", "12.34", 4, 1, '5',  '5'},   // over a cent digit
    {"Money", "12.34", 5, 0, '\b', '\b'},
    {"Money", "12.3",  4, 0, '5',  '5'},
    {"Money", "12.",   3, 0, '5',  '5'},
    {"Money", "12",    2, 0, ',',  '.'},
    {"Money", "12.34", 5, 0, '.',  0},
    {"Money", "12.34", 2, 2, '.',  '.'},
};
// clang-format on

TEST(OmEventTest, KeyFilters) {
    // Built with no owner and reused for every row; each row sets text, start and length anew, so
    // nothing carries over between rows.
    ui::Edit edit(nullptr);
    for (const KeyCase& c : kKeys) {
        edit.setText(c.text);
        edit.setSelStart(c.selStart);
        edit.setSelLength(c.selLength);
        // The filter works on a copy, so c.key stays intact for the failure message.
        char key = c.key;
        filterNamed(c.filter)(&edit, key);
        EXPECT_EQ(key, c.expected) << c.filter << " \"" << c.text << "\" at " << c.selStart << "+"
                                   << c.selLength << " key '" << c.key << "'";
    }
}

TEST(OmEventTest, FiltersWorkAsHandlersOfATypedField) {
    ui::Form form;
    auto* edit = form.add<ui::Edit>("EditSum");
    // The lambda passes the edit as sender, as a form's key event would, so the filter sees the
    // field's own text and caret.
    edit->onKeyPress = [edit](char& key) { MoneyEditKeyPress(edit, key); };
    form.show();
    // Traced: '-' at the start is kept, "12" is kept, ',' becomes '.', "34" fill the two cent
    // places, '5' would be a third cent digit and is swallowed, and 'x' is swallowed, giving
    // "-12.34".
    ui::testing::type(form, "-12,345x");
    EXPECT_EQ(edit->text(), "-12.34");
}

TEST(OmEventTest, OtherSendersAreLeftAlone) {
    ui::Label label(nullptr);
    // Each filter must leave 'x' alone for a Label and for null, though an Edit would have 'x'
    // swallowed.
    for (Filter f : {IntEditKeyPress, DigitEditKeyPress, FloatEditKeyPress, MoneyEditKeyPress}) {
        char key = 'x';
        f(&label, key);
        EXPECT_EQ(key, 'x');
        f(nullptr, key);
        EXPECT_EQ(key, 'x');
    }
    // The exit handler does nothing to a non-Edit either: the label's caption stays empty.
    IntEditExit(&label);
    EXPECT_EQ(label.caption(), "");
}

TEST(OmEventTest, IntEditExitLeavesAPlainInteger) {
    ui::Edit edit(nullptr);
    // Typed text and what the exit must leave: leading zeros and '+' drop, a trailing non-digit is
    // cut, empty, unreadable or double-signed text becomes "0", and "-0" loses its sign.
    for (auto [typed, left] : std::vector<std::pair<std::string, std::string>>{{"0012", "12"},
                                                                               {"-5x", "-5"},
                                                                               {"", "0"},
                                                                               {"abc", "0"},
                                                                               {"--5", "0"},
                                                                               {"+7", "7"},
                                                                               {"-0", "0"}}) {
        edit.setText(typed);
        IntEditExit(&edit);
        EXPECT_EQ(edit.text(), left) << typed;
    }
}

}  // namespace
