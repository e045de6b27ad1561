// The module's windows as its pick exports open them, in this test program:
// what the lists show, which commands and shortcuts are live, what may be
// chosen and what the card editor accepts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnswerBox.h"
#include "TempFolder.h"
#include "Xano10a/BookFields.h"
#include "Xano10a/FormDocp.h"
#include "Xano10a/FormMain.h"
#include "Xano10a/FormNBFv.h"
#include "Xano10a/Instance.h"
#include "Xano10a/MainJob.h"
#include "Xano10a/tools/ShippedBooks.h"
#include "db/OmBCnt.h"
#include "plugin/CloneRegistry.h"
#include "protocol/OmExports.h"
#include "text/cp1251.h"

using om::operator""_cp;
using om::operator""_cpv;
namespace fx = fw::exports;

extern "C" {
// Pick exports with C linkage. The digit in each type name equals the number of string arguments
// between the clone id and the buffer. For example, ExecutePeriodK takes three: an empty string,
// the book and the date.
fx::BoolIdStr2Buf ExecuteK, NDFLProExecuteK, NBFvExecuteK, CategoryCard;
fx::BoolIdStr3Buf ExecutePeriodK, PFRExecutePeriodK;
fx::BoolIdStr4Buf NDFLProExecutePeriodTaxK;
fx::BoolIdStr5Buf NDFLDedExecutePeriodTaxRedK;
}

namespace {

using fw::TCodeCommand;
using xano::TCardFields;

// The window's rows in display order: "КК=mark", an information card's
// mark followed by "!".
std::string rowsOf(const xano::TFormMain& w) {
    // RowAt maps a display position to the underlying row. The code sits in column 4 without a
    // date filter and in column 2 with one, and column 0 holds the mark. For example, "2010=#" is
    // card 2010 with mark "#", and "9999=_!" is a blocked card.
    const fw::TCodeBookView& view = w.View();
    std::string text;
    for (int p = 0; p < view.rowCount(); ++p) {
        const int row = view.RowAt(p);
        const int kodKey = w.DateFilter.empty() ? 4 : 2;
        text += (text.empty() ? "" : " ") + view.CellGet(kodKey, row) + "=" + view.CellGet(0, row) +
                (view.RowBlocked(row) ? "!" : "");
    }
    return text;
}

// Each test gets a fresh clone id, alarmed in SetUp and retreated and freed in TearDown. TearDown
// also checks that every expected answer box was consumed.
class WindowsTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::int32_t id = -1;

    void SetUp() override {
        ui::testing::reset();
        id = fw::CloneItemNew();
        ASSERT_TRUE(fw::CloneAlarm(id));
    }
    void TearDown() override {
        EXPECT_TRUE(fw::CloneRetreat(id));
        fw::CloneItemFree(id);
        expectEveryBoxAnswered();
    }

    // Writes a Main book into the fixture's folder. Every call uses the same Book.OmB path.
    std::string book(const std::vector<TCardFields>& cards) {
        std::string file = dir.path() + "Book.OmB";
        std::string problem;
        EXPECT_TRUE(xano::BookWrite(file, xano::BookKind::Main, cards, problem)) << problem;
        return file;
    }

    // Runs a pick export on a buffer holding Current; its answer and the
    // buffer.
    template <typename Call>
    std::pair<bool, std::string> pick(Call call, const std::string& current = {}) {
        // The buffer has 101 zeroed bytes and at most 100 are copied, so the current value stays
        // NUL-terminated even at 100 characters. The length tells the export it has 100 bytes.
        std::vector<char> buffer(101, '\0');
        current.copy(buffer.data(), 100);
        std::int32_t length = 100;
        // Returns the export's answer and the buffer's text after the call, which holds the chosen
        // item key or the unchanged current value.
        bool result = call(buffer.data(), &length);
        return {result, std::string(buffer.data())};
    }

    // The window's answer: Body acts on it; the window is then cancelled
    // unless Body closed it.
    static void onWindow(std::function<void(xano::TFormMain&)> body) {
        // The handler answers the next modal form. It must therefore be registered before the pick
        // export that opens the window.
        ui::testing::onModal([body](ui::Form& f) {
            // Any other form type fails the test and is cancelled, so the export still returns.
            auto* w = dynamic_cast<xano::TFormMain*>(&f);
            if (!w) {
                ADD_FAILURE() << "not the code-book window: " << f.className();
                return ui::mrCancel;
            }
            body(*w);
            // A result that the body set, such as OK after choosing, is kept. Otherwise the window
            // is cancelled so that the modal loop ends.
            return w->modalResult() != ui::mrNone ? w->modalResult() : ui::mrCancel;
        });
    }
};

// A Main card: code, rate, deductions, optional bounds, then any extra fields appended after those
// five.
TCardFields card(std::string_view kod, std::string_view tax, std::string_view red, std::string_view start = {},
                 std::string_view end = {}, TCardFields more = {}) {
    TCardFields f{{xano::kKod, kod}, {xano::kTax, tax}, {xano::kRed, red}, {xano::kStart, start}, {xano::kEnd, end}};
    f.insert(f.end(), more.begin(), more.end());
    return f;
}

// ---------------------------------------------------------------------------

TEST_F(WindowsTest, IncomeTaxRowsFollowTheExportsAndTheFilterBoxes) {
    // Each card is hidden by some filter. 2010 has ended by the date, 4800 has another rate, 9999
    // is blocked, and 2002 carries the edit-lock field, which shows as mark И.
    const std::string profit = book({
        card("2000", "П"_cpv, "", "20100101"),
        card("2010", "П"_cpv, "1", "20100101", "20151231"),  // over before the date
        card("2300", "ПВ"_cpv, "12"),
        card("4800", "Д"_cpv, "3"),                             // another rate
        card("9999", "П"_cpv, "", {}, {}, {{xano::kBlocked, "1"}}),   // an information card
        card("2002", "П"_cpv, "", {}, {}, {{om::kEditLockField, "1"}}),  // someone edits it
    });
    const char* date = "20210101";
    using Call = std::function<bool(char*, std::int32_t*)>;
    // all has neither date nor rate. rates filters on the date and rate П. ratesRed also passes a
    // deduction code list.
    const Call all = [&](char* b, std::int32_t* l) { return NDFLProExecuteK(id, "", profit.c_str(), b, l); };
    const Call rates = [&](char* b, std::int32_t* l) {
        return NDFLProExecutePeriodTaxK(id, "", profit.c_str(), date, "П"_cp.c_str(), b, l);
    };
    auto ratesRed = [&](std::string red) -> Call {
        // red is captured by value because the returned callable outlives this lambda's call.
        // profit and date outlive every call, so they are captured by reference.
        return [&, red](char* b, std::int32_t* l) {
            return NDFLDedExecutePeriodTaxRedK(id, "", profit.c_str(), date, "П"_cp.c_str(), red.c_str(), b, l);
        };
    };
    struct Case {
        const char* what;
        Call call;
        std::vector<const char*> ticked;  // check boxes ticked in the window
        std::string rows;
    };
    // The rows every rate-filtered case shares. Cases that show 9999 append it.
    const std::string in = "2000= 2002=" + "И"_cp + " 2300=";
    // Each case ticks its boxes in the window and then records the rows. Ticked boxes widen the
    // filter back toward the whole book.
    const Case cases[] = {
        // without a date the periods sort first, an open bound first
        {"no date, no rates: every card, no pictures", all, {}, "2002=_ 2300=_ 4800=_ 9999=_! 2000=_ 2010=_"},
        {"rates on a date", rates, {}, in + " 9999=_!"},
        {"rates and deductions", ratesRed("2"), {}, "2300="},
        {"rates with no deductions given hide nothing more", ratesRed(""), {}, in + " 9999=_!"},
        {"all deductions", ratesRed("2"), {"CheckBoxNDFLRed"}, in + " 9999=_!"},
        {"all periods", rates, {"CheckBoxNDFLPeriod"}, "2000= 2002=" + "И"_cp + " 2010=# 2300= 9999=_!"},
        {"all rates", rates, {"CheckBoxNDFLTax"}, in + " 4800=_ 9999=_!"},
        {"the whole book", rates, {"CheckBoxNDFL"}, "2000= 2002=" + "И"_cp + " 2010=# 2300= 4800=_ 9999=_!"},
    };
    // The pictures of the marks, by image id.
    onWindow([](xano::TFormMain& w) {
        // Each image id of the list must hold the shared list picture byte for byte.
        const std::pair<int, fw::ListPicture> pictures[] = {
            {fw::TCodeBookView::pcNormal, fw::ListPicture::Normal}, {fw::TCodeBookView::pcEdit, fw::ListPicture::Edit},
            {fw::TCodeBookView::pcBusy, fw::ListPicture::Busy}, {fw::TCodeBookView::pcOutside, fw::ListPicture::Outside}};
        for (auto [id, picture] : pictures) {
            const ui::Bitmap* bitmap = nullptr;
            ui::Color transparent = 0;
            w.View().imageList().Find(id, bitmap, transparent);
            ASSERT_TRUE(bitmap) << id;
            EXPECT_EQ(bitmap->bytes(), fw::ListPictureGet(picture).bytes()) << id;
        }
    });
    // This pick opens the window that the picture check above runs on.
    pick(all);
    // No case sets a result, so each window is cancelled and the export answers false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string rows;
        onWindow([&](xano::TFormMain& w) {
            for (const char* name : c.ticked) dynamic_cast<ui::CheckBox*>(w.findComponent(name))->setChecked(true);
            rows = rowsOf(w);
        });
        EXPECT_FALSE(pick(c.call).first);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(WindowsTest, FilterBoxesEnableEachOther) {
    const std::string profit = book({card("2000", "П"_cpv, "")});
    // Enabled state of the period, rate and deduction boxes, in that order.
    auto boxes = [](xano::TFormMain& w) {
        return std::vector<bool>{w.CheckBoxNDFLPeriod->enabled(), w.CheckBoxNDFLTax->enabled(),
                                 w.CheckBoxNDFLRed->enabled()};
    };
    // This handler answers the deduction export called next, given an empty deduction list. All
    // three boxes start enabled. The whole-book box disables them, and the rate box disables only
    // deductions.
    onWindow([&](xano::TFormMain& w) {
        EXPECT_TRUE(w.PanelNDFL->visible());
        EXPECT_EQ(boxes(w), (std::vector<bool>{true, true, true}));
        w.CheckBoxNDFL->setChecked(true);
        EXPECT_EQ(boxes(w), (std::vector<bool>{false, false, false}));
        w.CheckBoxNDFL->setChecked(false);
        w.CheckBoxNDFLTax->setChecked(true);
        EXPECT_EQ(boxes(w), (std::vector<bool>{true, true, false}));
    });
    pick([&](char* b, std::int32_t* l) {
        return NDFLDedExecutePeriodTaxRedK(id, "", profit.c_str(), "20210101", "П"_cp.c_str(), "", b, l);
    });
    // This handler answers the rate export. Its deduction box is disabled from the start and stays
    // so after the rate box is toggled.
    onWindow([&](xano::TFormMain& w) {  // no deductions flag
        EXPECT_EQ(boxes(w), (std::vector<bool>{true, true, false}));
        w.CheckBoxNDFLTax->setChecked(true);
        w.CheckBoxNDFLTax->setChecked(false);
        EXPECT_FALSE(w.CheckBoxNDFLRed->enabled());
    });
    pick([&](char* b, std::int32_t* l) {
        return NDFLProExecutePeriodTaxK(id, "", profit.c_str(), "20210101", "П"_cp.c_str(), b, l);
    });
    // The plain export shows no filter panel at all.
    onWindow([&](xano::TFormMain& w) { EXPECT_FALSE(w.PanelNDFL->visible()); });
    pick([&](char* b, std::int32_t* l) { return ExecuteK(id, "", profit.c_str(), b, l); });
}

// ---------------------------------------------------------------------------

struct CommandState {
    bool enabled;
    ui::Key key;
};

// Reads every command in order. The menu item, context item, tool button and panel button must
// agree on enabled state, and the panel glyph must equal the tool image. The menu's state and
// shortcut are returned per command.
std::vector<CommandState> commandsOf(const xano::TFormMain& w) {
    std::vector<CommandState> states;
    for (int c = 0; c < fw::kCodeCommandCount; ++c) {
        const fw::TCodeCommandControls& controls = w.Command(TCodeCommand(c));
        const bool on = controls.Menu->enabled();
        // one state for the menu item, the tool button, the panel button and the context item
        EXPECT_EQ(controls.Context->enabled(), on) << c;
        EXPECT_EQ(controls.Tool->enabled(), on) << c;
        EXPECT_EQ(controls.Panel->enabled(), on) << c;
        // the panel button shows the picture of its tool button
        EXPECT_EQ(controls.Panel->glyph().bytes(), w.ToolBar1->images()->image(controls.Tool->imageIndex()).bytes())
            << c;
        states.push_back({on, controls.Menu->shortCut().key});
    }
    return states;
}

// names follows command order, so expected may hold at most seven entries.
void expectCommands(const xano::TFormMain& w, const std::vector<CommandState>& expected, const char* when) {
    SCOPED_TRACE(when);
    const std::vector<CommandState> seen = commandsOf(w);
    const char* names[] = {"OK", "Cancel", "Add", "Edit", "Delete", "Unlock", "Import"};
    for (std::size_t c = 0; c < expected.size(); ++c) {
        EXPECT_EQ(seen[c].enabled, expected[c].enabled) << names[c];
        EXPECT_EQ(seen[c].key, expected[c].key) << names[c];
    }
}

// While a quick search runs, Enter, Space, Escape and Delete lose their shortcuts so the keys
// reach the search. Insert keeps its shortcut, and Import stays disabled throughout.
TEST_F(WindowsTest, QuickSearchTakesTheWindowsKeys) {
    const std::string file = book({card("2000", "", ""), card("2300", "", ""), card("4800", "", "")});
    using ui::VK_RETURN, ui::VK_ESCAPE, ui::VK_INSERT, ui::VK_SPACE, ui::VK_DELETE, ui::VK_BACK, ui::Key;
    const std::vector<CommandState> browsing = {{true, VK_RETURN}, {true, VK_ESCAPE}, {true, VK_INSERT},
                                                {true, VK_SPACE},  {true, VK_DELETE}, {true, 0},
                                                {false, 0}};
    const std::vector<CommandState> searching = {{true, 0},     {true, 0}, {true, VK_INSERT}, {true, 0},
                                                 {true, 0},     {true, 0}, {false, 0}};
    onWindow([&](xano::TFormMain& w) {
        EXPECT_EQ(w.windowState(), ui::wsMaximized);
        // The current value "1" passed to pick selects row 1.
        EXPECT_EQ(w.View().RowSelected(), 1);  // the caller's card
        expectCommands(w, browsing, "browsing");
        // Typing starts the quick search.
        ui::testing::type(w, "48");
        ASSERT_TRUE(w.View().SearchActive());
        expectCommands(w, searching, "searching");
        // Space and Delete neither choose nor delete. Space is appended to the search line, and
        // the backspace that follows removes it.
        for (Key k : {VK_SPACE, VK_DELETE}) ui::testing::key(w, k);
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        EXPECT_EQ(w.View().editSearch()->text(), "48 ");  // Space went to the search line
        ui::testing::key(w, VK_BACK);
        ui::testing::key(w, VK_ESCAPE);  // ends the search, not the window
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        EXPECT_FALSE(w.View().SearchActive());
        expectCommands(w, browsing, "after the search");
        // "2" restarts the search. The first Enter only ends it on card 2000, and the second
        // chooses that card, so pick returns true with key "0".
        ui::testing::type(w, "2");
        ui::testing::key(w, VK_RETURN);  // ends the search on the card found
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        ui::testing::key(w, VK_RETURN);  // chooses it
        EXPECT_EQ(w.modalResult(), ui::mrOk);
    });
    EXPECT_EQ(pick([&](char* b, std::int32_t* l) { return ExecuteK(id, "", file.c_str(), b, l); }, "1"),
              std::pair(true, std::string("0")));
}

// With a date the picker is not maximized and hides the toolbar and edit panel. It lists only
// cards valid on the date: 2000 ended in 2015, so only 2300 remains. OK and Unlock stay enabled;
// Add, Edit, Delete and Import are disabled.
TEST_F(WindowsTest, DatedPickerHidesEditingAndOffersNoImport) {
    const std::string file = book({card("2000", "", "", "20100101", "20151231"), card("2300", "", "")});
    onWindow([&](xano::TFormMain& w) {
        EXPECT_NE(w.windowState(), ui::wsMaximized);
        EXPECT_FALSE(w.ToolBar1->visible());
        EXPECT_FALSE(w.PanelEdit->visible());
        EXPECT_TRUE(w.PanelResult->visible());
        EXPECT_EQ(rowsOf(w), "2300=");
        const std::vector<CommandState> seen = commandsOf(w);
        EXPECT_TRUE(seen[fw::ccOK].enabled);
        EXPECT_TRUE(seen[fw::ccUnlock].enabled);
        for (TCodeCommand c : {fw::ccAdd, fw::ccEdit, fw::ccDelete, fw::ccImport}) EXPECT_FALSE(seen[c].enabled) << c;
    });
    pick([&](char* b, std::int32_t* l) { return ExecutePeriodK(id, "", file.c_str(), "20200101", b, l); }, "1");
}

// The captions that show a sort arrow, left to right.
std::vector<std::string> arrowsOf(const fw::TCodeBookView& view) {
    std::vector<std::string> captions;
    // A column shows an arrow when either of its sort icon indexes is non-negative.
    for (fw::TOmColLiItem* c = view.columns(); c; c = c->Next)
        if (c->SortIconUp >= 0 || c->SortIconDown >= 0) captions.push_back(c->Caption);
    return captions;
}

// One arrow at a time, on the column the rows follow; a click on a caption
// sorts by it, a second click reverses it. The sort group only sorts: it
// takes no room, also in the pension-fund layout.
TEST_F(WindowsTest, OneSortArrowAndACaptionClickSorts) {
    // Names sort opposite to codes: by name the order is 30, 20, 10.
    const std::string file = book({card("30", "", "", {}, {}, {{xano::kName, "Альфа"_cpv}}),
                                   card("10", "", "", {}, {}, {{xano::kName, "Гамма"_cpv}}),
                                   card("20", "", "", {}, {}, {{xano::kName, "Бета"_cpv}})});
    onWindow([&](xano::TFormMain& w) {
        fw::TCodeBookView& view = w.MainView();
        ui::HeaderControl& header = *view.headerTop();
        // Section 1 is the sort group, kept at zero width.
        EXPECT_EQ(header.section(1).width(), 0);  // the sort group
        EXPECT_EQ(rowsOf(w), "10= 20= 30=");
        EXPECT_EQ(arrowsOf(view), std::vector<std::string>{"Код"_cp});
        // The first click on the name column sorts ascending by name; a second click reverses it,
        // giving 10, 20, 30 again.
        header.userClick(3);
        EXPECT_EQ(rowsOf(w), "30= 20= 10=");
        EXPECT_EQ(arrowsOf(view), std::vector<std::string>{"Наименование"_cp});
        header.userClick(3);
        EXPECT_EQ(rowsOf(w), "10= 20= 30=");
        EXPECT_EQ(view.SortColumn()->SortState, fw::ColSortState::Descending);
        // A click on the code column moves the single arrow back there.
        header.userClick(2);
        EXPECT_EQ(rowsOf(w), "10= 20= 30=");
        EXPECT_EQ(arrowsOf(view), std::vector<std::string>{"Код"_cp});
        header.userClick(1);  // the sort group keeps its place and shows nothing
        EXPECT_EQ(arrowsOf(view), std::vector<std::string>{"Код"_cp});
    });
    // The first handler answers this dated pick; the next handler answers the pension-fund pick
    // below.
    pick([&](char* b, std::int32_t* l) { return ExecutePeriodK(id, "", file.c_str(), "20200101", b, l); });
    onWindow([&](xano::TFormMain& w) {
        EXPECT_EQ(w.MainView().headerTop()->section(1).width(), 0);
        EXPECT_EQ(arrowsOf(w.MainView()), std::vector<std::string>{"Код"_cp});
    });
    pick([&](char* b, std::int32_t* l) { return PFRExecutePeriodK(id, "", file.c_str(), "20200101", b, l); });
}

// Blocked card 9999 is selected at row 1. OK is disabled and has no Enter shortcut. Double click,
// Enter and the menu OK all leave the result unset. Its code is painted silver with no picture in
// the mark column. Selecting row 0 enables OK again, and the cancelled window leaves "1" in the
// buffer with a false answer.
TEST_F(WindowsTest, InformationCardIsNeverChosen) {
    const std::string file = book({card("1000", "", ""), card("9999", "", "", {}, {}, {{xano::kBlocked, "1"}})});
    onWindow([&](xano::TFormMain& w) {
        ASSERT_EQ(w.View().RowSelected(), 1);
        EXPECT_FALSE(w.BitBtnOK->enabled());
        EXPECT_EQ(w.Command(fw::ccOK).Menu->shortCut().key, 0);  // no Enter on "Да"
        w.View().listBox()->dblClick();
        ui::testing::key(w, ui::VK_RETURN);
        w.MenuFileOKClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        // drawn in silver, without a picture in the mark column
        bool silver = false;
        // The last text operation drawing "9999" decides the colour.
        for (const ui::testing::DrawOp& op : ui::testing::paint(*w.View().listBox()))
            if (op.kind == ui::testing::DrawOp::Text && op.text == "9999") silver = op.color == ui::clSilver;
        EXPECT_TRUE(silver);
        int icon = fw::TCodeBookView::pcNormal;
        w.View().CellIconGet(0, 1, icon);
        EXPECT_EQ(icon, -1);
        w.View().RowSelect(0);
        w.View().DoListClick();
        EXPECT_TRUE(w.BitBtnOK->enabled());
    });
    EXPECT_EQ(pick([&](char* b, std::int32_t* l) { return ExecuteK(id, "", file.c_str(), b, l); }, "1"),
              std::pair(false, std::string("1")));
}

// The splitter over each memo makes it taller at the list's cost, and no
// shorter than the splitter's minimum.
TEST_F(WindowsTest, SplittersResizeTheMemosUnderTheList) {
    const std::string file = book({card("1000", "", "")});
    onWindow([&](xano::TFormMain& w) {
        auto* splitter = dynamic_cast<ui::Splitter*>(w.findComponent("Splitter1"));
        ASSERT_TRUE(splitter);
        ASSERT_EQ(splitter->neighbour(), w.MemoName);
        const int list = w.PanelMain->height();
        // Dragging up by 30 makes the name memo 70 high and takes the 30 from the list panel, with
        // the splitter staying just above the memo. A 100 downward drag stops at the splitter's
        // minimum, while the remark memo keeps 60.
        EXPECT_TRUE(ui::testing::drag(*splitter, -30));
        EXPECT_EQ(w.MemoName->height(), 70);
        EXPECT_EQ(w.PanelMain->height(), list - 30);
        EXPECT_EQ(splitter->top() + splitter->height(), w.MemoName->top());
        EXPECT_TRUE(ui::testing::drag(*splitter, 100));
        EXPECT_EQ(w.MemoName->height(), ui::Splitter::kDefaultMinSize);
        EXPECT_EQ(w.MemoRem->height(), 60);  // the other memo keeps its size
    });
    pick([&](char* b, std::int32_t* l) { return ExecuteK(id, "", file.c_str(), b, l); }, "1");
}

TEST_F(WindowsTest, SaveRefusesAPeriodBoundThatIsNoDay) {
    const std::string file = book({});
    // Add opens the card editor answered by the next handler. After it saves, the list shows the
    // new card 77.
    onWindow([&](xano::TFormMain& w) {
        EXPECT_TRUE(ui::testing::press(w, "Добавить"_cp));
        EXPECT_EQ(rowsOf(w), "77=_");  // no rate filter: no picture
    });
    ui::testing::onModal([](ui::Form& f) {
        auto& e = dynamic_cast<xano::TFormNDFLJob&>(f);
        // The surrounding spaces are dropped when the card is saved, as the row "77=" shows.
        e.EditKod->setText(" 77 ");
        e.EditNDFLKod->setText("П"_cp);
        // Each bad end bound must keep the editor open and return focus to the end field. It
        // raises one warning naming the value, and those warnings are queued below before the pick
        // runs.
        for (const char* bad : {"2017011", "20171301", "20170230", "01.01.2017", "2017010a"}) {
            e.EditPeriod2->setText(bad);
            // A press that fails, or one that leaves no result, both count as a refusal.
            EXPECT_FALSE(ui::testing::press(e, "Сохранить"_cp) && e.modalResult() != ui::mrNone) << bad;
            EXPECT_EQ(e.activeControl(), e.EditPeriod2) << bad;
        }
        e.EditPeriod1->setText("20170101");
        // A blank end bound is accepted and stored as no field.
        e.EditPeriod2->setText(" ");
        ui::testing::press(e, "Сохранить"_cp);
        return ui::mrNone;
    });
    for (const char* bad : {"2017011", "20171301", "20170230", "01.01.2017", "2017010a"})
        answerBoxExpect("Внимание!"_cp, "\"" + std::string(bad) + "\"", "OK");
    pick([&](char* b, std::int32_t* l) { return NDFLProExecuteK(id, "", file.c_str(), b, l); });

    xano::TMainUse schema;
    schema.FileNameSet(file);
    std::string start = "-", end = "-", tax = "-";
    // The new card has key "0". The "-" preset in end survives because no end field was written.
    EXPECT_TRUE(schema.ItemValueGet(0, "0", std::string(xano::kStart), start));
    EXPECT_TRUE(schema.ItemValueGet(0, "0", std::string(xano::kEnd), end));
    EXPECT_TRUE(schema.ItemValueGet(0, "0", std::string(xano::kTax), tax));
    EXPECT_EQ(start, "20170101");
    EXPECT_EQ(end, "-");  // an empty bound is no field
    EXPECT_EQ(tax, "П"_cp);
}

// In the category window the blocked card 99, with key "2", keeps the normal picture, unlike the
// Main window. It still cannot be chosen by OK or double click.
TEST_F(WindowsTest, CategoryTypeWindowSearchesNamesAndKeepsInformationCards) {
    const std::string file = dir.path() + "Docp.OmB";
    std::string problem;
    ASSERT_TRUE(xano::BookWrite(
        file, xano::BookKind::Docp,
        {{{xano::kKod, "01"}, {xano::kName, "Руководители"_cpv}, {xano::kFullName, "Руководители организации"_cpv}},
         {{xano::kKod, "02"}, {xano::kName, "Специалисты"_cpv}, {xano::kFullName, "Специалисты и служащие"_cpv},
          {xano::kRem, "ИТР"_cpv}},
         {{xano::kKod, "99"}, {xano::kName, "Справка"_cpv}, {xano::kBlocked, "1"}}},
        problem))
        << problem;
    ui::testing::onModal([](ui::Form& f) {
        auto& w = dynamic_cast<xano::TFormDocp&>(f);
        fw::TCodeBookView& view = w.View();
        auto selected = [&view] {
            int kind = -1;
            std::string code;
            view.itemCode().ItemGet(view.RowSelected(), kind, code);
            return code;
        };
        // the information card: its edit-state picture, silver, never chosen
        const int info = view.itemCode().ItemFind(0, "2");
        view.RowSelect(info);
        view.DoListClick();
        EXPECT_FALSE(w.CommandEnabled(fw::ccOK));
        int icon = fw::TCodeBookView::pcNormal;
        view.CellIconGet(0, info, icon);
        EXPECT_EQ(icon, fw::TCodeBookView::pcNormal);
        view.listBox()->dblClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        // the quick search looks for names by their beginning
        ui::testing::type(w, "спе"_cp);
        EXPECT_EQ(selected(), "1");
        EXPECT_EQ(w.MemoName->text(), "Специалисты и служащие"_cp);
        EXPECT_EQ(w.MemoRem->text(), "ИТР"_cp);
        ui::testing::key(w, ui::VK_RETURN);  // ends the search
        EXPECT_FALSE(view.SearchActive());
        // Ending the search gives Enter back to OK but not Escape to Cancel. Escape still closes
        // the window through the cancel button, so the pick answers false with "0" unchanged.
        EXPECT_EQ(w.Command(fw::ccOK).Menu->shortCut().key, ui::VK_RETURN);  // given back
        EXPECT_EQ(w.Command(fw::ccCancel).Menu->shortCut().key, 0);          // not given back
        ui::testing::key(w, ui::VK_ESCAPE);  // the cancel button still answers it
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        return w.modalResult();
    });
    EXPECT_EQ(pick([&](char* b, std::int32_t* l) { return CategoryCard(id, "", file.c_str(), b, l); }, "0"),
              std::pair(false, std::string("0")));
}

// The tariff window loads, disabled, on its activation: an empty book
// must leave it enabled, with a card to add and a way out.
TEST_F(WindowsTest, EmptyTariffBookLeavesTheWindowUsable) {
    const std::string file = dir.path() + "Ktrf.OmB";
    std::string problem;
    // An empty tariff book: the window must be enabled with zero rows, Add and Cancel enabled and
    // OK disabled. Cancelling leaves "3" in the buffer with a false answer.
    ASSERT_TRUE(xano::BookWrite(file, xano::BookKind::NBFv, {}, problem)) << problem;
    ui::testing::onModal([](ui::Form& f) {
        auto& w = dynamic_cast<xano::TFormNBFv&>(f);
        EXPECT_TRUE(w.enabled());
        EXPECT_EQ(w.View().rowCount(), 0);
        EXPECT_TRUE(w.CommandEnabled(fw::ccAdd));
        EXPECT_TRUE(w.CommandEnabled(fw::ccCancel));
        EXPECT_FALSE(w.CommandEnabled(fw::ccOK));
        EXPECT_TRUE(ui::testing::press(w, "Отмена"_cp));
        return w.modalResult();
    });
    EXPECT_EQ(pick([&](char* b, std::int32_t* l) { return NBFvExecuteK(id, "", file.c_str(), b, l); }, "3"),
              std::pair(false, std::string("3")));
}

TEST_F(WindowsTest, TariffEditorKeepsTheFundRates) {
    const std::string file = dir.path() + "Ktrf.OmB";
    std::string problem;
    // The card carries the fund-rate field РСВ, which must survive editing.
    ASSERT_TRUE(xano::BookWrite(file, xano::BookKind::NBFv,
                                {{{xano::kNBFvKod, "01"}, {xano::kNBFvName, "Основной"_cpv}, {"РСВ"_cpv, "1"}}},
                                problem));
    ui::testing::onModal([](ui::Form& f) {
        auto& w = dynamic_cast<xano::TFormNBFv&>(f);
        std::vector<std::string> captions;
        // The column captions in order, with РСВ in column 5 showing the stored "1". The tariff
        // window has no import menu item.
        for (int i = 0; i < w.View().headerTop()->sectionCount(); ++i)
            captions.push_back(w.View().columnAt(i)->Caption);
        EXPECT_EQ(captions, (std::vector<std::string>{"", "Код"_cp, "Наименование"_cp, "Начало"_cp, "Конец"_cp,
                                                      "РСВ"_cp, "Категория"_cp, "СВ"_cp, ""}));
        EXPECT_EQ(w.View().CellGet(5, 0), "1");
        EXPECT_FALSE(w.findComponent("MenuEditImport"));
        // Edit opens the card editor, answered by the next handler, with focus on the name field.
        EXPECT_TRUE(ui::testing::press(w, "Исправить"_cp));
        return ui::mrCancel;
    });
    ui::testing::onModal([](ui::Form& f) {
        auto& e = dynamic_cast<xano::TFormNBFvCard&>(f);
        EXPECT_EQ(e.activeControl(), e.EditName);
        // "2017" is not a day, so the first save is refused with a warning naming it. The second
        // save stores the real start.
        e.EditSt->setText("2017");
        ui::testing::press(e, "Сохранить"_cp);  // refused
        e.EditSt->setText("20170101");
        e.EditPFRF->setText(" 22 ");
        e.EditFSS->setText("2,9");
        ui::testing::press(e, "Сохранить"_cp);
        return ui::mrNone;
    });
    answerBoxExpect("Внимание!"_cp, "\"2017\"", "OK");
    pick([&](char* b, std::int32_t* l) { return NBFvExecuteK(id, "", file.c_str(), b, l); }, "0");

    xano::TNBFvUse schema;
    schema.FileNameSet(file);
    // The spaces around "22" are dropped and "2,9" keeps its comma. FOMS was left empty, so no
    // field is written and the "-" preset stays.
    for (auto [field, value] : {std::pair{"PFRF", "22"}, std::pair{"FSS", "2,9"}, std::pair{"FOMS", "-"}}) {
        std::string stored = "-";
        EXPECT_TRUE(schema.ItemValueGet(0, "0", field, stored));
        EXPECT_EQ(stored, value) << field;
    }
    std::string start;
    EXPECT_TRUE(schema.ItemValueGet(0, "0", std::string(xano::kNBFvStart), start));
    EXPECT_EQ(start, "20170101");
}

// The tariff picker shows its period bounds as days and sorts them as
// days: "31.12.2000" comes before "01.02.2001" though its text is greater.
TEST_F(WindowsTest, TariffPeriodsShowAndSortAsDays) {
    const std::string file = dir.path() + "Ktrf.OmB";
    std::string problem;
    // The end field is left out entirely when empty, so 01's period is open.
    auto tariff = [](std::string_view kod, std::string_view start, std::string_view end) {
        TCardFields f{{xano::kNBFvKod, kod}, {xano::kNBFvStart, start}};
        if (!end.empty()) f.emplace_back(xano::kNBFvEnd, end);
        return f;
    };
    ASSERT_TRUE(xano::BookWrite(file, xano::BookKind::NBFv,
                                {tariff("01", "20010201", ""), tariff("02", "20001231", "20011231")},
                                problem))
        << problem;
    ui::testing::onModal([](ui::Form& f) {
        auto& w = dynamic_cast<xano::TFormNBFv&>(f);
        const fw::TCodeBookView& view = w.View();
        auto rows = [&] {
            std::vector<std::string> text;
            for (int p = 0; p < view.rowCount(); ++p) {
                const int row = view.RowAt(p);
                text.push_back(view.CellGet(1, row) + " " + view.CellGet(3, row) + "-" + view.CellGet(4, row));
            }
            return text;
        };
        // Shown by code first, with bounds as dd.mm.yyyy. A click on the start column sorts by
        // day, putting 31.12.2000 before 01.02.2001.
        EXPECT_EQ(rows(), (std::vector<std::string>{"01 01.02.2001-", "02 31.12.2000-31.12.2001"}));
        w.View().headerTop()->userClick(3);
        EXPECT_EQ(rows(), (std::vector<std::string>{"02 31.12.2000-31.12.2001", "01 01.02.2001-"}));
        return ui::mrCancel;
    });
    pick([&](char* b, std::int32_t* l) { return NBFvExecuteK(id, "", file.c_str(), b, l); });
}

}  // namespace
