#pragma once

#include "print/recording_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

// Reading the digit rows of the prefectural return back from a recorded job.
namespace hz::test {

// The texts printed on line y between fromX and toX, left to right, blanks dropped: "▲1234" for a marked 1,234.
inline QString row(const PrintJobLog &job, double y, double fromX, double toX) {
    std::vector<PrintOp> items;
    for (const PrintOp &t : job.texts())
        if (t.y == y && t.x >= fromX && t.x < toX)
            items.push_back(t);
    std::stable_sort(items.begin(), items.end(), [](const PrintOp &a, const PrintOp &b) { return a.x < b.x; });
    QString s;
    for (const PrintOp &t : items)
        s += t.text.trimmed();
    return s;
}

// The x of the first text exactly equal to text on line y; -1 when there is none.
inline double xOf(const PrintJobLog &job, const QString &text, double y) {
    for (const PrintOp &t : job.texts())
        if (t.text == text && t.y == y)
            return t.x;
    return -1;
}

// The amount columns of 別表九 (県税の欠損金), by where their figures may start.
struct LossPageColumn {
    const char *name;
    double fromX, toX;
};
inline constexpr LossPageColumn lossPageColumns[] = {
    {"控除未済欠損金額", 65, 106}, {"当期控除額", 106, 145}, {"翌期繰越額", 145, 179}};

// A column of amounts between fromX and toX below the line at belowY: the amount on its 計 line totalY, and the sum
// of those above it, so a test sees that the rows add up to the 計; total is -1 when the 計 line is empty.
struct ColumnSums {
    long long rows = 0;
    long long total = -1;
};
inline ColumnSums columnSums(const PrintJobLog &job, double fromX, double toX, double belowY, double totalY) {
    ColumnSums out;
    for (const PrintOp &t : job.texts())
        if (t.x >= fromX && t.x < toX && t.y > belowY && t.y <= totalY) {
            const long long v = QString(t.text).remove(u',').toLongLong();
            if (t.y == totalY)
                out.total = v;
            else
                out.rows += v;
        }
    return out;
}

// On a printed 別表九, each amount column's rows add up to its 計, and the 計 is totals' figure (控除未済欠損金額,
// 当期控除額, 翌期繰越額).
inline void expectLossColumnsAddUp(const PrintJobLog &job, const std::array<long long, 3> &totals) {
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const LossPageColumn &c = lossPageColumns[i];
        const ColumnSums sums = columnSums(job, c.fromX, c.toX, 40, 220);
        EXPECT_EQ(sums.total, totals[i]) << c.name << " 計";
        EXPECT_EQ(sums.rows, totals[i]) << c.name << " rows";
    }
}

} // namespace hz::test
