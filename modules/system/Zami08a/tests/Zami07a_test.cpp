// The first-generation build: no instances, one book for the whole module,
// made and freed by the host.
#include "ZamiFixture.h"
#include "host/OmDllFrm.h"

namespace zami_test {
namespace {

namespace ex = fw::exports::zami07a;

// Binding for the first-generation module file; Call is made public so the tests can call exports
// directly.
class TZami07aDll : public fw::TOmDllFrm {
public:
    using TOmDll::Call;

    // The module file is looked for in the OM_CORIX folder.
    TZami07aDll() { Candidates = {std::string(OM_CORIX) + "Zami07a.so"}; }

    // A look-up: its answer and the text it leaves in a buffer preset with
    // "keep".
    std::pair<bool, std::string> ask(const fw::Export<fw::exports::BoolStr2BufLen>& e, const std::string& text1,
                                     const std::string& text2) const {
        // The preset "keep" shows whether the export wrote: a failed look-up leaves it in the
        // buffer.
        fw::TOutBuffer buffer("keep", 1024);
        bool result = Call(e, text1.c_str(), text2.c_str(), buffer.Data(), buffer.Length());
        return {result, buffer.ByLength()};
    }
    std::pair<bool, std::string> ask(const fw::Export<fw::exports::BoolStrBufLen>& e, const std::string& text) const {
        fw::TOutBuffer buffer("keep", 1024);
        bool result = Call(e, text.c_str(), buffer.Data(), buffer.Length());
        return {result, buffer.ByLength()};
    }
};

class Zami07aTest : public ZamiTest {
protected:
    void SetUp() override {
        ZamiTest::SetUp();
        ASSERT_TRUE(zami.LoadQuiet());
    }
    void TearDown() override {
        // The host frees the book before the module goes; Unload then repeats until the module no
        // longer reports itself loaded.
        zami.Call(ex::MainOmBFree);
        while (zami.IsLoaded()) zami.Unload();
        ZamiTest::TearDown();
    }

    TZami07aDll zami;
};

TEST_F(Zami07aTest, SpeaksTheFirstGeneration) {
    std::string version;
    zami.VersionGet(version);
    EXPECT_EQ(version, "20080121");
    EXPECT_FALSE(zami.ProcExists("CloneCreate"));
    EXPECT_TRUE(zami.ProcExists("PathLogSet"));
    EXPECT_TRUE(zami.ProcExists("ApplicationDefineIcon"));
    EXPECT_EQ(zami.Id(), -1);
    EXPECT_TRUE(zami.Alarm());
    EXPECT_TRUE(zami.Retreat());
}

TEST_F(Zami07aTest, LooksUpInTheBookTheHostMade) {
    bookWrite(book(), {{"01", "Рабочие"_cp, "", "", "20091231"}, {"11", "Рабочие"_cp, "", "20100101", ""}});
    zami.Call(ex::PathSystemSet, dir.path().c_str());
    // Before MainOmBCreate there is no book to search, so the look-up fails and the buffer keeps
    // "keep".
    EXPECT_EQ(zami.ask(ex::FindNameOf, "1"), std::make_pair(false, std::string("keep")));
    zami.Call(ex::MainOmBCreate);
    // The two cards named Рабочие get К 0 and 1; by name alone the first, 0, is found, while on
    // 20120101 only the second, valid from 20100101, matches.
    EXPECT_EQ(zami.ask(ex::FindKOfName, "Рабочие"_cp), std::make_pair(true, std::string("0")));
    EXPECT_EQ(zami.ask(ex::FindNameOf, "1"), std::make_pair(true, "Рабочие"_cp));
    EXPECT_EQ(zami.ask(ex::FindKOfNamePeriod, "Рабочие"_cp, "20120101"), std::make_pair(true, std::string("1")));
    zami.Call(ex::MainOmBFree);
    // Once the book is freed, look-ups fail again as before it was made.
    EXPECT_EQ(zami.ask(ex::FindNameOf, "1"), std::make_pair(false, std::string("keep")));
}

}  // namespace
}  // namespace zami_test
