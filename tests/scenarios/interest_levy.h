#pragma once

#include "app/Form1.h"
#include "schedules/more/Form7.h"
#include "schedules/more/schedule5_2.h"
#include "tests/support/fixture.h"

namespace hz::test {

// 別表五（二） from the menu: the interest levy (利子割) in its row, accrued ② and paid out of the profit ⑤, then the
// window's compute.
inline void enterInterestLevy(const QString &levy) {
    HzTest::click(form1().Command7);
    form7().cellBox(taxGridCell(6, 2))->setText(levy);
    form7().cellBox(taxGridCell(6, 5))->setText(levy);
    HzTest::click(form7().Command19);
}

} // namespace hz::test
