// Instances of the real module: ids, Alarm counts, the system folder, and
// the refusal of calls that name no live instance.
#include <gtest/gtest.h>

#include "XanoFixture.h"

namespace ex = fw::exports::xano10a;

namespace {

// id starts at -1 so that a call which never writes it comes back as -1.
std::int32_t cloneCreate(const TXanoDll& dll) {
    std::int32_t id = -1;
    dll.Call(fw::exports::CloneCreate, &id);
    return id;
}

}  // namespace

// The version text is fixed. Each file getter answers the fixture's folder followed by its book's
// file name; the table pairs each export with the name it must report.
TEST_F(XanoTest, VersionAndBookFiles) {
    std::string version;
    xano.VersionGet(version);
    EXPECT_EQ(version, "20170519");
    const std::pair<const fw::Export<fw::exports::BoolIdBuf>*, const char*> files[] = {
        {&ex::FileOKFSGet, "OKFS.OmB"},       {&ex::FileOKOPFGet, "OKOPF.OmB"},    {&ex::FileSPPRGet, "SPPR.OmB"},
        {&ex::FileNDFLTaxGet, "NDFLTax.OmB"}, {&ex::FileNDFLProGet, "Profit.OmB"}, {&ex::FileNDFLDedGet, "Deduct.OmB"},
        {&ex::FileNBFvGet, "Ktrf.OmB"},
    };
    for (const auto& [e, name] : files) {
        TXanoDll::Answer a = xano.ask(*e);
        EXPECT_TRUE(a.result) << name;
        EXPECT_EQ(a.text, dir.path() + name);
    }
}

// The fixture's own instance is 0. A freed record is reused by the next create. Reuse also drops
// the system folder set before the free, so FileNBFvGet on id 1 answers the default "../System/"
// path again.
TEST_F(XanoTest, IdsReuseTheFirstFreeRecordReset) {
    EXPECT_EQ(xano.Id(), 0);
    EXPECT_EQ(cloneCreate(xano), 1);
    xano.Call(fw::exports::corix::PathSystemSet, 1, "/elsewhere/");
    xano.Call(fw::exports::CloneFree, 1);
    EXPECT_FALSE(xano.ask(ex::FileNBFvGet, 1024, 1).result);  // freed
    EXPECT_EQ(cloneCreate(xano), 1);
    EXPECT_EQ(xano.ask(ex::FileNBFvGet, 1024, 1).text, "../System/Ktrf.OmB");  // the default folder again
    EXPECT_EQ(cloneCreate(xano), 2);
}

// The fixture has already raised one Alarm, so this one makes two. Look-ups work while the count
// is above zero. A Retreat past zero still answers true but does not push the count below zero,
// because one Alarm afterwards is enough to bring look-ups back.
TEST_F(XanoTest, ObjectsLiveFromTheFirstAlarmToTheLastRetreat) {
    std::string b = book("Profit.OmB", {kodCard("1")});
    ASSERT_TRUE(xano.Alarm());  // the second
    ASSERT_TRUE(xano.Retreat());
    EXPECT_EQ(xano.kOf(b, "", "1"), "0");
    ASSERT_TRUE(xano.Retreat());
    EXPECT_EQ(xano.kOf(b, "", "1"), "-");  // no objects: refused
    EXPECT_TRUE(xano.Retreat());           // one too many: still true
    EXPECT_EQ(xano.kOf(b, "", "1"), "-");
    ASSERT_TRUE(xano.Alarm());
    EXPECT_EQ(xano.kOf(b, "", "1"), "0");
}

// Freeing an instance without its Retreat leaves nothing behind for the next owner of the id. The
// reused instance refuses look-ups until it raises its own Alarm, and its refusal leaves the
// buffer holding "keep".
TEST_F(XanoTest, ReusedInstanceDoesNotKeepTheOldOnesObjects) {
    std::string b = book("Profit.OmB", {kodCard("1")});
    std::int32_t id = cloneCreate(xano);
    ASSERT_TRUE(xano.Call(fw::exports::Alarm, id));
    xano.Call(fw::exports::CloneFree, id);  // without its Retreat
    EXPECT_EQ(cloneCreate(xano), id);
    std::string k = "keep";
    fw::TOutBuffer buffer(k, 100);
    EXPECT_FALSE(xano.Proc(ex::FindKOfPeriodKod)(id, b.c_str(), "", "1", buffer.Data(), buffer.Length()));
    EXPECT_TRUE(xano.Call(fw::exports::Alarm, id));
    EXPECT_TRUE(xano.Proc(ex::FindKOfPeriodKod)(id, b.c_str(), "", "1", buffer.Data(), buffer.Length()));
    EXPECT_EQ(buffer.ByLength(), "0");
}

// The ids -1, 3 and 1000 name no live instance. Every export refuses, leaving both the text and
// the capacity as given. The calls that set the path and free the record must not reach instance
// 0, which the last two checks confirm.
TEST_F(XanoTest, UnknownIdIsRefusedAndNothingIsTouched) {
    std::string b = book("Profit.OmB", {kodCard("1")});
    for (std::int32_t id : {-1, 3, 1000}) {
        EXPECT_FALSE(xano.Call(fw::exports::Alarm, id)) << id;
        EXPECT_FALSE(xano.Call(fw::exports::Retreat, id)) << id;
        for (const auto* e :
             {&ex::FindNameOf, &ex::QPeriodKod, &ex::NBFvQPeriodKod, &ex::ExecuteK, &ex::CategoryCard}) {
            TXanoDll::Answer a = xano.ask(*e, b, "0", 100, id);
            EXPECT_FALSE(a.result) << e->Name << " " << id;
            EXPECT_EQ(a.text, "keep");
            EXPECT_EQ(a.capacity, 100);
        }
        TXanoDll::Answer file = xano.ask(ex::FileNBFvGet, 100, id);
        EXPECT_FALSE(file.result);
        EXPECT_EQ(file.text, "keep");
        xano.Call(fw::exports::corix::PathSystemSet, id, "/elsewhere/");
        xano.Call(fw::exports::CloneFree, id);
    }
    EXPECT_EQ(xano.ask(ex::FileNBFvGet).text, dir.path() + "Ktrf.OmB");
    EXPECT_EQ(xano.kOf(b, "", "1"), "0");
}

// A book name made only of spaces fails before any window opens. A cancelled window answers false
// and leaves k at "0".
TEST_F(XanoTest, PickersNeedABookAndAChoice) {
    std::string b = book("Profit.OmB", {kodCard("1")});
    std::string k = "0";
    EXPECT_FALSE(xano.ExecutePeriodK("", "   ", k, "20170101"));  // no book: no window
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    EXPECT_FALSE(xano.ExecutePeriodK("", b, k, "20170101"));  // cancelled: nothing chosen
    EXPECT_EQ(k, "0");
}
