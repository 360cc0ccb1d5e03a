// A filer's return printed through the windows and the print window, against a hand computation and against
// 別表一's record: the credit and the interim tax on 別表一's refund lines, 別表二's total and verdict, and the rate a
// company's registered capital gives it.
//
// Rates of the "とりあえず１８万円" preset: 法人税 22 % up to 8,000,000 yen and 30 % above.

#include "app/Form1.h"
#include "company/Form2.h"
#include "core/numbers.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form20.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form4.h"
#include "schedules/core/Form5.h"
#include "schedules/core/schedule1.h"
#include "schedules/more/Form8.h"
#include "tests/print/schedule1_lines.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

namespace hz::test {
namespace {

constexpr std::int32_t kCode = 7;

class PrintedReturn : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
    }

    static void registerCompany(std::int32_t capitalMillions) {
        registerSampleCompany(kCode, QStringLiteral("株式会社港南商事"),
                              QStringLiteral("カブシキガイシャコウナンショウジ"), capitalMillions, 5);
    }

    // 別表六外: interest with the income tax withheld on it, the credit, and its 計算実行, which carries the credit to
    // 別表四 26 控除所得税額; 別表四: the profit and its 計算実行; then 別表一's 中間申告の入力 with the interim
    // 法人税, and 別表一's 計算実行.
    static void fileYear(std::int32_t profit, std::int32_t credit, std::int32_t interim) {
        click(form1().Command8);
        typeInto(form8().Text2, QString::number(std::int64_t{credit} * 5));
        typeInto(form8().Text3, QString::number(credit));
        click(form8().Command1);
        click(form1().Command5);
        typeInto(form5().Text5, QString::number(profit));
        click(form5().Command4);
        click(form1().Command12);
        click(form3().Command9);
        typeInto(form20().Text1, QString::number(interim));
        click(form20().Command1);
        click(form3().Command4);
    }

    // 印  刷: the print window loads the company; then the pages of the buttons, one job each.
    static std::vector<PrintJobLog> printPages(std::initializer_list<Button *> buttons) {
        click(form1().Command18);
        PrintRecorder recorder;
        for (Button *b : buttons)
            click(*b);
        return {recorder.jobs.begin(), recorder.jobs.end()};
    }

    static Schedule1Record savedSchedule1() {
        Schedule1Record r;
        readSchedule1(kCode, r);
        return r;
    }
};

// A table of tax, credit and interim tax, capital 10,000,000. The income is the profit plus the credit (別表四 adds
// 26 back); the tax 22 % of it in whole thousands. The credit is deducted up to the tax (12, 45) and the rest comes
// back (46, 16); the interim tax comes back as far as it exceeds 13 in whole hundreds (17); 19 = 16 + 17.
TEST_F(PrintedReturn, CreditAndInterimTaxOnScheduleOnesRefundLines) {
    struct Case {
        const char *name;
        std::int32_t profit, credit, interim;
        std::int32_t tax; // line 2
        // line 12 (= 45), 13, 15, 16 (= 46), 17, 19; 13 and 15 in whole yen, as the boxes show them in hundreds
        std::int32_t deducted, line13, line15, notDeducted, line17, line19;
    };
    const Case cases[] = {
        // 461,470 → 461,000 × 22 % = 101,420; 13 = 29,950 → 29,900; 15 = 101,420 − 71,470 − 20,000 = 9,950 → 9,900.
        {"credit below the tax, interim below", 390000, 71470, 20000, 101420, 71470, 29900, 9900, 0, 0, 0},
        // 17 = 100,000 − 29,900 = 70,100; 15 is negative and stays blank.
        {"credit below the tax, interim above", 390000, 71470, 100000, 101420, 71470, 29900, 0, 0, 70100, 70100},
        // 100,000 × 22 % = 22,000, all of it the credit.
        {"credit equal to the tax", 78000, 22000, 0, 22000, 22000, 0, 0, 0, 0, 0},
        {"credit equal to the tax, interim above", 78000, 22000, 10000, 22000, 22000, 0, 0, 0, 10000, 10000},
        // 221,470 → 221,000 × 22 % = 48,620: 48,620 deducted, 71,470 − 48,620 = 22,850 back.
        {"credit above the tax", 150000, 71470, 0, 48620, 48620, 0, 0, 22850, 0, 22850},
        {"credit above the tax, interim above", 150000, 71470, 30000, 48620, 48620, 0, 0, 22850, 30000, 52850},
    };
    registerCompany(10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fileYear(c.profit, c.credit, c.interim);
        const Schedule1Record rec = savedSchedule1();
        const auto jobs = printPages({&form12().Command12, &form12().Command26});
        ASSERT_EQ(jobs.size(), 2u);
        for (const auto &[job, page] : {std::pair{jobs[0], schedule1A4Page}, {jobs[1], schedule1SheetPage}}) {
            SCOPED_TRACE(page.toStdString());
            auto line = [&](int n) { return schedule1Line(job, page, n); };
            // The hand computation.
            EXPECT_EQ(line(2), schedule1Boxes(c.tax, 8));
            EXPECT_EQ(line(12), schedule1Boxes(c.deducted, 8));
            EXPECT_EQ(line(45), schedule1Boxes(c.deducted, 8));
            EXPECT_EQ(line(13), schedule1Boxes(c.line13, 6));
            EXPECT_EQ(line(14), schedule1Boxes(c.interim, 6));
            EXPECT_EQ(line(15), schedule1Boxes(c.line15, 6));
            EXPECT_EQ(line(16), schedule1Boxes(c.notDeducted, 8));
            EXPECT_EQ(line(46), schedule1Boxes(c.notDeducted, 8));
            EXPECT_EQ(line(17), schedule1Boxes(c.line17, 8));
            EXPECT_EQ(line(19), schedule1Boxes(c.line19, 8));
            // 別表一's record: the tax, the credit and the interim tax; the tax due where there is one; the interim
            // tax it refunds (14) where the credit stays within the tax, the whole refund where it does not.
            EXPECT_EQ(line(2), schedule1Boxes(rec.A(2), 8));
            EXPECT_EQ(line(42), schedule1Boxes(rec.A(3), 8));
            EXPECT_EQ(line(44), schedule1Boxes(rec.A(3), 8));
            EXPECT_EQ(line(14), schedule1Boxes(rec.A(4), 6));
            EXPECT_EQ(line(15), schedule1Boxes(std::max(rec.A(5), 0), 6));
            if (rec.A(2) >= rec.A(3)) {
                EXPECT_EQ(line(17), schedule1Boxes(rec.A(14), 8));
            } else {
                EXPECT_EQ(line(19), schedule1Boxes(-rec.A(5), 8));
            }
        }
        form12().unload();
    }
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// The issued total typed stays through the save and the print window's load, which saves 別表二 again; line 3 is
// worked out from it; line 6 and 別表一's 同非区分 circle the verdict given, nothing for one the forms do not list.
TEST_F(PrintedReturn, ScheduleTwoKeepsTheTypedTotalAndCirclesTheVerdictGiven) {
    struct Case {
        const char *verdict;
        double schedule2Y;      // the circle on line 6; 0: none
        bool family, nonFamily; // 別表一's 同非区分
    };
    const Case cases[] = {
        {"同族会社", 48, true, false},
        {"非同族の同族会社", 51, true, false},
        {"非同族会社", 54, false, true},
        {"判定保留", 0, false, false},
    };
    registerCompany(10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.verdict);
        click(form1().Command4); // 別表二
        Form4 &f = form4();
        typeInto(f.Text2, QStringLiteral("1,000"));
        typeInto(f.Text10, QStringLiteral("400"));
        typeInto(f.Text31, QStringLiteral("300"));
        typeInto(f.Text32, QStringLiteral("200"));
        typeInto(f.Text3, QStringLiteral("900"));
        typeInto(f.Text5, QString::fromUtf8(c.verdict));
        click(f.Command1);
        EXPECT_EQ(f.Text2.text(), QStringLiteral("1,000"));

        const auto jobs = printPages({&form12().Command4, &form12().Command12, &form12().Command26});
        ASSERT_EQ(jobs.size(), 3u);
        const PrintJobLog &schedule2 = jobs[0];
        // Lines 1 to 3 in the left half of the top block, right-aligned at 99 mm.
        auto topLine = [&](double y) {
            QStringList out;
            for (const PrintOp &t : schedule2.texts())
                if (t.y == y && t.x > 74 && t.x < 108 && !t.text.isEmpty())
                    out << t.text;
            return out;
        };
        EXPECT_EQ(topLine(28), QStringList{"1,000"}); // 1
        EXPECT_EQ(topLine(40), QStringList{"900"});   // 2
        EXPECT_EQ(topLine(52), QStringList{"90"});    // 3 = 900 / 1,000
        const auto marks = schedule2.textsEqual(QStringLiteral("〇"));
        ASSERT_EQ(marks.size(), c.schedule2Y != 0 ? 1u : 0u);
        if (c.schedule2Y != 0) {
            EXPECT_EQ(marks.front().y, c.schedule2Y);
        }
        for (const auto &[job, page] : {std::pair{jobs[1], schedule1A4Page}, {jobs[2], schedule1SheetPage}}) {
            SCOPED_TRACE(page.toStdString());
            const Schedule1KindMarks m = schedule1KindMarks(page);
            EXPECT_EQ(visibleTextAt(job, m.familyX, m.y), c.family ? "〇" : "<none>");
            EXPECT_EQ(visibleTextAt(job, m.nonFamilyX, m.y), c.nonFamily ? "〇" : "<none>");
        }
        form12().unload();
        EXPECT_EQ(readFile(QStringLiteral("c:\\法人税\\別表\\10207.txt")).split('\n')[25], "1000\r");
    }
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// Income 11,400,000: a capital of 100,000,000 has 8,000,000 at 22 % and 3,400,000 at 30 % (2,780,000); one yen more
// of capital, given in 会社登録, and all of it is at 30 % (3,420,000), line 30 and its tax empty.
TEST_F(PrintedReturn, ACapitalAboveOneHundredMillionHasNoReducedRate) {
    struct Case {
        const char *capital; // as typed in 会社登録 over the registered company
        std::int32_t A6, A7, A8, A9, A2;
    };
    const Case cases[] = {
        {"100,000,000", 8000000, 1760000, 3400000, 1020000, 2780000},
        {"100,000,001", 0, 0, 11400000, 3420000, 3420000},
        {"100,000,000", 8000000, 1760000, 3400000, 1020000, 2780000},
    };
    registerCompany(100);
    fileYear(11400000, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.capital);
        click(form1().Command1); // 会社登録
        click(form2().Command7); // DATA
        typeInto(form2().Text11, QString::fromUtf8(c.capital));
        svc.answer(mb::Ok);      // 同じコード名があります
        svc.answer(mb::Ok);      // 書き換えますか
        click(form2().Command4); // 登録実行: every schedule computed again
        svc.takeShown();

        const Schedule1Record rec = savedSchedule1();
        EXPECT_EQ(rec.A(6), c.A6);
        EXPECT_EQ(rec.A(7), c.A7);
        EXPECT_EQ(rec.A(8), c.A8);
        EXPECT_EQ(rec.A(9), c.A9);
        EXPECT_EQ(rec.A(2), c.A2);
        EXPECT_EQ(form3().Text2.text(), fmtAmount(std::int64_t(c.A6)));
        EXPECT_EQ(form3().Text4.text(), fmtAmount(std::int64_t(c.A2)));

        const auto jobs = printPages({&form12().Command12, &form12().Command26});
        ASSERT_EQ(jobs.size(), 2u);
        for (const auto &[job, page] : {std::pair{jobs[0], schedule1A4Page}, {jobs[1], schedule1SheetPage}}) {
            SCOPED_TRACE(page.toStdString());
            EXPECT_EQ(schedule1Line(job, page, 30), schedule1Boxes(c.A6, 5));
            EXPECT_EQ(schedule1Line(job, page, 34), schedule1Boxes(c.A7, 8));
            EXPECT_EQ(schedule1Line(job, page, 31), schedule1Boxes(c.A8, 5));
            EXPECT_EQ(schedule1Line(job, page, 35), schedule1Boxes(c.A9, 8));
            EXPECT_EQ(schedule1Line(job, page, 2), schedule1Boxes(c.A2, 8));
        }
        form12().unload();
    }
}

} // namespace
} // namespace hz::test
