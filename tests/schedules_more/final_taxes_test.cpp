#include "core/errors.h"
#include "schedules/more/schedule5_2.h"

#include <gtest/gtest.h>

#include <limits>

namespace hz {
namespace {

// 別表一's record as 別表五（二）'s 確定 rows take it: a refund of any of the three taxes is no tax that arose, so
// its row stays empty; the local taxes are whole yen kept as doubles.
TEST(FinalTaxes, TakeSchedule1sTaxesOfTheYear) {
    struct Case {
        const char *name;
        std::int32_t A5;
        double C10, D9;
        Schedule5_2FinalTaxes want;
    };
    const Case cases[] = {
        {"taxes due", 1195000, 109700, 276900, {1195000, 109700, 276900}},
        {"nothing due", 0, 50000, 130000, {0, 50000, 130000}},
        {"a refund of the corporate tax", -20000, 50000, 130000, {0, 50000, 130000}},
        {"both local taxes refunded", 0, -100000, -300, {0, 0, 0}},
        {"the prefectural tax refunded, the municipal due", 0, -66800, 130000, {0, 0, 130000}},
    };
    for (const Case &c : cases) {
        Schedule1Record s1;
        s1.A(5) = c.A5;
        s1.C(10) = c.C10;
        s1.D(9) = c.D9;
        const Schedule5_2FinalTaxes got = finalTaxesOf(s1);
        EXPECT_EQ((std::array{got.corporate, got.prefectural, got.municipal}),
                  (std::array{c.want.corporate, c.want.prefectural, c.want.municipal}))
            << c.name;
        Schedule5_2Cells cells{};
        setFinalTaxes(cells, got);
        EXPECT_EQ((std::array{cellAt(cells, 14), cellAt(cells, 44), cellAt(cells, 68)}),
                  (std::array{c.want.corporate, c.want.prefectural, c.want.municipal}))
            << c.name;
    }
    Schedule1Record beyond;
    beyond.D(9) = 3e9;
    EXPECT_THROW(finalTaxesOf(beyond), Error);
}

} // namespace
} // namespace hz
