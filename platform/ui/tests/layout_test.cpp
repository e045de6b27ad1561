/*
 * Tests of the headless widget layer, starting with alignment and anchoring of child controls as a
 * form resizes. They check label sizing and wrapping from a fixed headless character size, and
 * fonts and enabled state taken from parents. They also cover the list, edit, memo, gauge, page
 * and menu controls, hints, popup and font recording, bitmap size reading and coordinate mapping.
 * The last tests exercise the helpers that report layout and readability faults. The popup and
 * font tests change global testing state and call t::reset() before and after.
 */
#include "printers.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <utility>

using namespace om;
namespace t = ui::testing;

TEST(Layout, AlignedPanelsShareTheClientArea) {
    ui::Form f;
    f.setClientSize(400, 300);
    auto* top = f.add<ui::Panel>("Top");
    top->setHeight(30);
    top->setAlign(ui::alTop);
    auto* bottom = f.add<ui::Panel>("Bottom");
    bottom->setHeight(33);
    bottom->setAlign(ui::alBottom);
    auto* left = f.add<ui::Panel>("Left");
    left->setWidth(100);
    left->setAlign(ui::alLeft);
    auto* client = f.add<ui::Panel>("Client");
    client->setAlign(ui::alClient);

    // Top and bottom take the full width first. Left then gets the 300 - 30 - 33 = 237 px between
    // them, and the client panel the remaining 400 - 100 = 300 px.
    EXPECT_EQ(top->boundsRect(), ui::Rect::bounds(0, 0, 400, 30));
    EXPECT_EQ(bottom->boundsRect(), ui::Rect::bounds(0, 267, 400, 33));
    EXPECT_EQ(left->boundsRect(), ui::Rect::bounds(0, 30, 100, 237));
    EXPECT_EQ(client->boundsRect(), ui::Rect::bounds(100, 30, 300, 237));

    f.setClientSize(500, 400);
    // Only the bottom-aligned and client panels move. The bottom panel goes to 400 - 33 = 367, and
    // the client grows to 500 - 100 by 400 - 30 - 33.
    EXPECT_EQ(bottom->boundsRect(), ui::Rect::bounds(0, 367, 500, 33));
    EXPECT_EQ(client->boundsRect(), ui::Rect::bounds(100, 30, 400, 337));

    bottom->hide();
    // A hidden panel gives up its strip, so the client reaches the bottom: 400 - 30 = 370.
    EXPECT_EQ(client->boundsRect(), ui::Rect::bounds(100, 30, 400, 370));
}

TEST(Layout, BottomBarSetBelowAnotherStaysLowest) {
    ui::Form f;
    f.setClientSize(300, 200);
    auto* panel = f.add<ui::Panel>("PanelResult");
    panel->setHeight(33);
    panel->setAlign(ui::alBottom);
    auto* bar = f.add<ui::StatusBar>("StatusBarOm");  // aligned to the bottom by itself
    // The 19 px status bar is added after the panel and stacks above it: 200 - 33 - 19 = 148.
    EXPECT_EQ(bar->top(), 200 - 33 - 19);
    // Moving its top below the panel's top reorders the bottom-aligned controls. The bar becomes
    // the lowest, and the panel moves up above it.
    bar->setTop(f.height() - bar->height());
    EXPECT_EQ(bar->top(), 200 - 19);
    EXPECT_EQ(panel->top(), 200 - 19 - 33);
}

TEST(Layout, AnchorsFollowTheParent) {
    ui::Form f;
    f.setClientSize(300, 200);
    auto* right = f.add<ui::Button>("Right");
    right->setBounds(172, 160, 120, 25);
    right->setAnchors(ui::akRight | ui::akBottom);
    auto* stretch = f.add<ui::Edit>("Stretch");
    stretch->setBounds(100, 4, 192, 21);
    stretch->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    auto* fixed = f.add<ui::Button>("Fixed");
    fixed->setBounds(8, 8, 75, 25);

    f.setClientSize(400, 250);
    // The form grew by 100 by 50. Right and bottom anchors keep the button's distance to those
    // edges, so it moves by as much. The edit, anchored left and right, widens by 100 instead. The
    // button given no anchors stays where it was.
    EXPECT_EQ(right->boundsRect(), ui::Rect::bounds(272, 210, 120, 25));
    EXPECT_EQ(stretch->boundsRect(), ui::Rect::bounds(100, 4, 292, 21));
    EXPECT_EQ(fixed->boundsRect(), ui::Rect::bounds(8, 8, 75, 25));

    f.setClientSize(250, 200);  // back and smaller: still relative to the first size
    // Shrinking to 250 by 200 puts the button 50 left of its first place (172 - 50 = 122) and
    // narrows the edit to 192 - 50 = 142.
    EXPECT_EQ(right->boundsRect(), ui::Rect::bounds(122, 160, 120, 25));
    EXPECT_EQ(stretch->boundsRect(), ui::Rect::bounds(100, 4, 142, 21));
}

TEST(Layout, AnchorsInsideAnAlignedPanel) {
    ui::Form f;
    f.setClientSize(480, 300);
    auto* panel = f.add<ui::Panel>("PanelDown");
    panel->setHeight(33);
    panel->setAlign(ui::alBottom);
    auto* cancel = panel->add<ui::Button>("BitBtnCancel");
    // The panel is already 480 wide when the button is placed, so the button sits 128 from the
    // right edge, at 352.
    cancel->setBounds(panel->width() - 128, 4, 120, 25);
    cancel->setAnchors(ui::akTop | ui::akRight);
    // Widening the form widens the bottom-aligned panel. The right anchor carries the button
    // along, keeping it 128 px from the new edge.
    f.setClientWidth(600);
    EXPECT_EQ(cancel->left(), 600 - 128);
}

TEST(Layout, PanelBevelsNarrowTheAlignArea) {
    ui::Form f;
    f.setClientSize(200, 100);
    auto* panel = f.add<ui::Panel>("P");
    panel->setAlign(ui::alClient);
    panel->setBevelInner(ui::bvLowered);
    panel->setBorderWidth(2);
    auto* inner = panel->add<ui::Panel>("Inner");
    inner->setAlign(ui::alClient);
    // The lowered inner bevel and the 2 px border together inset the align area by 4 px on every
    // side: 200 - 4 = 196 and 100 - 4 = 96.
    EXPECT_EQ(inner->boundsRect(), (ui::Rect{4, 4, 196, 96}));
}

TEST(Layout, WrappedLabelTakesTheHeightOfItsLines) {
    // A message box: label aligned to the top, word wrap, 360 wide.
    ui::Form f;
    f.setClientWidth(360);
    auto* label = f.add<ui::Label>("Label1");
    label->setWordWrap(true);
    label->setAlign(ui::alTop);
    label->setCaption("\rПри первом запуске программы необходимо\rвыполнить стартовое определение\r"_cp);
    // 6 pixels a character at 8 points: the 40-character line fits in 360.
    EXPECT_EQ(label->width(), 360);
    // The caption's three carriage returns split it into four lines of 13 px each, the first and
    // the last empty.
    EXPECT_EQ(label->height(), 4 * 13);
    label->setCaption(std::string(100, 'x') + " " + std::string(10, 'y'));
    // 100 characters are 600 pixels: cut at 60, then 40 + the word.
    std::vector<std::string> lines = label->displayLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(60, 'x'));
    EXPECT_EQ(lines[1], std::string(40, 'x') + " " + std::string(10, 'y'));
    // The second line holds 40 + 1 + 10 = 51 characters, or 306 px, so it fits within 360. The
    // label shrinks to two lines.
    EXPECT_EQ(label->height(), 2 * 13);
}

TEST(Layout, AutoSizeLabelFitsItsText) {
    ui::Form f;
    auto* label = f.add<ui::Label>("L");
    label->setCaption("&Страна"_cp);
    EXPECT_EQ(label->width(), 6 * 6);  // the "&" takes no room
    EXPECT_EQ(label->height(), 13);
    ui::Font big;
    big.size = 12;
    label->setFont(big);
    // At 12 points a character is 9 px wide, and the label resizes itself when its font changes: 6
    // × 9 = 54.
    EXPECT_EQ(label->width(), 6 * 9);
}

// A label greys only when it is disabled itself: one in a disabled panel
// (the card index's address under its list) reads as normal text, as the
// edits beside it do.
TEST(Layout, LabelGreysOnlyWhenDisabledItself) {
    ui::Form f;
    auto* panel = f.add<ui::Panel>("P");
    auto* inPanel = panel->add<ui::Label>("InPanel");
    auto* disabled = f.add<ui::Label>("Disabled");
    for (ui::Label* label : {inPanel, disabled}) label->setCaption("Страна"_cp);
    panel->setEnabled(false);
    disabled->setEnabled(false);
    // Takes the colour of the first text the label paints; -1 marks a paint that drew no text.
    auto textColour = [](ui::Label& label) {
        for (const t::DrawOp& op : t::paint(label))
            if (op.kind == t::DrawOp::Text) return op.color;
        return ui::Color(-1);
    };
    // The panel is disabled but the label is not, so its text keeps the font colour.
    EXPECT_EQ(textColour(*inPanel), inPanel->font().color);
    EXPECT_EQ(textColour(*disabled), ui::clGrayText);
}

TEST(Layout, FontComesFromTheParentUnlessOwn) {
    ui::Form f;
    auto* panel = f.add<ui::Panel>("P");
    auto* label = panel->add<ui::Label>("L");
    ui::Font bold;
    bold.bold = true;
    f.setFont(bold);
    // The label has no font of its own yet, so the form's bold font reaches it through the panel.
    EXPECT_TRUE(label->font().bold);
    ui::Font own;
    own.name = "Times New Roman";
    label->setFont(own);
    f.setFont(ui::Font{});
    // Once set, the label's own font no longer follows the form.
    EXPECT_EQ(label->font().name, "Times New Roman");
    label->setParentFont();
    // setParentFont drops the label's own font. The label then picks up the form's default font
    // again, which is not bold.
    EXPECT_FALSE(label->font().bold);
}

TEST(Layout, PageControlShowsOnlyTheActiveSheet) {
    ui::Form f;
    auto* pages = f.add<ui::PageControl>("Pages");
    pages->setBounds(0, 0, 300, 200);
    auto* a = pages->add<ui::TabSheet>("A");
    auto* b = pages->add<ui::TabSheet>("B");
    // The first sheet added becomes active and the others are hidden. The active sheet fills the
    // page area.
    EXPECT_EQ(pages->activePage(), a);
    EXPECT_FALSE(b->visible());
    EXPECT_EQ(a->boundsRect(), pages->pageRect());
    int changes = 0;
    pages->onChange = [&] { ++changes; };
    bool allow = false;
    pages->onChanging = [&](bool& ok) { ok = allow; };
    // onChanging vetoes the switch while allow is false: the active page stays and onChange does
    // not fire.
    pages->userSelect(b);
    EXPECT_EQ(pages->activePage(), a);
    allow = true;
    pages->userSelect(b);
    EXPECT_EQ(pages->activePage(), b);
    EXPECT_TRUE(b->visible());
    EXPECT_FALSE(a->visible());
    EXPECT_EQ(changes, 1);
    // Deleting the active sheet removes it from the control and falls back to the remaining sheet.
    delete b;
    EXPECT_EQ(pages->activePage(), a);
    EXPECT_EQ(pages->pageCount(), 1);
}

TEST(Controls, SortedListKeepsRussianOrderAndItemIndexFollows) {
    ui::ListBox list(nullptr);
    list.setSorted(true);
    for (const char* s : {"Яков", "ёж", "Жук", "Ель"}) list.items().add(utf8ToCp1251(s));
    // The expected order matches the CP1251 byte values, where ё lies below the capital letters.
    EXPECT_EQ(list.items().list(), (std::vector<std::string>{"ёж"_cp, "Ель"_cp, "Жук"_cp, "Яков"_cp}));
    list.setItemIndex(2);
    list.items().add("Аня"_cp);
    // Index 2 selected Жук. Аня sorts in front of it, so the selection follows its item to index
    // 3.
    EXPECT_EQ(list.itemIndex(), 3);
    list.items().remove(0);
    // Removing the first item shifts Жук back to 2.
    EXPECT_EQ(list.itemIndex(), 2);
    list.items().remove(2);
    // Removing the selected item itself clears the selection to -1.
    EXPECT_EQ(list.itemIndex(), -1);
}

TEST(Controls, EditSelectionAndLengthLimit) {
    ui::Edit e(nullptr);
    e.setText("12.34");
    e.setSelStart(1);
    e.setSelLength(2);
    EXPECT_EQ(e.selText(), "2.");
    e.setMaxLength(5);
    e.setSelText("abc");  // room for two
    // Five characters minus the two selected leave three, so only "ab" of "abc" fits the limit of
    // 5. The caret ends after the inserted text, at 1 + 2 = 3.
    EXPECT_EQ(e.text(), "1ab34");
    EXPECT_EQ(e.selStart(), 3);
}

TEST(Controls, UpperCaseEditTakesTextSetInUpperCase) {
    ui::Edit e(nullptr);
    e.setText("Москва ёлка"_cp);
    e.setCharCase(ui::ecUpperCase);
    // Switching the case converts the text already there, ё included, and later setText calls are
    // converted too.
    EXPECT_EQ(e.text(), "МОСКВА ЁЛКА"_cp);
    e.setText("Тверская ул"_cp);
    EXPECT_EQ(e.text(), "ТВЕРСКАЯ УЛ"_cp);
}

TEST(Controls, MemoLinesAndText) {
    ui::Memo m(nullptr);
    int changes = 0;
    m.onChange = [&] { ++changes; };
    m.lines().add("a");
    m.lines().add("b");
    // Lines are joined with CR LF.
    EXPECT_EQ(m.text(), "a\r\nb");
    m.setText("x\ny\r\nz");
    // setText accepts both LF and CR LF as line ends.
    EXPECT_EQ(m.lines().list(), (std::vector<std::string>{"x", "y", "z"}));
    m.lines().beginUpdate();
    for (int i = 0; i < 10; ++i) m.lines().add("n");
    m.lines().endUpdate();
    EXPECT_EQ(m.lines().size(), 13);
    // Each of the first two adds and the setText fires onChange once. The ten adds between
    // beginUpdate and endUpdate fire it only once, giving 2 + 1 + 1 = 4.
    EXPECT_EQ(changes, 4);
}

// A text set whole comes apart into lines when they are read; the old text's
// buffer goes back to the caller.
TEST(Controls, MemoTakesAWholeTextAndHandsTheOldBack) {
    ui::Memo m(nullptr);
    int changes = 0;
    m.onChange = [&] { ++changes; };
    m.lines().add("a");
    std::string text = "x\r\ny\nz";
    // swapText exchanges the memo's text with the caller's string, so the caller's string now
    // holds the old content.
    m.swapText(text);
    EXPECT_EQ(text, "a");
    // Until the lines are changed, text() returns the string exactly as given, with its line ends
    // unconverted.
    EXPECT_EQ(m.text(), "x\r\ny\nz");
    EXPECT_EQ(m.lines().list(), (std::vector<std::string>{"x", "y", "z"}));
    m.lines().add("w");
    // Editing the lines rebuilds the text with CR LF between every line.
    EXPECT_EQ(m.text(), "x\r\ny\r\nz\r\nw");
    text = "p";
    m.swapText(text);
    // Read through the const overload, the swapped-in "p" still comes apart, into one line.
    EXPECT_EQ(std::as_const(m).lines().size(), 1);
    // The add of "a", both swaps and the add of "w" each fire onChange once.
    EXPECT_EQ(changes, 4);
}

TEST(Controls, GaugeKeepsItsBoundsAndDrawsItsShare) {
    ui::Gauge g(nullptr);
    g.setBounds(0, 0, 102, 10);
    g.setMaxValue(4);
    g.setProgress(9);
    // A progress above the maximum is clamped to it.
    EXPECT_EQ(g.progress(), 4);
    g.setProgress(1);
    // 1 of a maximum of 4 is 25 percent.
    EXPECT_EQ(g.percentDone(), 25);
    // The paint is recorded as a list of drawing operations. The third one's rectangle is the
    // filled share, and the last one carries the percent text.
    std::vector<t::DrawOp> ops = t::paint(g);
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[2].rect, (ui::Rect{1, 1, 26, 9}));  // a quarter of the 100 inner pixels
    EXPECT_EQ(ops.back().text, "25%");
}

TEST(Controls, AcceleratorMarks) {
    // An & marks the next character as the accelerator and is removed from the shown text.
    EXPECT_EQ(ui::stripAccelerator("&2. Картотека"_cp), "2. Картотека"_cp);
    EXPECT_EQ(ui::acceleratorOf("&2. Картотека"_cp), '2');
    // A doubled && stands for a literal ampersand and marks nothing, so acceleratorOf returns 0.
    EXPECT_EQ(ui::stripAccelerator("A && B"), "A & B");
    EXPECT_EQ(ui::acceleratorOf("A && B"), 0);
    // The accelerator is the marked character itself, as one byte of the encoded caption.
    EXPECT_EQ(ui::acceleratorOf("Настро&йка"_cp), "й"_cp[0]);
}

TEST(Controls, HintsReachApplicationEvents) {
    ui::Form f;
    auto* events = f.make<ui::ApplicationEvents>("ApplicationEventsOm");
    std::vector<std::string> heard;
    // Records the application's hint each time the hint event fires.
    events->onHint = [&] { heard.push_back(ui::application().hint()); };
    auto* panel = f.add<ui::Panel>("P");
    panel->setHint("Адрес|Адрес в России"_cp);
    auto* button = panel->add<ui::Button>("B");
    // The button has no hint set, yet hovering it reports the long part of the panel's hint, the
    // part after the bar.
    t::hover(*button);
    EXPECT_EQ(heard, std::vector<std::string>{"Адрес в России"_cp});
    EXPECT_EQ(ui::shortHint(panel->hint()), "Адрес"_cp);
    // Hovering the form changes the hint again and fires a second event.
    t::hover(f);
    delete events;
    // Once the events object is deleted, hovering fires nothing, so only two hints were heard.
    t::hover(*button);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Controls, PopupMenuIsRecordedHeadless) {
    // Clears recorded popups and other test state so that nothing from an earlier test is read.
    t::reset();
    ui::Form f;
    auto* menu = f.make<ui::PopupMenu>("PopupMenuYear");
    bool popped = false;
    menu->onPopup = [&] { popped = true; };
    menu->items().addItem("MenuYear2008", "Установка нового 2008 года"_cp);
    // Headless, popup runs onPopup and records the menu and the point instead of showing anything.
    menu->popup(100, 200);
    EXPECT_TRUE(popped);
    EXPECT_EQ(t::lastPopup(), menu);
    EXPECT_EQ(t::lastPopupPoint(), (ui::Point{100, 200}));
    EXPECT_EQ(menu->items().items()[0]->caption(), "Установка нового 2008 года"_cp);
    t::reset();
}

TEST(Controls, FontNamesIncludeTheMappedOriginals) {
    t::reset();
    // Under the default test state this name counts as installed.
    EXPECT_TRUE(ui::application().fontInstalled("Microsoft Sans Serif"));
    t::setFontNames({"MS Sans Serif", "DejaVu Sans"});
    // Once the font list is replaced, only its names count, and the lookup ignores case.
    EXPECT_FALSE(ui::application().fontInstalled("Microsoft Sans Serif"));
    EXPECT_TRUE(ui::application().fontInstalled("ms sans serif"));
    t::reset();
}

TEST(Bitmaps, SizeIsReadFromEachFormat) {
    // A bitmap built from pixels takes its size from the arguments: 3 by 2, with 6 pixels.
    ui::Bitmap bmp = ui::Bitmap::fromPixels(3, 2, std::vector<ui::Color>(6, ui::clRed));
    EXPECT_EQ(bmp.width(), 3);
    EXPECT_EQ(bmp.height(), 2);
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\rIHDR", 8) +
                      std::string("\0\0\0\x20\0\0\0\x10", 8);
    // The size is read from the header bytes alone; no pixel data follows them.
    ui::Bitmap p = ui::Bitmap::fromBytes(png);
    EXPECT_EQ(p.width(), 32);
    EXPECT_EQ(p.height(), 16);
    // Sized by the compiler: the bytes hold NULs.
    const char jpegBytes[] = "\xFF\xD8\xFF\xE0\0\x04xx\xFF\xC0\0\x11\x08\0\x30\0\x40";
    // Subtracting one drops the terminating NUL that the literal adds.
    std::string jpeg(jpegBytes, sizeof jpegBytes - 1);
    ui::Bitmap j = ui::Bitmap::fromBytes(jpeg);
    EXPECT_EQ(j.width(), 64);
    EXPECT_EQ(j.height(), 48);
    // These inputs give an empty bitmap rather than a size.
    EXPECT_TRUE(ui::Bitmap::fromBytes("GIF89a").empty());
    EXPECT_TRUE(ui::Bitmap::fromBytes(std::string("BM", 2)).empty());
}

TEST(Layout, ClientToScreenAddsParentsAndTheFrame) {
    ui::Form f;
    f.setBounds(100, 50, 400, 300);
    auto* panel = f.add<ui::Panel>("P");
    panel->setBounds(10, 20, 200, 100);
    auto* button = panel->add<ui::Button>("B");
    button->setBounds(5, 6, 75, 25);
    // The client area starts 4 pixels in and 26 down (frame and caption).
    EXPECT_EQ(button->clientToScreen({0, button->height()}), (ui::Point{100 + 4 + 10 + 5, 50 + 26 + 20 + 6 + 25}));
    // The form's own client origin is its position plus the same frame offsets: 100 + 4 and 50 +
    // 26.
    EXPECT_EQ(f.clientToScreen({0, 0}), (ui::Point{104, 76}));
}

// The layout check finds what a person sees: controls over each other and
// text cut by a control too low for it, as designed and at the smallest
// size; a deliberate overlap is named and passes.
TEST(LayoutFaults, OverlapsAndLowControlsAreFound) {
    ui::Form f;
    f.setClientSize(300, 200);
    // The check also lays the form out at these minimum sizes and reports the faults found there
    // with a prefix.
    f.setConstraints({.minWidth = 200, .minHeight = 205});
    auto* picture = f.add<ui::Image>("Picture");
    picture->setBounds(0, 0, 300, 100);
    auto* caption = f.add<ui::Label>("Caption");
    caption->setBounds(8, 80, 100, 16);
    caption->setCaption("Over the picture");
    auto* top = f.add<ui::Button>("Top");
    top->setBounds(8, 110, 100, 25);
    top->setCaption("Top");
    auto* low = f.add<ui::Button>("Low");
    low->setBounds(120, 110, 100, 10);
    low->setCaption("Low");
    auto* bottom = f.add<ui::Button>("Bottom");
    bottom->setBounds(8, 140, 100, 25);
    bottom->setAnchors(ui::akLeft | ui::akBottom);
    bottom->setCaption("Bottom");
    auto* hidden = f.add<ui::Button>("Hidden");
    hidden->setBounds(8, 110, 100, 25);
    // This hidden control overlaps Top exactly but is not reported.
    hidden->hide();

    // The named pair lets Caption lie over Picture. Low's 10 px is short of the 17 px one line
    // needs. At the smallest size the bottom-anchored button moves up onto Top.
    EXPECT_EQ(t::layoutFaults(f, {{"Caption", "Picture"}}, false),
              (std::vector<std::string>{
                  "Low: a line of text needs 17 px, it has 10",
                  "at the smallest size: Form: Top overlaps Bottom",
              }));
    EXPECT_EQ(f.clientHeight(), 200);  // the check leaves the size as it was
    // With no allowed pairs, the caption's overlap with the picture is reported too.
    const std::vector<std::string> all = t::layoutFaults(f, {}, false);
    EXPECT_NE(std::find(all.begin(), all.end(), "Form: Picture overlaps Caption"), all.end());
}

// A control that reaches beyond its parent's client area is cut off: found
// as designed and at the smallest size, where a control kept to the right
// edge stays inside and one that is not leaves it.
TEST(LayoutFaults, ControlsBeyondTheirParentsClientAreaAreFound) {
    ui::Form f;
    f.setClientSize(300, 200);
    f.setConstraints({.minWidth = 250, .minHeight = 248});
    auto* box = f.add<ui::Panel>("Box");
    box->setBounds(10, 10, 100, 50);
    box->add<ui::Panel>("Inside")->setBounds(0, 0, 50, 30);
    box->add<ui::Panel>("Lower")->setBounds(60, 40, 30, 20);
    f.add<ui::Panel>("Wide")->setBounds(120, 10, 190, 20);
    auto* hidden = f.add<ui::Panel>("Hidden");
    hidden->setBounds(120, 40, 300, 20);
    hidden->hide();
    f.add<ui::Panel>("Fixed")->setBounds(120, 100, 170, 20);
    auto* kept = f.add<ui::Panel>("Kept");
    kept->setBounds(120, 130, 170, 20);
    kept->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    // Lower ends at 40 + 20 = 60, below the box's 50, and Wide ends at 120 + 190 = 310, beyond
    // 300. Fixed ends at 290 and fits as designed, but not at the smallest width. Kept, anchored
    // right, narrows with the form. Hidden is skipped.
    EXPECT_EQ(t::layoutFaults(f), (std::vector<std::string>{
                                      "Box: Lower lies outside the client area",
                                      "Form: Wide lies outside the client area",
                                      "at the smallest size: Form: Fixed lies outside the client area",
                                  }));
}

// A control that reaches beyond the window's client area is cut by the
// window's edge, also where its own parent holds it: the window shows
// nothing beyond. A status bar at the bottom ends at the edge, whole; a
// scroll box scrolls to what lies beyond its window.
TEST(ReadabilityFaults, ControlsTheWindowsEdgeCutsAreFound) {
    ui::Form f;
    f.setClientSize(300, 200);
    f.add<ui::StatusBar>("Status");
    auto* box = f.add<ui::Panel>("Box");
    box->setBounds(200, 10, 120, 50);
    box->add<ui::Panel>("Near")->setBounds(0, 0, 50, 20);
    box->add<ui::Panel>("Far")->setBounds(60, 0, 50, 20);
    auto* scroll = f.add<ui::ScrollBox>("Scroll");
    scroll->setBounds(10, 10, 100, 100);
    scroll->add<ui::Panel>("Beyond")->setBounds(0, 250, 50, 20);
    // Box ends at 200 + 120 = 320 and Far at 200 + 60 + 50 = 310, both past the window's 300,
    // while Near ends at 250. Beyond, inside the scroll box, and the status bar are not reported.
    EXPECT_EQ(t::readabilityFaults(f), (std::vector<std::string>{
                                           "Box: the window's edge cuts it",
                                           "Far: the window's edge cuts it",
                                       }));
}

// A label narrower than its text, or a wrapped label lower than its lines,
// cuts the text off; an auto-sized label and a wrapped one as high as its
// lines show it whole. Headless, a character of 8 points is 6 px wide and a
// line 13 px high.
TEST(LayoutFaults, LabelsThatCutTheirTextAreFound) {
    ui::Form f;
    f.setClientSize(400, 200);
    // Makes a fixed-size label with the same 25-character caption, so only the width, height and
    // wrapping differ.
    auto label = [&f](const char* name, int top, int width, int height, bool wrap) {
        auto* l = f.add<ui::Label>(name);
        l->setAutoSize(false);
        l->setCaption("Структурное подразделение"_cp);
        l->setWordWrap(wrap);
        l->setBounds(8, top, width, height);
    };
    label("Cut", 0, 120, 17, false);
    label("Low", 20, 120, 17, true);
    label("Wrapped", 60, 120, 26, true);
    auto* grown = f.add<ui::Label>("Grown");
    grown->setCaption("Структурное подразделение"_cp);
    grown->setTop(100);
    // 25 characters need 25 × 6 = 150 px. Wrapped into 120 px they take two lines of 13 px, 26 in
    // all, which only Wrapped has. Grown keeps auto-sizing and fits its text.
    EXPECT_EQ(t::layoutFaults(f), (std::vector<std::string>{
                                      "Cut: its text needs 150 px, it has 120",
                                      "Low: its 2 lines need 26 px, it has 17",
                                  }));
}
