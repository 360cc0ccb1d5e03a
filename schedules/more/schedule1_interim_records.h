#pragma once

#include "schedules/more/schedule1_interim.h"

#include <QString>

#include <cstdint>
#include <optional>

// The saved side of 別表一's interim figures (schedule1_interim.h): the one place every window asks for them, and
// the one place the interim record is written. A record that cannot be read is said under the asking action's title,
// once in the action, and decides nothing.
namespace hz {

// What the rule works from for the company, as saved: the 中間 rows of 別表五（二） and 別表五（二）の２, the interim
// record and, unless given, the levies of 別表一's record or the rate table. A company without an interim record
// has the entries 別表一's record holds.
Schedule1InterimInput readSchedule1InterimInput(std::int32_t code, const QString &title);
// The same for 別表一's window, which holds its record (as last loaded) and the levies it computes with.
Schedule1InterimInput readSchedule1InterimInput(std::int32_t code, const QString &title,
                                                const Schedule1Record &schedule1, const InterimLevies &levies);

// The six figures for the company.
InterimAmounts schedule1InterimFor(std::int32_t code, const QString &title);

// Run before an action writes a 中間 row or 別表一's record: a company without an interim record gets one, holding
// the entries 別表一's record holds, while no row's payment can have reached 別表一 as the user's own. A record that
// cannot be written is said under title; the action goes on.
void adoptSchedule1Entries(std::int32_t code, const QString &title);

// The one place the interim record is saved from the user's entries (the bulk input, 別表一's compute): what it holds
// with the entries laid over it (nothing where nothing was entered), written only where that changes it. A company
// without the record first gets the entries 別表一's record holds, taken from schedule1 (the record as 別表一's window
// holds it) or else from the saved one. False, with nothing saved, where the record, or what decides it, cannot be
// read (said under title); throws the Error of a write that fails.
bool saveInterimEntries(std::int32_t code, const QString &title, const InterimAmounts &entries,
                        const Schedule1Record *schedule1 = nullptr);

// 中間申告の入力's own save: the six amounts replace the record whole, whatever it held. Throws the Error of a write
// that fails.
void saveInterimAmounts(std::int32_t code, const InterimAmountRecord &rec);

} // namespace hz
