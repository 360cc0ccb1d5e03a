/*
 * Tests the loss carry-forward schedule. computeSchedule7 takes the period's start year and month,
 * the income and the items already held. It deducts outstanding losses oldest first against a
 * positive income and fills the row and total items. lossWithinLife decides which rows back are
 * still within their carry life. A negative income deducts nothing and becomes this year's loss,
 * and sums that leave 32 bits throw Error.
 */
#include "core/errors.h"
#include "schedules/more/schedule7.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace hz {
namespace {

using Items = std::vector<std::pair<int, std::int32_t>>;

// Builds a zeroed item array with only the listed items set; a later pair for the same item
// overwrites an earlier one.
Schedule7Items itemsOf(const Items &values) {
    Schedule7Items v{};
    for (auto [item, value] : values)
        v[item] = value;
    return v;
}

// Items by row, oldest first: outstanding 33 32 1 3 6 9 12, deducted 35 34 2 4 7 10 13, carried - 37 36 5 8 11 14.
TEST(Schedule7, Compute) {
    struct Case {
        const char *name;
        // year is the start year in the same count the LossLife test prints after 平成; an income
        // below 0 makes this a loss year.
        std::int32_t year, income;
        Items held;     // the panel's items before the compute: outstanding amounts, deductions kept
        // The totals are 15 outstanding, 16 deducted, 17 carried, 20 this year's loss (−income
        // when income is negative), and 23 = 17 + 20. In the loss-year case that gives 60,000 +
        // 250,000 = 310,000; the 7th row's 5,000 counts in 15 but is never carried.
        Items expected; // the record's items; every one not named is 0
    } cases[] = {
        {"the income absorbs part of the 1st year's loss",
         20,
         600000,
         {{12, 1000000}},
         {{12, 1000000}, {13, 600000}, {14, 400000}, {15, 1000000}, {16, 600000}, {17, 400000}, {23, 400000}}},
        {"oldest first; what the 7th year does not use lapses",
         20,
         50000,
         {{33, 100000}, {12, 500000}},
         {{33, 100000},
          {35, 50000},
          {12, 500000},
          {14, 500000},
          {15, 600000},
          {16, 50000},
          {17, 500000},
          {23, 500000}}},
        {"the income runs out part-way down the rows",
         20,
         150000,
         {{1, 100000}, {3, 100000}, {6, 100000}},
         {{1, 100000},
          {2, 100000},
          {3, 100000},
          {4, 50000},
          {5, 50000},
          {6, 100000},
          {8, 100000},
          {15, 300000},
          {16, 150000},
          {17, 150000},
          {23, 150000}}},
        {"an income above every loss deducts them all",
         20,
         9000000,
         {{33, 10}, {32, 20}, {1, 30}, {3, 40}, {6, 50}, {9, 60}, {12, 70}},
         {{33, 10},
          {35, 10},
          {32, 20},
          {34, 20},
          {1, 30},
          {2, 30},
          {3, 40},
          {4, 40},
          {6, 50},
          {7, 50},
          {9, 60},
          {10, 60},
          {12, 70},
          {13, 70},
          {15, 280},
          {16, 280}}},
        {"a loss year deducts nothing and adds its loss to what is carried",
         20,
         -250000,
         {{33, 5000}, {32, 10000}, {1, 20000}, {12, 30000}, {35, 5000}, {13, 30000}},
         {{33, 5000},
          {32, 10000},
          {37, 10000},
          {1, 20000},
          {36, 20000},
          {12, 30000},
          {14, 30000},
          {15, 65000},
          {17, 60000},
          {20, 250000},
          {23, 310000}}},
        {"no income: no deduction, no loss",
         20,
         0,
         {{12, 30000}, {13, 30000}},
         {{12, 30000}, {14, 30000}, {15, 30000}, {17, 30000}, {23, 30000}}},
        {"start year 18: the 7th and 6th years are past their life: no deduction, no carry, not outstanding",
         18,
         1000000,
         {{33, 100000}, {32, 200000}, {1, 300000}},
         {{33, 100000}, {32, 200000}, {1, 300000}, {2, 300000}, {15, 300000}, {16, 300000}}},
        {"start year 18: a deduction held on a row past its life is dropped and leaves the income whole",
         18,
         500000,
         {{33, 400000}, {35, 400000}, {1, 300000}},
         {{33, 400000}, {1, 300000}, {2, 300000}, {15, 300000}, {16, 300000}}},
        {"start year 19: only the 7th year is out",
         19,
         220000,
         {{33, 100000}, {32, 200000}, {12, 50000}},
         {{33, 100000},
          {32, 200000},
          {34, 200000},
          {12, 50000},
          {13, 20000},
          {14, 30000},
          {15, 250000},
          {16, 220000},
          {17, 30000},
          {23, 30000}}},
        {"a loss year: a loss past its life is not carried",
         18,
         -1000,
         {{32, 200000}, {1, 300000}},
         {{32, 200000}, {1, 300000}, {36, 300000}, {15, 300000}, {17, 300000}, {20, 1000}, {23, 301000}}},
        {"a deduction held for a row with nothing outstanding is dropped",
         20,
         1000,
         {{13, 999}, {34, 5}, {9, 10}},
         {{9, 10}, {10, 10}, {15, 10}, {16, 10}}},
        {"a negative outstanding amount deducts nothing but lowers the totals",
         20,
         1000,
         {{3, -100}, {12, 500}},
         {{3, -100}, {5, -100}, {12, 500}, {13, 500}, {15, 400}, {16, 400}, {17, -100}, {23, -100}}},
    };
    for (const Case &c : cases) {
        Schedule7Input in;
        in.periodStartYear = c.year;
        // With April starts, years 18, 19 and 20 leave rows up to 5, 6 and 7 years back alive.
        // That is why start year 18 cuts both the 6th and 7th rows and 19 cuts only the 7th.
        in.periodStartMonth = 4;
        in.income = c.income;
        in.items = itemsOf(c.held);
        const Schedule7Items got = computeSchedule7(in).items;
        const Schedule7Items expected = itemsOf(c.expected);
        // Only items in schedule7RecordItems are compared, so items outside that list are not
        // checked by these cases.
        for (int item : schedule7RecordItems)
            EXPECT_EQ(got[item], expected[item]) << c.name << ", item " << item;
    }
}

// A loss is carried five years, or seven when its year began on or after 平成13年4月1日: the oldest year still
// alive for starts around that change, in April and in January.
TEST(Schedule7, LossLife) {
    struct Case {
        // oldestAlive is the most years back still within life. For start year 19 the change falls
        // between March, which gives 5, and April, which gives 6.
        int year, month, oldestAlive;
    } cases[] = {
        {12, 4, 5}, {17, 4, 5}, {17, 1, 5},  {18, 4, 5}, {18, 1, 5}, {19, 4, 6}, {19, 3, 5},
        {19, 1, 5}, {20, 4, 7}, {20, 12, 7}, {20, 1, 6}, {21, 4, 7}, {21, 1, 7},
    };
    // Checks all seven rows for each start, so rows past their life must return false as well as
    // live rows returning true.
    for (const Case &c : cases)
        for (int back = 1; back <= 7; ++back)
            EXPECT_EQ(lossWithinLife(back, c.year, c.month), back <= c.oldestAlive)
                << "平成" << c.year << "." << c.month << ", " << back << " years back";
}

TEST(Schedule7, SumsBeyond32BitsFail) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char *name;
        std::int32_t income;
        Items held;
    } cases[] = {
        {"outstanding total", 0, {{1, max}, {3, 1}}},
        {"a loss that has no positive counterpart", min, {}},
        {"carried plus this year's loss", -1, {{12, max}}},
    };
    // In the second case the income is the 32-bit minimum, so its loss −income cannot be
    // represented. In the third case max is carried and a loss of 1 is added into item 23.
    for (const Case &c : cases) {
        Schedule7Input in;
        in.periodStartYear = 20;
        in.periodStartMonth = 4;
        in.income = c.income;
        in.items = itemsOf(c.held);
        EXPECT_THROW(computeSchedule7(in), Error) << c.name;
    }
}

} // namespace
} // namespace hz
