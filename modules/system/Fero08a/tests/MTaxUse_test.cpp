#include "Fero08a/books/MTaxUse.h"

#include "BookFixture.h"

using namespace fero;
using namespace fero_test;

namespace {

const std::vector<std::string> kScale = {"INFO", "START", "FINISH", "TAXMIN", "TAXMAX", "TAXVAL", "TAXSUM"};

class TaxScaleTest : public BookTest {
protected:
    // Scale "F": flat 13 %. Scale "P": 13 % up to 5 000 000, 15 % above.
    // Scale "R": a rate of 8.7 %, which binary floating point cannot hold.
    // Scale "O": valid until 31 December 2019; "S" from 1 January 2020.
    void SetUp() override {
        BookTest::SetUp();
        tax.FileNameSet(book("NDFLTAX.MOD", kScale,
                             {{{"F", "", "", "0", "0", "13", "0"}},
                              {{"P", "", "", "0.00", "5000000.00", "13", "0"}},
                              {{"P", "", "", "5000000", "0", "15", "650000"}},
                              {{"R", "", "", "0", "0", "8.7", ""}},
                              {{"O", "", "20191231", "0", "0", "9", "0"}},
                              {{"S", "20200101", "", "0", "0", "10", "0"}},
                              {{"X", "", "", "0", "0", "13%", "0"}}}));
        tax.Date = "20200101";
    }

    TMTaxUse tax;
};

}  // namespace

TEST_F(TaxScaleTest, FirstFittingBandGivesRateAndTax) {
    struct Case {
        const char *amount, *scale, *rate, *tax;
    } cases[] = {
        {"10000.49", "F", "13", "1300"},
        {"5000000", "P", "13", "650000"},    // the upper bound belongs to the first band
        {"6000000", "P", "15", "800000"},    // 15 * 1 000 000 / 100 + 650 000
        {"2.5", "F", "13", "0"},             // taxed as 3: 0.39 rounds to 0
        {"3.5", "F", "13", "1"},             // taxed as 4: 0.52
        {"4", "R", "8.7", "0"},              // 0.348
        {"1500", "R", "8.7", "131"},         // exactly 130.5, half away from zero
        {"1000,50", "F", "13", "130"},       // one thousand and fifty kopecks: taxed as 1001
        {"1 000 000", "F", "13", "130000"},  // blanks inside are ignored
        {"0", "F", "13", "0"},
    };
    for (const Case& c : cases) {
        std::string rate, taxText;
        ASSERT_TRUE(tax.TaxCalc(c.amount, c.scale, 0, rate, taxText)) << c.amount;
        EXPECT_EQ(rate, c.rate) << c.amount;
        EXPECT_EQ(taxText, c.tax) << c.amount;
    }
}

TEST_F(TaxScaleTest, DecimalsOfTheTax) {
    std::string rate, taxText;
    ASSERT_TRUE(tax.TaxCalc("5", "R", 2, rate, taxText));
    EXPECT_EQ(taxText, "0.44");  // 0.435 exactly
    ASSERT_TRUE(tax.TaxCalc("3", "F", 2, rate, taxText));
    EXPECT_EQ(taxText, "0.39");
}

TEST_F(TaxScaleTest, NothingFitsNothingChanges) {
    struct Case {
        const char *amount, *scale, *date;
    } cases[] = {
        {"-1", "F", "20200101"},    // below every lower bound
        {"100", "Q", "20200101"},   // no such scale
        {"100", "f", "20200101"},   // codes are exact
        {"100", "O", "20200101"},   // ended the day before
        {"abc", "F", "20200101"},   // not a number
        {"", "F", "20200101"},
        {"100", "X", "20200101"},   // a rate that does not read
    };
    for (const Case& c : cases) {
        tax.Date = c.date;
        std::string rate = "r", taxText = "t";
        EXPECT_FALSE(tax.TaxCalc(c.amount, c.scale, 0, rate, taxText)) << c.amount << " " << c.scale;
        EXPECT_EQ(rate, "r");
        EXPECT_EQ(taxText, "t");
    }
}

TEST_F(TaxScaleTest, ScaleRowsByDate) {
    struct Case {
        const char *scale, *date;
        bool fits;
    } cases[] = {{"O", "20191231", true}, {"O", "20200101", false}, {"S", "20200101", true},
                 {"S", "20191231", false}, {"S", "", false},        {"F", "", true}};
    for (const Case& c : cases) {
        tax.Date = c.date;
        std::string rate, taxText;
        EXPECT_EQ(tax.TaxCalc("100", c.scale, 0, rate, taxText), c.fits) << c.scale << " at " << c.date;
    }
}

TEST_F(TaxScaleTest, NoBookNoTax) {
    TMTaxUse none;
    std::string rate = "r", taxText = "t";
    EXPECT_FALSE(none.TaxCalc("100", "F", 0, rate, taxText));
    EXPECT_EQ(rate, "r");
}
