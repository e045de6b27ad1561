#include "os/font_metrics.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// The faces that stand for the documents' fonts have their metrics: an
// "a" of Arial is 0.556 of its size wide, of Times New Roman 0.444, and
// bold Arial's "Ш" wider than its regular one; a family of none of the
// documents' fonts has none.
TEST(FontMetrics, TheDocumentsFontsHaveTheirOriginalsWidths) {
    const auto arial = os::fontAdvances("Arial", false);
    const auto arialBold = os::fontAdvances("Arial", true);
    const auto times = os::fontAdvances("Times New Roman", false);
    if (!arial || !times || !arialBold) GTEST_SKIP() << "no faces for Arial and Times New Roman installed";
    EXPECT_NEAR(arial->Width("a", 1000), 556, 1);
    EXPECT_NEAR(times->Width("a", 1000), 444, 1);
    EXPECT_NEAR(arial->Width("aa", 10), 11.12, 0.02);
    EXPECT_GT(arialBold->Width("Ш"_cp, 10), arial->Width("Ш"_cp, 10));
    EXPECT_GT(arial->Width("государственный"_cp, 10), arial->Width("государство"_cp, 10));
    EXPECT_EQ(os::fontAdvances("Arial", false), arial) << "a face is read once";
    EXPECT_FALSE(os::fontAdvances("Wingdings", false));
}

}  // namespace
