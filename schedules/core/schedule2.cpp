/*
 * Reads and writes the 別表二 shareholder record, and works out its totals and the family-company
 * percentage. On disk the 25 texts run column by column, while the record keeps them row by row.
 * textIndex maps each file line to its slot in the record. Reading and writing walk the same
 * order, so a saved record reads back into the same slots.
 */
#include "schedules/core/schedule2.h"

#include "core/numbers.h"
#include "core/paths.h"
#include "core/records.h"

#include <limits>

namespace hz {

namespace {
// The record stores the texts column by column: all ranks, then all addresses, names and relations.
int textIndex(int line) {
    if (line == 0)
        return 0;
    const int column = (line - 1) / 6; // 0 rank, 1 address, 2 name, 3 relation
    const int row = (line - 1) % 6 + 1;
    return 4 * row - 3 + column;
}
} // namespace

QString schedule2Path(std::int32_t companyCode) {
    return companyPath(QStringLiteral("c:\\法人税\\別表\\1020"), companyCode);
}

Schedule2Record readSchedule2At(const QString &windowsPath) {
    Schedule2Record rec;
    RecordReader in(windowsPath);
    // The 25 texts come first, then the 9 amounts; writeSchedule2 keeps the same order.
    for (int line = 0; line < 25; ++line)
        rec.holderTexts[textIndex(line)] = in.string();
    for (std::int32_t &v : rec.holderAmounts)
        v = in.whole();
    in.close();
    return rec;
}

Schedule2Record readSchedule2(std::int32_t companyCode) { return readSchedule2At(schedule2Path(companyCode)); }

void writeSchedule2(std::int32_t companyCode, const Schedule2Record &rec) {
    RecordWriter out(schedule2Path(companyCode));
    for (int line = 0; line < 25; ++line)
        out.string(rec.holderTexts[textIndex(line)]);
    for (std::int32_t v : rec.holderAmounts)
        out.whole(v);
    out.close();
}

std::int32_t holdingsTotal(const std::array<std::int32_t, 6> &holdings) {
    std::int32_t total = 0;
    for (std::int32_t h : holdings)
        total = add(total, h);
    return total;
}

std::int32_t issuedTotal(std::int32_t typed, const std::array<std::int32_t, 6> &holdings) {
    // A typed 0 counts as blank, so the sum of the holdings is used in its place.
    return typed != 0 ? typed : holdingsTotal(holdings);
}

FamilyVerdict familyVerdict(const QString &text) {
    QString bare;
    for (QChar c : text)
        if (!c.isSpace())
            bare += c;
    if (bare == QStringLiteral("同族会社"))
        return FamilyVerdict::family;
    if (bare == QStringLiteral("非同族の同族会社"))
        return FamilyVerdict::nonFamilyFamily;
    if (bare == QStringLiteral("非同族会社"))
        return FamilyVerdict::nonFamily;
    return FamilyVerdict::none;
}

std::optional<std::int32_t> familyCompanyPercentage(std::int32_t topThree, std::int32_t total) {
    if (total == 0)
        return std::nullopt;
    // Widened to 64 bits so that the ×100 cannot overflow; 30,000,000 × 100 already exceeds 32
    // bits.
    const std::int64_t num = std::int64_t{topThree} * 100;
    std::int64_t q = num / total;
    // C++ division truncates toward zero, so −500 / 3 gives −166; this step makes it −167.
    if ((num % total != 0) && ((num < 0) != (total < 0)))
        --q; // toward minus infinity, as a rounding down does
    // For example, a topThree of 30,000,000 over a total of 1 gives 3,000,000,000, which does not
    // fit in 32 bits.
    if (q < std::numeric_limits<std::int32_t>::min() || q > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(q);
}

} // namespace hz
