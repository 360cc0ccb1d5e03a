// The prefectural interest levy (利子割) through 別表一's whole computation: deducted from the year's 法人税割 as far
// as that goes, the rest refunded, whatever the interim 法人税割 paid. Rates: corporate 22 %, prefectural 5 % with
// 20,000 per capita.

#include "schedules/core/schedule1.h"

#include <gtest/gtest.h>

#include <vector>

namespace hz::test {
namespace {

TaxRateTable levyRates() {
    TaxRateTable t;
    const float v[9] = {22, 30, 5, 7.3f, 9.6f, 5, 20000, 12.3f, 50000};
    for (int i = 0; i < 9; ++i)
        t.r[i] = v[i];
    return t;
}

struct LevyCase {
    const char *name;
    std::int32_t income; // 所得金額 1
    double levy;         // 控除利子割⑪ as Schedule 4 pushes it
    double interim;      // 中間納付額⑬
    // expected
    double C3;  // 法人税割額⑧
    double C6;  // 申告法人税割額⑯
    double C11; // 利子割還付額
    double C10; // 申告納付額計23, with the per-capita 20,000
};

// Income 3,000,000 → 法人税 660,000 → 法人税割 33,000. Income 705,000 → 法人税 155,100 → base 155,000 → 7,750.
// A loss of 490,000 → no 法人税割.
const std::vector<LevyCase> kCases = {
    // 7,750 − 5,000 = 2,750 → 2,700 due.
    {"levy below, no interim", 705000, 5000, 0, 7750, 2700, 0, 22700},
    // 33,000 − 10,000 − 23,000 = 0: the levy is used up, nothing to refund.
    {"levy below, interim pays the rest", 3000000, 10000, 23000, 33000, 0, 0, 20000},
    // 33,000 − 10,000 − 30,000 = −7,000: the interim comes back, the levy does not.
    {"levy below, interim beyond the rest", 3000000, 10000, 30000, 33000, -7000, 0, 13000},
    {"levy equal to the 法人税割", 3000000, 33000, 0, 33000, 0, 0, 20000},
    {"levy equal, with an interim", 3000000, 33000, 5000, 33000, -5000, 0, 15000},
    // 7,750 deducted, 92,250 refunded.
    {"levy above the 法人税割", 705000, 100000, 0, 7750, 0, 92250, 20000},
    {"levy above, with an interim", 705000, 100000, 3000, 7750, -3000, 92250, 17000},
    // Nothing to deduct from: the levy is refunded whole, and the interim comes back through ⑯.
    {"deficit year with an interim", -490000, 10000, 20000, 0, -20000, 10000, 0},
    {"deficit year, no interim", -490000, 3000, 0, 0, 0, 3000, 20000},
    {"no levy", 705000, 0, 0, 7750, 7700, 0, 27700},
};

TEST(InterestLevy, DeductedAsFarAsTheTaxGoesAndTheRestRefunded) {
    for (const LevyCase &c : kCases) {
        SCOPED_TRACE(c.name);
        Schedule1Input in;
        in.rates = levyRates();
        // A refund left by an earlier computation or company never survives.
        in.working.C(11) = 99999;
        in.corporate.A1 = c.income;
        in.prefectural.C4 = c.levy;
        in.prefectural.C5 = c.interim;
        const Schedule1Record r = computeSchedule1(in).record;
        EXPECT_EQ(r.C(3), c.C3);
        EXPECT_EQ(r.C(4), c.levy);
        EXPECT_EQ(r.C(5), c.interim);
        EXPECT_EQ(r.C(6), c.C6);
        EXPECT_EQ(r.C(11), c.C11);
        EXPECT_EQ(r.C(10), c.C10);
    }
}

} // namespace
} // namespace hz::test
