// A filer's pages as the tax office reads them: figures typed through the menu's windows, printed through the
// print window, and each printed line checked against a hand computation and against 別表一's record: 別表六's
// dividends and ratios, 別表十五's limit after the bulk input was opened, 第二十号様式's per-capita levy, and
// 別表七's and 別表九's oldest losses.
//
// Rates of the "とりあえず１８万円" preset; the business year is 平成19.4.1 to 20.3.31 (10%否認).

#include "app/Form1.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form5.h"
#include "schedules/core/schedule1.h"
#include "schedules/more/Form14.h"
#include "schedules/more/Form8.h"
#include "schedules/more/schedule15.h"
#include "schedules/more/schedule7.h"
#include "tests/print/local_return_rows.h"
#include "tests/scenarios/print_window.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"
#include "tests/support/print_support.h"

#include <cmath>

namespace hz::test {
namespace {

constexpr std::int32_t kCode = 5;
const QString kName = QStringLiteral("株式会社春日商事");
const QString kKana = QStringLiteral("カブシキガイシャカスガショウジ");

class PrintedLines : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
    }

    // The menu's 別表四, the profit typed and computed.
    static void typeProfit(const QString &profit) {
        click(form1().Command5);
        typeInto(form5().Text5, profit);
        click(form5().Command4);
    }

    // The company registered, its earlier losses typed into 別表七 (the row of schedule7Rows, oldest first, and the
    // amount) and computed, then the year's profit.
    static void lossesAndProfit(std::initializer_list<std::pair<std::size_t, const char *>> losses,
                                const QString &profit) {
        registerSampleCompany(kCode, kName, kKana, 10, 9);
        click(form1().Command8); // 別表六外: 別表七
        for (const auto &[row, amount] : losses)
            typeInto(form8().schedule7Box(schedule7Rows[row].outstanding), QString::fromUtf8(amount));
        click(form8().Command2);
        typeProfit(profit);
    }

    static Schedule1Record schedule1(std::int32_t code = kCode) {
        Schedule1Record r;
        readSchedule1(code, r);
        return r;
    }

    std::vector<std::string> shown() { return svc.takeShown(); }
};

// 別表六: interest with its whole withheld tax, and two dividend issues credited by the months held, the ratio
// rounded up at the third decimal. Line 3 carries the dividends with the tax withheld in ② and the credit in ③;
// the 計 ③ is the credit 別表一 deducts.
TEST_F(PrintedLines, Schedule6PrintsTheDividendsOnLine3AndTheRatiosAsDecimalsRoundedUp) {
    struct Issue {
        const char *received, *withheld, *base, *held;
        const char *ratio, *credit;
    };
    struct Case {
        const char *name;
        Issue first, second;
        // Line 3 ①, ②, ③ and 計 ②, ③ as printed (line 1: 50,000 received, 7,657 withheld and credited).
        const char *line3[3];
        const char *total[2];
        std::int32_t credit;
    } const cases[] = {
        // 5/12 = 0.41666… → 0.417: 40,000 × 0.417 = 16,680; 10/11 = 0.90909… → 0.910: 100,000 × 0.910 = 91,000.
        {"five of twelve and ten of eleven months",
         {"200,000", "40,000", "12", "5", "0.417", "16,680"},
         {"500,000", "100,000", "11", "10", "0.910", "91,000"},
         {"700,000", "140,000", "107,680"},
         {"147,657", "115,337"},
         115337},
        {"the whole year and ten of eleven months",
         {"200,000", "40,000", "12", "12", "1.000", "40,000"},
         {"500,000", "100,000", "11", "10", "0.910", "91,000"},
         {"700,000", "140,000", "131,000"},
         {"147,657", "138,657"},
         138657},
    };
    registerSampleCompany(kCode, kName, kKana, 10, 9);
    typeProfit(QStringLiteral("5,000,000"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        click(form1().Command8); // 別表六外
        Form8 &s6 = form8();
        typeInto(s6.Text2, QStringLiteral("50,000"));
        typeInto(s6.Text3, QStringLiteral("7,657"));
        const Issue *issues[] = {&c.first, &c.second};
        TextBox *rows[2][4] = {{&s6.Text12, &s6.Text13, &s6.Text14, &s6.Text15},
                               {&s6.Text19, &s6.Text20, &s6.Text21, &s6.Text22}};
        for (int k = 0; k < 2; ++k) {
            const char *texts[] = {issues[k]->received, issues[k]->withheld, issues[k]->base, issues[k]->held};
            for (int j = 0; j < 4; ++j)
                typeInto(*rows[k][j], QString::fromUtf8(texts[j]));
        }
        click(s6.Command1);

        const PrintJobLog job = printedPage(&Form12::Command8);
        // Columns ① 72-112, ② 112-152, ③ 152-192 of lines 1 (y 47), 2 (52), 3 (57) and 6 計 (72).
        auto cell = [&job](double y, int column) { return row(job, y, 72 + 40.0 * column, 112 + 40.0 * column); };
        EXPECT_EQ(cell(47, 0), QStringLiteral("50,000"));
        EXPECT_EQ(cell(47, 1), QStringLiteral("7,657"));
        EXPECT_EQ(cell(47, 2), QStringLiteral("7,657"));
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(cell(57, column), QString::fromUtf8(c.line3[column])) << "line 3, column " << column + 1;
            EXPECT_EQ(cell(52, column), QString()) << "line 2 公社債の利子等 stays empty";
        }
        EXPECT_EQ(cell(72, 0), QStringLiteral("750,000"));
        EXPECT_EQ(cell(72, 1), QString::fromUtf8(c.total[0]));
        EXPECT_EQ(cell(72, 2), QString::fromUtf8(c.total[1]));
        const double rowY[] = {99, 104};
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(row(job, rowY[k], 150, 171), QString::fromUtf8(issues[k]->ratio)) << "issue " << k + 1;
            EXPECT_EQ(row(job, rowY[k], 171, 192), QString::fromUtf8(issues[k]->credit)) << "issue " << k + 1;
        }
        EXPECT_EQ(schedule1().A(3), c.credit) << "別表一's 控除税額";
        EXPECT_EQ(shown(), std::vector<std::string>{});
    }
}

// The bulk input opened over a limit it does not offer changes nothing; its 計算実行 keeps the limit, and the
// printed 別表十五 and 別表四 line 8 follow it. Expenses 5,000,000 at 10%否認: with no fixed deduction (a capital
// above 100 million yen) all of it is non-deductible; with a limit of 6,000,000, 5,000,000 × 0.9 = 4,500,000 is
// deductible and 500,000 is not.
TEST_F(PrintedLines, TheBulkInputKeepsALimitItDoesNotOfferAndThePagesPrintIt) {
    struct Case {
        const char *name;
        std::int32_t code;
        std::int32_t capitalMillions;
        const char *limit; // typed in 別表十五, "" for none
        std::int32_t savedLimit;
        const char *limitPrinted, *deductible, *nonDeductible;
    } const cases[] = {
        {"a capital of 150 million: no fixed deduction", 5, 150, "", 0, "", "", "5,000,000"},
        {"a limit of 6,000,000", 6, 10, "6000000", 6000000, "6,000,000", "4,500,000", "500,000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registerSampleCompany(c.code, kName, kKana, c.capitalMillions, 9);
        click(form1().Command8); // 別表六外
        typeInto(form8().Text46, QStringLiteral("5,000,000"));
        typeInto(form8().Text43, QString::fromUtf8(c.limit));
        click(form8().Command3);
        const Schedule15Items before = readSchedule15(c.code);

        click(form1().Command19); // 一 括入 力
        EXPECT_FALSE(form14().Option3.value());
        EXPECT_FALSE(form14().Option4.value());
        EXPECT_EQ(readSchedule15(c.code), before) << "opening writes nothing";
        typeInto(form14().Text2, QStringLiteral("10,000,000"));
        click(form14().Command1);
        EXPECT_EQ(readSchedule15(c.code)[s15::fixedLimit], c.savedLimit);
        EXPECT_EQ(shown(), std::vector<std::string>{});

        // 支出交際費等の額 and 定額控除限度額 (70-108), 損金算入限度額 and 損金不算入額 (154-192).
        const PrintJobLog fifteen = printedPage(&Form12::Command13);
        EXPECT_EQ(row(fifteen, 30, 70, 108), QStringLiteral("5,000,000"));
        EXPECT_EQ(row(fifteen, 46, 70, 108), QString::fromUtf8(c.limitPrinted));
        EXPECT_EQ(row(fifteen, 30, 154, 192), QString::fromUtf8(c.deductible));
        EXPECT_EQ(row(fifteen, 46, 154, 192), QString::fromUtf8(c.nonDeductible));

        // 別表四 line 8 (交際費等の損金不算入額), its 総額 and 社外流出, printed 7 mm left and up of the layout.
        const PrintJobLog four = printedPage(&Form12::Command22);
        EXPECT_EQ(row(four, 105 - 7, 85 - 7, 110 - 7), QString::fromUtf8(c.nonDeductible)); // clear of its number
        EXPECT_EQ(row(four, 105 - 7, 157 - 7, 192 - 7), QString::fromUtf8(c.nonDeductible));
        const std::int32_t nonDeductible = QString::fromUtf8(c.nonDeductible).remove(u',').toInt();
        EXPECT_EQ(schedule1(c.code).A(1), 10000000 + nonDeductible) << "別表一's 所得金額";
    }
}

// 第二十号様式: a municipal levy of 120,000 (more than 50 employees) with 60,000 paid in the interim. ⑮ shows
// 1,200 and ⑰ 600 in hundreds, so that ⑬ + ⑰ = ⑱ on the filing copy and the input copy alike.
TEST_F(PrintedLines, TheMunicipalReturnPrintsAnyPerCapitaLevySoItsLinesAddUp) {
    registerSampleCompany(kCode, kName, kKana, 10, 60);
    typeProfit(QStringLiteral("5,000,000"));
    click(form1().Command12); // 別表一
    typeInto(form3().Text34, QStringLiteral("120,000")); // 均等割額⑮
    typeInto(form3().Text35, QStringLiteral("60,000"));  // 中間均等割額⑯
    click(form3().Command4);
    const Schedule1Record s1 = schedule1();
    ASSERT_EQ(s1.D(6), 120000);
    ASSERT_EQ(s1.D(7), 60000);

    auto hundreds = [](const QString &s) { return QString(s).remove(u',').toLongLong(); };
    for (Button Form12::*page : {&Form12::Command9, &Form12::Command11}) {
        const PrintJobLog job = printedPage(page);
        EXPECT_EQ(row(job, 169, 160, 195), QStringLiteral("1,200")) << "⑮";
        EXPECT_EQ(row(job, 175, 160, 195), QStringLiteral("600")) << "⑯";
        EXPECT_EQ(row(job, 181, 160, 195), QStringLiteral("600")) << "⑰";
        const long long levyDue = hundreds(row(job, 163, 160, 195)); // ⑬
        const long long total = hundreds(row(job, 187, 160, 195));   // ⑱
        EXPECT_EQ(levyDue, std::llround(s1.D(3) - s1.D(4)) / 100) << "⑬ = 別表一's 法人税割 less its interim";
        EXPECT_EQ(levyDue + 600, total) << "⑬ + ⑰ = ⑱";
        EXPECT_EQ(total * 100, std::llround(s1.D(9))) << "⑱ = 別表一's 申告納付額計";
    }
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

// 別表九: a loss of the year from 平成13.4.1, six years back and still within its seven years, deducted first;
// then the loss of the year before. Profit 800,000 takes 600,000 and 200,000 of them; every year has its row, and
// each column's rows add up to its 計.
TEST_F(PrintedLines, Schedule9PrintsTheLossSixYearsBackInItsRowAndItsRowsAddUp) {
    lossesAndProfit({{1, "600,000"}, {6, "400,000"}}, QStringLiteral("800,000")); // 期首前６年前, 期首前１年前

    const PrintJobLog job = printedPage(&Form12::Command2);
    EXPECT_EQ(row(job, 106, 25, 65), QStringLiteral("1341")) << "平成13.4.1 から";
    EXPECT_EQ(row(job, 113, 25, 65), QStringLiteral("14331")) << "平成14.3.31 まで";
    EXPECT_EQ(row(job, 110, 65, 190), QStringLiteral("600,000600,000")) << "6年前: 控除未済, 当期控除, nothing on";
    EXPECT_EQ(row(job, 189, 65, 190), QStringLiteral("400,000200,000200,000")) << "1年前";
    expectLossColumnsAddUp(job, {1000000, 800000, 200000});
    Schedule7Items s7{};
    readSchedule7(kCode, s7);
    EXPECT_EQ(s7[s7::deductedTotal], 800000);
    EXPECT_EQ(schedule1().A(1), 0) << "別表一's 所得金額 after the losses";
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

// A loss of the year from 平成12.4.1, seven years back and past its five, typed into 別表七 beside one of last year:
// profit 200,000 takes 200,000 of last year's loss alone. Neither 別表七 nor 別表九 prints the lapsed loss as still
// to deduct, so every printed column adds up to its 計; the record keeps it as typed.
TEST_F(PrintedLines, ALossPastItsLifePrintsNoOutstandingAmountSoTheLossColumnsAddUp) {
    lossesAndProfit({{0, "1,000,000"}, {6, "600,000"}}, QStringLiteral("200,000")); // 期首前７年前, 期首前１年前

    // 別表七: the amounts of the seven years' rows stand from y 40 to 130, their 計 at 140.
    const PrintJobLog schedule7 = printedPage(&Form12::Command14);
    EXPECT_TRUE(schedule7.textsEqual(QStringLiteral("1,000,000")).empty());
    const struct {
        const char *name;
        double fromX, toX;
        long long total;
    } columns[] = {
        {"控除未済欠損金額", 87, 122, 600000}, {"当期控除額", 122, 157, 200000}, {"翌期繰越額", 157, 192, 400000}};
    for (const auto &c : columns) {
        const ColumnSums sums = columnSums(schedule7, c.fromX, c.toX, 39, 140);
        EXPECT_EQ(sums.total, c.total) << c.name << " 計";
        EXPECT_EQ(sums.rows, c.total) << c.name << " rows";
    }

    // 別表九: the lapsed year has no row; 計 of 控除未済欠損金額 is this year's loss (none) and last year's.
    const PrintJobLog schedule9 = printedPage(&Form12::Command2);
    EXPECT_TRUE(schedule9.textsEqual(QStringLiteral("1,000,000")).empty());
    EXPECT_EQ(row(schedule9, 44, 25, 65), QString()) << "no 平成12.4.1 から";
    expectLossColumnsAddUp(schedule9, {600000, 200000, 400000});

    Schedule7Items s7{};
    readSchedule7(kCode, s7);
    EXPECT_EQ(s7[schedule7Rows[0].outstanding], 1000000) << "the record keeps the loss as typed";
    EXPECT_EQ(s7[s7::outstandingTotal], 600000);
    EXPECT_EQ(s7[s7::carriedTotal], 400000);
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

} // namespace
} // namespace hz::test
