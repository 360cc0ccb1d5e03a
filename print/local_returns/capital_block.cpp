#include "print/local_returns/capital_block.h"

#include "core/numbers.h"
#include "schedules/core/capital.h"

namespace hz {

CapitalBlock capitalBlock(const PrintData &d) {
    const std::int32_t capital = d.companyNumbers[2];
    // The capital is not one of 別表五（一）Ⅱ's rows: its ④ total is what the company holds beside it.
    const std::int32_t reserves = d.capitalCells[capitalCell(4, 4)];
    return {capital, reserves, add(capital, reserves)};
}

} // namespace hz
