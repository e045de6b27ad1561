// The card-index builds' binding of this module (TDllFero08a) against the
// module file and the shipped books.
#include "BookFixture.h"
#include "bindings/Fero08a.h"

using namespace fero_test;

namespace {

class BindingTest : public BookTest {
protected:
    fw::TDllFero08a fero;
    std::string countries, documents;

    void SetUp() override {
        BookTest::SetUp();
        fero.Candidates = {OM_FERO08A};
        // If the module file does not load, the assertion in SetUp ends the test before any call
        // is made.
        ASSERT_TRUE(fero.LoadQuiet());
        countries = shipped("Country.cod");
        documents = shipped("Document.cod");
    }
};

}  // namespace

// Each lookup takes a default as its last argument and returns it when the book has no answer, as
// with the unknown country and document code 99.
TEST_F(BindingTest, LookUpsGiveTheBooksAnswerOrTheDefault) {
    EXPECT_EQ(fero.CountryCODFindName(countries, "643", ""), "РОССИЯ"_cp);
    EXPECT_EQ(fero.CountryCODFindCodeOfName(countries, "КАЗАХСТАН"_cp, "643"), "398");
    EXPECT_EQ(fero.CountryCODFindCodeOfName(countries, "АТЛАНТИДА"_cp, "643"), "643");
    EXPECT_EQ(fero.DocumentCODFindName(documents, "21", ""), "Паспорт гражданина Российской Федерации"_cp);
    EXPECT_EQ(fero.DocumentCODFindName(documents, "99", "?"), "?");
    EXPECT_EQ(fero.DocumentCODFindCodeOfName(documents, "Паспорт иностранного гражданина"_cp, ""), "10");
}

TEST_F(BindingTest, PickerChangesTheCodeOnlyWhenOneIsChosen) {
    // Every modal window is answered with cancel, so the code stays as it was.
    ui::testing::onModal([](ui::Form&) { return ui::mrCancel; });
    std::string code = "21";
    EXPECT_FALSE(fero.DocumentCODCard(documents, code));
    EXPECT_EQ(code, "21");
    ui::testing::onModal([](ui::Form& f) {
        // Enter presses the default choose button on the row preselected from the code; mrNone
        // leaves the result to the window itself.
        ui::testing::key(f, ui::VK_RETURN);  // the preselected row
        return ui::mrNone;
    });
    code = "643";
    EXPECT_TRUE(fero.CountryCODCard(countries, code));
    EXPECT_EQ(code, "643");
}

// A binding whose module was never loaded returns each call's default and leaves the code buffer
// as it was.
TEST_F(BindingTest, WithoutTheModuleEveryCallGivesItsDefault) {
    fw::TDllFero08a missing;
    EXPECT_EQ(missing.CountryCODFindCodeOfName(countries, "РОССИЯ"_cp, "643"), "643");
    std::string code = "21";
    EXPECT_FALSE(missing.DocumentCODCard(documents, code));
    EXPECT_EQ(code, "21");
}
