// The module files as a host sees them: exports looked up by name, texts in
// the caller's buffers.
#include "AnswerBox.h"
#include "BookFixture.h"
#include "os/library.h"
#include "protocol/OmExports.h"

#include <cstring>

using namespace fero_test;
namespace ex = fw::exports;
namespace fe = fw::exports::fero08a;

namespace {

// Loads the shared library when constructed; operator[] looks an export up by the name in its
// descriptor and casts it to the descriptor's function type, so argument types are checked at
// compile time against the descriptor, not against the library. A name the library lacks yields a
// null pointer.
class Module {
public:
    // A failed load is recorded with the path but does not stop construction, so the fixture is
    // still built and the test goes on.
    explicit Module(const char* path) { EXPECT_TRUE(library_.load(path)) << path; }

    template <typename Fn>
    Fn* operator[](const fw::Export<Fn>& e) const {
        return reinterpret_cast<Fn*>(library_.symbol(e.Name));
    }
    bool has(const char* name) const { return library_.symbol(name) != nullptr; }

private:
    os::Library library_;
};

// A caller's buffer of 1024 bytes holding a text, with a guard byte after
// what the module may write.
struct Buffer {
    // 1024 bytes the module may fill plus six guard bytes; each byte starts as '#', so a write
    // past the module's limit shows up as a changed guard.
    char bytes[1030];
    explicit Buffer(const std::string& text = {}) {
        // Filling first leaves every byte after the text's terminator as '#'; the copy takes
        // size() + 1 bytes to include that terminator. For example, Buffer("643") holds '6', '4',
        // '3', '\0' and then '#' to the end.
        std::memset(bytes, '#', sizeof bytes);
        std::memcpy(bytes, text.c_str(), text.size() + 1);
    }
    operator char*() { return bytes; }
    // Reads up to the first zero byte, as a host reading a C string would.
    std::string text() const { return bytes; }
};

class ExportsTest : public BookTest {
protected:
    // Both builds are loaded for every test, so each test can call either one or compare them.
    Module fero08a{OM_FERO08A};
    Module fero07a{OM_FERO07A};
};

}  // namespace

TEST_F(ExportsTest, VersionIsEightDigitsAndAZero) {
    for (auto [module, version] : {std::pair{&fero08a, "20081028"}, std::pair{&fero07a, "20080121"}}) {
        Buffer out;
        (*module)[ex::VersionYYYYMMDD](out);
        // Compares ten bytes: eight digits, the terminator and the first guard byte, so both a
        // missing terminator and a longer write fail.
        EXPECT_EQ(std::string(out.bytes, 10), std::string(version) + '\0' + '#');
    }
}

TEST_F(ExportsTest, TheOlderBuildLacksTheTaxBooksAndSpeaksTheFirstGeneration) {
    // Names present only in the newer build.
    for (const char* name : {"IncomTaxMODCalc", "ProfitMODFindCardField", "ProfitMODCard", "DeductMODCard"}) {
        EXPECT_TRUE(fero08a.has(name)) << name;
        EXPECT_FALSE(fero07a.has(name)) << name;
    }
    // The instance exports exist only in the newer build.
    for (const char* name : {"CloneCreate", "CloneFree"}) {
        EXPECT_TRUE(fero08a.has(name)) << name;
        EXPECT_FALSE(fero07a.has(name)) << name;
    }
    // Names of the older build that the newer build no longer exports.
    for (const char* name : {"ParamSet", "ParamGet", "PathLogSet", "ApplicationDefineIcon"}) {
        EXPECT_FALSE(fero08a.has(name)) << name;
        EXPECT_TRUE(fero07a.has(name)) << name;
    }
    // Exports shared by both builds.
    for (const char* name : {"DocumentCODCard", "CountryCODFindCodeOfName", "StatusCODView", "DayFreeMODCard",
                             "LongBaseMODFindName", "LogPathSet", "LogEnable", "AppIconDefine", "Alarm", "Retreat"}) {
        EXPECT_TRUE(fero08a.has(name)) << name;
        EXPECT_TRUE(fero07a.has(name)) << name;
    }
}

// CloneCreate writes the lowest free instance number: 0, then 1, and after 0 is freed, 0 again
// rather than 2. Instance 0 answers Alarm and Retreat on the older build as well, which has no
// CloneCreate.
TEST_F(ExportsTest, InstancesAreHandedOutAndReused) {
    std::int32_t a = -1, b = -1, c = -1;
    fero08a[ex::CloneCreate](&a);
    fero08a[ex::CloneCreate](&b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(fero08a[ex::Alarm](a));
    EXPECT_TRUE(fero08a[ex::Retreat](a));
    fero08a[ex::CloneFree](0);
    fero08a[ex::CloneCreate](&c);
    EXPECT_EQ(c, 0);
    fero08a[ex::CloneFree](0);
    fero08a[ex::CloneFree](1);
    EXPECT_TRUE(fero07a[ex::Alarm](0));
    EXPECT_TRUE(fero07a[ex::Retreat](0));
}

TEST_F(ExportsTest, ParameterOfTheOlderBuild) {
    // The 1500-character parameter comes back cut to 1023 characters, which with the terminator
    // fills the 1024-byte buffer.
    fero07a[ex::ParamSet](std::string(1500, 'x').c_str());
    Buffer out;
    fero07a[ex::ParamGet](out);
    EXPECT_EQ(out.text(), std::string(1023, 'x'));
}

TEST_F(ExportsTest, ShippedBooksAnswer) {
    const std::string country = shipped("Country.cod"), territor = shipped("TERRITOR.MOD");
    for (Module* m : {&fero08a, &fero07a}) {
        Buffer name;
        // The books and the expected texts are both in the single-byte code page produced by _cp.
        EXPECT_TRUE((*m)[fe::CountryCODFindName](country.c_str(), "643", name));
        EXPECT_EQ(name.text(), "РОССИЯ"_cp);
        Buffer code;
        EXPECT_TRUE((*m)[fe::CountryCODFindCodeOfName](country.c_str(), "КАЗАХСТАН"_cp.c_str(), code));
        EXPECT_EQ(code.text(), "398");
        Buffer kept("643");
        // The lower-case spelling is not found, because names must match exactly; the answer is
        // false and the buffer keeps its text.
        EXPECT_FALSE((*m)[fe::CountryCODFindCodeOfName](country.c_str(), "Казахстан"_cp.c_str(), kept));
        EXPECT_EQ(kept.text(), "643");
        Buffer ter;
        EXPECT_TRUE((*m)[fe::TerritorMODFindName](territor.c_str(), "20100101", "РКС"_cp.c_str(), ter));
        EXPECT_EQ(ter.text(), "Районы Крайнего Севера"_cp);
        Buffer before("x");
        // The record's START comes after this date, so nothing is found and the buffer stays as it
        // was.
        EXPECT_FALSE((*m)[fe::TerritorMODFindName](territor.c_str(), "20011231", "РКС"_cp.c_str(), before));
        EXPECT_EQ(before.text(), "x");
    }
}

TEST_F(ExportsTest, IncomeTaxFromTheShippedScale) {
    const std::string scale = shipped("NDFLTAX.MOD");
    struct Case {
        const char *date, *amount, *rate, *tax;
    } cases[] = {
        {"20200101", "6000000", "13", "780000"},   {"20240101", "6000000", "15", "800000"},
        {"20250101", "6000000", "18", "882000"},   {"20250101", "2400000,40", "13", "312000"},
        {"20250101", "2400000.50", "15", "312000"},  // 2 400 001: one rouble at 15 %, 0.15 rounds to 0
        {"20250101", "60000000", "22", "11602000"},
    };
    for (const Case& c : cases) {
        Buffer rate, tax;
        // Each length is passed in as the buffer's capacity and comes back as the number of
        // characters written.
        std::int32_t rateLength = 1023, taxLength = 1023;
        ASSERT_TRUE(fero08a[fe::IncomTaxMODCalc](scale.c_str(), c.date, c.amount, "1", rate, &rateLength, tax,
                                                 &taxLength))
            << c.date << " " << c.amount;
        EXPECT_EQ(rate.text(), c.rate) << c.date << " " << c.amount;
        EXPECT_EQ(tax.text(), c.tax) << c.date << " " << c.amount;
        EXPECT_EQ(taxLength, static_cast<std::int32_t>(std::strlen(c.tax)));
    }
}

// Rate 13 cut to one character writes '1', its terminator, and leaves the guard byte untouched.
// The tax 1300 (13 % of 10000) is cut to "130".
TEST_F(ExportsTest, TaxTextsAreCutToTheCallersLength) {
    const std::string scale = shipped("NDFLTAX.MOD");
    Buffer rate, tax;
    std::int32_t rateLength = 1, taxLength = 3;
    ASSERT_TRUE(fero08a[fe::IncomTaxMODCalc](scale.c_str(), "20200101", "10000", "1", rate, &rateLength, tax,
                                             &taxLength));
    EXPECT_EQ(std::string(rate.bytes, 3), std::string("1\0#", 3));
    EXPECT_EQ(rateLength, 1);
    EXPECT_EQ(tax.text(), "130");
    EXPECT_EQ(taxLength, 3);

    Buffer keptRate("r"), keptTax("t");
    rateLength = taxLength = 1023;
    // Scale "9" does not exist, so the answer is false and neither the texts nor the lengths
    // change.
    EXPECT_FALSE(fero08a[fe::IncomTaxMODCalc](scale.c_str(), "20200101", "10000", "9", keptRate, &rateLength,
                                              keptTax, &taxLength));
    EXPECT_EQ(keptRate.text(), "r");
    EXPECT_EQ(rateLength, 1023);
}

TEST_F(ExportsTest, FieldOfAnIncomeKind) {
    const std::string profit = shipped("PROFIT.MOD");
    Buffer out("old");
    std::int32_t length = 1023;
    EXPECT_TRUE(fero08a[fe::ProfitMODFindCardField](profit.c_str(), "20200101", "2760", "NDFL2DED", out, &length));
    EXPECT_EQ(out.text(), "503");
    EXPECT_EQ(length, 3);
    length = 1023;
    // A known card with an unknown field answers true with an empty text and length 0.
    EXPECT_TRUE(fero08a[fe::ProfitMODFindCardField](profit.c_str(), "20200101", "2760", "NOSUCH", out, &length));
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(length, 0);
    Buffer kept("old");
    length = 1023;
    // An unknown code answers false and leaves both the buffer and the length as they were.
    EXPECT_FALSE(fero08a[fe::ProfitMODFindCardField](profit.c_str(), "20200101", "9999", "NAME", kept, &length));
    EXPECT_EQ(kept.text(), "old");
    EXPECT_EQ(length, 1023);
}

TEST_F(ExportsTest, EmptyNamesAndMissingArgumentsAnswerFalse) {
    // The name of code 999 is empty, which counts as not found.
    const std::string codes = book("Country.cod", kCod, {{{"999", ""}}, {{"001", "Где-то"_cp}}});
    Buffer name("x");
    EXPECT_FALSE(fero08a[fe::CountryCODFindName](codes.c_str(), "999", name));
    EXPECT_EQ(name.text(), "x");
    EXPECT_FALSE(fero08a[fe::CountryCODFindName](nullptr, "001", name));
    EXPECT_FALSE(fero08a[fe::CountryCODFindName](codes.c_str(), "001", nullptr));
    EXPECT_FALSE(fero08a[fe::DocumentCODCard](nullptr, name));
    // Returns nothing; the call only has to come back without showing anything.
    fero08a[fe::StatusCODView](nullptr);  // shows nothing
    std::int32_t length = 10;
    EXPECT_FALSE(fero08a[fe::IncomTaxMODCalc](nullptr, "", "1", "1", name, &length, name, &length));
}

TEST_F(ExportsTest, PickerWritesTheChoiceBackAndLeavesTheBufferWhenCancelled) {
    const std::string documents = shipped("Document.cod");
    // The handler runs when the module shows its modal window; returning mrCancel closes the
    // window as cancelled.
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Виды документов"_cp);
        return ui::mrCancel;
    });
    Buffer code("21");
    EXPECT_FALSE(fero08a[fe::DocumentCODCard](documents.c_str(), code));
    EXPECT_EQ(code.text(), "21");

    ui::testing::onModal([](ui::Form& f) {
        // Returning mrNone leaves the window to be closed by the key it received.
        ui::testing::key(f, ui::VK_RETURN);  // the preselected row
        return ui::mrNone;
    });
    Buffer chosen("03");
    // The older build shows the same picker, starting on the caller's code.
    EXPECT_TRUE(fero07a[fe::DocumentCODCard](documents.c_str(), chosen));
    EXPECT_EQ(chosen.text(), "03");

    const std::string workcond = shipped("WORKCOND.MOD");
    ui::testing::onModal([](ui::Form& f) {
        EXPECT_EQ(f.caption(), "Особые условия труда"_cp);
        ui::testing::type(f, "27-2");
        ui::testing::key(f, ui::VK_RETURN);  // ends the quick search
        ui::testing::key(f, ui::VK_RETURN);  // chooses
        return ui::mrNone;
    });
    Buffer work;
    EXPECT_TRUE(fero08a[fe::WorkCondMODCard](workcond.c_str(), "20200101", work));
    EXPECT_EQ(work.text(), "27-2");
}
