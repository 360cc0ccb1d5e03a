#pragma once

#include "app/Form1.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/more/Form7.h"
#include "schedules/more/schedule5_2.h"
#include "tests/support/fixture.h"

#include <deque>

namespace hz::test {

// 別表五（二） from the menu: the interest levy (利子割) in its row, accrued ② and paid out of the profit ⑤, then the
// window's compute.
inline void enterInterestLevy(const QString &levy) {
    HzTest::click(form1().Command7);
    form7().cellBox(taxGridCell(6, 2))->setText(levy);
    form7().cellBox(taxGridCell(6, 5))->setText(levy);
    HzTest::click(form7().Command19);
}

// The three pages that claim the levy, from the print window as loaded: 法人県民税 (第六号様式), 利子割控除
// (別表四の四) and the statement of the levy by prefecture (第九号の二様式), one recorded job each.
inline std::deque<PrintJobLog> printedLevyPages() {
    PrintRecorder recorder;
    HzTest::click(form12().Command3);
    HzTest::click(form12().Command10);
    HzTest::click(form12().Command16);
    return recorder.jobs;
}

} // namespace hz::test
