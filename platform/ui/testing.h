// Driving forms in tests (headless backend). Process-wide: a modal form
// opened by any module of the process reaches the same answerer, and every
// timer runs on the same virtual clock.
//
// Answering modal forms. Each ShowModal takes the next queued answer (or the
// standing answer when the queue is empty) and calls it with the form, shown
// and activated. The answer may read the form (formTexts, findButton,
// findComponent), type, click (a click on a button with a modal result
// closes the form), set fields or advance the clock, and returns a modal
// result (0: whatever the form's modal result now is). While the form stays
// open, the next answer is taken. A form that no answer closes is closed with
// mrCancel, without onCloseQuery, and recorded: see unanswered(). Nested
// modal forms take their answers from the same queue, in the order they open.
//
// The virtual clock starts at 0 and moves only through advance() and the
// message pump (Application::processMessages, one pump step a call).
#pragma once

#include "canvas.h"
#include "form.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

class Button;
class ComboBox;
class PopupMenu;
class ScrollBox;
class Splitter;

namespace testing {

using Answer = std::function<int(Form&)>;

void onModal(Answer a);        // queues one answer
void onEveryModal(Answer a);   // the standing answer; null removes it
int pendingAnswers();
// "TFormOmMsg \"Caption\"" for each modal form nobody answered, in order.
const std::vector<std::string>& unanswered();
// Forgets answers, records and the popup; sets the clock back to 0, the
// pump step to 1 ms, the screen and fonts to their defaults. Timers stay
// (their counts restart).
void reset();

std::int64_t now();
// Moves the clock forward, running each timer as it falls due, in time
// order (timers due together run in the order they were started).
void advance(int ms);
void setPumpStep(int ms);

// Headless screen and fonts (1024 x 768; the original fonts' names and the
// installed families of the layer's font map).
void setScreenSize(Size s);
void setFontNames(std::vector<std::string> names);

// Every caption and text on the form in tab order of their parents: the
// form's caption, labels, buttons, check boxes, group boxes and panels with
// their "&" marks removed, and edit texts.
std::vector<std::string> formTexts(const Form& f);
// The visible button whose caption (without "&") is caption, or null.
Button* findButton(const Form& f, std::string_view caption);
// Clicks the button so captioned when it is visible and enabled.
bool press(Form& f, std::string_view caption);
// Clicks a control as the person would: false when it is hidden or disabled.
bool click(Control& c);
// Drags a splitter by delta pixels as the person would: false when it is
// hidden or disabled.
bool drag(Splitter& s, int delta);
// Drags a scroll box's thumb Pixels along its bar as the person would:
// false when the box is hidden or disabled, or shows no such bar.
bool dragThumb(ScrollBox& b, bool horizontal, int pixels);
// Moves the focus as a mouse click would.
bool focus(WinControl& c);
// One key on the form's focused control; the character follows from the
// key (letters, digits, space, Enter, Esc, Backspace, Tab).
void key(Form& f, Key k, ShiftState s = {});
// Types each character of a Windows-1251 text.
void type(Form& f, std::string_view text);
// The close box.
void closeBox(Form& f);
// The mouse over a control: the application hint follows.
void hover(Control& c);
PopupMenu* lastPopup();
Point lastPopupPoint();

// A canvas that records what is drawn on it.
struct DrawOp {
    enum Kind { FillRect, FrameRect, Rectangle, Line, Text, Draw, StretchDraw } kind;
    Rect rect;           // the area (lines: from and to; text: its extent)
    std::string text;    // Text only
    Color color = 0;     // brush colour; pen colour for lines; font colour for text
    Size bitmap;         // Draw and StretchDraw: the bitmap's size
};

class RecordingCanvas : public Canvas {
public:
    std::vector<DrawOp> ops;

    void fillRect(const Rect& r) override;
    void frameRect(const Rect& r) override;
    void rectangle(const Rect& r) override;
    void line(Point from, Point to) override;
    void textOut(int x, int y, std::string_view text) override;
    void textRect(const Rect& clip, int x, int y, std::string_view text) override;
    Size textExtent(std::string_view text) override;
    void draw(int x, int y, const Bitmap& b, std::optional<Rect> clip) override;
    void stretchDraw(const Rect& r, const Bitmap& b) override;

    // The texts drawn, in order.
    std::vector<std::string> texts() const;
};

// Paints a control as its backend would and returns what was drawn.
std::vector<DrawOp> paint(Control& c);

// Saves a picture of a shown form as PNG (Qt backend only; false headless).
bool savePicture(Form& f, const std::string& pngPath);

// Drops a shown combo box's list down, as the person does, and gives the
// items it shows cut: a row narrower than its text where the screen has
// the room, or too low for the lines of its text wrapped (Qt backend only;
// none headless, where readabilityFaults measures the list).
std::vector<std::string> droppedDownCut(ComboBox& c);

// The layout faults a person would see on the form, as it stands and at its
// smallest size (its minimum constraints, when it has any): visible sibling
// controls that overlap ("PanelMain: BitBtnCancel overlaps BitBtnTrud"),
// controls too low for their one line of text (a label, a button, a check
// box, an edit), a label whose text is wider than the label ("LabelDep: its
// text needs 150 px, it has 120") or, wrapped, has more lines than it is
// high, with the text metrics of the backend in use, and, unless clientArea
// is false, a visible control that lies outside its parent's client area,
// wholly or in part ("TabSheetMain: EditDep lies outside the client area";
// a scroll box's contents excepted). A
// deliberate overlap (a caption over a picture) is named as a pair of
// control names, in either order. Empty when the layout is sound.
using NamePair = std::pair<std::string, std::string>;
std::vector<std::string> layoutFaults(Form& f, const std::vector<NamePair>& deliberateOverlaps = {},
                                      bool clientArea = true);

// What of its lists and fields an editor shows too little to read, as it
// stands and at its smallest size: a list of fewer than five rows
// ("PanelBOmMasterPanelMainOmColLiListBox: it shows 2 rows, a list needs
// 5"), a memo of fewer than two whole lines, an edit narrower than the text
// it holds, a label whose text a layout squeezed to nothing, a list's
// column narrower than its header section's least width
// ("PanelLinesOmColLiHeaderTop: column 3 needs 140 px, it has 37"), a text
// that a list or header drawn by its owner shortens with "..."
// ("PanelMainOmColLiListBox: it shows \"12...\" cut"), a drop-down list
// narrower than an item where the screen has the room ("ComboBoxStatus:
// its list cuts \"4 - ...\", which needs 900 px, it has 400"), a control that
// its window's edge cuts ("StatusBarOm: the window's edge cuts it"; a
// scroll box's contents excepted). Empty when every list and field reads
// whole.
std::vector<std::string> readabilityFaults(Form& f);

}  // namespace testing
}  // namespace ui
