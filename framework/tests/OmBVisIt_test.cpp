/*
 * Tests the list view that shows an OmBase file's records and polls the file for changes made
 * through another schema: a change reloads the rows while keeping the selection and top row, and
 * the view's own add, edit and delete leave the poll and window lock counters balanced. NameView
 * turns each coded record into one row and tracks Reload nesting in depth and maxDepth, so the
 * tests can show that messages pumped inside a reload, a sort or an operation start no second
 * reload. OtherUser writes the same file through its own schema and job, and load() fills the file
 * and starts the poll.
 */
#include "lists/OmBVisIt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "AnswerBox.h"
#include "ColLiFixture.h"
#include "TempFolder.h"
#include "db/OmBase.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using om::operator""_cp;

namespace {

const std::string kName = "Н"_cp;

// The window that owns the list; counts the button updates the list asks for.
class ListForm : public om::TOmForm {
public:
    using TOmForm::TOmForm;
    // Counts each request, so a test can check one update per selection change.
    void ButtonsUpdate(int) override { ++buttonsUpdates; }
    int buttonsUpdates = 0;
};

// A view of items by name: one sorted column, one row per record with a
// code.
class NameView : public fw::TOmBVisIt {
public:
    using TOmBVisIt::TOmBVisIt;

    void ColumnsDefine() override {
        // One column taking the whole width share, toggle-sorted, initially ascending, showing the
        // stored text.
        colli_test::defineColumns(*this, {{.WidthKind = fw::ColWidth::Share, .Width = 100, .SortKind = fw::ColSort::Toggle, .SortState = fw::ColSortState::Ascending,
                                           .ValueKind = fw::ColValues::Stored}});
    }
    void LoadStart(om::TOmBase&) override { ++starts; }
    // Records with an empty code add no row; for the others the cell, the row and a kind-0 code
    // entry are added in step, so row index r matches code entry r.
    void RowFill(om::TOmBase& Base) override {
        std::string code = Base.ValueGet(om::kCodeField, "");
        if (code.empty()) return;
        CellAdd(0, Base.ValueGet(kName, ""));
        RowAdd();
        itemCode().ItemAdd(0, code);
    }
    void LoadFinish(om::TOmBase&) override { ++finishes; }
    // depth counts Reload calls in progress; a maxDepth above 1 would mean a reload started inside
    // another.
    void Reload(bool WaitText, bool CheckHeader, bool OpenTest, bool SystemUpdate) override {
        ++reloads;
        maxDepth = std::max(maxDepth, ++depth);
        TOmBVisIt::Reload(WaitText, CheckHeader, OpenTest, SystemUpdate);
        --depth;
    }
    // chooseRefused -1 refuses no kind the tests use, since every entry here has kind 0.
    bool CanChoose(int Kind) override { return Kind != chooseRefused; }

    int starts = 0, finishes = 0, reloads = 0, depth = 0, maxDepth = 0;
    int chooseRefused = -1;
};

// The other user of the same file: a schema of his own and a job whose
// editor writes `name`.
struct OtherUser {
    om::TOmBUseIt schema;
    om::TOmBJobIt job;
    om::TOmForm editor;
    std::string name;
    int flags = 0;

    explicit OtherUser(const std::string& path) {
        schema.FileNameSet(path);
        job.Schema = &schema;
        // The editor's save writes the current name into the new record.
        job.OnRecordFill = [this](om::TOmBJobIt&, int, om::TOmBase& b, om::TOmForm*, bool) { b.ValueSet(kName, name); };
    }
    std::string add(const std::string& itemName) {
        name = itemName;
        // The modal editor answers OK, so the add is saved.
        ui::testing::onModal([](ui::Form&) { return ui::mrOk; });
        std::string code;
        EXPECT_TRUE(job.ItemAddDialog(0, code, flags, &editor));
        return code;
    }
    void remove(const std::string& code) {
        // The delete asks first; the scripted Yes lets it proceed.
        answerBox("Да"_cp);
        EXPECT_TRUE(job.ItemDelete(0, code, flags));
    }
};

// Two-digit numbers keep names in numeric order when sorted as text: 5 gives "Item 05", 12 gives
// "Item 12".
std::string itemName(int i) { return "Item "_cp + (i < 10 ? "0" : "") + std::to_string(i); }

class VisItTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string path = dir.path() + "Main.OmB";
    ListForm form;
    ui::Panel* host = nullptr;
    om::TOmBUseIt schema;
    fw::TOmBVisItJobIt job;
    std::unique_ptr<NameView> view;
    std::string editorName = "Новая"_cp;

    void SetUp() override {
        ui::testing::reset();
        form.setClientSize(400, 200);  // room for a few rows only
        host = form.add<ui::Panel>("PanelList");
        host->setAlign(ui::alClient);
        view = std::make_unique<NameView>(host);
        schema.FileNameSet(path);
        job.Schema = &schema;
        job.View = view.get();
        job.OnRecordFill = [this](om::TOmBJobIt&, int, om::TOmBase& b, om::TOmForm*, bool) {
            b.ValueSet(kName, editorName);
        };
        view->Job = &job;
        view->ColumnsDefine();
        form.show();
    }
    void TearDown() override {
        // The view goes first, so any box it shows on teardown is counted before the checks.
        view.reset();
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // The file with items 0 .. count-1 named "Item 00" ...; the list loaded
    // as its window does, the poll running.
    void load(OtherUser& other, int count) {
        for (int i = 0; i < count; ++i) other.add(itemName(i));
        // The poll runs only after TimerResume, as the never-resumed test shows.
        view->Reload(true, true, true, true);
        view->TimerResume();
    }
    std::string selectedCode() const {
        std::string code;
        // "-" when no row is selected.
        view->itemCode().CodeGet(view->RowSelected(), "-", code);
        return code;
    }
    std::vector<std::string> names() const { return colli_test::shown(*view, 0); }
    // An unknown or empty code finds -1, and RowSelect(-1) clears the selection.
    void selectCode(const std::string& code) { view->RowSelect(view->itemCode().ItemFind(0, code)); }
};

TEST(VisItItemCode, EntriesAreTheKindDigitAndTheCode) {
    fw::TOmBVisItItemCode codes;
    // ItemAdd returns the new entry's index.
    EXPECT_EQ(codes.ItemAdd(0, "0012"), 0);
    EXPECT_EQ(codes.ItemAdd(1, "7"), 1);
    // Each entry is the kind digit followed by the code: kind 0 and "0012" give "00012".
    EXPECT_EQ(codes[0], "00012");
    EXPECT_EQ(codes[1], "17");

    int kind;
    std::string code;
    EXPECT_TRUE(codes.ItemGet(1, kind, code));
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(code, "7");
    // Rows below and above the range fail and set kind to -1 and code to "".
    for (int row : {-1, 2}) {
        EXPECT_FALSE(codes.ItemGet(row, kind, code));
        EXPECT_EQ(kind, -1);
        EXPECT_EQ(code, "");
    }
    // CodeGet yields the code alone, or the default for a missing row.
    codes.CodeGet(0, "none", code);
    EXPECT_EQ(code, "0012");
    codes.CodeGet(5, "none", code);
    EXPECT_EQ(code, "none");

    EXPECT_EQ(codes.ItemFind(1, "7"), 1);
    EXPECT_EQ(codes.ItemFind(0, "7"), -1);  // the kind is part of the entry
    // A prefix or an empty code matches nothing: only a full entry of kind and code is found.
    EXPECT_EQ(codes.ItemFind(0, "001"), -1);
    EXPECT_EQ(codes.ItemFind(0, ""), -1);
}

TEST_F(VisItTest, ReloadFillsRowsAndCodesInDataOrder) {
    OtherUser other(path);
    // Codes follow adding order, so "Вера" gets 0 though shown last.
    for (const std::string& n : {"Вера"_cp, "Анна"_cp, "Борис"_cp}) other.add(n);
    view->Reload(true, true, true, true);
    EXPECT_EQ(names(), (std::vector<std::string>{"Анна"_cp, "Борис"_cp, "Вера"_cp}));
    ASSERT_EQ(view->itemCode().Count(), 3);
    for (int row = 0; row < 3; ++row) {  // data index = row-code index
        int kind;
        std::string code;
        ASSERT_TRUE(view->itemCode().ItemGet(row, kind, code));
        EXPECT_EQ(kind, 0);
        EXPECT_EQ(code, std::to_string(row));
    }
    EXPECT_EQ(view->starts, 1);
    EXPECT_EQ(view->finishes, 1);
    // Reload records the file's change stamp, so BaseChanged reports nothing new.
    EXPECT_FALSE(schema.BaseChanged());  // the stamp read is the last seen
}

TEST_F(VisItTest, AViewWhoseTimerWasNeverResumedNeverReloads) {
    OtherUser other(path);
    other.add("Анна"_cp);
    // A Reload with WaitText false leaves the view paused once with its timer off; without
    // TimerResume the later change is never picked up.
    view->Reload(false, true, true, true);
    EXPECT_EQ(view->pauseCount(), 1);
    EXPECT_FALSE(view->timer()->enabled());
    other.add("Борис"_cp);
    ui::testing::advance(5000);
    EXPECT_EQ(view->rowCount(), 1);
}

TEST_F(VisItTest, AnotherUsersAddReloadsAndKeepsSelectionAndTopRow) {
    OtherUser other(path);
    load(other, 20);
    view->listBox()->setTopIndex(5);
    selectCode("7");
    const int top = view->listBox()->topIndex();
    ASSERT_EQ(top, 5);
    const int reloads = view->reloads;

    other.add("Item 99"_cp);  // sorts last, below the visible rows
    // One 1000 ms tick sees the change and reloads once; the new row sorts last, so the selected
    // row and the top row stay where they were.
    ui::testing::advance(1000);
    EXPECT_EQ(view->reloads, reloads + 1);
    EXPECT_EQ(view->rowCount(), 21);
    EXPECT_EQ(selectedCode(), "7");
    EXPECT_EQ(view->listBox()->topIndex(), top);
    EXPECT_TRUE(form.enabled());
    EXPECT_EQ(view->pauseCount(), 0);

    // Without a new change, later ticks do not reload.
    ui::testing::advance(3000);  // nothing changed since
    EXPECT_EQ(view->reloads, reloads + 1);
}

TEST_F(VisItTest, ARowDeletedByAnotherUserLeavesNoSelection) {
    OtherUser other(path);
    load(other, 3);
    selectCode("1");
    // The selected record is deleted through the other schema, so after the reload its code is
    // gone and no row is selected.
    other.remove("1");
    ui::testing::advance(1000);
    EXPECT_EQ(names(), (std::vector<std::string>{itemName(0), itemName(2)}));
    EXPECT_EQ(view->RowSelected(), -1);
}

TEST_F(VisItTest, DeleteSelectsTheRowThatTookThePosition) {
    OtherUser other(path);
    load(other, 4);
    struct Step {
        int position;
        std::string deleted;
        std::vector<std::string> left;
        std::string selected;
    };
    // Deleting position 1 (code 1) selects code 2, which moved into that position; deleting the
    // last position then selects the new last row, again code 2.
    for (const Step& s : {Step{1, "1", {itemName(0), itemName(2), itemName(3)}, "2"},  // a middle row
                          Step{2, "3", {itemName(0), itemName(2)}, "2"}}) {        // the last row
        SCOPED_TRACE(s.deleted);
        view->PositionSelect(s.position);
        int kind, flags;
        std::string code;
        answerBox("Да"_cp);
        EXPECT_TRUE(view->ItemDelete(kind, code, flags));
        EXPECT_EQ(code, s.deleted);
        EXPECT_EQ(names(), s.left);
        EXPECT_EQ(selectedCode(), s.selected);
        EXPECT_TRUE(form.enabled());
        EXPECT_EQ(view->pauseCount(), 0);
        // Each delete brings the pause and window lock counters back to 0 and re-enables the
        // window.
        EXPECT_EQ(view->formLockCount(), 0);
    }
}

TEST_F(VisItTest, AddSelectsTheNewItemAndACancelledAddSelectsNothing) {
    OtherUser other(path);
    load(other, 2);
    selectCode("0");

    ui::testing::onModal([](ui::Form&) { return ui::mrOk; });
    int flags;
    std::string code;
    EXPECT_TRUE(view->ItemAdd(0, code, flags));
    // The new record takes the next code after 0 and 1.
    EXPECT_EQ(code, "2");
    EXPECT_EQ(selectedCode(), "2");
    EXPECT_EQ(view->rowCount(), 3);

    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    // A cancelled editor returns false, adds no row and clears the selection.
    EXPECT_FALSE(view->ItemAdd(0, code, flags));
    EXPECT_EQ(view->rowCount(), 3);
    EXPECT_EQ(view->RowSelected(), -1);
}

TEST_F(VisItTest, TheEditorRunsWithThePollOnAndTheWindowBehindLocked) {
    OtherUser other(path);
    load(other, 2);
    selectCode("1");
    // A click succeeds before the editor opens, so the list takes input then.
    ASSERT_TRUE(ui::testing::click(*view->listBox()));
    const int reloads = view->reloads;
    // While the editor is modal the poll keeps running and reloads with the other user's item,
    // keeping the selection, but the window stays disabled and rejects clicks.
    ui::testing::onModal([&](ui::Form&) {
        EXPECT_EQ(view->pauseCount(), 0);
        other.add("Item 05"_cp);
        ui::testing::advance(1000);
        EXPECT_EQ(view->reloads, reloads + 1);  // the list follows the other user
        EXPECT_EQ(view->rowCount(), 3);
        EXPECT_EQ(selectedCode(), "1");
        EXPECT_FALSE(form.enabled());  // and still takes no input
        EXPECT_FALSE(ui::testing::click(*view->listBox()));
        return ui::mrOk;
    });
    int kind, flags;
    std::string code;
    // The editor writes "Item 03" over code 1, which then sorts between "Item 00" and "Item 05".
    editorName = "Item 03"_cp;
    EXPECT_TRUE(view->ItemEdit(kind, code, flags));
    EXPECT_EQ(code, "1");
    EXPECT_EQ(names(), (std::vector<std::string>{itemName(0), itemName(3), itemName(5)}));
    EXPECT_EQ(selectedCode(), "1");
    EXPECT_TRUE(form.enabled());
    // After the edit the window is enabled again and the focus is back on the list.
    EXPECT_EQ(form.activeControl(), view->listBox());
    EXPECT_EQ(view->pauseCount(), 0);
}

// A job run by the window itself, outside any operation of the list, with
// its window already disabled: the poll may reload behind the editor but
// neither opens the window to input nor stays stopped afterwards.
TEST_F(VisItTest, AJobOutsideAnOperationLeavesThePollAndTheWindowAsTheyWere) {
    OtherUser other(path);
    load(other, 1);
    // Disabled before the job runs, so the test can see the job leaves it disabled.
    form.setEnabled(false);
    om::TOmForm editor;
    ui::testing::onModal([&](ui::Form&) {
        other.add("Item 05"_cp);
        ui::testing::advance(1000);
        EXPECT_EQ(view->rowCount(), 2);
        EXPECT_FALSE(form.enabled());
        return ui::mrOk;
    });
    int flags;
    std::string code;
    EXPECT_TRUE(job.ItemAddDialog(0, code, flags, &editor));
    EXPECT_FALSE(form.enabled());
    EXPECT_EQ(view->pauseCount(), 0);
    other.add("Item 06"_cp);
    ui::testing::advance(1000);
    // Two items were added since load, so 4 rows: the poll kept running after the job.
    EXPECT_EQ(view->rowCount(), 4);  // still polling
}

// The owner resumes the poll whenever its window becomes active again, as it
// does when a box over it closes: that must not let the poll into the rest
// of the operation.
TEST_F(VisItTest, ABoxInsideAnOperationDoesNotLetThePollIn) {
    OtherUser other(path);
    load(other, 3);
    // Resumes the poll on every activation, as the owner does; closing the box reactivates the
    // window in the middle of the delete.
    form.onActivate = [&] { view->TimerResume(); };
    view->PositionSelect(0);
    bool boxClosed = false;
    // The box is answered by pressing its Yes button.
    ui::testing::onModal([&](ui::Form& box) {
        boxClosed = true;
        ui::testing::press(box, "Да"_cp);
        return ui::mrNone;
    });
    const int reloads = view->reloads;
    int pumped = 0;
    view->OnItemClick = [&](fw::TOmBVisIt&, int, int, const std::string&) {
        // Acts once, at the first item click after the box closed and outside any Reload: it pumps
        // with a 1000 ms step, and the poll must not reload while the delete is still running.
        if (!boxClosed || view->depth > 0 || pumped > 0) return;
        ++pumped;
        EXPECT_EQ(view->pauseCount(), 0);  // the activation lifted the operation's pause
        other.add("Item 09"_cp);
        const int before = view->reloads;
        ui::testing::setPumpStep(1000);
        ui::application().processMessages();
        ui::application().processMessages();
        EXPECT_EQ(view->reloads, before);
    };
    int kind, flags;
    std::string code;
    EXPECT_TRUE(view->ItemDelete(kind, code, flags));
    EXPECT_EQ(pumped, 1);
    // The item added inside the handler is picked up by the operation's closing check.
    EXPECT_EQ(view->reloads, reloads + 2);  // the operation's own reload and its closing check
    EXPECT_EQ(names(), (std::vector<std::string>{itemName(1), itemName(2), itemName(9)}));
    // maxDepth 1: no reload ever ran inside another.
    EXPECT_EQ(view->maxDepth, 1);
}

// A handler that pumps messages inside a reload that the window itself
// started while the poll runs.
TEST_F(VisItTest, APumpInsideAReloadDoesNotReloadAgain) {
    OtherUser other(path);
    load(other, 2);
    ui::testing::setPumpStep(1000);
    bool changing = true;
    // Acts once, only inside the Reload started below: adds an item and pumps with a 1000 ms step,
    // which must not nest a reload.
    view->OnItemClick = [&](fw::TOmBVisIt&, int, int, const std::string&) {
        if (!changing || view->depth == 0) return;
        changing = false;
        other.add("Item 07"_cp);
        ui::application().processMessages();
        ui::application().processMessages();
    };
    view->Reload(true, true, true, true);
    EXPECT_EQ(view->maxDepth, 1);
    // The running reload counted 2 rows; the added item waits for the next tick.
    EXPECT_EQ(view->rowCount(), 2);
    ui::testing::advance(1000);  // the change made inside is caught next
    EXPECT_EQ(view->rowCount(), 3);
    EXPECT_EQ(view->maxDepth, 1);
}

// The same inside a sort the user starts with a caption click.
TEST_F(VisItTest, APumpInsideASortDoesNotReload) {
    OtherUser other(path);
    load(other, 2);
    ui::testing::setPumpStep(1000);
    bool sorting = false;
    int inside = -1;
    view->OnItemClick = [&](fw::TOmBVisIt&, int, int, const std::string&) {
        // Acts once during the caption-click sort, recording in inside how many reloads the
        // pumping caused.
        if (!sorting || inside >= 0) return;
        other.add("Item 07"_cp);
        const int before = view->reloads;
        ui::application().processMessages();
        ui::application().processMessages();
        inside = view->reloads - before;
    };
    sorting = true;
    colli_test::clickCaption(*view, 0);
    sorting = false;
    EXPECT_EQ(inside, 0);
    ui::testing::advance(1000);
    EXPECT_EQ(view->rowCount(), 3);
}

TEST_F(VisItTest, ChooseClosesTheOwnerUnlessTheKindIsRefused) {
    OtherUser other(path);
    load(other, 2);
    selectCode("1");
    int kind;
    std::string code;
    view->chooseRefused = 0;
    // With kind 0 refused, ChooseSelected fails and leaves the owner's modal result unset.
    EXPECT_FALSE(view->ChooseSelected(kind, code));
    EXPECT_EQ(form.modalResult(), ui::mrNone);

    view->chooseRefused = -1;
    // Inside the modal loop ChooseSelected returns code 1 and closes the owner with mrOk, though
    // this handler itself returns mrNone.
    ui::testing::onModal([&](ui::Form&) {
        int k;
        std::string c;
        EXPECT_TRUE(view->ChooseSelected(k, c));
        EXPECT_EQ(c, "1");
        return ui::mrNone;
    });
    form.hide();
    EXPECT_EQ(form.showModal(), ui::mrOk);
}

TEST_F(VisItTest, ItemEventsCarryKindAndCodeAndClicksUpdateTheButtons) {
    OtherUser other(path);
    load(other, 2);
    std::vector<std::string> seen;
    view->OnItemClick = [&](fw::TOmBVisIt& v, int row, int kind, const std::string& code) {
        EXPECT_EQ(&v, view.get());
        seen.push_back(std::to_string(row) + ":" + std::to_string(kind) + ":" + code);
    };
    const int updates = form.buttonsUpdates;
    selectCode("1");
    // Clearing the selection reports row -1, kind -1 and an empty code; each of the two changes
    // asks for one button update.
    selectCode("");
    EXPECT_EQ(seen, (std::vector<std::string>{"1:0:1", "-1:-1:"}));
    EXPECT_EQ(form.buttonsUpdates, updates + 2);
}

TEST_F(VisItTest, IndexCheckRebuildsAMissingIndex) {
    // Both schemas use the index file, "Main.Omi" beside the data file.
    schema.IndexUsed = true;
    OtherUser other(path);
    other.schema.IndexUsed = true;
    load(other, 2);
    const std::string index = dir.path() + "Main.Omi";
    std::filesystem::remove(index);
    // IndexCheck makes the index again and leaves the pause count and the window as before.
    view->IndexCheck();
    EXPECT_TRUE(std::filesystem::exists(index));
    EXPECT_EQ(view->pauseCount(), 0);
    EXPECT_TRUE(form.enabled());
}

}  // namespace
