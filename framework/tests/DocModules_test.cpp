/*
 * Tests the table of document modules and the library bindings built from it. Lookup is by exact
 * module name. PerformDelete, FindNumMax and Execute turn what the loaded Doci09a library answers
 * into results. received() loads that library again through a probe to read what the last
 * forwarded call passed.
 */
#include "bindings/DocModules.h"

#include <gtest/gtest.h>

#include "FixtureDll.h"

namespace {

// A binding of the named module whose file is the document stand-in
// (Doci09a): PerformDelete answers the number the card code spells.
class DocModulesTest : public ::testing::Test {
protected:
    std::unique_ptr<fw::TDllDocModule> bind(std::string_view module, const std::string& file = "Doci09a") {
        const fw::TDocModule* kind = fw::DocModuleFind(module);
        EXPECT_NE(kind, nullptr) << module;
        auto dll = std::make_unique<fw::TDllDocModule>(*kind);
        dll->Candidates = {fixturePath(file)};
        EXPECT_TRUE(dll->LoadQuiet());
        return dll;
    }
    // Empty when no call reached the library since it last recorded one.
    std::string received() const {
        TProbeDll probe("Doci09a");
        EXPECT_TRUE(probe.LoadQuiet());
        return probe.probe(probes::Received);
    }
};

}  // namespace

TEST(DocModules, TwentyFourInRecordOrderFoundByFileName) {
    const auto modules = fw::DocModules();
    ASSERT_EQ(modules.size(), 24u);
    EXPECT_EQ(modules.front().Module, "Mopa08a");
    EXPECT_EQ(modules.back().Module, "Pado09a");
    // Hapa09a is the fourteenth record; a name differing only in letter case finds nothing.
    EXPECT_EQ(fw::DocModuleFind("Hapa09a"), &modules[13]);
    EXPECT_EQ(fw::DocModuleFind("Hapa09A"), nullptr);
}

TEST_F(DocModulesTest, PerformDeleteIsDoneOnlyWhenTheModuleAnswersZero) {
    auto dll = bind("Wela09a");
    struct Case {
        const char* reference;
        bool done;
    };
    // Each reference ends in the number the library answers; only 0 counts as done, so -1 and 16
    // both fail.
    for (const Case& c : {Case{"\\ \\0", true}, Case{"\\ \\-1", false}, Case{"\\ \\16", false}})
        EXPECT_EQ(dll->PerformDelete(c.reference), c.done) << c.reference;
}

TEST_F(DocModulesTest, PerformDeleteWithoutTheModuleOrItsExportIsNotDone) {
    fw::TDllDocModule unloaded(*fw::DocModuleFind("Wela09a"));
    EXPECT_FALSE(unloaded.PerformDelete("\\ \\0"));
    auto without = bind("Wela09a", "Peri08a");
    EXPECT_FALSE(without->PerformDelete("\\ \\0"));
}

TEST_F(DocModulesTest, FindNumMaxOnlyWhereTheTableOffersIt) {
    std::int32_t number = 3;
    // Where the table offers it, the call overwrites 3 with 17; for Mopa08a it returns false and
    // leaves 3 untouched.
    EXPECT_TRUE(bind("Liro09a")->FindNumMax(number));
    EXPECT_EQ(number, 17);
    number = 3;
    EXPECT_FALSE(bind("Mopa08a")->FindNumMax(number));
    EXPECT_EQ(number, 3);
}

TEST_F(DocModulesTest, ExecuteOnlyWhereTheTableOffersIt) {
    auto liro = bind("Liro09a");
    // Liro09a forwards nothing, so received() stays empty; the Sevi09a call arrives as its
    // arguments joined by '|'.
    liro->Execute("", "\\ \\20171", 2017);
    EXPECT_EQ(received(), "");
    auto sevi = bind("Sevi09a");
    sevi->Execute("", "\\ \\20171", 0);
    EXPECT_EQ(received(), "-1||\\ \\20171|0");  // the stand-in hands out no instance ids
}
