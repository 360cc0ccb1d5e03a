// A year closed through the windows and the next one opened: the printed 別表五（一） against 別表五（二） while
// part of last year's tax is still unpaid, the new year against the old one's closing figures, a second press of
// 次年度更新する, two presses in a row against a year opened between them, a loss corrected in 別表四 after a print,
// and the losses a year may still deduct.

#include "app/Form1.h"
#include "core/numbers.h"
#include "maintenance/Form10.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form11.h"
#include "schedules/core/Form5.h"
#include "schedules/core/Form6.h"
#include "schedules/core/capital.h"
#include "schedules/core/schedule5_1.h"
#include "schedules/more/Form13.h"
#include "schedules/more/Form7.h"
#include "schedules/more/Form8.h"
#include "schedules/more/schedule5_2.h"
#include "schedules/more/schedule7.h"
#include "tests/scenarios/registration.h"
#include "tests/scenarios/rollover_steps.h"
#include "tests/scenarios/two_companies.h"
#include "tests/support/fixture.h"

#include <gmock/gmock.h>

namespace hz::test {
namespace {

constexpr std::int32_t kCode = 7;
const QString kName = QStringLiteral("株式会社繰越商事");

class CarryForward : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
    }

    void registerCompany(int startYear = 19, int startMonth = 4) {
        registerSampleCompany(code, kName, QStringLiteral("カブシキガイシャクリコシショウジ"), 10, 9, startYear,
                              startMonth);
    }

    // 別表四's 当期利益 and its 計算実行.
    static void typeProfit(const QString &profit) {
        click(form1().Command5);
        typeInto(form5().Text5, profit);
        click(form5().Command4);
    }

    // A year with a profit of 8,000,000 and balances in every schedule, typed window by window.
    static void enterYear() {
        typeProfit(QStringLiteral("8,000,000"));

        // 別表五（二）: 100,000 of last year's corporate tax and 50,000 of its municipal tax still unpaid; the
        // interim taxes paid.
        click(form1().Command7);
        const std::pair<int, const char *> taxes[] = {
            {1, "400,000"},  {3, "300,000"},  // 法人税 前期 ① ③
            {8, "500,000"},  {11, "500,000"}, // 法人税 中間 ② ⑤
            {25, "80,000"},  {27, "80,000"},  // 県民税 前期 ① ③
            {38, "40,000"},  {41, "40,000"},  // 県民税 中間 ② ⑤
            {55, "150,000"}, {57, "100,000"}  // 市民税 前期 ① ③
        };
        for (const auto &[cell, text] : taxes)
            typeInto(*form7().cellBox(cell), QString::fromUtf8(text));
        click(form7().Command19);

        // 別表五（二）の２: last year's enterprise tax paid, the provision.
        click(form1().Command14);
        typeInto(*form13().cellBox(taxGridCell(1, 2)), QStringLiteral("300,000"));
        typeInto(*form13().cellBox(taxGridCell(1, 5)), QStringLiteral("300,000"));
        typeInto(form13().Text83, QStringLiteral("1,000,000")); // 期首
        typeInto(form13().Text84, QStringLiteral("1,500,000")); // 損金算入
        click(form13().Command20);

        // 別表五（一）: 利益準備金, 別途積立金, 繰越損益金, 納税充当金.
        click(form1().Command6);
        typeInto(form6().cellBox(1, 1), QStringLiteral("1,000,000"));
        typeInto(form6().cellBox(1, 3), QStringLiteral("100,000"));
        typeInto(form6().Text8, QStringLiteral("別途積立金"));
        typeInto(form6().cellBox(2, 1), QStringLiteral("3,000,000"));
        typeInto(form6().cellBox(9, 1), QStringLiteral("2,000,000"));
        typeInto(form6().cellBox(9, 4), QStringLiteral("5,000,000"));
        typeInto(form6().cellBox(10, 1), QStringLiteral("1,000,000"));
        click(form6().Command1);

        // 資本積立: 資本準備金 2,000,000 and an increase of 500,000.
        click(form1().Command15);
        typeInto(form11().cellBox(1, 1), QStringLiteral("2,000,000"));
        typeInto(form11().cellBox(1, 3), QStringLiteral("500,000"));
        click(form11().Command1);

        // 別表一 computes the final taxes of the year into the 確定 rows, and 別表五（二）'s 計算実行 keeps them.
        click(form1().Command12);
        click(form1().Command7);
        click(form1().Command12);
        click(form7().Command19);
    }

    // 印  刷: the print window's load recomputes every schedule; the figures every page prints from.
    static PrintData printData() {
        click(form1().Command18);
        return form12().data;
    }

    // The texts a page button prints.
    static QStringList printedTexts(Button &page) {
        PrintRecorder recorder;
        click(page);
        QStringList texts;
        for (const PrintJobLog &job : recorder.jobs)
            for (const PrintOp &t : job.texts())
                texts << t.text.trimmed();
        return texts;
    }

    // データ, DATA on the open company, 次年度更新する answered OK.
    void rollOver() {
        const std::string question = (kName + QStringLiteral("　を更新しますか")).toStdString();
        EXPECT_EQ(rollOverOpenCompany(svc), std::vector<std::string>{question + ": " + question});
    }

    // 会社呼出 on the menu.
    void openCompany() {
        form1().Text1.setText(QString::number(code));
        click(form1().Command2);
    }

    std::int32_t code = kCode;

    static std::int32_t unpaid5_1(const PrintData &d, int row, int column) {
        return d.schedule5_1Cells[schedule5_1Cell(row, column)];
    }
};

// 100,000 of last year's corporate tax is unpaid at the year's end besides this year's final tax: 別表五（一）'s
// 未納法人税 ⑤ is the same 計⑥ as 別表五（二）'s, on the printed pages as in the records.
TEST_F(CarryForward, TheUnpaidCorporateTaxOfBothSchedulesAgreesWithLastYearsRestUnpaid) {
    registerCompany();
    enterYear();
    const PrintData d = printData();
    const std::int32_t finalTax = d.sched1Amounts[5]; // 別表一 確定法人税額
    ASSERT_GT(finalTax, 0);
    ASSERT_EQ(d.schedule5_2Cells[14], finalTax); // 法人税 確定 ②
    const std::int32_t unpaid = finalTax + 100000;
    EXPECT_EQ(d.schedule5_2Cells[24], unpaid); // 法人税 計 ⑥
    EXPECT_EQ(unpaid5_1(d, 11, 4), -finalTax); // 未納法人税 ④: the year's final tax
    EXPECT_EQ(unpaid5_1(d, 11, 5), -unpaid);
    // The inhabitant taxes the same way: 50,000 of last year's municipal tax unpaid.
    EXPECT_EQ(unpaid5_1(d, 12, 5), -d.schedule5_2Cells[54]);
    EXPECT_EQ(unpaid5_1(d, 13, 5), -d.schedule5_2Cells[78]);
    EXPECT_EQ(d.schedule5_2Cells[78], d.schedule5_2Cells[72] + 50000);

    // Both pages print the one figure; neither prints the balance counted twice.
    const QString once = fmtAmount(unpaid), twice = fmtAmount(unpaid + 100000 + finalTax);
    const QStringList s51 = printedTexts(form12().Command23), s52 = printedTexts(form12().Command7);
    EXPECT_THAT(s51, testing::Contains(once));
    EXPECT_THAT(s52, testing::Contains(once));
    EXPECT_THAT(s51, testing::Not(testing::Contains(twice)));
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// The new year, opened and printed, starts where the old one ended; a second press right after the first carries
// the same balances again, with the per-capita levies the year between owes on top (the 18万円 rates: 県民税 50,000,
// 市民税 130,000).
TEST_F(CarryForward, TheNewYearStartsWithTheClosingFiguresAndASecondPressLosesNothing) {
    registerCompany();
    enterYear();
    const PrintData closing = printData();
    rollOver();

    const Schedule5_2Part2Record s52p2 = readSchedule5_2Part2File(kCode);
    const Schedule5_1CapitalRecord capital = readSchedule5_1Capital(kCode);
    // The inhabitant taxes' levies a year between the closing one and the new one adds.
    struct Levies {
        std::int32_t prefectural = 0, municipal = 0;
    };
    auto unpaidMore = [](int row, const Levies &more) {
        return row == 12   ? more.prefectural
               : row == 13 ? more.municipal
               : row == 14 ? more.prefectural + more.municipal
                           : 0;
    };
    auto expectCarried = [&](const char *when, const Levies &more) {
        SCOPED_TRACE(when);
        const Schedule5_1Record n51 = readSchedule5_1(kCode);
        for (int row = 1; row <= 14; ++row)
            EXPECT_EQ(n51.cells[schedule5_1Cell(row, 1) - 1],
                      closing.schedule5_1Cells[schedule5_1Cell(row, 5)] - unpaidMore(row, more))
                << "別表五（一） row " << row;
        EXPECT_EQ(n51.cells[schedule5_1Cell(1, 1) - 1], 1100000); // 利益準備金
        // Every tax's 前期 ① is all of it unpaid (計⑥), last year's rest included.
        const Schedule5_2Cells n52 = readSchedule5_2File(kCode);
        for (const auto &[previous, total, extra] :
             {std::tuple{1, 24, 0}, {25, 54, more.prefectural}, {55, 78, more.municipal}})
            EXPECT_EQ(cellAt(n52, previous), closing.schedule5_2Cells[total] + extra) << "cell " << previous;
        EXPECT_EQ(cellAt(n52, 1), closing.sched1Amounts[5] + 100000);
        // Last year's enterprise tax still due, and the provision.
        const Schedule5_2Part2Record n52p2 = readSchedule5_2Part2File(kCode);
        ASSERT_GT(closing.enterpriseTaxValues[8], 0);
        EXPECT_EQ(n52p2.cells[taxGridCell(1, 2) - 1], std::int32_t(closing.enterpriseTaxValues[8]));
        EXPECT_EQ(n52p2.cells[s52p2::provisionStart - 1], closing.schedule5_2Part2Cells[s52p2::provisionEnd]);
        // The capital part: the balance as ①, ② and ③ empty.
        const Schedule5_1CapitalRecord nc = readSchedule5_1Capital(kCode);
        EXPECT_EQ((std::array{nc.cells[0], nc.cells[1], nc.cells[2], nc.cells[3]}),
                  (std::array<std::int32_t, 4>{2500000, 0, 0, 2500000}));
    };
    expectCarried("the first press", {});

    // Pressed again at once: the same balances and the year between's levies, the dates a year on.
    const Levies between{50000, 130000};
    rollOver();
    expectCarried("the second press", between);
    EXPECT_EQ(readSchedule5_2Part2File(kCode).cells, s52p2.cells);
    EXPECT_EQ(readSchedule5_1Capital(kCode).cells, capital.cells);
    EXPECT_EQ(form10().Text13.text(), QStringLiteral("21"));

    // The new year opened and printed: 別表五（一） starts from last year's ⑤, its 未納法人税 ④ holds no new tax, so
    // ⑤ is last year's unpaid balance once; the capital part prints its balance with no movement.
    openCompany();
    const PrintData opened = printData();
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(opened.schedule5_1Cells[schedule5_1Cell(row, 1)],
                  closing.schedule5_1Cells[schedule5_1Cell(row, 5)] - unpaidMore(row, between))
            << "printed 別表五（一） row " << row;
    EXPECT_EQ(unpaid5_1(opened, 11, 5), -opened.schedule5_2Cells[24]);
    EXPECT_EQ((std::array{opened.capitalCells[1], opened.capitalCells[2], opened.capitalCells[3]}),
              (std::array<std::int32_t, 3>{2500000, 0, 0}));
    EXPECT_EQ(opened.schedule5_2Part2Cells[taxGridCell(1, 2)], std::int32_t(closing.enterpriseTaxValues[8]));
    const QStringList page = printedTexts(form12().Command23);
    EXPECT_THAT(page, testing::Contains(fmtAmount(2500000)));
    EXPECT_THAT(page, testing::Not(testing::Contains(fmtAmount(500000))));
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// A year printed, then rolled over twice in a row without opening the year between: the new year's records are
// byte for byte those of a year rolled, opened with 会社呼出 and rolled again. The year between was never computed,
// yet it owes its own per-capita levies (the 18万円 rates: 県民税 50,000, 市民税 130,000), as it does once opened.
// By hand, the first year: income 5,978,000, 法人税額 22 % of it 1,315,160, the inhabitant taxes' base 1,315,000.
//   県民税 5 % 65,750 → 65,700, + 50,000 = 115,700, with 2,400 of last year's still unpaid: 計⑥ 118,100.
//   市民税 12.3 % 161,745 → 161,700, + 130,000 = 291,700.
// The third year's 前期 ①: 118,100 + 50,000 = 168,100 and 291,700 + 130,000 = 421,700.
TEST_F(CarryForward, TwoPressesInARowCarryWhatAYearOpenedBetweenThemCarries) {
    registerCompany();
    typeProfit(QStringLiteral("5,978,000"));
    click(form1().Command7);
    typeInto(*form7().cellBox(25), QStringLiteral("2,400")); // 県民税 前期 ①
    click(form7().Command19);
    const PrintData closing = printData();
    ASSERT_EQ(closing.schedule5_2Cells[54], 118100);
    ASSERT_EQ(closing.schedule5_2Cells[78], 291700);
    const Disk printed = readDisk();

    // Each way from the printed year, the program started afresh on it with the company opened.
    auto thirdYear = [&](bool openBetween) {
        destroyAllForms();
        closeSharedHandle();
        writeDisk(printed);
        openCompany();
        rollOver();
        if (openBetween)
            openCompany();
        rollOver();
        EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
        return readDisk();
    };
    const Disk twice = thirdYear(false);
    const Disk opened = thirdYear(true);
    EXPECT_EQ(twice, opened) << differences(twice, opened);

    // The third year opened and printed: both schedules carry the two years' taxes.
    openCompany();
    const PrintData third = printData();
    EXPECT_EQ(third.schedule5_2Cells[25], 168100); // 県民税 前期 ①
    EXPECT_EQ(third.schedule5_2Cells[55], 421700); // 市民税 前期 ①
    EXPECT_EQ(unpaid5_1(third, 12, 1), -168100);   // 未納県民税 ①
    EXPECT_EQ(unpaid5_1(third, 13, 1), -421700);   // 未納市民税 ①
    const QStringList s52 = printedTexts(form12().Command7), s51 = printedTexts(form12().Command23);
    for (const char *amount : {"168,100", "421,700"}) {
        EXPECT_THAT(s52, testing::Contains(QString::fromLatin1(amount)));
        EXPECT_THAT(s51, testing::Contains(QString::fromLatin1(amount)));
    }
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// A loss year printed, then its profit corrected in 別表四 alone: the rollover carries the corrected loss.
TEST_F(CarryForward, ALossCorrectedInScheduleFourAfterAPrintIsTheOneCarried) {
    registerCompany();
    typeProfit(QStringLiteral("-1,000,000"));
    ASSERT_EQ(printData().sched7Amounts[s7::currentLoss], 1000000);
    typeProfit(QStringLiteral("-4,000,000"));
    rollOver();
    Schedule7Items items{};
    readSchedule7(code, items);
    EXPECT_EQ(items[12], 4000000); // 期首前１年前 控除未済
    EXPECT_EQ(items[s7::outstandingTotal], 4000000);
}

// The start years around the change of the loss's life. A loss in the row that has just run out and in the oldest
// row still alive, an income of 3,000,000: 別表四 deducts what 別表七 deducts, the row run out deducts and carries
// nothing, and the new year carries nothing of it.
TEST_F(CarryForward, ALossDeductsAndCarriesWithinItsLifeOnly) {
    struct Case {
        int year, month;
        int oldestAlive; // years back
    } cases[] = {
        {17, 4, 5}, {17, 1, 5}, {18, 4, 5}, {18, 1, 5}, {19, 4, 6},
        {19, 1, 5}, {20, 4, 7}, {20, 1, 6}, {21, 4, 7}, {21, 1, 7},
    };
    // Oldest first, the row k holds the year 7 − k back.
    auto rowBack = [](int yearsBack) { return schedule7Rows[std::size_t(7 - yearsBack)]; };
    for (const Case &c : cases) {
        ++code; // a company of its own
        SCOPED_TRACE(testing::Message() << "平成" << c.year << "." << c.month);
        registerCompany(c.year, c.month);
        typeProfit(QStringLiteral("3,000,000"));
        click(form1().Command8); // 別表六外
        const bool runOut = c.oldestAlive < 7;
        if (runOut)
            typeInto(form8().schedule7Box(rowBack(c.oldestAlive + 1).outstanding), QStringLiteral("500,000"));
        typeInto(form8().schedule7Box(rowBack(c.oldestAlive).outstanding), QStringLiteral("2,000,000"));
        click(form8().Command2);

        const PrintData d = printData();
        EXPECT_EQ(d.schedule4Cells[48], 2000000);               // 別表四 36
        EXPECT_EQ(d.sched7Amounts[s7::deductedTotal], 2000000); // 別表七 当期控除 計
        EXPECT_EQ(d.schedule4Cells[52], 1000000);               // 所得金額
        EXPECT_EQ(d.sched7Amounts[s7::carriedTotal], 0);
        if (runOut) {
            EXPECT_EQ(d.sched7Amounts[rowBack(c.oldestAlive + 1).deducted], 0);
            if (rowBack(c.oldestAlive + 1).carried) {
                EXPECT_EQ(d.sched7Amounts[rowBack(c.oldestAlive + 1).carried], 0);
            }
        }

        rollOver();
        Schedule7Items next{};
        readSchedule7(code, next);
        for (const Schedule7Row &row : schedule7Rows)
            EXPECT_EQ(next[row.outstanding], 0) << "item " << row.outstanding;
        svc.takeShown();
    }
}

} // namespace
} // namespace hz::test
