// What the filer pays and gets back on the prefectural return, however the figures were booked: the interest levy
// (利子割) withheld in the year is credited whatever column of 別表五（二） paid it, and 別表四 adds back only what
// was expensed; interim payments beyond the year's taxes are claimed back as one positive amount for both taxes of
// the return; a refund year leaves no negative tax in 別表五（二）'s 確定 rows, in 別表五（一） or in the next year.
// Each path runs through the windows, 会社呼出 and the print window, against a hand computation.
//
// Rates of the "とりあえず１８万円" preset: 法人税 22 %; 事業税 5 % up to 4,000,000; 県民税 法人税割 5 % with 50,000
// 均等割; 市民税 法人税割 12.3 % with 130,000 均等割. Capital 10 million.

#include "app/Form1.h"
#include "core/numbers.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form20.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form5.h"
#include "schedules/core/Form6.h"
#include "schedules/core/schedule1.h"
#include "schedules/core/schedule5_1.h"
#include "schedules/more/Form7.h"
#include "schedules/more/schedule5_2.h"
#include "tests/print/local_return_rows.h"
#include "tests/scenarios/damage.h"
#include "tests/scenarios/interest_levy.h"
#include "tests/scenarios/interim_figures.h"
#include "tests/scenarios/printed_pages.h"
#include "tests/scenarios/registration.h"
#include "tests/scenarios/rollover_steps.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace hz::test {
namespace {

using Cells = std::vector<std::pair<int, const char *>>; // 別表五（二） cell and the text typed into it

class LevyAndRefunds : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
    }

    static void registerCompany(std::int32_t code) {
        registerSampleCompany(code, QStringLiteral("株式会社還付%1").arg(code),
                              QStringLiteral("カブシキガイシャカンプ"), 10, 4);
    }

    // 別表五（二） from the menu, the cells typed, its 計算実行.
    static void enterSchedule5_2(const Cells &cells) {
        click(form1().Command7);
        for (const auto &[cell, text] : cells)
            typeInto(*form7().cellBox(cell), QString::fromUtf8(text));
        click(form7().Command19);
    }

    // 別表四 from the menu: the profit, a levy typed on its line of the levy (4) when given, its 計算実行.
    static void enterProfit(const char *profit, const char *levyLine = "") {
        click(form1().Command5);
        typeInto(form5().Text5, QString::fromUtf8(profit));
        if (*levyLine)
            typeInto(form5().Text20, QString::fromUtf8(levyLine));
        click(form5().Command4);
    }

    // 別表一 from the menu, 中間申告の入力 with the six figures typed (an empty text leaves a box alone), 別表一's
    // 計算実行.
    static void enterInterim(const std::array<const char *, 6> &six) {
        click(form1().Command12);
        click(form3().Command9);
        const auto boxes = interimWindowBoxes();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (*six[i])
                typeInto(*boxes[i], QString::fromUtf8(six[i]));
        click(form20().Command1);
        click(form3().Command4);
    }

    // The prefectural column of 第六号様式, digits as printed ("▲" for a mark).
    static QString prefectural(const PrintJobLog &job, double y) { return row(job, y, 150, 186); }
};

// The levy of 10,000 withheld on deposit interest, paid out of the provision (③), as a suspense payment (④), as an
// expense (⑤), split between ④ and ⑤, or typed on 別表四's line of the levy with 別表五（二）'s row left empty. The
// credit is the levy withheld in every case; only 別表四's add-back, and with it the income, follows the booking.
TEST_F(LevyAndRefunds, TheLevyWithheldIsCreditedHoweverItWasBooked) {
    struct Case {
        const char *name;
        Cells levyRow;          // 別表五（二）'s 利子割 row (cells 32 ②, 33 ③, 34 ④, 35 ⑤)
        const char *levyLine;   // typed on 別表四's line 4
        std::int32_t addedBack; // 別表四 4, worked by hand
        std::int32_t income;    // 別表四 38 = 3,000,000 + the add-back
        const char *line8, *line12, *line16; // ⑧ 法人税割額; ⑫ and ⑯ in hundreds
    };
    // Income 3,000,000 → 法人税 660,000 → 法人税割 33,000; less the levy 23,000, nothing paid in the interim.
    // Income 3,010,000 → 法人税 662,200 → base 662,000 → 法人税割 33,100; less the levy 23,100.
    // Income 3,004,000 → 法人税 660,880 → base 660,000 → 法人税割 33,000.
    const Case cases[] = {
        {"paid out of the provision ③", {{32, "10,000"}, {33, "10,000"}}, "", 0, 3000000, "33000", "230", "230"},
        {"a suspense payment ④", {{32, "10,000"}, {34, "10,000"}}, "", 0, 3000000, "33000", "230", "230"},
        {"expensed ⑤", {{32, "10,000"}, {35, "10,000"}}, "", 10000, 3010000, "33100", "231", "231"},
        {"split ④ 6,000 and ⑤ 4,000",
         {{32, "10,000"}, {34, "6,000"}, {35, "4,000"}},
         "",
         4000,
         3004000,
         "33000",
         "230",
         "230"},
        {"typed on 別表四's line, the row empty", {}, "10,000", 10000, 3010000, "33100", "231", "231"},
    };
    std::int32_t code = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registerCompany(++code);
        enterSchedule5_2(c.levyRow);
        enterProfit("3,000,000", c.levyLine);
        openCompany(code);

        // 別表一 credits the levy withheld, on its screen and in its record; nothing is left to refund.
        EXPECT_EQ(form3().Text26.text(), QStringLiteral("10,000"));
        Schedule1Record rec;
        readSchedule1(code, rec);
        EXPECT_EQ(rec.C(4), 10000);
        EXPECT_EQ(rec.C(11), 0);

        click(form1().Command18); // 印刷: the load recomputes every schedule
        EXPECT_EQ(form12().data.schedule4Cells[8], c.addedBack) << "別表四 4";
        EXPECT_EQ(form12().data.schedule4Cells[52], c.income) << "別表四 38";
        const std::deque<PrintJobLog> jobs = printedLevyPages();
        ASSERT_EQ(jobs.size(), 3u);
        const PrintJobLog &ret = jobs[0];
        EXPECT_EQ(prefectural(ret, 111), QString::fromUtf8(c.line8));
        EXPECT_EQ(prefectural(ret, 128), "10000") << "⑪ 利子割額の控除額";
        EXPECT_EQ(prefectural(ret, 133), QString::fromUtf8(c.line12));
        EXPECT_EQ(prefectural(ret, 156), QString::fromUtf8(c.line16));
        EXPECT_EQ(prefectural(ret, 224), "10000") << "㉘ 利子割額";
        EXPECT_EQ(prefectural(ret, 235), "") << "㉚ nothing left over";
        EXPECT_EQ(prefectural(ret, 257), "") << "還付請求 利子割額";

        // 別表四の四 (② and ③, row 1 and 計) and 第九号の二様式 (東京 and 合計) claim what the return credits.
        const PrintJobLog &attachment = jobs[1], &statement = jobs[2];
        for (double y : {68.0, 99.0}) {
            EXPECT_EQ(row(attachment, y, 105, 139), "10,000") << "別表四の四 ② at " << y;
            EXPECT_EQ(row(attachment, y, 140, 175), "10,000") << "別表四の四 ③ at " << y;
        }
        EXPECT_EQ(row(statement, 170, 60, 101), "10,000"); // 東京, code 13
        EXPECT_EQ(row(statement, 269, 140, 182), "10,000");
    }
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// A levy expensed in 別表五（二） and then removed there (its row emptied, 計算実行 again) leaves 別表四's line of the
// levy and 別表一's credit with it: income 3,000,000, 法人税割 33,000 due whole.
TEST_F(LevyAndRefunds, ALevyRemovedFromSchedule5_2IsRemovedEverywhere) {
    constexpr std::int32_t code = 4;
    registerCompany(code);
    enterSchedule5_2({{32, "10,000"}, {35, "10,000"}});
    enterProfit("3,000,000");
    EXPECT_EQ(form5().Text20.text(), QStringLiteral("10,000"));
    enterSchedule5_2({{32, ""}, {35, ""}});
    EXPECT_EQ(form5().Text20.text(), QString());
    openCompany(code);
    click(form1().Command18);
    const PrintData &d = form12().data;
    EXPECT_EQ(d.schedule4Cells[8], 0) << "別表四 4";
    EXPECT_EQ(d.prefTaxValues[4], 0) << "別表一 控除利子割⑪";
    EXPECT_EQ(d.prefTaxValues[6], 33000) << "⑯";
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// 別表五（二）'s record damaged after the levy was credited: 別表一's compute says so and keeps the credit it holds,
// where 別表四's empty line of the levy, pushed into 別表一's box since, would take it away (the levy was a suspense
// payment, ④, so 別表四 adds nothing back).
TEST_F(LevyAndRefunds, ADamagedSchedule5_2RecordLeavesTheCreditAsHeld) {
    constexpr std::int32_t code = 5;
    registerCompany(code);
    enterSchedule5_2({{32, "10,000"}, {34, "10,000"}});
    enterProfit("3,000,000");
    openCompany(code);
    ASSERT_EQ(form3().Text26.text(), QStringLiteral("10,000"));
    svc.takeShown();

    damage(schedule5_2Path(code), Damage::badBytes);
    enterProfit("3,000,000"); // 別表四's line of the levy, empty, reaches 別表一's box
    click(form3().Command4);  // 別表一's 計算実行
    const std::vector<std::string> shown = svc.takeShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.front().find("別表一"), std::string::npos);
    EXPECT_EQ(form3().Text26.text(), QStringLiteral("10,000"));
    Schedule1Record rec;
    readSchedule1(code, rec);
    EXPECT_EQ(rec.C(4), 10000);
    EXPECT_EQ(rec.C(6), 23000) << "⑯ 33,000 less the levy";
}

// Interim payments typed in 中間申告の入力 beyond the year's taxes. Profit 1,000,000: 事業税 50,000; 法人税 220,000,
// 法人税割 11,000 and 均等割 50,000.
//   事業税 interim 161,300: 申告事業税額 −111,300, refunded.
//   県民税 interim 法人税割 110,000: ⑯ 11,000 − 110,000 = −99,000, ㉑ −99,000 + 50,000 = −49,000, refunded.
//   県民税 interim 法人税割 71,500: ⑯ −60,500, ㉑ −10,500; with the 事業税 refund the claim is 121,800.
// The claim prints without a mark; ㉑ and ㉓ keep theirs.
TEST_F(LevyAndRefunds, TheInterimRefundClaimsWhatEitherTaxOfTheReturnRefunds) {
    struct Case {
        const char *name;
        const char *enterpriseInterim, *prefecturalInterim;
        const char *line21, *line23, *claim;
    };
    const Case cases[] = {
        {"the enterprise tax", "161,300", "", "610", "61000", "111300"},
        {"the prefectural tax", "", "110,000", "▲490", "▲49000", "49000"},
        {"both", "161,300", "71,500", "▲105", "▲10500", "121800"},
        {"neither", "", "", "610", "61000", ""},
    };
    std::int32_t code = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registerCompany(++code);
        enterProfit("1,000,000");
        enterInterim({"", c.prefecturalInterim, "", c.enterpriseInterim, "", ""});
        openCompany(code);

        click(form1().Command18);
        PrintRecorder recorder;
        click(form12().Command3);
        ASSERT_EQ(recorder.jobs.size(), 1u);
        const PrintJobLog &ret = recorder.jobs[0];
        EXPECT_EQ(prefectural(ret, 183), QString::fromUtf8(c.line21)) << "㉑";
        EXPECT_EQ(prefectural(ret, 194), QString::fromUtf8(c.line23)) << "㉓";
        EXPECT_EQ(prefectural(ret, 252), QString::fromUtf8(c.claim)) << "還付請求 中間納付額";
    }
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// A deficit year whose interim inhabitant taxes, paid and expensed, exceed the year's: both taxes are refunded, so
// their 確定 rows stay empty; what is left unpaid is last year's rest alone, on 別表五（二）'s 計 ⑥ and 別表五（一）'s
// unpaid rows alike, and the next year starts with it, never with a refund as a negative tax.
//
// Profit −500,000; the interim taxes expensed are added back (別表四 3, 300,000): a loss of 200,000, no 法人税.
// 県民税 interim 100,000 = 法人税割 75,000 + 均等割 25,000 (half of 50,000): ⑯ −75,000, ⑳ 25,000, ㉑ −50,000.
// 市民税 interim 200,000 = 法人税割 135,000 + 均等割 65,000: ⑬ −135,000, ⑰ 65,000, ⑳ −70,000.
// Last year's 県民税 30,000 and 市民税 60,000 are still unpaid at the year's end.
TEST_F(LevyAndRefunds, ADeficitYearWithInterimInhabitantTaxesPrintedAndRolled) {
    constexpr std::int32_t code = 3;
    registerCompany(code);
    enterSchedule5_2({{25, "30,000"},    // 県民税 前期 ①
                      {38, "100,000"},   //        中間 ②
                      {41, "100,000"},   //             ⑤
                      {55, "60,000"},    // 市民税 前期 ①
                      {62, "200,000"},   //        中間 ②
                      {65, "200,000"}}); //             ⑤
    enterProfit("-500,000");
    openCompany(code);

    // 別表一 from the menu, then 別表五（一）'s own 計算実行: its unpaid inhabitant taxes of the year hold no refund.
    click(form1().Command12);
    click(form1().Command6);
    click(form6().Command1);
    const Schedule5_1Record s51Record = readSchedule5_1(code);
    EXPECT_EQ(s51Record.cells[schedule5_1Cell(12, 4) - 1], 0) << "未納県民税 ④";
    EXPECT_EQ(s51Record.cells[schedule5_1Cell(13, 4) - 1], 0) << "未納市民税 ④";

    click(form1().Command18);
    const PrintData &d = form12().data;
    EXPECT_EQ(d.schedule4Cells[52], -200000) << "別表四 38";
    EXPECT_EQ(d.prefTaxValues[10], -50000) << "県民税 ㉑";
    EXPECT_EQ(d.muniTaxValues[9], -70000) << "市民税 ⑳";
    PrintRecorder recorder;
    click(form12().Command7);  // 別表五（二）
    click(form12().Command23); // 別表五（一）
    click(form12().Command3);  // 法人県民税
    ASSERT_EQ(recorder.jobs.size(), 3u);
    const PrintJobLog &s52 = recorder.jobs[0], &s51 = recorder.jobs[1];
    struct Tax {
        const char *name;
        double finalY, totalY, unpaidY; // 別表五（二） 確定 and 計 lines, 別表五（一）'s 未納 row
        const char *unpaid;
    };
    for (const Tax &t : {Tax{"県民税", 102, 108, 218, "30,000"}, Tax{"市民税", 133, 139, 224, "60,000"}}) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(schedule5_2Column(s52, 2, t.finalY), "") << "確定 ②";
        EXPECT_EQ(schedule5_2Column(s52, 6, t.finalY), "") << "確定 ⑥";
        EXPECT_EQ(schedule5_2Column(s52, 6, t.totalY), t.unpaid) << "計 ⑥";
        EXPECT_EQ(printedIn(s51, 167, 192, t.unpaidY), t.unpaid) << "別表五（一） 未納 ⑤";
    }
    EXPECT_EQ(prefectural(recorder.jobs[2], 252), "50000") << "還付請求 中間納付額";

    // Rolled over and opened: each tax's 前期 ① is last year's rest, printed as the new year's.
    const std::string question = (QStringLiteral("株式会社還付3") + QStringLiteral("　を更新しますか")).toStdString();
    EXPECT_EQ(rollOverOpenCompany(svc), std::vector<std::string>{question + ": " + question});
    const Schedule5_2Cells rolled = readSchedule5_2File(code);
    EXPECT_EQ((std::array{cellAt(rolled, 1), cellAt(rolled, 25), cellAt(rolled, 55)}),
              (std::array<std::int32_t, 3>{0, 30000, 60000}));
    openCompany(code);
    click(form1().Command18);
    PrintRecorder next;
    click(form12().Command7);
    ASSERT_EQ(next.jobs.size(), 1u);
    EXPECT_EQ(schedule5_2Column(next.jobs[0], 1, 84), "30,000") << "県民税 前期 ①";
    EXPECT_EQ(schedule5_2Column(next.jobs[0], 1, 121), "60,000") << "市民税 前期 ①";
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

} // namespace
} // namespace hz::test
