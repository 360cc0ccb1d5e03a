#include "schedules/more/schedule7.h"

#include "core/numbers.h"
#include "core/paths.h"
#include "core/records.h"

#include <algorithm>

namespace hz {

QString schedule7Path(std::int32_t companyCode) {
    return companyPath(QStringLiteral("c:\\法人税\\別表\\1070"), companyCode);
}

void readSchedule7At(const QString &windowsPath, Schedule7Items &items) {
    RecordReader in(windowsPath);
    int line = 0;
    for (int item : schedule7RecordItems) {
        if (line++ == 19 && in.atEnd())
            return; // the rollover's record ends after the newer years
        items[item] = in.whole();
    }
}

void readSchedule7(std::int32_t companyCode, Schedule7Items &items) {
    readSchedule7At(schedule7Path(companyCode), items);
}

void writeSchedule7(std::int32_t companyCode, const Schedule7Items &items) {
    RecordWriter out(schedule7Path(companyCode));
    for (int item : schedule7RecordItems)
        out.whole(items[item]);
    out.tail();
    out.close();
}

void writeZeroSchedule7(std::int32_t companyCode) {
    RecordWriter out(schedule7Path(companyCode));
    for (int i = 0; i < 31; ++i)
        out.whole(0);
    out.tail();
    out.close();
}

bool lossWithinLife(int yearsBack, std::int32_t periodStartYear, std::int32_t periodStartMonth) {
    if (yearsBack <= 5)
        return true;
    if (yearsBack > 7)
        return false;
    // The year of the loss began yearsBack years before this one, in the same month.
    const std::int64_t lossYear = std::int64_t(periodStartYear) - yearsBack;
    return lossYear > 13 || (lossYear == 13 && periodStartMonth >= 4);
}

bool rowWithinLife(std::size_t row, std::int32_t periodStartYear, std::int32_t periodStartMonth) {
    return lossWithinLife(int(schedule7Rows.size() - row), periodStartYear, periodStartMonth);
}

Schedule7Items printedSchedule7(const Schedule7Items &items, std::int32_t periodStartYear,
                                std::int32_t periodStartMonth) {
    Schedule7Items printed = items;
    for (std::size_t k = 0; k < schedule7Rows.size(); ++k)
        if (!rowWithinLife(k, periodStartYear, periodStartMonth))
            printed[std::size_t(schedule7Rows[k].outstanding)] = 0;
    return printed;
}

Schedule7Result computeSchedule7(const Schedule7Input &in) {
    Schedule7Result r;
    Schedule7Items &v = r.items;
    v = in.items;
    v[s7::income] = in.income;

    // Oldest first, the row k holds the year 7 − k years back.
    auto alive = [&](std::size_t k) { return rowWithinLife(k, in.periodStartYear, in.periodStartMonth); };

    // 当期欠損金額: a loss this year deducts nothing and joins what is carried on.
    v[s7::currentLoss] = in.income > 0 ? 0 : sub(0, in.income);
    for (const Schedule7Row &row : schedule7Rows)
        v[row.deducted] = 0;

    // 計 控除未済: the losses this year may still absorb.
    std::int32_t outstanding = 0;
    for (std::size_t k = 0; k < schedule7Rows.size(); ++k)
        if (alive(k))
            outstanding = add(outstanding, v[schedule7Rows[k].outstanding]);
    v[s7::outstandingTotal] = outstanding;

    // 当期控除, oldest first: each row takes what is left of the income after the older rows, up to its own loss.
    if (in.income > 0) {
        std::int32_t remainder = in.income;
        for (std::size_t k = 0; k < schedule7Rows.size(); ++k) {
            const Schedule7Row &row = schedule7Rows[k];
            if (!alive(k) || v[row.outstanding] < 1)
                continue;
            v[row.deducted] = std::min(v[row.outstanding], remainder);
            remainder = sub(remainder, v[row.deducted]);
        }
    }

    // 翌期繰越 = 控除未済 − 当期控除; the 7th year, and a loss past its life, carry nothing.
    std::int32_t carried = 0;
    for (std::size_t k = 0; k < schedule7Rows.size(); ++k) {
        const Schedule7Row &row = schedule7Rows[k];
        if (row.carried == 0)
            continue;
        v[row.carried] = alive(k) ? sub(v[row.outstanding], v[row.deducted]) : 0;
        carried = add(carried, v[row.carried]);
    }
    v[s7::carriedTotal] = carried;
    v[s7::grandTotal] = add(v[s7::currentLoss], carried);

    // 計 当期控除, never more than the losses there are.
    std::int32_t deducted = 0;
    for (const Schedule7Row &row : schedule7Rows)
        deducted = add(deducted, v[row.deducted]);
    v[s7::deductedTotal] = std::min(deducted, outstanding);
    return r;
}

} // namespace hz
