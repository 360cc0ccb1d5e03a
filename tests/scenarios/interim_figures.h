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

// 別表一's six boxes, to type in or read, and its record's six figures.
inline std::array<TextBox *, 6> schedule1InterimBoxList() {
    Form3 &f = form3();
    return {&f.Text6, &f.Text27, &f.Text30, &f.Text23, &f.Text32, &f.Text35};
}
inline QStringList schedule1InterimBoxes() {
    QStringList out;
    for (TextBox *b : schedule1InterimBoxList())
        out << b->text();
    return out;
}
inline Six schedule1InterimRecord(std::int32_t code) {
    Schedule1Record r;
    readSchedule1(code, r);
    return {r.A(4), std::int32_t(r.C(5)), std::int32_t(r.C(8)), std::int32_t(r.B(7)), std::int32_t(r.D(4)),
            std::int32_t(r.D(7))};
}

// A figure on a line of digit boxes, in hundreds, as 別表一 prints lines 13 to 15: "." for a box left empty.
inline QString hundredsInBoxes(std::int32_t amount) {
    return amount == 0 ? QString(6, u'.') : QString::number(amount / 100).rightJustified(6, u'.');
}

// 中間申告の入力's six boxes, in the same order.
inline std::array<TextBox *, 6> interimWindowBoxes() {
    Form20 &f = form20();
    return {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6};
}

} // namespace hz::test
