#include "maintenance/rollover.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/records.h"
#include "maintenance/company_files.h"
#include "maintenance/file_batch.h"
#include "schedules/core/schedule2.h"
#include "schedules/more/schedule7.h"

#include <algorithm>
#include <functional>

namespace hz {

namespace {

// 別表七 as the year ended, worked out from 別表四's saved income, then each year's loss one row older: what a
// row carries becomes the 控除未済 of the row one year older, this year's loss 期首前１年前. A loss the new year
// may no longer deduct is not carried into it.
Schedule7Items rollSchedule7(const CompanyYear &closing, const CompanyProfileRecord &next) {
    Schedule7Input in;
    in.periodStartYear = closing.profile.periodStartYear;
    in.periodStartMonth = closing.profile.periodStartMonth;
    in.income = closing.schedule4.cells[42]; // 別表四 35 合計 総額, before the loss deduction
    in.items = closing.schedule7;
    const Schedule7Items ended = computeSchedule7(in).items;

    Schedule7Items s7{};
    const std::size_t rows = schedule7Rows.size();
    for (std::size_t k = 0; k < rows; ++k) {
        const int outstanding = schedule7Rows[k].outstanding;
        s7[outstanding] = k + 1 < rows ? ended[schedule7Rows[k + 1].carried] : ended[s7::currentLoss];
        if (!rowWithinLife(k, next.periodStartYear, next.periodStartMonth))
            s7[outstanding] = 0;
        s7[s7::outstandingTotal] = add(s7[s7::outstandingTotal], s7[outstanding]);
    }
    return s7;
}

// 別表一 as the year ended. A record without a single figure is a year rolled over and not computed since: its
// compute would still levy the year's per-capita amounts from the rate table (and, without one, compute nothing).
// Any other record is the year as its compute left it.
Schedule1Record closingSchedule1(const CompanyYear &closing) {
    if (closing.schedule1 != Schedule1Record{} || !closing.rates)
        return closing.schedule1;
    Schedule1Input in;
    in.rates = *closing.rates;
    in.corporate.capitalYen = closing.profile.capitalYen;
    return computeSchedule1(in).record;
}

// 別表五（二） as its compute makes it: the 確定 rows hold 別表一's taxes of the year.
Schedule5_2Cells closingSchedule5_2(const Schedule5_2Cells &recorded, const Schedule1Record &schedule1) {
    Schedule5_2Cells cells = recorded;
    setFinalTaxes(cells, finalTaxesOf(schedule1));
    return computeSchedule5_2(cells);
}

// 別表五（一）'s ⑤ as its compute makes it. The unpaid taxes (① to ④ of 未納法人税, 未納県民税 and 未納市民税) are
// those 別表五（二）'s compute gives it, so each one's ⑤ is all of it unpaid at the year's end. 繰越損益金's ② is
// taken as recorded: the compute takes that row's whole opening balance out in ② and the year's closing balance in
// through ④; a year not computed since it was rolled over holds neither, nothing has moved in it, and its balance
// stands.
Schedule5_1Cells closingSchedule5_1(const Schedule5_1Cells &recorded, const Schedule5_2Cells &ended5_2) {
    auto cell = [](int row, int column) { return std::size_t(schedule5_1Cell(row, column) - 1); };
    Schedule5_1Cells in = recorded;
    const Schedule5_2Unpaid unpaid = schedule5_2Unpaid(ended5_2);
    const std::pair<int, const std::array<std::int32_t, 4> &> rows[] = {
        {s51::firstUnpaidTaxRow, unpaid.corporate},
        {s51::firstUnpaidTaxRow + 1, unpaid.prefectural},
        {s51::firstUnpaidTaxRow + 2, unpaid.municipal}};
    for (const auto &[row, columns] : rows)
        for (int column = 1; column <= 4; ++column)
            in[cell(row, column)] = columns[std::size_t(column - 1)];
    Schedule5_1Cells ended = computeSchedule5_1({in}).cells;
    const int row = s51::retainedEarningsRow;
    const std::int32_t notTakenOut = sub(recorded[cell(row, 1)], recorded[cell(row, 2)]);
    ended[cell(row, 5)] = add(ended[cell(row, 5)], notTakenOut);
    ended[cell(s51::totalRow, 5)] = add(ended[cell(s51::totalRow, 5)], notTakenOut);
    return ended;
}

} // namespace

CompanyYear rollOver(const CompanyYear &closing) {
    CompanyYear next;

    // The business year and the settlement date move one 平成 year on; months and days stay.
    next.profile = closing.profile;
    next.profile.periodStartYear = add(closing.profile.periodStartYear, 1);
    next.profile.periodEndYear = add(closing.profile.periodEndYear, 1);
    next.profile.settlementYear = add(closing.profile.settlementYear, 1);

    next.schedule7 = rollSchedule7(closing, next.profile);

    const Schedule1Record ended1 = closingSchedule1(closing);
    const Schedule5_2Cells ended5_2 = closingSchedule5_2(closing.schedule5_2, ended1);

    // 別表五（一）: 期首現在① takes 差引翌期首⑤ in every row; the year's movements start at 0.
    const Schedule5_1Cells ended5_1 = closingSchedule5_1(closing.schedule5_1.cells, ended5_2);
    next.schedule5_1.rowNames = closing.schedule5_1.rowNames;
    for (int row = 1; row <= s51::totalRow; ++row)
        next.schedule5_1.cells[schedule5_1Cell(row, 1) - 1] = ended5_1[schedule5_1Cell(row, 5) - 1];

    // 別表五（二）: all of each tax unpaid at the year's end (計 期末未納額⑥), of the year before included, is
    // unpaid at the start of the new year (前期 期首未納額①).
    const std::pair<int, int> unpaid[] = {{s52::corporatePrevious, s52::corporateTotal},
                                          {s52::prefecturalPrevious, s52::prefecturalTotal},
                                          {s52::municipalPrevious, s52::municipalTotal}};
    for (const auto &[previous, total] : unpaid)
        cellAt(next.schedule5_2, taxGridCell(previous, 1)) = cellAt(ended5_2, taxGridCell(total, 6));

    // 別表五（二）の２: 納税充当金 期末 becomes 期首. The enterprise tax of the closing year is due and paid in the
    // new one, where it arises (事業税 前期 ②): the tax 別表一 left to pay, and what is still unpaid of the
    // enterprise tax of the rows (計 ⑥).
    Schedule5_2Part2Values part2{};
    std::copy(closing.schedule5_2Part2.cells.begin(), closing.schedule5_2Part2.cells.end(), part2.begin() + 1);
    const Schedule5_2Part2Values ended5_2Part2 = computeSchedule5_2Part2(part2);
    next.schedule5_2Part2.rowNames = closing.schedule5_2Part2.rowNames;
    next.schedule5_2Part2.cells[s52p2::provisionStart - 1] = ended5_2Part2[s52p2::provisionEnd];
    const std::int32_t enterpriseTaxDue = std::max(roundHalfEven(ended1.B(8)), 0); // 47 申告事業税額
    next.schedule5_2Part2.cells[taxGridCell(1, 2) - 1] = add(enterpriseTaxDue, ended5_2Part2[taxGridCell(3, 6)]);

    // The capital part: ① takes the balance carried forward, ② and ③ start at 0.
    if (closing.capital) {
        const CapitalCells ended = computeCapital({closing.capital->cells}).cells;
        CapitalInput opening;
        for (int row = 1; row <= 3; ++row)
            opening.cells[capitalCell(row, 1) - 1] = ended[capitalCell(row, 4) - 1];
        next.capital = Schedule5_1CapitalRecord{computeCapital(opening).cells, closing.capital->rowNames};
    }

    // Schedules 1, 4, 6 and 15 start empty; the names the user gave their free lines stay.
    next.schedule4.names = closing.schedule4.names;
    next.schedule6.issueNames = closing.schedule6.issueNames;

    // The interim payments were this year's: the new year's interim return has paid nothing yet. The record is
    // written whether or not the year had one, so the new year reads the same however the old one was kept.
    next.interim = InterimAmountRecord{};
    return next;
}

namespace {

// Runs the read of one record; readYear hands every record it reads to a step, which may name the record in the
// error of a read that fails.
using ReadStep = std::function<void(const QString &windowsPath, const std::function<void()> &read)>;

CompanyYear readYear(std::int32_t code, const ReadStep &step) {
    CompanyYear y;
    step(profilePath(code), [&] { y.profile = company_files::readFullProfile(profilePath(code)); });
    step(schedule5_1Path(code), [&] { y.schedule5_1 = readSchedule5_1(code); });
    step(schedule5_2Path(code), [&] { y.schedule5_2 = readSchedule5_2File(code); });
    step(schedule5_2Part2Path(code), [&] { y.schedule5_2Part2 = readSchedule5_2Part2File(code); });
    step(schedule7Path(code), [&] {
        RecordReader in(schedule7Path(code));
        std::size_t n = 0;
        for (; n < 19; ++n)
            y.schedule7[schedule7RecordItems[n]] = in.whole();
        // The 6th and 7th years came later; a record without them has nothing to carry there.
        while (n < schedule7RecordItems.size() &&
               company_files::readIfPresent([&] { y.schedule7[schedule7RecordItems[n]] = in.whole(); }))
            ++n;
    });
    step(schedule1Path(code), [&] { readSchedule1(code, y.schedule1); });
    step(schedule4Path(code), [&] { y.schedule4 = readSchedule4(code); });
    step(schedule6Path(code), [&] { y.schedule6 = readSchedule6(code); });
    step(schedule15Path(code), [&] { y.schedule15 = readSchedule15(code); });
    if (recordExists(interimAmountPath(code)))
        step(interimAmountPath(code), [&] { y.interim = readInterimAmounts(code); });
    if (recordExists(schedule5_1CapitalPath(code)))
        step(schedule5_1CapitalPath(code), [&] { y.capital = readSchedule5_1Capital(code); });
    // The rates decide only a year that was never computed.
    if (y.schedule1 == Schedule1Record{} && recordExists(dataroot::taxRateFile))
        step(dataroot::taxRateFile, [&] { y.rates = readTaxRates(); });
    return y;
}

} // namespace

CompanyYear readCompanyYear(std::int32_t code) { return readYear(code, company_files::readNamingRecord); }

void stageCompanyYear(FileBatch &batch, std::int32_t code, const CompanyYear &y) {
    {
        RecordWriter out(batch.stage(schedule7Path(code)));
        for (int item : schedule7RecordItems)
            out.whole(y.schedule7[item]);
        out.close();
    }
    writeCellsAndNames(batch.stage(schedule5_1Path(code)), y.schedule5_1.cells, y.schedule5_1.rowNames);
    writeCellsAndNames(batch.stage(schedule5_2Path(code)), y.schedule5_2, std::array<QString, 0>{});
    writeCellsAndNames(batch.stage(schedule5_2Part2Path(code)), y.schedule5_2Part2.cells, y.schedule5_2Part2.rowNames);
    {
        RecordWriter out(batch.stage(schedule1Path(code)));
        for (std::int32_t v : y.schedule1.corporateTaxBlock)
            out.whole(v);
        for (double v : y.schedule1.enterpriseTaxBlock)
            out.dbl(v);
        for (double v : y.schedule1.prefecturalTaxBlock)
            out.dbl(v);
        for (double v : y.schedule1.municipalTaxBlock)
            out.dbl(v);
        out.close();
    }
    writeSchedule4At(batch.stage(schedule4Path(code)), y.schedule4);
    {
        RecordWriter out(batch.stage(schedule6Path(code)));
        for (int i = 1; i <= 21; ++i)
            out.whole(y.schedule6.items[std::size_t(i)]);
        for (const QString &name : y.schedule6.issueNames)
            out.string(name);
        out.close();
    }
    {
        RecordWriter out(batch.stage(schedule15Path(code)));
        for (int i = 1; i <= 7; ++i)
            out.whole(y.schedule15[std::size_t(i)]);
        out.close();
    }
    if (y.interim)
        writeInterimAmountsAt(batch.stage(interimAmountPath(code)), *y.interim);
    if (y.capital)
        writeCellsAndNames(batch.stage(schedule5_1CapitalPath(code)), y.capital->cells, y.capital->rowNames);
    writeProfileAt(batch.stage(profilePath(code)), y.profile);
}

} // namespace hz
