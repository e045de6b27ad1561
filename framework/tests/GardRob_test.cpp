/*
 * Tests the journal mapper's add, edit and delete against a real base, each one driving a modal
 * editor that onModal scripts, with answers to message boxes queued beforehand. The tests then
 * read back the group claim and busy counts and the memberships. A minimal editor and a mapper
 * template stand in for a module's own. The mapper copies the number into the editor and back, and
 * keeps the whole loaded record for inspection.
 */
#include "journal/GardRob.h"

#include <memory>

#include "GardFixture.h"
#include "bindings/Rost16a.h"
#include "commands/GardPictures.h"
#include "document/DocumentRob.h"
#include "journal/GardVar.h"
#include "plugin/HeadVar.h"
#include "strings/OmDate.h"

using namespace gard_test;

namespace {

// A document editor as small as a module's: the number and the memberships.
class TestEditor : public fw::TFormGardRob {
public:
    // Only what the mapper and the membership panel need: the number edit, and a client-aligned
    // panel that GrpPanelCreate fills with the membership list.
    TestEditor() {
        EditNum = add<ui::Edit>("EditNum");
        auto* host = add<ui::Panel>("PanelGroup");
        host->setAlign(ui::alClient);
        GrpPanelCreate(host);
    }
    // An empty number fails the check, which keeps the editor open on OK.
    bool EditorCheck() override { return !EditNum->text().empty(); }

    // The record CardLoad was given; a field's first value or "?".
    std::string loaded(std::string_view field) const {
        // The first value wins for a repeated field; "?" tells a field never loaded apart from one
        // loaded empty or as a blank.
        for (auto& [n, v] : record)
            if (n == field) return v;
        return "?";
    }

    ui::Edit* EditNum;
    Props record;
};

// A module's mapper: the document number both ways, on the journal's
// mapper or the document frame's.
template <class Rob>
class TestRobOf : public Rob {
public:
    // The cast relies on every editor given to this mapper being a TestEditor. The whole loaded
    // record is kept so tests can see what a new document was prepared with, such as today's date.
    void CardLoad(fw::TFormGardRob& Editor, om::TOmBase& Base) override {
        auto& editor = static_cast<TestEditor&>(Editor);
        editor.EditNum->setText(Base.ValueGet("МН"_cpv, ""));
        editor.record.clear();
        for (const om::Prop& p : Base.props()) editor.record.emplace_back(p.name, p.value);
    }
    // Only the number is written back; prepared fields such as the date are not, so an added
    // document holds just К, МН and its П memberships.
    void CardFill(fw::TFormGardRob& Editor, om::TOmBase& Base, bool) override {
        Base.ValueSet("МН"_cpv, static_cast<TestEditor&>(Editor).EditNum->text());
    }
};
using TestRob = TestRobOf<fw::TGardRob>;

class GardRobTest : public JournalTest {
protected:
    TestRob rob;

    void SetUp() override {
        JournalTest::SetUp();
        create();
        // Two groups, each a member of the root group " ", and document 5 with number 40 in group
        // 1; a new item joins OpenGroup.
        append({{{"Г"_cp, "1"}, {"Н"_cp, "Отдел"_cp}, {"П"_cp, " "}},
                {{"Г"_cp, "2"}, {"Н"_cp, "Сектор"_cp}, {"П"_cp, " "}},
                {{"К"_cp, "5"}, {"МН"_cp, "40"}, {"П"_cp, "1"}}});
        rob.Schema = &schema;
        rob.OpenGroup = "1";
    }

    template <class Editor>
    std::unique_ptr<Editor> editor() {
        auto form = std::make_unique<Editor>();
        form->SchemaSet(&schema);
        return form;
    }
    std::vector<std::string> panelCodes(fw::TFormGardRob& form) {
        std::vector<std::string> codes;
        for (int row = 0; row < form.GrpPanel->list().rowCount(); ++row)
            codes.push_back(form.GrpPanel->list().CellGet(0, row));
        return codes;
    }
    // Adds the membership of group code through the panel, as the user does.
    void addGroup(fw::TFormGardRob& form, const std::string& code) {
        form.GrpPanel->AvailableShow();
        ui::ComboBox& offered = *form.GrpPanel->comboBoxSelect();
        for (int i = 0; i < offered.items().size(); ++i)
            if (offered.items()[i].starts_with("\\" + code + "\\")) offered.setItemIndex(i);
        form.GrpPanel->GroupAdd();
    }
    void selectGroup(fw::TFormGardRob& form, const std::string& code) {
        fw::TGrpPanelColLi& list = form.GrpPanel->list();
        for (int p = 0; p < list.rowCount(); ++p)
            if (list.CellGet(0, list.RowAt(p)) == code) list.PositionSelect(p);
    }
    std::string groupsOf(const std::string& code) {
        std::string groups;
        for (auto& [n, v] : recordWith("К"_cp, code))
            if (n == "П"_cp) groups += v + ";";
        return groups;
    }
};

}  // namespace

// An add joins the open group at once: while the editor is up group 1 is busy with no claim
// ("-/1"), and OK turns that into a claim with the busy mark gone ("1/-").
TEST_F(GardRobTest, AddConfirmedClaimsTheOpenGroupAndReleasesItsBusyMark) {
    auto form = editor<TestEditor>();
    std::vector<std::string> shown;
    ui::testing::onModal([&](ui::Form&) {
        shown = panelCodes(*form);
        EXPECT_EQ(counts("1"), "-/1");  // busy while the editor is open
        EXPECT_EQ(form->GrpPanel->list().CellGet(1, 0), "Отдел"_cp);
        EXPECT_EQ(form->loaded("МД"_cpv), om::TodayYMD());
        form->EditNum->setText("41");
        form->BitBtnOKClick();
        return ui::mrNone;
    });
    std::string code;
    int flags = 0;
    ASSERT_TRUE(rob.ItemAdd(0, code, flags, form.get(), false));
    EXPECT_EQ(shown, std::vector<std::string>{"1"});
    EXPECT_EQ(counts("1"), "1/-");
    EXPECT_EQ(groupsOf(code), "1;");
    EXPECT_EQ(recordWith("К"_cp, code).size(), 3u);  // К, МН, П: nothing else of the prepared record
}

// Opening marks group 1 busy beside its claim (1/1), adding group 2 marks it busy only, removing
// group 1 drops its busy mark, and OK moves the claim from 1 to 2.
TEST_F(GardRobTest, EditConfirmedWithAGroupSwappedMovesTheClaim) {
    claimAdd("1");  // document 5 counted in group 1, as after its add
    ASSERT_EQ(counts("1"), "1/-");
    auto form = editor<TestEditor>();
    ui::testing::onModal([&](ui::Form&) {
        EXPECT_EQ(form->EditNum->text(), "40");
        EXPECT_EQ(counts("1"), "1/1");
        addGroup(*form, "2");
        EXPECT_EQ(counts("2"), "-/1");
        selectGroup(*form, "1");
        form->GrpPanel->GroupRemove();
        EXPECT_EQ(counts("1"), "1/-");
        form->BitBtnOKClick();
        return ui::mrNone;
    });
    answerBox("Да"_cp);  // the panel asks before it removes a membership
    std::string code = "5";
    int flags = 0;
    ASSERT_TRUE(rob.ItemEdit(0, code, flags, form.get(), false));
    EXPECT_EQ(counts("1"), "-/-");
    EXPECT_EQ(counts("2"), "1/-");
    EXPECT_EQ(groupsOf("5"), "2;");
}

// Claims move only with a record written: a document deleted by someone else
// while its editor was open keeps every group's claim.
TEST_F(GardRobTest, EditConfirmedOfADocumentGoneMeanwhileMovesNoClaim) {
    // Another base handle rewrites document 5 with no properties while the editor is open; OK then
    // shows the box, ItemEdit returns false, group 1 keeps its claim and group 2 only loses its
    // busy mark.
    claimAdd("1");
    auto form = editor<TestEditor>();
    ui::testing::onModal([&](ui::Form&) {
        addGroup(*form, "2");
        om::TOmBase other;
        other.FileNameSet(path);
        EXPECT_TRUE(other.BaseOpen());
        EXPECT_TRUE(other.RecordFind("К"_cp, "5"));
        EXPECT_TRUE(other.RecordEdit());
        other.PropClear();
        EXPECT_TRUE(other.RecordUpdate());
        other.BaseClose();
        form->BitBtnOKClick();
        return ui::mrNone;
    });
    answerBoxExpect("Внимание"_cp, "\rПриказ уже отсутствует!\r"_cp, "OK");
    std::string code = "5";
    int flags = 0;
    EXPECT_FALSE(rob.ItemEdit(0, code, flags, form.get(), false));
    EXPECT_EQ(counts("1"), "1/-");
    EXPECT_EQ(counts("2"), "-/-");
}

// Cancelling releases group 2's busy mark and leaves group 1's claim and stored membership.
TEST_F(GardRobTest, EditCancelledKeepsClaimsAndReleasesBusyMarks) {
    claimAdd("1");
    auto form = editor<TestEditor>();
    ui::testing::onModal([&](ui::Form&) {
        addGroup(*form, "2");
        EXPECT_EQ(counts("2"), "-/1");
        return ui::mrCancel;
    });
    std::string code = "5";
    int flags = 0;
    EXPECT_FALSE(rob.ItemEdit(0, code, flags, form.get(), false));
    EXPECT_EQ(counts("1"), "1/-");
    EXPECT_EQ(counts("2"), "-/-");
    EXPECT_EQ(groupsOf("5"), "1;");
}

TEST_F(GardRobTest, AddCancelledClaimsNothing) {
    auto form = editor<TestEditor>();
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    std::string code;
    int flags = 0;
    EXPECT_FALSE(rob.ItemAdd(0, code, flags, form.get(), false));
    EXPECT_EQ(counts("1"), "-/-");
}

// OK with an empty number leaves the modal result at none, so the editor stays up; with a number
// it sets mrOk and the add succeeds.
TEST_F(GardRobTest, EditorThatFailsItsCheckStaysOpen) {
    auto form = editor<TestEditor>();
    ui::testing::onModal([&](ui::Form& f) {
        form->EditNum->setText("");
        form->BitBtnOKClick();
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        form->EditNum->setText("7");
        form->BitBtnOKClick();
        EXPECT_EQ(f.modalResult(), ui::mrOk);
        return ui::mrNone;
    });
    std::string code;
    int flags = 0;
    EXPECT_TRUE(rob.ItemAdd(0, code, flags, form.get(), false));
}

// Document 6 is in groups 1 and 2 with a claim each, added by hand as its add would have;
// ItemDelete needs no editor and, once its question is answered, clears both claims.
TEST_F(GardRobTest, DeletingReleasesTheClaimOfEveryGroup) {
    append({{{"К"_cp, "6"}, {"П"_cp, "1"}, {"П"_cp, "2"}}});
    {
        om::TOmBCnt claim;
        claim.Change(path, "Г"_cp, "1", 1, 0);
        claim.Change(path, "Г"_cp, "2", 1, 0);
        ASSERT_TRUE(claim.Execute());
    }
    answerBox("Да"_cp);  // delete it?
    int flags = 0;
    ASSERT_TRUE(rob.ItemDelete(0, "6", flags));
    EXPECT_EQ(counts("1"), "-/-");
    EXPECT_EQ(counts("2"), "-/-");
}

// ------------------------------------------------------------------ groups

// The membership list holds groups: its rows show the journal's group
// picture.
TEST(GardEditor, MembershipRowsShowTheGroupPicture) {
    fw::TFormGardGrp form;
    const ui::Bitmap* row = nullptr;
    ui::Color transparent{};
    // Image 2 of the membership list must match the group picture byte for byte.
    form.GrpPanel->list().imageList().Find(2, row, transparent);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->bytes(), fw::GardPictureGet(fw::GardPicture::Group).bytes());
}

// Kind 1 with a group editor adds a group. A blank name is refused, and so is " Сектор  ", trimmed
// in the edit first, with focus back on it. " Бюро " is stored trimmed in open group 1, which
// gains a claim.
TEST_F(GardRobTest, GroupEditorRefusesAnEmptyNameAndOneThatAnotherGroupHas) {
    auto form = editor<fw::TFormGardGrp>();
    SeenBox empty, taken;
    ui::testing::onModal([&](ui::Form& f) {
        answerBox("Вернуться"_cp, &empty);
        form->EditName->setText("   ");
        form->BitBtnOKClick();
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        answerBox("Вернуться"_cp, &taken);
        form->EditName->setText(" Сектор  "_cp);
        form->BitBtnOKClick();
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        EXPECT_EQ(form->EditName->text(), "Сектор"_cp);
        EXPECT_EQ(f.activeControl(), form->EditName);
        form->EditName->setText(" Бюро "_cp);
        form->BitBtnOKClick();
        return ui::mrNone;
    });
    std::string code;
    int flags = 0;
    ASSERT_TRUE(rob.ItemAdd(1, code, flags, form.get(), false));
    EXPECT_EQ(empty.caption, "Внимание!"_cp);
    EXPECT_EQ(empty.text, "\rНе указано наименование группы!\r\rНаименование должно быть указано обязательно.\r"_cp);
    EXPECT_EQ(empty.buttons, std::vector<std::string>{"Вернуться"_cp});
    EXPECT_EQ(taken.text, "\rГруппа с наименованием\r\"Сектор\"\rуже существует!\r\rИзмените наименование группы.\r"_cp);
    const Props added = recordWith("Г"_cp, code);
    EXPECT_EQ(added, (Props{{"Г"_cp, code}, {"Н"_cp, "Бюро"_cp}, {"П"_cp, "1"}}));
    EXPECT_EQ(counts("1"), "1/-");
}

// Editing group 1 under its own name succeeds, showing only the root " " as its membership and no
// claim edit; giving group 2 that name is refused, and the cancel leaves group 2 and the root's
// claim as they were.
TEST_F(GardRobTest, GroupKeepsItsOwnNameButCannotTakeAnothers) {
    auto own = editor<fw::TFormGardGrp>();
    ui::testing::onModal([&](ui::Form&) {
        EXPECT_EQ(own->EditName->text(), "Отдел"_cp);
        EXPECT_FALSE(own->EditClaim->visible());
        EXPECT_EQ(panelCodes(*own), std::vector<std::string>{" "});
        own->BitBtnOKClick();
        return ui::mrNone;
    });
    std::string code = "1";
    int flags = 0;
    EXPECT_TRUE(rob.ItemEdit(1, code, flags, own.get(), false));

    auto other = editor<fw::TFormGardGrp>();
    ui::testing::onModal([&](ui::Form& f) {
        answerBox("Вернуться"_cp);
        other->EditName->setText("Отдел"_cp);
        other->BitBtnOKClick();
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        return ui::mrCancel;
    });
    code = "2";
    EXPECT_FALSE(rob.ItemEdit(1, code, flags, other.get(), false));
    EXPECT_EQ(recordWith("Г"_cp, "2").size(), 3u);
    EXPECT_EQ(counts(" "), "1/-");  // the root's own membership, untouched
}

// ------------------------------------------------------------------ employee

// The document frame's mapper starts a new document with the journal's
// employee.
class GardRobEmployeeTest : public GardRobTest {
protected:
    std::int32_t id = -1;
    TestRobOf<fw::TDocumentRob> documentRob;

    // An instance of this journal module whose card index is the fixture.
    void SetUp() override {
        GardRobTest::SetUp();
        // A head instance gets a card index module started on the fixture, and InstanceId ties the
        // schema to it so documentRob can look the employee up.
        id = fw::HeadVarItemNew();
        fw::TGardVarItem* item = fw::GardVarItemGet(id);
        ASSERT_NE(item, nullptr);
        item->CardIndex = std::make_unique<fw::TDllRost16a>();
        base_test::cardIndexStart(*item->CardIndex, dir.path());
        schema.InstanceId = id;
        documentRob.Schema = &schema;
        documentRob.OpenGroup = "1";
    }
    void TearDown() override {
        if (fw::TGardVarItem* item = fw::GardVarItemGet(id)) {
            item->CardIndex->Retreat();
            item->CardIndex.reset();
        }
        fw::HeadVarItemFree(id);
        GardRobTest::TearDown();
    }
    // What the editor of a new document was loaded with, for EmployeeG.
    std::string employeeOfNewDocument(const std::string& g) {
        // Opens an add with EmployeeG set and returns the loaded ФК|ФН|ФФ ФИ ФО, cancelling so
        // nothing is written.
        documentRob.EmployeeG = g;
        auto form = editor<TestEditor>();
        std::string loaded;
        ui::testing::onModal([&](ui::Form&) {
            loaded = form->loaded("ФК"_cpv) + "|" + form->loaded("ФН"_cpv) + "|" + form->loaded("ФФ"_cpv) + " " +
                     form->loaded("ФИ"_cpv) + " " + form->loaded("ФО"_cpv);
            return ui::mrCancel;
        });
        std::string code;
        int flags = 0;
        documentRob.ItemAdd(0, code, flags, form.get(), false);
        return loaded;
    }
};

TEST_F(GardRobEmployeeTest, NewDocumentTakesTheEmployeeFromTheCardIndex) {
    // A known card gives its G-code, number 0012 and full name; with no G nothing is loaded, so
    // each field reads "?".
    EXPECT_EQ(employeeOfNewDocument("\\5\\12"), "\\5\\12|0012|Иванов Пётр Сергеевич"_cp);
    // A card the card index does not know: every field one blank.
    EXPECT_EQ(employeeOfNewDocument("\\ \\13"), "\\ \\13| |     ");
    EXPECT_EQ(employeeOfNewDocument(""), "?|?|? ? ?");
}

// ------------------------------------------------------------------ cards

TEST_F(GardRobTest, NewCardGetsTheNextPersonnelNumberStatusAndCitizenship) {
    // A card base of its own, with path switched so append and recordWith act on it; with cards
    // numbered 1 and 3 the new card is offered 2, ФС 1, ФГ 643 and the root membership.
    fw::TGardUse cards{fw::CardScheme(fw::CardModuleFields())};
    cards.FileNameSet(dir.path() + "Main.OmB");
    ASSERT_TRUE(cards.BaseControl(false, false, false));
    path = cards.FileName();
    append({{{"К"_cp, "1"}, {"ФН"_cp, "1"}}, {{"К"_cp, "2"}, {"ФН"_cp, "3"}}});
    rob.Schema = &cards;
    rob.OpenGroup = " ";
    auto loadedBy = [&](bool automatic) {
        auto form = editor<TestEditor>();
        // An automatic add shows no editor, so only the manual one needs a modal handler.
        if (!automatic) ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
        std::string code;
        int flags = 0;
        rob.ItemAdd(0, code, flags, form.get(), automatic);
        return form->loaded("ФН"_cpv) + "|" + form->loaded("ФС"_cpv) + "|" + form->loaded("ФГ"_cpv) + "|" +
               form->loaded("П"_cpv);
    };
    EXPECT_EQ(loadedBy(false), "2|1|643| ");
    // An automatic add without a second base takes no number.
    EXPECT_EQ(loadedBy(true), "?|1|643| ");
}
