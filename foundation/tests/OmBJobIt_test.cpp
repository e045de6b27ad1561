#include "job/OmBJobIt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "ChildProcess.h"
#include "FileReads.h"
#include "SchemaFixture.h"

using namespace om;

namespace {

const std::string kCode = "К"_cp;
const std::string kName = "Н"_cp;
const std::string kWaitRemedy =
    "\rСпособы устранения ошибки:\r1) Закройте лишние экземпляры программы;\r2) Дождитесь освобождения "
    "карточки,\rесли ведется работа по сети;\r3) Разрешите доступ вручную, если был сбой.\r"_cp;

// One user of the file: a schema, a job and an editor window. The editor
// writes `name` into the record.
struct User {
    TOmBUseIt schema;
    TOmBJobIt job;
    TOmForm form;
    std::string name = "Новое"_cp;
    int flags = 0;

    explicit User(const std::string& path) {
        schema.FileNameSet(path);
        job.Schema = &schema;
        job.OnRecordFill = [this](TOmBJobIt&, int, TOmBase& b, TOmForm*, bool) { b.ValueSet("Н"_cp, name); };
    }
    bool add(std::string& code) { return job.ItemAddDialog(0, code, flags, &form); }
    bool edit(const std::string& code) {
        std::string c = code;
        return job.ItemEditDialog(0, c, flags, &form);
    }
    bool remove(const std::string& code) { return job.ItemDelete(0, code, flags); }
    bool unlock(const std::string& code) { return job.ItemUnlock(0, code, flags); }
};

// The file open, and its index named after it and set to its stamp.
struct OpenWithIndex {
    TOmBase base;
    TOmIndUs index;
    explicit OpenWithIndex(const std::string& path) {
        base.FileNameSet(path);
        index.FileNameSet(path);
        opened = base.BaseOpen();
        index.DatabaseStamp().Assign(base.Stamp());
    }
    bool opened = false;
};

// Names each case of a test run over a table by its entry's name.
template <typename Table>
auto namedBy(const Table& table) {
    return [&table](const ::testing::TestParamInfo<int>& info) { return std::string(table[info.param].name); };
}

// The next modal window is the editor: `meanwhile` runs while it is open,
// then it closes with result.
void answerEditor(int result, std::function<void(ui::Form&)> meanwhile = {}) {
    ui::testing::onModal([=](ui::Form& f) {
        EXPECT_NE(dynamic_cast<TOmForm*>(&f), nullptr) << f.className();
        if (meanwhile) meanwhile(f);
        return result;
    });
}

class JobTest : public SchemaTest {
public:
    User a{path};
    User b{path};

    // Item "0" (and more when asked), added by the first user.
    void addItems(int count = 1) {
        for (int i = 0; i < count; ++i) {
            answerEditor(ui::mrOk);
            std::string code;
            ASSERT_TRUE(a.add(code));
            ASSERT_EQ(code, std::to_string(i));
        }
    }
    std::string counter(const std::string& code, const std::string& field) { return value(record(code), field); }
};

}  // namespace

TEST_F(JobTest, AddShowsTheEditorAndAppendsUnderANewCode) {
    std::string code = "old";
    int prepared = 0;
    a.job.OnRecordPrepare = [&](TOmBJobIt& job, int kind, TOmBase& base, TOmForm* form, bool automatic) {
        EXPECT_EQ(&job, &a.job);
        EXPECT_EQ(kind, 0);
        EXPECT_EQ(form, &a.form);
        EXPECT_FALSE(automatic);
        base.PropAdd("Х"_cp, "from prepare");
        ++prepared;
    };
    answerEditor(ui::mrOk, [&](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Добавление карточки"_cp);
        EXPECT_EQ(a.form.ItemKind, 0);
        EXPECT_EQ(a.form.ItemCode, "");
        EXPECT_EQ(code, "");
    });
    EXPECT_TRUE(a.add(code));
    EXPECT_EQ(code, "0");
    EXPECT_EQ(a.flags, 0);
    EXPECT_EQ(prepared, 1);
    a.job.OnRecordPrepare = nullptr;
    // The new record is the code and what the editor filled in.
    EXPECT_EQ(record("0"), (Props{{kCode, "0"}, {kName, "Новое"_cp}}));

    answerEditor(ui::mrCancel);
    EXPECT_FALSE(a.add(code));
    EXPECT_EQ(code, "");
    EXPECT_EQ(records().size(), 2u);

    // Without a window the editor step says "cancelled" unless an event says otherwise.
    EXPECT_FALSE(a.job.ItemAddAuto(0, code, a.flags, nullptr));
    a.job.OnEditorExecuteAuto = [](int, TOmForm* form, bool isAdd) {
        EXPECT_EQ(form, nullptr);
        EXPECT_TRUE(isAdd);
        return ui::mrOk;
    };
    EXPECT_TRUE(a.job.ItemAddAuto(0, code, a.flags, nullptr));
    EXPECT_EQ(code, "1");
}

TEST_F(JobTest, EditIsRefusedWhileAnotherUserHoldsTheEditCounter) {
    addItems();
    a.name = "Исправленное"_cp;
    answerEditor(ui::mrOk, [&](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Исправление карточки"_cp);
        EXPECT_EQ(a.form.ItemCode, "0");
        EXPECT_EQ(counter("0", "И"_cp), "1");
        EXPECT_FALSE(b.edit("0"));  // shows the box below and no editor
        EXPECT_EQ(b.flags, 0);
    });
    answerBoxExpect("Внимание!"_cp, "\rКарточка исправляется другим пользователем!\r"_cp + kWaitRemedy, "OK");
    EXPECT_TRUE(a.edit("0"));
    EXPECT_EQ(record("0"), (Props{{kCode, "0"}, {kName, "Исправленное"_cp}}));
}

TEST_F(JobTest, CancelledEditLowersTheEditCounterAndKeepsTheValues) {
    addItems();
    a.name = "Другое"_cp;
    answerEditor(ui::mrCancel);
    EXPECT_FALSE(a.edit("0"));
    EXPECT_EQ(a.flags, 0);
    EXPECT_EQ(record("0"), (Props{{kCode, "0"}, {kName, "Новое"_cp}}));

    // An edit counter of "0" is no lock.
    ASSERT_TRUE(a.schema.ItemValueSet(0, "0", "И"_cp, "0"));
    answerEditor(ui::mrOk);
    EXPECT_TRUE(a.edit("0"));
    EXPECT_EQ(record("0"), (Props{{kCode, "0"}, {kName, "Другое"_cp}}));
}

// Another user unlocks the item by force and deletes it while the editor is
// open: the edit writes nothing, and no other record either.
TEST_F(JobTest, EditOfAnItemDeletedMeanwhileWritesNothing) {
    addItems(2);
    const auto before = records();
    answerEditor(ui::mrOk, [&](ui::Form&) {
        EXPECT_TRUE(b.unlock("0"));
        EXPECT_TRUE(b.remove("0"));
    });
    answerBox("OK");
    answerBox("Разрешить"_cp);
    answerBox("Да"_cp);
    answerBoxExpect("Внимание"_cp, "\rКарточка уже отсутствует!\r"_cp, "OK");
    a.name = "Чужое"_cp;
    EXPECT_FALSE(a.edit("0"));
    const auto after = records();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].props, before[2].props);
}

TEST_F(JobTest, DeleteOfAnItemAlreadyGoneSaysSoAndSucceeds) {
    addItems(2);
    SeenBox confirm;
    answerBox("Да"_cp, &confirm);
    EXPECT_TRUE(a.remove("0"));
    EXPECT_EQ(confirm.caption, "Внимание"_cp);
    EXPECT_EQ(confirm.text, "\rПроизводить удаление карточки\r(0)?\r"_cp);
    EXPECT_EQ(confirm.buttons, (std::vector<std::string>{"Да"_cp, "Нет"_cp}));
    EXPECT_TRUE(record("0").empty());

    SeenBox gone;
    answerBox("OK", &gone);
    EXPECT_TRUE(b.remove("0"));
    EXPECT_EQ(gone.caption, "Внимание"_cp);
    EXPECT_EQ(gone.text, "\rКарточка уже отсутствует!\r"_cp);

    answerBox("Нет"_cp);
    EXPECT_FALSE(b.remove("1"));
    EXPECT_FALSE(record("1").empty());
}

TEST_F(JobTest, DeleteIsRefusedWhileACounterIsSet) {
    const std::string remedyUnlock =
        "\r1) Закройте лишние экземпляры программы;\r2) Дождитесь освобождения карточки,\rесли ведется работа по "
        "сети;\r3) Если по сети работа не ведется или был сбой,\rто разблокируйте карточку вручную.\r"_cp;
    struct Case {
        const char* field;
        std::string reason;
        std::string remedy;
    };
    const std::vector<Case> cases = {
        {"В", "Карточка используется в прочих данных."_cp,
         "\rИсключите использование карточки,\rудалив данные, использующие карточку,\rили исправив их.\r"_cp},
        {"И", "Карточка исправляется другим пользователем."_cp, remedyUnlock},
        {"З", "Карточка используется другим пользователем."_cp, remedyUnlock},
    };
    addItems();
    for (const Case& c : cases) {
        const std::string field = utf8ToCp1251(c.field);
        const std::string box = "\rУдалить карточку невозможно!\r"_cp + c.reason + "\r\rСпособы устранения ошибки:"_cp + c.remedy;
        // Set before the delete: refused at once.
        ASSERT_TRUE(b.schema.ItemValueSet(0, "0", field, "1"));
        answerBoxExpect("Внимание"_cp, box, "OK");
        EXPECT_FALSE(a.remove("0")) << c.field;
        // Set by another user while the question is open: refused by the second test.
        ASSERT_TRUE(b.schema.ItemValueSet(0, "0", field, ""));
        ui::testing::onModal([&](ui::Form& f) {
            EXPECT_TRUE(b.schema.ItemValueSet(0, "0", field, "2"));
            ui::testing::press(f, "Да"_cp);
            return ui::mrNone;
        });
        answerBoxExpect("Внимание"_cp, box, "OK");
        EXPECT_FALSE(a.remove("0")) << c.field;
        EXPECT_FALSE(record("0").empty());
        ASSERT_TRUE(b.schema.ItemValueSet(0, "0", field, ""));
    }
}

TEST_F(JobTest, UnlockTakesOnePressPerStuckLock) {
    addItems();
    ASSERT_TRUE(a.schema.ItemValueSet(0, "0", "И"_cp, "2"));
    ASSERT_TRUE(a.schema.ItemValueSet(0, "0", "З"_cp, "1"));
    const std::string question =
        "\rЕсли ранее произошел сбой и карточку\rневозможно открыть для исправления или удалить,\rто для ручного "
        "восстановления доступа\rнажмите \"Разрешить\". \r\rВозможно, это действие нужно будет\rповторить "
        "несколько раз.\r"_cp;

    answerBoxExpect("Внимание!"_cp, "\rКарточка исправляется или используется\rдругим пользователем!\r"_cp + kWaitRemedy,
                    "OK");
    answerBoxExpect("Внимание!"_cp, question, "Отменить"_cp);
    EXPECT_FALSE(a.unlock("0"));
    EXPECT_EQ(counter("0", "И"_cp), "2");

    for (const char* left : {"1", "-"}) {
        answerBox("OK");
        answerBox("Разрешить"_cp);
        EXPECT_TRUE(a.unlock("0"));
        EXPECT_EQ(counter("0", "И"_cp), left);
        EXPECT_EQ(counter("0", "З"_cp), "-");
    }
    EXPECT_FALSE(a.unlock("0"));  // free: no box
    EXPECT_FALSE(a.unlock("7"));  // missing: no box
}

TEST_F(JobTest, CodesOutsideTheSchemasSpaceAreRefusedWithoutTouchingTheFile) {
    const std::string fresh = dir.path() + "Fresh.OmB";
    User user(fresh);
    user.schema.CodePrefixSet("2018");
    struct Case {
        std::function<bool()> job;
        std::string action;
    };
    const std::vector<Case> cases = {
        {[&] { return user.edit("20170"); }, "\rИсправление карточки невозможно!"_cp},
        {[&] { return user.remove("20170"); }, "\rУдаление карточки невозможно!"_cp},
        {[&] { return user.unlock("20170"); }, "\rРазблокирование карточки невозможно!"_cp},
    };
    for (const Case& c : cases) {
        answerBoxExpect("Внимание!"_cp, c.action + "\r\rОбратитесь к обслуживающему персоналу.\rКод доступа: (2018)\r"_cp,
                        "Отмена"_cp);
        user.flags = 0;
        EXPECT_FALSE(c.job());
        EXPECT_EQ(user.flags, -1);
    }
    // No code, or no file name: nothing at all.
    EXPECT_FALSE(user.edit(""));
    EXPECT_FALSE(user.remove(""));
    user.schema.FileNameSet("");
    std::string code;
    EXPECT_FALSE(user.add(code));
    EXPECT_FALSE(user.edit("20181"));
    EXPECT_EQ(user.flags, -1);
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

// Group counters: the busy mark is taken before the editor and released
// after it in every case; the claim changes only with a record written.
class GroupTest : public JobTest {
public:
    std::string groups = dir.path() + "Groups.OmB";

    void SetUp() override {
        JobTest::SetUp();
        TOmBase g;
        g.FileNameSet(groups);
        ASSERT_TRUE(g.BaseCreate());
        ASSERT_TRUE(g.BaseOpen());
        g.PropAdd(kCode, "Код"_cp);
        ASSERT_TRUE(g.RecordAppend());
        g.PropClear();
        g.PropAdd(kCode, "7");
        g.PropAdd("В"_cp, "1");
        ASSERT_TRUE(g.RecordAppend());
        ASSERT_TRUE(g.BaseClose());
        a.job.OnCountersBefore = [this](TOmBJobIt&, int, TOmForm*, bool, bool, TOmBCnt& before, TOmBCnt&) {
            before.Change(groups, kCode, "7", 0, 1);
        };
        a.job.OnCountersAfter = [this](TOmBJobIt&, int, TOmForm*, bool, bool, TOmBCnt& after, int result) {
            after.Change(groups, kCode, "7", result == ui::mrOk ? 1 : 0, -1);
        };
    }
    std::string group(const std::string& field) { return value(record("7", kCode, groups), field); }
    void expectBusyWhileOpen(ui::Form&) { EXPECT_EQ(group("З"_cp), "1"); }
};

TEST_F(GroupTest, SavedAddClaimsTheGroup) {
    answerEditor(ui::mrOk, [&](ui::Form& f) { expectBusyWhileOpen(f); });
    std::string code;
    EXPECT_TRUE(a.add(code));
    EXPECT_EQ(group("В"_cp), "2");
    EXPECT_EQ(group("З"_cp), "-");
}

TEST_F(GroupTest, AddGivenUpAtTheRetryLeavesTheClaim) {
    ASSERT_TRUE(a.schema.BaseControl(false, false, false));
    TOmFile holder;
    answerEditor(ui::mrOk, [&](ui::Form& f) {
        expectBusyWhileOpen(f);
        holder.FileNameSet(path);  // another user holds the file from now on
        holder.FileOpen();
    });
    answerBoxExpect("OmBase"_cp, "Ошибка открытия Базы Данных!"_cp, "Отмена"_cp);
    answerBoxExpect("Системная ошибка"_cp,
                    "\rНевозможно сформировать код карточки!\rОшибка может появиться только от\rсистемной "
                    "нестабильности или сбоя.\r\rДобавление карточки будет отменено!\rПовторите добавление после "
                    "устранения причин.\r"_cp,
                    "Отменить"_cp);
    std::string code;
    EXPECT_FALSE(a.add(code));
    EXPECT_EQ(code, "");
    EXPECT_EQ(group("В"_cp), "1");
    EXPECT_EQ(group("З"_cp), "-");
}

TEST_F(GroupTest, EditOfAnItemGoneMeanwhileLeavesTheClaim) {
    addItems();  // claims the group once more
    ASSERT_EQ(group("В"_cp), "2");
    answerEditor(ui::mrOk, [&](ui::Form& f) {
        expectBusyWhileOpen(f);
        b.unlock("0");
        b.remove("0");
    });
    answerBox("OK");
    answerBox("Разрешить"_cp);
    answerBox("Да"_cp);
    answerBox("OK");
    EXPECT_FALSE(a.edit("0"));
    EXPECT_EQ(group("В"_cp), "2");
    EXPECT_EQ(group("З"_cp), "-");
}

TEST_F(GroupTest, DeleteWhoseRemovalFailedLowersNoClaim) {
    addItems(2);
    ASSERT_EQ(group("В"_cp), "3");
    bool removed = true;
    a.job.OnItemDeleting = [&](int, TOmBase& base, TOmBCnt* batch) {
        batch->Change(groups, kCode, "7", -1, 0);
        // A hook that reads the record again spoils the prepared removal.
        if (base.ValueGet(kCode, "") == "0") base.RecordRead();
    };
    a.job.OnItemDeleteStart = [&](int, TOmBase&, TOmBCnt* batch) {
        removed = a.job.ItemRemoved();
        batch->Apply();
    };
    answerBox("Да"_cp);
    answerBox("Да"_cp);
    EXPECT_FALSE(a.remove("0"));
    EXPECT_FALSE(removed);
    EXPECT_EQ(a.flags, 0);
    EXPECT_EQ(group("В"_cp), "3");
    EXPECT_FALSE(record("0").empty());

    EXPECT_TRUE(a.remove("1"));
    EXPECT_TRUE(removed);
    EXPECT_EQ(group("В"_cp), "2");
}

namespace {

// Items "0" to "299" with an index, in a process that listed the file as
// the window does: the walk read each record's code.
class ListedTest : public JobTest {
public:
    void SetUp() override {
        JobTest::SetUp();
        for (User* user : {&a, &b}) user->schema.IndexUsed = true;
        ASSERT_TRUE(a.schema.BaseControl(false, false, false));
        std::vector<Props> items;
        for (int i = 0; i < 300; ++i) items.push_back({{kCode, std::to_string(i)}, {kName, "Item "_cp}});
        append(items);
        indexBuild();
        list();
    }
    void list() {
        TOmBase base;
        base.FileNameSet(path);
        ASSERT_TRUE(base.BaseOpen());
        const std::string names = nameList({kCode, kName});
        for (bool more = base.RecordGo(1); more && base.RecordNext();) base.RecordReadPart(names, false);
        ASSERT_TRUE(base.BaseClose());
    }
    // И raised by a writer that keeps the index in step, as an editor open
    // in another instance leaves it.
    void lockRaised(const std::string& code) {
        OpenWithIndex file(path);
        ASSERT_TRUE(file.opened);
        TOmBase& base = file.base;
        ASSERT_TRUE(base.RecordGo(1) && base.RecordFind(kCode, code) && base.RecordEdit());
        base.ValueSet("И"_cp, "1");
        ASSERT_TRUE(base.RecordUpdate());
        file.index.IndxStampUpdate(base.Stamp());
        ASSERT_TRUE(base.BaseClose());
    }
    void removeAnswered(User& user, const std::string& code) {
        answerBox("Да"_cp);
        ASSERT_TRUE(user.remove(code));
    }
    // The index is valid, holds so many entries, each that is not blank
    // naming a record holding its code, and each record after the first
    // has one.
    void expectIndexNamesTheRecords(int entries) {
        std::map<std::uint32_t, std::string> live;
        const auto all = records();
        for (std::size_t r = 1; r < all.size(); ++r) live[all[r].first] = value(all[r].props, kCode);
        OpenWithIndex file(path);
        ASSERT_TRUE(file.opened);
        ASSERT_TRUE(file.base.BaseClose());
        TOmIndUs& index = file.index;
        ASSERT_TRUE(index.IndxOpen());
        EXPECT_TRUE(index.StampValid());
        ASSERT_TRUE(index.IndxLoad());
        std::set<std::uint32_t> named;
        for (int e = 0; e < index.Count(); ++e) {
            if (index.Key(e).empty()) continue;
            const auto it = live.find(index.Number(e, 0));
            EXPECT_TRUE(it != live.end() && it->second == index.Value(e)) << "entry " << e << " " << index.Value(e);
            named.insert(index.Number(e, 0));
        }
        EXPECT_EQ(named.size(), live.size());
        EXPECT_EQ(index.Count(), entries);
        index.IndxClose();
    }
};

}  // namespace

namespace {

struct ListedCase {
    const char* name;
    std::function<void(ListedTest&)> meanwhile;
    std::string code;
    bool gone;
    int entries;  // in the index after the delete: a removed record's entry is blanked in place
};

// What the listing learnt is a hint: a record removed, added again or moved
// in the index since is found and its entry blanked all the same, and a
// block that now holds another record is not taken for it.
const ListedCase kListedCases[] = {
    {"NothingSince", [](ListedTest&) {}, "150", false, 300},
    {"RemovedByAnotherUser", [](ListedTest& t) { t.removeAnswered(t.b, "150"); }, "150", true, 300},
    {"RemovedItsBlockGivenToAnotherCode",
     [](ListedTest& t) {
         t.removeAnswered(t.b, "150");
         t.append({{{kCode, "9999"}, {kName, "Other"_cp}}});
         t.indexBuild();
     },
     "150", true, 300},
    {"RemovedAndAddedAgainAtTheEnd",
     [](ListedTest& t) {
         t.removeAnswered(t.b, "150");
         t.append({{{kCode, "150"}, {kName, "Again"_cp}}});
         t.indexBuild();
     },
     "150", false, 300},
    {"IndexRebuiltWithoutAHundredEntriesBeforeIt",
     [](ListedTest& t) {
         for (int i = 0; i < 100; ++i) t.removeAnswered(t.b, std::to_string(i));
         t.indexBuild();
     },
     "250", false, 200},
};

class ListedDelete : public ListedTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(ListedDelete, RemovesTheRecordOfItsCodeAndBlanksItsEntry) {
    const ListedCase& c = kListedCases[GetParam()];
    const std::size_t before = records().size();
    c.meanwhile(*this);
    const std::size_t meanwhile = records().size();
    answerBox(c.gone ? "OK" : "Да"_cp);
    EXPECT_TRUE(a.remove(c.code));
    EXPECT_EQ(a.flags, 0);
    EXPECT_TRUE(record(c.code).empty());
    EXPECT_EQ(records().size(), meanwhile - (c.gone ? 0 : 1));
    EXPECT_LE(records().size(), before);
    expectIndexNamesTheRecords(c.entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListedDelete, ::testing::Range(0, int(std::size(kListedCases))),
                         namedBy(kListedCases));

namespace {

// Whether the index's stored stamp is the database's.
bool indexValid(const std::string& path) {
    OpenWithIndex file(path);
    return file.opened && file.base.BaseClose() && file.index.IndxStampRead() && file.index.StampValid();
}

// A process that never saw the file (a copy of it and its index under a
// name this one never used) finds the item by reading the index's entries,
// not by walking the file.
void expectFreshFindThroughIndex(const std::string& path, const std::string& code) {
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    std::filesystem::copy_file(path, dir + "Fresh.OmB");
    std::filesystem::copy_file(dir + "Main.Omi", dir + "Fresh.Omi");
    TOmBUseIt fresh;
    fresh.FileNameSet(dir + "Fresh.OmB");
    fresh.IndexUsed = true;
    FileReads entries(dir + "Fresh.Omi", 32);
    EXPECT_TRUE(fresh.ItemExists(0, code));
    EXPECT_GT(entries.bytes(), 0);
    std::filesystem::remove(dir + "Fresh.OmB");
    std::filesystem::remove(dir + "Fresh.Omi");
}

struct ListedEdit {
    const char* name;
    std::function<void(ListedTest&)> edit;
};

const ListedEdit kListedEdits[] = {
    {"ItemValueSet", [](ListedTest& t) { ASSERT_TRUE(t.a.schema.ItemValueSet(0, "10", kName, "Changed"_cp)); }},
    {"JobEdit",
     [](ListedTest& t) {
         answerEditor(ui::mrOk);
         ASSERT_TRUE(t.a.edit("10"));
     }},
    {"JobUnlock",
     [](ListedTest& t) {
         t.lockRaised("10");
         answerBox("OK");
         answerBox("Разрешить"_cp);
         ASSERT_TRUE(t.a.unlock("10"));
     }},
};

class ListedEditKeepsIndex : public ListedTest, public ::testing::WithParamInterface<int> {};

}  // namespace

// A process that listed the file finds the record where the listing put it;
// its write moves a valid index on with the file all the same, so that the
// index stays in use for every process and the next remove.
TEST_P(ListedEditKeepsIndex, IndexFollowsTheEdit) {
    ASSERT_TRUE(indexValid(path));
    kListedEdits[GetParam()].edit(*this);
    EXPECT_TRUE(indexValid(path));
    expectFreshFindThroughIndex(path, "200");
}

INSTANTIATE_TEST_SUITE_P(Cases, ListedEditKeepsIndex, ::testing::Range(0, int(std::size(kListedEdits))),
                         namedBy(kListedEdits));

namespace {

struct IndexGoneCase {
    const char* name;
    std::function<void(ListedTest&)> write;
    int entries;
};

const IndexGoneCase kIndexGone[] = {
    {"Remove",
     [](ListedTest& t) {
         answerBox("Да"_cp);
         ASSERT_TRUE(t.a.remove("5"));
     },
     300},
    {"JobEdit",
     [](ListedTest& t) {
         answerEditor(ui::mrOk);
         ASSERT_TRUE(t.a.edit("5"));
     },
     300},
    {"ItemValueSet", [](ListedTest& t) { ASSERT_TRUE(t.a.schema.ItemValueSet(0, "5", kName, "Changed"_cp)); }, 300},
    {"Add",
     [](ListedTest& t) {
         answerEditor(ui::mrOk);
         std::string code;
         ASSERT_TRUE(t.a.add(code));
     },
     301},
};

class IndexDeleted : public ListedTest, public ::testing::WithParamInterface<int> {};

}  // namespace

// An index deleted from the folder comes back with the next write, built
// from the file: it holds every live record, and later processes find
// through it.
TEST_P(IndexDeleted, ComesBackHoldingEveryRecord) {
    std::filesystem::remove(dir.path() + "Main.Omi");
    kIndexGone[GetParam()].write(*this);
    expectIndexNamesTheRecords(kIndexGone[GetParam()].entries);
    expectFreshFindThroughIndex(path, "250");
}

INSTANTIATE_TEST_SUITE_P(Cases, IndexDeleted, ::testing::Range(0, int(std::size(kIndexGone))),
                         namedBy(kIndexGone));

namespace {

constexpr int kInstanceItems = 1000;

// Items "0" to "999" with their index, written by another process, in a
// process that then listed the file as the card-index window does and never
// read the index whole: the deletes of such a process find their record
// where the listing put it and blank its entry by reading the few entries
// around where the listing puts that. Item 140 was added as "150" and had
// its code set right since, which left its entry under "150": an entry is a
// hint, and the first of its code need not name the record removed.
class ListedInstance : public JobTest {
public:
    std::string index = dir.path() + "Main.Omi";

    void SetUp() override {
        JobTest::SetUp();
        for (User* user : {&a, &b}) user->schema.IndexUsed = true;
        ASSERT_EQ(runInChild([this] {
                      if (!a.schema.BaseControl(false, false, false)) return 1;
                      std::vector<Props> items;
                      for (int i = 0; i < kInstanceItems; ++i)
                          items.push_back({{kCode, i == 140 ? "150" : std::to_string(i)}, {kName, "Item "_cp}});
                      append(items);
                      indexBuild();
                      return a.schema.ItemValueSet(0, "150", kCode, "140") && !HasFailure() ? 0 : 1;
                  }),
                  0);
        TOmBase base;
        base.FileNameSet(path);
        ASSERT_TRUE(base.BaseOpen());
        const std::string names = nameList({kCode, kName});
        for (bool more = base.RecordGo(1); more && base.RecordNext();) base.RecordReadPart(names, false);
        ASSERT_TRUE(base.BaseClose());
    }
    // The first block of the record whose code is `code`.
    std::uint32_t blockOf(const std::string& code) {
        for (const auto& r : records())
            if (value(r.props, kCode) == code) return r.first;
        return 0;
    }
    void removeAnswered(const std::string& code) {
        answerBox("Да"_cp);
        EXPECT_TRUE(a.remove(code)) << code;
    }
    // The reads of the file by a delete with nothing cached, after a first
    // delete that read what the listing did not.
    int plainDeleteReads() {
        removeAnswered("400");
        FileReads reads(path);
        removeAnswered("500");
        return reads.calls();
    }
    // Entries of the index that name the block, blank ones aside.
    int entriesNaming(std::uint32_t block) {
        TOmIndUs reader;
        reader.FileNameSet(path);
        EXPECT_TRUE(reader.IndxOpen());
        EXPECT_TRUE(reader.IndxLoad());
        int naming = 0;
        for (int e = 0; e < reader.Count(); ++e) naming += !reader.Key(e).empty() && reader.Number(e, 0) == block;
        reader.IndxClose();
        return naming;
    }
};

}  // namespace

// The delete reads a window of the index's entries, not the index: a
// process that stopped finding its record where it listed it, or that
// looked for the entry elsewhere, would read all of them.
TEST_F(ListedInstance, DeleteReadsAWindowOfTheIndex) {
    const std::uint32_t block = blockOf("500");
    const std::int64_t whole = std::int64_t(std::filesystem::file_size(index)) - 32;
    FileReads entries(index, 32);
    answerBox("Да"_cp);
    EXPECT_TRUE(a.remove("500"));
    EXPECT_GT(entries.bytes(), 0);
    EXPECT_LT(entries.bytes(), whole / 4) << "of " << whole;
    EXPECT_TRUE(record("500").empty());
    EXPECT_EQ(entriesNaming(block), 0);
    EXPECT_TRUE(indexValid(path));
}

// Each delete of a listed process, its first as much as the later ones,
// reads the few entries around where the listing puts its entry, once, and
// blanks the entry without reading it again: no window of the index.
TEST_F(ListedInstance, EachDeleteReadsTheFewEntriesAroundItsOwnOnce) {
    constexpr std::int64_t kEntry = 2 + 14 + 16, kFew = 17;
    for (const char* code : {"500", "20", "990", "501"}) {
        const std::uint32_t block = blockOf(code);
        FileReads reads(index, 32);
        removeAnswered(code);
        EXPECT_EQ(reads.calls(), 2) << code;  // the header, then the entries
        EXPECT_LE(reads.bytes(), kFew * kEntry) << code;
        EXPECT_TRUE(record(code).empty()) << code;
        EXPECT_EQ(entriesNaming(block), 0) << code;
    }
    EXPECT_TRUE(indexValid(path));
}

// The entry blanked is the one that names the record removed, not the first
// entry of its code, which names another record.
TEST_F(ListedInstance, DeleteBlanksTheEntryOfItsRecordNotTheFirstOfItsCode) {
    const std::uint32_t removed = blockOf("150"), other = blockOf("140");
    answerBox("Да"_cp);
    EXPECT_TRUE(a.remove("150"));
    EXPECT_TRUE(record("150").empty());
    EXPECT_FALSE(record("140").empty());
    EXPECT_EQ(entriesNaming(removed), 0);
    EXPECT_EQ(entriesNaming(other), 1);
    EXPECT_TRUE(indexValid(path));
}

// Two records of one code whose entries both lie among the few the delete
// reads: 146, given the code "150" by another process after this one
// listed the file (its index built again since), and 150, the record listed
// under the code, which the delete takes. The entry blanked is 150's, not
// the first of the code among those read: 146 is still found through the
// index.
TEST_F(ListedInstance, DeleteBlanksItsOwnEntryAmongFewOfTheSameCode) {
    const std::uint32_t removed = blockOf("150"), other = blockOf("146");
    ASSERT_EQ(runInChild([this] {
                  if (!b.schema.ItemValueSet(0, "146", kCode, "150")) return 1;
                  indexBuild();
                  return HasFailure() ? 1 : 0;
              }),
              0);
    FileReads reads(index, 32);
    removeAnswered("150");
    EXPECT_EQ(reads.calls(), 2);  // the header, then the few entries around 150's
    EXPECT_EQ(blockOf("150"), other);
    EXPECT_EQ(entriesNaming(removed), 0);
    TOmIndUs reader;
    reader.FileNameSet(path);
    ASSERT_TRUE(reader.IndxOpen());
    EXPECT_TRUE(reader.IndxLoad());
    const int entry = reader.EntryFind(kCode, "150");
    EXPECT_TRUE(entry >= 0 && reader.Number(entry, 0) == other) << entry;
    reader.IndxClose();
    EXPECT_TRUE(indexValid(path));
}

// A listing that read the system records too leaves them out of the items:
// the field dictionary's code "Код" names no item to write.
TEST_F(ListedTest, ListedSystemRecordIsNoItem) {
    TOmBase base;
    base.FileNameSet(path);
    ASSERT_TRUE(base.BaseOpen());
    for (bool more = base.RecordGo(0); more && base.RecordNext();) base.RecordRead();
    ASSERT_TRUE(base.BaseClose());
    const Props dictionary = records().at(0).props;
    EXPECT_FALSE(a.schema.ItemValueSet(0, "Код"_cp, kName, "Changed"_cp));
    EXPECT_EQ(records().at(0).props, dictionary);
}

// A record in the cache (the one edited) follows each delete from the
// delete's own open: it costs nothing beside a delete with nothing cached,
// neither a look at the file's stamp nor an open of its own after each
// write. The record cached still holds what the
// file holds, also after another process changed it.
TEST_F(ListedInstance, CachedRecordFollowsEachDeleteFromItsOwnOpen) {
    const int plain = plainDeleteReads();
    ASSERT_TRUE(a.schema.ItemValueSet(0, "10", kName, "Changed"_cp));
    for (const char* code : {"600", "700"}) {
        FileReads reads(path);
        removeAnswered(code);
        EXPECT_LE(reads.calls(), plain) << code;
    }
    ASSERT_EQ(runInChild([this] { return b.schema.ItemValueSet(0, "10", kName, "By b"_cp) ? 0 : 1; }), 0);
    removeAnswered("800");
    std::string name;
    EXPECT_TRUE(a.schema.ItemValueGet(0, "10", kName, name));
    EXPECT_EQ(name, "By b");
    for (const char* code : {"400", "500", "600", "700", "800"}) EXPECT_TRUE(record(code).empty()) << code;
    EXPECT_TRUE(indexValid(path));
}

// A delete of a record that is not cached reads no cached record: a write
// costs the same however many records the process has read.
TEST_F(ListedInstance, DeleteReadsNoCachedRecord) {
    const int plain = plainDeleteReads();
    for (int i = 0; i < 100; ++i) {
        std::string name;
        ASSERT_TRUE(a.schema.ItemValueGet(0, std::to_string(i), kName, name));
    }
    ASSERT_TRUE(a.schema.ItemValueSet(0, "10", kName, "Changed"_cp));
    {
        FileReads reads(path);
        removeAnswered("600");
        EXPECT_LE(reads.calls(), plain);
    }
    // The records cached are still the file's, and answer from the cache.
    FileReads records(path, 48);
    std::string name;
    EXPECT_TRUE(a.schema.ItemValueGet(0, "10", kName, name));
    EXPECT_EQ(name, "Changed");
    EXPECT_TRUE(a.schema.ItemValueGet(0, "99", kName, name));
    EXPECT_EQ(name, "Item "_cp);
    EXPECT_EQ(records.bytes(), 0);
}

// Every pass of a job opens the file once and looks at it no more: the
// cache follows the file at each pass's close. An edit is one open, a
// delete two, one each side of its question.
TEST_F(ListedInstance, EachPassOpensTheFileOnce) {
    for (int i = 0; i < 20; ++i) {
        std::string name;
        ASSERT_TRUE(a.schema.ItemValueGet(0, std::to_string(i), kName, name));
    }
    {
        FileReads reads(path);
        ASSERT_TRUE(a.schema.ItemValueSet(0, "10", kName, "Changed"_cp));
        EXPECT_EQ(reads.headers(), 1);
    }
    {
        FileReads reads(path);
        removeAnswered("600");
        EXPECT_EQ(reads.headers(), 2);
    }
    // Another writer's change in between is followed all the same.
    ASSERT_EQ(runInChild([this] { return b.schema.ItemValueSet(0, "11", kName, "By b"_cp) ? 0 : 1; }), 0);
    ASSERT_TRUE(a.schema.ItemValueSet(0, "12", kName, "By a"_cp));
    for (const auto& [code, expected] : {std::pair{"11", "By b"}, std::pair{"12", "By a"}}) {
        std::string name;
        EXPECT_TRUE(a.schema.ItemValueGet(0, code, kName, name));
        EXPECT_EQ(name, expected) << code;
    }
}

// A delete whose batch changed a record of the same file leaves the schema
// having seen the file as the batch left it, so that a list over the file
// does not take the batch's write for another user's.
TEST_F(ListedInstance, ADeleteWhoseBatchWroteTheFileHasSeenIt) {
    std::string name;
    ASSERT_TRUE(a.schema.ItemValueGet(0, "7", kName, name));
    a.job.OnItemDeleting = [&](int, TOmBase&, TOmBCnt* batch) { batch->Change(path, kCode, "7", 1, 0); };
    a.job.OnItemDeleteStart = [&](int, TOmBase&, TOmBCnt* batch) { batch->Apply(); };
    removeAnswered("600");
    EXPECT_EQ(counter("7", std::string(kClaimField)), "1");
    EXPECT_FALSE(a.schema.BaseChanged());
}

namespace {

// What this process's own jobs do to a record its cache holds (read by
// ItemValueGet): afterwards its answers are a fresh process's.
struct OwnChange {
    const char* name;
    std::function<void(JobTest&)> change;
};

const OwnChange kOwnChanges[] = {
    {"Delete",
     [](JobTest& t) {
         answerBox("Да"_cp);
         ASSERT_TRUE(t.a.remove("3"));
     }},
    {"EditGrownIntoMoreBlocks",
     [](JobTest& t) {
         t.a.name = std::string(700, 'g');
         answerEditor(ui::mrOk);
         ASSERT_TRUE(t.a.edit("3"));
     }},
    {"DeleteAndAddTheCodeAgain",
     [](JobTest& t) {
         answerBox("Да"_cp);
         ASSERT_TRUE(t.a.remove("3"));
         t.a.name = "Again"_cp;
         t.a.job.OnRecordFill = [&t](TOmBJobIt&, int, TOmBase& b, TOmForm*, bool) {
             b.ValueSet(kCode, "3");
             b.ValueSet(kName, t.a.name);
         };
         answerEditor(ui::mrOk);
         std::string code;
         ASSERT_TRUE(t.a.add(code));
         ASSERT_EQ(code, "3");
     }},
};

class CachedOwnChange : public JobTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(CachedOwnChange, LaterAnswersAreAFreshProcesss) {
    addItems(6);
    for (const char* code : {"3", "4"}) {
        std::string name;
        ASSERT_TRUE(a.schema.ItemValueGet(0, code, kName, name));
    }
    kOwnChanges[GetParam()].change(*this);
    TOmBUseIt fresh;
    fresh.FileNameSet(path);
    for (const char* code : {"3", "4"}) {
        std::string cached = "-", read = "-";
        EXPECT_EQ(a.schema.ItemValueGet(0, code, kName, cached), fresh.ItemValueGet(0, code, kName, read)) << code;
        EXPECT_EQ(cached, read) << code;
        EXPECT_EQ(a.schema.ItemExists(0, code), fresh.ItemExists(0, code)) << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CachedOwnChange, ::testing::Range(0, int(std::size(kOwnChanges))),
                         namedBy(kOwnChanges));

// Two records of one code, both cached: the one written takes the other's
// place in the cache at its block, and each entry there follows the write.
TEST_F(JobTest, TwoCachedRecordsAtTheWrittenBlockBothFollowIt) {
    a.schema.IndexUsed = true;
    ASSERT_TRUE(a.schema.BaseControl(false, false, false));
    append({{{kCode, "X"}, {kName, "one"}}, {{kCode, "X"}, {kName, "two"}}});
    std::string name, code;
    ASSERT_TRUE(a.schema.ItemValueGet(0, "X", kName, name));
    ASSERT_TRUE(a.schema.CodeByValue(0, kName, "two", code));
    ASSERT_TRUE(a.schema.ItemValueSet(0, "X", kName, "three"));
    TOmBUseIt fresh;
    fresh.FileNameSet(path);
    fresh.IndexUsed = true;
    for (const char* value : {"one", "two", "three"}) {
        std::string cached = "-", read = "-";
        EXPECT_EQ(a.schema.CodeByValue(0, kName, value, cached), fresh.CodeByValue(0, kName, value, read)) << value;
        EXPECT_EQ(cached, read) << value;
    }
}

namespace {

constexpr int kFarItems = 60;

// Items "0" to "59" of three blocks each, no index beside the file, and
// the forward link of item 40 naming a block past the file's end: the
// records before the damage are reached without meeting it. Boxes are
// answered "Отмена" but the delete's question, and the editor saves.
class FarDamageNoIndex : public JobTest {
public:
    std::vector<std::string> shown;

    void SetUp() override {
        JobTest::SetUp();
        for (User* user : {&a, &b}) user->schema.IndexUsed = true;
        ASSERT_TRUE(a.schema.BaseControl(false, false, false));
        std::vector<Props> items;
        for (int i = 0; i < kFarItems; ++i) items.push_back({{kCode, std::to_string(i)}, {kName, std::string(300, 'n')}});
        append(items);
        const std::uint32_t item40 = records().at(41).first;
        std::filesystem::remove(dir.path() + "Main.Omi");
        const auto past = std::uint32_t((std::filesystem::file_size(path) / 128 + 32) * 128);
        std::string link(4, '\0');
        base::storeU32(link.data(), past);
        patch(path, 48 + item40 + 8, link);
        ui::testing::onEveryModal([this](ui::Form& f) {
            if (dynamic_cast<TOmForm*>(&f)) return int(ui::mrOk);
            const SeenBox seen = seeBox(f);
            shown.push_back(seen.text);
            const bool question = seen.text.find("Производить удаление"_cp) != std::string::npos;
            return ui::testing::press(f, question ? "Да"_cp : "Отмена"_cp) ? int(ui::mrNone) : int(ui::mrCancel);
        });
    }
    void TearDown() override {
        ui::testing::onEveryModal(nullptr);
        JobTest::TearDown();
    }
    // The name of each item the chain reaches before the damage.
    std::map<std::string, std::string> namesBeforeTheDamage() {
        std::map<std::string, std::string> names;
        TOmBase base;
        base.FileNameSet(path);
        EXPECT_TRUE(base.BaseOpen());
        for (bool more = base.RecordGo(1); more && names.size() < 35 && base.RecordNext();) {
            EXPECT_TRUE(base.RecordRead());
            names[base.ValueGet(kCode, "")] = base.ValueGet(kName, "");
        }
        EXPECT_TRUE(base.BaseClose());
        return names;
    }
    // An index that claims the file's stamp holds an entry for every item.
    void expectNoIndexShortOfTheItems(int items) {
        if (!indexValid(path)) return;
        TOmIndUs index;
        index.FileNameSet(path);
        ASSERT_TRUE(index.IndxOpen());
        ASSERT_TRUE(index.IndxLoad());
        int entries = 0;
        for (int e = 0; e < index.Count(); ++e) entries += !index.Key(e).empty();
        index.IndxClose();
        EXPECT_GE(entries, items);
    }
};

struct FarCase {
    const char* name;
    std::function<bool(FarDamageNoIndex&)> job;
    bool removes;  // item 5; else item 6 gets the name "Новое"
};

const FarCase kFarCases[] = {
    {"JobDelete", [](FarDamageNoIndex& t) { return t.a.remove("5"); }, true},
    {"JobEdit", [](FarDamageNoIndex& t) { return t.a.edit("6"); }, false},
    {"ItemValueSet", [](FarDamageNoIndex& t) { return t.a.schema.ItemValueSet(0, "6", kName, "Новое"_cp); }, false},
};

class FarDamage : public FarDamageNoIndex, public ::testing::WithParamInterface<int> {};

}  // namespace

// The index cannot be built past the damage: the job goes on as without
// one and does its work, and no index is left that claims the file and
// lacks its items. Twice: the second finds what the first left.
TEST_P(FarDamage, TheRecordIsStillFoundAndNoIndexShortOfItIsLeft) {
    const FarCase& c = kFarCases[GetParam()];
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        if (c.removes && time == 1) break;
        a.flags = 0;
        EXPECT_TRUE(c.job(*this));
        EXPECT_EQ(a.flags, 0);
        const auto names = namesBeforeTheDamage();
        if (c.removes)
            EXPECT_EQ(names.count("5"), 0u);
        else
            EXPECT_EQ(names.at("6"), "Новое"_cp);
        for (const std::string& text : shown)
            EXPECT_EQ(text.find("уже отсутствует"_cp), std::string::npos) << cp1251ToUtf8(text);
        expectNoIndexShortOfTheItems(kFarItems - (c.removes ? 1 : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FarDamage, ::testing::Range(0, int(std::size(kFarCases))),
                         namedBy(kFarCases));

// A read that fails on the way to the record is the job's failure, never
// an item already gone.
TEST_F(FarDamageNoIndex, ReadFailureBeforeTheRecordIsNoAbsentItem) {
    a.flags = 0;
    EXPECT_FALSE(a.remove("50"));
    EXPECT_NE(a.flags, 0);
    for (const std::string& text : shown)
        EXPECT_EQ(text.find("уже отсутствует"_cp), std::string::npos) << cp1251ToUtf8(text);
    EXPECT_FALSE(shown.empty());
}
