// The printed return agrees with itself: 別表五（二）'s 確定 rows and 計 ⑥ carry 別表一's taxes of the year, and
// 別表五（一）'s unpaid taxes follow them, whatever order the filer pressed the windows in. Each path ends in 印刷 and
// reads the three pages back.
//
// Rates of the "とりあえず１８万円" preset: 法人税 22 % up to 8,000,000, 県民税 法人税割 5 % with 50,000 均等割,
// 市民税 法人税割 12.3 % with 130,000 均等割.

#include "app/Form1.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/records.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form5.h"
#include "schedules/core/schedule1.h"
#include "schedules/more/Form14.h"
#include "schedules/more/Form7.h"
#include "schedules/more/schedule5_2.h"
#include "tests/print/page_items.h"
#include "tests/scenarios/printed_pages.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"

#include <QFile>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>

namespace hz::test {
namespace {

constexpr std::int32_t kCode = 5;
const QString kName = QStringLiteral("株式会社確定商事");

using Taxes = std::array<std::int64_t, 3>; // 法人税, 県民税, 市民税

// Where each tax stands on the printed pages, and 別表一's figure for it as the print window loaded it from
// 別表一's record (the figure 別表一's page and the local returns print).
struct TaxOnPages {
    const char *name;
    double finalY;  // 別表五（二） 確定 line (4, 10, 15), top of its amounts
    double totalY;  // 別表五（二） 計 line (5, 11, 16)
    double unpaidY; // 別表五（一） 未納 row
    std::int64_t (*schedule1)(const PrintData &);
};
const TaxOnPages kTaxes[] = {
    {"法人税", 65, 71, 212, [](const PrintData &d) { return std::int64_t(std::max(d.sched1Amounts[5], 0)); }},
    {"県民税", 102, 108, 218, [](const PrintData &d) { return std::int64_t(d.prefTaxValues[10]); }},
    {"市民税", 133, 139, 224, [](const PrintData &d) { return std::int64_t(d.muniTaxValues[9]); }},
};

// The three pages of one 印刷.
struct Printed {
    PrintJobLog schedule1, schedule5_2, schedule5_1;
    PrintData data;
};

class ConfirmedTaxes : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
        registerSampleCompany(kCode, kName, QStringLiteral("カブシキガイシャカクテイショウジ"), 10, 9);
        svc.takeShown();
    }

    // 別表四 from the menu, the year's profit, its 計算実行.
    static void enterProfit(const QString &profit) {
        click(form1().Command5);
        typeInto(form5().Text5, profit);
        click(form5().Command4);
    }

    // 印  刷, then 別表一, 別五（二） and 別五（一）.
    static Printed print() {
        click(form1().Command18);
        PrintRecorder recorder;
        click(form12().Command12);
        click(form12().Command7);
        click(form12().Command23);
        EXPECT_EQ(recorder.jobs.size(), 3u);
        if (recorder.jobs.size() != 3u)
            return {};
        return {recorder.jobs[0], recorder.jobs[1], recorder.jobs[2], form12().data};
    }

    // Every page carries 別表一's taxes: 別表五（二）'s 確定 ② and 計 ⑥ (nothing of last year and no interim payment
    // is left unpaid in these paths), 別表五（一）'s 未納 ⑤, and 別表一's own page in hundreds; the taxes are those
    // worked out by hand where given.
    void expectReturnAgrees(const Printed &p, std::optional<Taxes> byHand = std::nullopt) {
        for (std::size_t i = 0; i < std::size(kTaxes); ++i) {
            const TaxOnPages &t = kTaxes[i];
            SCOPED_TRACE(t.name);
            const std::int64_t tax = t.schedule1(p.data);
            if (byHand) {
                EXPECT_EQ(tax, (*byHand)[i]) << "別表一";
            }
            const std::string shown = fmtAmount(tax).toStdString();
            EXPECT_EQ(schedule5_2Column(p.schedule5_2, 2, t.finalY), shown) << "別表五（二） 確定 ②";
            EXPECT_EQ(schedule5_2Column(p.schedule5_2, 6, t.finalY), shown) << "別表五（二） 確定 ⑥";
            EXPECT_EQ(schedule5_2Column(p.schedule5_2, 6, t.totalY), shown) << "別表五（二） 計 ⑥";
            EXPECT_EQ(printedIn(p.schedule5_1, 167, 192, t.unpaidY), shown) << "別表五（一） 未納 ⑤";
        }
        // 別表一's line 15, 差引確定法人税額, in hundreds in six boxes.
        QString hundreds = QString::number(std::max<std::int32_t>(p.data.sched1Amounts[5], 0) / 100);
        hundreds = hundreds == QStringLiteral("0") ? QString() : hundreds;
        EXPECT_EQ(boxRow(p.schedule1, 60, 189, 6), hundreds.rightJustified(6, QLatin1Char('.')));
        EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
    }
};

const Taxes kOnProfit5432100 = {1195000, 109700, 276900};

// The README's first steps: registration, 別表四 with its 計算実行, the menu's 別表一, then 印刷.
TEST_F(ConfirmedTaxes, FirstStepsPrintSchedule1sTaxesOnEveryPage) {
    enterProfit(QStringLiteral("5,432,100"));
    click(form1().Command12);
    const Printed p = print();
    expectReturnAgrees(p, kOnProfit5432100);
    // The record says what was printed.
    const Schedule5_2Cells saved = readSchedule5_2File(kCode);
    EXPECT_EQ((Taxes{cellAt(saved, 14), cellAt(saved, 44), cellAt(saved, 68)}), kOnProfit5432100);
}

// 別表一's 計算実行, then 別表五（二） from the menu: it shows the taxes just computed, and its 計算実行 saves them,
// whatever its boxes were given since.
TEST_F(ConfirmedTaxes, Schedule5_2FromTheMenuShowsAndSavesTheTaxesJustComputed) {
    enterProfit(QStringLiteral("5,432,100"));
    click(form1().Command12);
    click(form3().Command4);
    click(form1().Command7);
    Form7 &w = form7();
    EXPECT_EQ((QStringList{w.Text24.text(), w.Text86.text(), w.Text76.text()}),
              (QStringList{"1,195,000", "109,700", "276,900"}));
    // Before any compute of its own, the rows' ⑥ and 計 ⑥ already follow them: nothing of last year is unpaid.
    for (int cell : {18, 24, 48, 54, 72, 78})
        EXPECT_EQ(w.cellBox(cell)->text(), w.cellBox(cell < 48 ? 14 : cell < 72 ? 44 : 68)->text()) << cell;
    // A preset pressed over them changes nothing while 別表一 has saved the year's taxes.
    click(w.Command23); // １８万円
    click(w.Command19);
    EXPECT_EQ((QStringList{w.Text24.text(), w.Text86.text(), w.Text76.text()}),
              (QStringList{"1,195,000", "109,700", "276,900"}));
    const Schedule5_2Cells saved = readSchedule5_2File(kCode);
    EXPECT_EQ((Taxes{cellAt(saved, 14), cellAt(saved, 44), cellAt(saved, 68)}), kOnProfit5432100);
    expectReturnAgrees(print(), kOnProfit5432100);
}

// 別表一 only shown from the menu, then a 中間 row of 別表五（二） filled and computed: the print takes the interim
// payment into 別表一 and 別表五（二）'s 確定 row follows what 別表一 then saves.
TEST_F(ConfirmedTaxes, AnInterimRowComputedAfterSchedule1WasOnlyShown) {
    enterProfit(QStringLiteral("5,432,100"));
    click(form1().Command12);
    click(form1().Command7);
    typeInto(form7().Text18, QStringLiteral("300,000")); // 法人税 中間 ②
    typeInto(form7().Text21, QStringLiteral("300,000")); //          ⑤
    click(form7().Command19);
    const Printed p = print();
    expectReturnAgrees(p);
    EXPECT_EQ(p.data.sched1Amounts[4], 300000) << "別表一's 中間法人税額";
    EXPECT_LT(p.data.sched1Amounts[5], 1195000);
}

// A print, the profit corrected in 別表四, a second print: 別表五（二） follows the new taxes, not the first print's.
TEST_F(ConfirmedTaxes, TheProfitCorrectedAfterAPrint) {
    enterProfit(QStringLiteral("5,432,100"));
    click(form1().Command12);
    expectReturnAgrees(print(), kOnProfit5432100);
    enterProfit(QStringLiteral("6,000,000"));
    // 1,320,000; 66,000 + 50,000; 162,300 + 130,000.
    expectReturnAgrees(print(), Taxes{1320000, 116000, 292300});
}

// The bulk input right after registration, with last year's taxes paid this year: each was unpaid at the year's
// start, so its 前期 row closes at 0 and only this year's tax is left unpaid.
TEST_F(ConfirmedTaxes, TheBulkInputWithLastYearsTaxesPaidThisYear) {
    click(form1().Command19); // 一 括入 力
    Form14 &b = form14();
    typeInto(b.Text2, QStringLiteral("5,432,100"));
    typeInto(b.Text39, QStringLiteral("400,000")); // 損金計上法人税
    typeInto(b.Text45, QStringLiteral("70,000"));  // 損金計上県民税
    typeInto(b.Text51, QStringLiteral("150,000")); // 損金計上市民税
    click(b.Command1);
    const Printed p = print();
    expectReturnAgrees(p);
    struct PreviousYear {
        double y;
        const char *paid;
    };
    for (const PreviousYear &row : {PreviousYear{53, "400,000"}, PreviousYear{84, "70,000"}, {121, "150,000"}}) {
        SCOPED_TRACE(row.paid);
        EXPECT_EQ(schedule5_2Column(p.schedule5_2, 1, row.y), row.paid) << "①";
        EXPECT_EQ(schedule5_2Column(p.schedule5_2, 5, row.y), row.paid) << "⑤";
        EXPECT_EQ(schedule5_2Column(p.schedule5_2, 6, row.y), "") << "⑥";
    }
    // Opened again, the bulk input applies what it loads: the rows stay as they are.
    click(form1().Command19);
    EXPECT_EQ(schedule5_2Column(print().schedule5_2, 1, 53), "400,000");
}

// 別表一's record unreadable: 別表五（二） says so once, under its own title, and keeps the 確定 figures of its own
// record; with no 別表一 record at all, the saved figures stay without a word.
TEST_F(ConfirmedTaxes, WithoutSchedule1sRecordSchedule5_2KeepsItsOwnFigures) {
    enterProfit(QStringLiteral("5,432,100"));
    click(form1().Command12);
    click(form1().Command7);
    click(form7().Command19);
    const QByteArray saved = readFile(schedule5_2Path(kCode));

    struct Case {
        const char *name;
        std::optional<QByteArray> schedule1; // nothing: no record
        std::vector<std::string> said;
    };
    const QString path = schedule1Path(kCode);
    const Case cases[] = {
        {"unreadable",
         lines({QStringLiteral("壊れた")}),
         {"別表五（二）: " + path.toStdString() + " を読み込めません。\n型が一致しません。"}},
        {"missing", std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.schedule1)
            writeFile(path, *c.schedule1);
        else
            QFile::remove(hostPath(path));
        click(form1().Command7); // its DATA twice
        EXPECT_EQ(svc.takeShown(), c.said);
        Form7 &w = form7();
        EXPECT_EQ((QStringList{w.Text24.text(), w.Text86.text(), w.Text76.text()}),
                  (QStringList{"1,195,000", "109,700", "276,900"}));
        click(w.Command19);
        EXPECT_EQ(svc.takeShown(), c.said);
        EXPECT_EQ(readFile(schedule5_2Path(kCode)), saved);
    }
}

} // namespace
} // namespace hz::test
