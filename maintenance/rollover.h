#pragma once

#include "common/profile.h"
#include "core/tax_rates.h"
#include "schedules/core/capital.h"
#include "schedules/core/interim.h"
#include "schedules/core/schedule1.h"
#include "schedules/core/schedule4.h"
#include "schedules/core/schedule5_1.h"
#include "schedules/more/schedule15.h"
#include "schedules/more/schedule5_2.h"
#include "schedules/more/schedule6.h"
#include "schedules/more/schedule7.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The next-year rollover: a company's business year closed, its balances carried into the opening columns of
// the new year and every other figure started at 0.
namespace hz {

class FileBatch;

// The records of one company that the rollover reads and writes again.
struct CompanyYear {
    CompanyProfileRecord profile;
    Schedule5_1Record schedule5_1;
    Schedule5_2Cells schedule5_2{};
    Schedule5_2Part2Record schedule5_2Part2;
    Schedule7Items schedule7{}; // the 25 numbers of the record at their items
    Schedule1Record schedule1;
    Schedule4Record schedule4;
    Schedule6Record schedule6;
    Schedule15Items schedule15{};
    // The interim payments and the capital part, when the company has the record.
    std::optional<InterimAmountRecord> interim;
    std::optional<Schedule5_1CapitalRecord> capital;
    // The rate table, when 別表一's record holds no figure and the installation has one.
    std::optional<TaxRateTable> rates;
};

// The first day of the next year. Each closing figure is worked out from the year's records as their computes
// make them (別表一 as computed, 別表五（二） 計 ⑥ with 別表一's taxes in its 確定 rows,
// 別表五（一） ⑤ with the unpaid taxes 別表五（二） gives it, 納税充当金 期末, the capital part's balance, 別表七 from
// 別表四's saved income), so a year carries the same balances whether or not it was opened before it is rolled:
// a year rolled over and not computed since still owes its per-capita levies. The new year's interim record
// stands empty whether or not the closing year had one.
// Throws Error::overflow() when a sum leaves 32 bits or a year number cannot grow.
CompanyYear rollOver(const CompanyYear &closing);

// Reads every record the rollover needs, so that nothing is written before all of them are known to be sound.
// The profile needs its 19 values (the representative's name when the file has it); Schedule 7 its first 19
// lines (an older record without the 6th and 7th years reads them as 0); the interim record is read when the
// company has one, and so is the capital part; the rate table when 別表一's record holds no figure. Throws an Error
// naming the record.
CompanyYear readCompanyYear(std::int32_t code);

// Makes the rolled records of code ready in batch, in the order they are put in place: Schedules 7, 5(1), 5(2),
// 5(2) part 2, 1, 4 (in the layout its compute saves), 6, 15, the interim record, the capital part where the
// company has one, then the profile (in full, with the representative's name and the tail).
void stageCompanyYear(FileBatch &batch, std::int32_t code, const CompanyYear &year);

} // namespace hz
