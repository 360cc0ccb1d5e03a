#pragma once

#include <QString>

#include <array>
#include <cstdint>

// 別表七: the outstanding losses of the seven years before the period, deducted oldest first from this year's
// income and carried on, with this year's own loss added; and its record ("c:\法人税\別表\1070" + code + ".txt").
namespace hz {

// The panel's items 0-37 at their own index; only these are used:
//  row            控除未済 当期控除 翌期繰越
//  期首前７年前       33       35       -
//  期首前６年前       32       34       37
//  期首前５年前        1        2       36
//  期首前４年前        3        4        5
//  期首前３年前        6        7        8
//  期首前２年前        9       10       11
//  期首前１年前       12       13       14
//  計                15       16       17
//  20 当期欠損金額, 23 合計 (carried into the next year), 24 the current income (never stored).
using Schedule7Items = std::array<std::int32_t, 38>;

struct Schedule7Row {
    int outstanding;
    int deducted;
    int carried; // 0: the 7th year carries nothing
};
// Oldest first.
inline constexpr std::array<Schedule7Row, 7> schedule7Rows{
    {{33, 35, 0}, {32, 34, 37}, {1, 2, 36}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 13, 14}}};

namespace s7 {
constexpr int outstandingTotal = 15, deductedTotal = 16, carriedTotal = 17;
constexpr int currentLoss = 20, grandTotal = 23, income = 24;
} // namespace s7

// The items of the record's 25 numbers, in line order; the placeholder tail follows them.
inline constexpr std::array<int, 25> schedule7RecordItems{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                          14, 15, 16, 17, 20, 23, 32, 33, 34, 35, 36, 37};

QString schedule7Path(std::int32_t companyCode);
// Reads the 25 numbers into their items, in line order. A record of the first 19 numbers only, as the next-year
// rollover writes it, reads as far as it goes and leaves the other items untouched. Throws hz::Error when the file
// is missing or ends anywhere else; the items read before the failure are then already in items.
void readSchedule7(std::int32_t companyCode, Schedule7Items &items);
// The same from the record at windowsPath, such as a copy of it on the backup drive.
void readSchedule7At(const QString &windowsPath, Schedule7Items &items);
// The 25 numbers and the placeholder tail (37 lines). Throws hz::Error; the old record then stays.
void writeSchedule7(std::int32_t companyCode, const Schedule7Items &items);
// The zero record: 31 lines "0" and the placeholder tail, which every reader reads as zeros.
void writeZeroSchedule7(std::int32_t companyCode);

// Whether the loss of the year that began yearsBack years before a period starting in 平成 startYear, month
// startMonth, may still be deducted in that period: a loss is carried five years, or seven when its year began on
// or after 平成13年4月1日 (a year starting in January to March of 平成13 began before that day).
bool lossWithinLife(int yearsBack, std::int32_t periodStartYear, std::int32_t periodStartMonth);
// The same for row k of schedule7Rows, which holds the year 7 − k back.
bool rowWithinLife(std::size_t row, std::int32_t periodStartYear, std::int32_t periodStartMonth);

// The items as a page prints them: a row whose loss is past its life shows no 控除未済欠損金額, as 計 (item 15)
// leaves it out, so each printed column adds up to its 計. The record keeps the loss as typed.
Schedule7Items printedSchedule7(const Schedule7Items &items, std::int32_t periodStartYear,
                                std::int32_t periodStartMonth);

struct Schedule7Input {
    std::int32_t periodStartYear = 0; // 平成
    std::int32_t periodStartMonth = 0;
    std::int32_t income = 0; // Schedule 4's total before the loss deduction; negative for a loss
    // The outstanding amounts as typed; every other item is worked out again.
    Schedule7Items items{};
};

struct Schedule7Result {
    Schedule7Items items{};
};

// A row whose loss is past its life deducts and carries nothing, and leaves 計 控除未済 (item 15), which is what
// 別表四 may deduct. Error::overflow() when a sum or difference leaves 32 bits.
Schedule7Result computeSchedule7(const Schedule7Input &in);

} // namespace hz
