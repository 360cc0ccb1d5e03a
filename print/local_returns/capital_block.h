#pragma once

#include "print/print_data.h"

#include <cstdint>

// 期末現在の資本金等の額 of both local returns: 資本の金額又は出資金額, 資本積立金額 and 合計額, one line each.
namespace hz {

struct CapitalBlock {
    std::int32_t capital; // the capital the company registered
    // 別表五（一）Ⅱ's 差引合計額 ④ as the year closes it; 0 for a company that keeps no capital part.
    std::int32_t reserves;
    std::int32_t total; // 資本金等の額, the two together
};

// Error::overflow() when the sum leaves 32 bits.
CapitalBlock capitalBlock(const PrintData &d);

} // namespace hz
