#pragma once

// 別表一's six interim figures as a test reads them back: on 別表一's screen, in its record, and in 中間申告の入力.

#include "core/numbers.h"
#include "schedules/core/Form20.h"
#include "schedules/core/Form3.h"
#include "schedules/core/schedule1.h"

#include <QStringList>

#include <array>
#include <cstdint>

namespace hz::test {

// The six figures in the interim record's order: 法人税 14, 県 中間納付額⑬ and 中間均等割額⑲, 事業税 43, 市 中間納付額⑪ and
// 中間均等割額⑯.
using Six = std::array<std::int32_t, 6>;

inline QStringList shownAsAmounts(const Six &six) {
    QStringList out;
    for (std::int32_t v : six)
        out << fmtAmount(std::int64_t(v));
    return out;
}

// 別表一's six boxes and its record's six figures.
inline QStringList schedule1InterimBoxes() {
    Form3 &f = form3();
    return {f.Text6.text(), f.Text27.text(), f.Text30.text(), f.Text23.text(), f.Text32.text(), f.Text35.text()};
}
inline Six schedule1InterimRecord(std::int32_t code) {
    Schedule1Record r;
    readSchedule1(code, r);
    return {r.A(4), std::int32_t(r.C(5)), std::int32_t(r.C(8)), std::int32_t(r.B(7)), std::int32_t(r.D(4)),
            std::int32_t(r.D(7))};
}

// 中間申告の入力's six boxes, in the same order.
inline std::array<TextBox *, 6> interimWindowBoxes() {
    Form20 &f = form20();
    return {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6};
}

} // namespace hz::test
