#pragma once

// Figures read back from the printed schedule pages of a recorded job, as a filer reads them off the sheet.

#include "print/recording_printer.h"

#include <QRegularExpression>
#include <QStringList>

#include <string>

namespace hz::test {

// The amounts printed on the line whose amounts stand at top y, inside the column between left and right.
// Figures only: the form's own marks (the "△" of the unpaid rows) are not the filer's. A figure shrunk to fit its
// cell keeps its baseline, so it stands a little lower than y.
inline std::string printedIn(const PrintJobLog &job, double left, double right, double y) {
    static const QRegularExpression amount(QStringLiteral("^-?[0-9,]+$"));
    QStringList found;
    for (const PrintOp &t : job.texts())
        if (amount.match(t.text).hasMatch() && t.y > y - 0.01 && t.y < y + 1 && t.x >= left && t.x < right)
            found << t.text;
    return found.join(QLatin1Char('|')).toStdString();
}

// 別表五（二）'s columns ① to ⑥ as printed (the amounts stand 4 mm left of the layout's rules).
inline std::string schedule5_2Column(const PrintJobLog &job, int column, double y) {
    const double left[] = {0, 68, 88, 108, 128, 148, 168};
    return printedIn(job, left[column], left[column] + 20, y);
}

} // namespace hz::test
