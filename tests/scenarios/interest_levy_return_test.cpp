// A company with bank interest and its prefectural interest levy (利子割), entered as a filer does: the levy in
// 別表五（二）'s 利子割 row, the profit in 別表四, the interim 法人税割 in 別表一's 中間申告の入力, then 印刷 and the
// prefectural return with its two levy attachments. 別表一's record and the printed lines must tell one story: the
// levy deducted from the 法人税割 as far as it goes (⑪), the rest claimed back (㉚ and the refund claim).
//
// Rates of the "とりあえず１８万円" preset: corporate 22 %, prefectural 5 % with 50,000 per capita. The levy paid out
// of the year's profit is added back in 別表四, so the income is the profit plus the levy.

#include "app/Form1.h"
#include "core/numbers.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form20.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form5.h"
#include "schedules/core/schedule1.h"
#include "tests/print/local_return_rows.h"
#include "tests/scenarios/interest_levy.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hz::test {
namespace {

struct LevyReturnCase {
    const char *name;
    const char *profit, *levy, *interim; // as typed; an empty interim is none
    // 別表一, worked by hand
    double C3, C6, C11;
    // the prefectural column, digits as printed (7-box rows in hundreds)
    const char *line11, *line12, *line16, *line28, *line30, *refundLine;
};

// Profit 2,990,000 + levy 10,000 = 3,000,000 → 法人税 660,000 → 法人税割 33,000.
// Profit 605,000 + levy 100,000 = 705,000 → 法人税 155,100 → base 155,000 → 法人税割 7,750.
// Profit −500,000 + levy 10,000: a loss, no 法人税割.
const LevyReturnCase kCases[] = {
    {"levy below the 法人税割", "2,990,000", "10,000", "", 33000, 23000, 0, "10000", "230", "230", "10000", "", ""},
    {"levy deducted in full, the interim pays the rest", "2,990,000", "10,000", "23,000", 33000, 0, 0, "10000", "230",
     "", "10000", "", ""},
    {"levy above the 法人税割", "605,000", "100,000", "", 7750, 0, 92250, "7750", "", "", "100000", "92250", "92250"},
    {"deficit year with an interim", "-500,000", "10,000", "20,000", 0, -20000, 10000, "", "", "▲200", "10000", "10000",
     "10000"},
};

class InterestLevyReturn : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
    }

    static void enterProfit(const char *profit) {
        click(form1().Command5);
        form5().Text5.setText(QString::fromUtf8(profit));
        click(form5().Command4);
    }
    // 別表一 from the menu; the interim 法人県民税 typed in 中間申告の入力, then 別表一's 計算実行.
    static void computeSchedule1(const char *interim) {
        click(form1().Command12);
        if (*interim) {
            click(form3().Command9);
            typeInto(form20().Text2, QString::fromUtf8(interim));
            click(form20().Command1);
        }
        click(form3().Command4);
    }
    static QString column(const PrintJobLog &job, double y) { return row(job, y, 150, 186); }
    static QString digits(double amount) {
        return amount == 0 ? QString() : QString::number(static_cast<std::int64_t>(amount));
    }
};

TEST_F(InterestLevyReturn, Schedule1AndThePrefecturalReturnDeductTheLevyOnceAndClaimTheRestBack) {
    std::int32_t code = 0;
    for (const LevyReturnCase &c : kCases) {
        SCOPED_TRACE(c.name);
        ++code;
        registerSampleCompany(code, QStringLiteral("株式会社利子%1").arg(code), QStringLiteral("カブシキガイシャリシ"),
                              3, 4);
        enterInterestLevy(QString::fromUtf8(c.levy));
        enterProfit(c.profit);
        computeSchedule1(c.interim);

        Schedule1Record rec;
        readSchedule1(code, rec);
        const double levy = toDouble(QString::fromUtf8(c.levy));
        EXPECT_EQ(rec.C(3), c.C3);
        EXPECT_EQ(rec.C(4), levy);
        EXPECT_EQ(rec.C(6), c.C6);
        EXPECT_EQ(rec.C(11), c.C11);
        EXPECT_EQ(form3().Text8.text(), fmtAmount(c.C11)); // 利子割還付額

        click(form1().Command18); // 印刷: the load recomputes every schedule
        const std::deque<PrintJobLog> jobs = printedLevyPages();
        ASSERT_EQ(jobs.size(), 3u);
        const PrintJobLog &ret = jobs[0];
        EXPECT_EQ(column(ret, 111), digits(c.C3)); // ⑧
        EXPECT_EQ(column(ret, 128), QString::fromUtf8(c.line11));
        EXPECT_EQ(column(ret, 133), QString::fromUtf8(c.line12));
        EXPECT_EQ(column(ret, 156), QString::fromUtf8(c.line16));
        EXPECT_EQ(column(ret, 224), QString::fromUtf8(c.line28));
        EXPECT_EQ(column(ret, 235), QString::fromUtf8(c.line30));
        EXPECT_EQ(column(ret, 257), QString::fromUtf8(c.refundLine));

        // The return against 別表一's record: ㉚ and the claim are its refund, ⑪ the rest of the levy, ⑫ what ⑪
        // leaves of ⑧.
        const double deducted = levy - rec.C(11);
        EXPECT_EQ(column(ret, 235), digits(rec.C(11)));
        EXPECT_EQ(column(ret, 257), digits(rec.C(11)));
        EXPECT_EQ(column(ret, 128), digits(deducted));
        EXPECT_EQ(column(ret, 133), digits(std::floor((rec.C(3) - deducted) / 100)));

        // Both attachments claim the whole levy, as ㉘ does: 別表四の四's ③ and the statement's row of 東京, the
        // prefecture of the sample company's 納税地 (code 13, at y 260 − 10 × 9).
        const QString whole = fmtAmount(levy);
        EXPECT_EQ(row(jobs[1], 68, 140, 175), whole);
        EXPECT_EQ(row(jobs[2], 170, 60, 101), whole);
        EXPECT_EQ(row(jobs[2], 269, 140, 182), whole);
    }
    EXPECT_TRUE(svc.boxes.empty());
}

} // namespace
} // namespace hz::test
