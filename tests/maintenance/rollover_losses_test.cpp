#include "maintenance/rollover.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace hz {
namespace {

using Items = std::vector<std::pair<int, std::int32_t>>;

// 別表七 of the new year: the closing year's worked out from 別表四's income, each loss one row older, and none
// carried into a row the new year may no longer deduct. Outstanding items by row, oldest first: 33 (7 years
// back), 32, 1, 3, 6, 9, 12 (1 year back); 15 their total.
TEST(RolloverLosses, EachLossOneYearOlderWithinItsLife) {
    struct Case {
        const char *name;
        int year, month;
        std::int32_t income; // 別表四 35 合計
        Items closing;       // the closing record's outstanding amounts
        Items opening;       // the new record's, every other item 0
    } cases[] = {
        {"平成17.4: the 5th year's loss (平成12.4) would be 6 years back in 平成18, past its life",
         17,
         4,
         -100,
         {{1, 300}, {3, 400}},
         {{1, 400}, {12, 100}, {15, 500}}},
        {"平成18.4: the 5th year's loss (平成13.4) is carried for seven years",
         18,
         4,
         -100,
         {{1, 300}, {3, 400}},
         {{32, 300}, {1, 400}, {12, 100}, {15, 800}}},
        {"平成18.1: the 5th year's loss (平成13.1) is past its life in 平成19",
         18,
         1,
         -100,
         {{1, 300}, {3, 400}},
         {{1, 400}, {12, 100}, {15, 500}}},
        {"平成19.4: the 6th year's loss (平成13.4) becomes the 7th; the 7th year's (平成12.4) was never alive",
         19,
         4,
         0,
         {{33, 900}, {32, 200}},
         {{33, 200}, {15, 200}}},
        {"別表四's income deducts oldest first before the losses move on",
         20,
         4,
         250,
         {{33, 100}, {9, 300}, {12, 400}},
         {{6, 150}, {9, 400}, {15, 550}}},
    };
    for (const Case &c : cases) {
        CompanyYear closing;
        closing.profile.periodStartYear = c.year;
        closing.profile.periodStartMonth = c.month;
        closing.schedule4.cells[42] = c.income;
        for (auto [item, value] : c.closing)
            closing.schedule7[item] = value;
        Schedule7Items expected{};
        for (auto [item, value] : c.opening)
            expected[item] = value;
        const Schedule7Items got = rollOver(closing).schedule7;
        for (int item : schedule7RecordItems)
            EXPECT_EQ(got[item], expected[item]) << c.name << ", item " << item;
    }
}

} // namespace
} // namespace hz
