#include "core/numbers.h"
#include "print/pages.h"
#include "schedules/more/schedule7.h"

#include <array>
#include <iterator>

namespace hz {

namespace {

// One earlier business year on the form: how many years back, the y of its start line (日から) and end line
// (日まで), and the y of its amounts.
struct PriorYearRow {
    int yearsBack;
    double startY;
    double endY;
    double unusedY; // 控除未済欠損金額
    double amountY; // 当期控除額 and 翌期繰越額
};

// Oldest first, as the record's rows (schedule7Rows). The oldest year that may still be deducted, seven back,
// takes form row 1, whose 翌期繰越額 the form crosses out as that year's loss lapses; the years six to one back
// take form rows 5 to 10, so that the latest stand where they always have; rows 2 to 4 stay empty.
constexpr PriorYearRow priorYearRows[] = {{7, 44, 51, 47, 46},     {6, 106, 113, 110, 110}, {5, 121.5, 128.5, 126, 126},
                                          {4, 137, 144, 142, 142}, {3, 153, 160, 157, 157}, {2, 169, 176, 172, 172},
                                          {1, 184, 191, 189, 189}};
static_assert(std::size(priorYearRows) == schedule7Rows.size());
// Years this far back get their row only when the record holds a loss of theirs.
constexpr int alwaysShownYears = 5;
constexpr std::array<double, 3> periodXs = {31, 43, 55};

// 法人名 at the top right, to the sheet's edge.
constexpr Page::TextBox nameBox{153.7, 18.95, 197, 25};

// 控除未済欠損金額 (right edge 106), 当期控除額 (145), 翌期繰越額 (179).
constexpr double unusedRight = 106;
constexpr double deductedRight = 145;
constexpr double carriedRight = 179;
// 当期分 and 計.
constexpr double currentY = 204;
constexpr double totalY = 220;

} // namespace

// 第六号様式別表九 over Picture3: the company, the business year, the earlier business years and the loss
// carry-forward of Schedule 7, a row for each of its years, so that the rows add up to the 計.
void PrefecturalLossPage(Page &page) {
    const PrintData &d = page.data;
    const auto &n = d.companyNumbers;
    // A loss past its life shows no 控除未済 (nor its year, when it shows nothing else), as 計 leaves it out.
    const Schedule7Items k = printedSchedule7(d.sched7Amounts, n[3], n[4]);
    auto &priorYears = page.state.priorYears;

    page.font(fontname::mincho, 11);
    page.textInBox(154, 19, d.companyTexts[2], page.roomInFormBox(nameBox));
    eraDate(page, {92, 101, 107}, 15, n[3], n[4], n[5]);
    eraDate(page, {92, 101, 107}, 20, n[6], n[7], n[8]);

    for (int back = 1; back <= 5; ++back)
        priorYears[back] = sub(n[3], back);
    // The business year k back ends in the current end year − k, so a calendar-year company's earlier years end
    // in the year they start.
    for (std::size_t r = 0; r < schedule7Rows.size(); ++r) {
        const PriorYearRow &row = priorYearRows[r];
        const Schedule7Row &items = schedule7Rows[r];
        auto item = [&k](int element) { return element == 0 ? 0 : k[std::size_t(element)]; };
        if (row.yearsBack > alwaysShownYears && item(items.outstanding) == 0 && item(items.deducted) == 0 &&
            item(items.carried) == 0)
            continue;
        eraDate(page, periodXs, row.startY, sub(n[3], row.yearsBack), n[4], n[5]);
        eraDate(page, periodXs, row.endY, sub(n[6], row.yearsBack), n[7], n[8]);
    }

    // The amounts column by column, each from the top: the years, 当期分, 計. 計 of 控除未済欠損金額 is this
    // year's loss plus the record's 計, which is the sum of the years' rows.
    for (std::size_t r = 0; r < schedule7Rows.size(); ++r)
        page.rightAlignedAmount(unusedRight, priorYearRows[r].unusedY, k[std::size_t(schedule7Rows[r].outstanding)]);
    page.rightAlignedAmount(unusedRight, currentY, k[s7::currentLoss]);
    priorYears[6] = add(k[s7::currentLoss], k[s7::outstandingTotal]);
    page.rightAlignedAmount(unusedRight, totalY, priorYears[6]);

    for (std::size_t r = 0; r < schedule7Rows.size(); ++r)
        page.rightAlignedAmount(deductedRight, priorYearRows[r].amountY, k[std::size_t(schedule7Rows[r].deducted)]);
    page.rightAlignedAmount(deductedRight, totalY, k[s7::deductedTotal]);

    for (std::size_t r = 0; r < schedule7Rows.size(); ++r)
        if (schedule7Rows[r].carried != 0)
            page.rightAlignedAmount(carriedRight, priorYearRows[r].amountY, k[std::size_t(schedule7Rows[r].carried)]);
    page.rightAlignedAmount(carriedRight, currentY, k[s7::currentLoss]);
    page.rightAlignedAmount(carriedRight, totalY, k[s7::grandTotal]);
}

} // namespace hz
