// What the filer gave, through the windows onto the printed pages: 別表五（二）'s other-tax rows under the names typed
// for them in 別表五（二）の２, and both local returns' 期末現在の資本金等の額 with the capital part of 別表五（一）Ⅱ.
//
// Rates of the "とりあえず１８万円" preset; each company is registered with its capital through "百万".

#include "app/Form1.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form11.h"
#include "schedules/more/Form13.h"
#include "tests/print/local_return_rows.h"
#include "tests/scenarios/print_window.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace hz::test {
namespace {

class NamesAndCapital : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
    }
};

// What 別表五（二） prints in one cell of its upper table: the texts between the rules at left and right, in the 6 mm
// line whose top rule is at top, joined in the order printed (a name set on two lines reads as one).
QString cell(const PrintJobLog &job, double left, double right, double top) {
    QString s;
    for (const PrintOp &t : job.texts())
        if (t.x >= left && t.x < right && t.y >= top && t.y < top + 6)
            s += t.text;
    return s;
}

// The four rows of 別表五（二）の２ the filer names, typed as a filer would: three taxes paid and expensed
// in the year (② = ⑤, so ⑥ is empty), and the 源泉所得税 row, which 別表六 fills, given another name.
TEST_F(NamesAndCapital, OtherTaxRowsPrintUnderTheNamesTypedForThem) {
    registerSampleCompany(3, QStringLiteral("株式会社桜井商会"), QStringLiteral("カブシキガイシャサクライショウカイ"),
                          10, 4);
    struct Row {
        TextBox Form13::*name;
        TextBox Form13::*arisen;   // ②, nullptr for the row 別表六 fills
        TextBox Form13::*expensed; // ⑤
        const char *amount;        // typed in ② and ⑤, printed grouped in both
        double lineTop;            // the page's line: 23, 24, 29, 30
    };
    const std::array<Row, 4> rows = {{
        {&Form13::Text46, &Form13::Text76, &Form13::Text79, "120,000", 182},
        {&Form13::Text54, &Form13::Text34, &Form13::Text31, "39,500", 188},
        {&Form13::Text60, nullptr, nullptr, "", 218},
        {&Form13::Text92, &Form13::Text90, &Form13::Text87, "15,000", 224},
    }};
    struct Case {
        const char *what;
        std::array<const char *, 4> typed;
        std::array<const char *, 4> printed;
    };
    const Case cases[] = {
        {"renamed",
         {"固定資産税", "自動車税", "交通反則金", "過少申告加算税"},
         {"固定資産税", "自動車税", "交通反則金", "過少申告加算税"}},
        // A row left without a name keeps the form's own; line 30 has none.
        {"names emptied", {"", "", "", ""}, {"印紙税外", "消　費　税", "源泉所得税", ""}},
        // The window's own names are the form's, set as the form sets them.
        {"the window's names", {"印紙税外", "消費税", "源泉所得税", ""}, {"印紙税外", "消　費　税", "源泉所得税", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        click(form1().Command14); // 五（二）２
        Form13 &w = form13();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            typeInto(w.*rows[i].name, QString::fromUtf8(c.typed[i]));
            if (rows[i].arisen) {
                typeInto(w.*rows[i].arisen, QString::fromUtf8(rows[i].amount));
                typeInto(w.*rows[i].expensed, QString::fromUtf8(rows[i].amount));
            }
        }
        click(w.Command20); // 計算実行

        const PrintJobLog job = printedPage(&Form12::Command7);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row &r = rows[i];
            SCOPED_TRACE(c.printed[i]);
            EXPECT_EQ(cell(job, 39, 66, r.lineTop), QString::fromUtf8(c.printed[i]));
            EXPECT_EQ(cell(job, 92, 112, r.lineTop), QString::fromUtf8(r.amount));  // ②
            EXPECT_EQ(cell(job, 152, 172, r.lineTop), QString::fromUtf8(r.amount)); // ⑤
            EXPECT_EQ(cell(job, 172, 192, r.lineTop), QString());                   // ⑥ = ② − ⑤
        }
        // 過少申告加算税 is wider than its cell at the page's 11 pt: it prints whole, smaller.
        if (QString::fromUtf8(c.printed[3]) == QStringLiteral("過少申告加算税")) {
            for (const PrintOp &t : job.texts()) {
                if (t.x >= 39 && t.x < 66 && t.y >= 224 && t.y < 230) {
                    EXPECT_LT(t.size, 11) << t.text.toStdString();
                }
            }
        }
    }
}

// 期末現在の資本金等の額 of both local returns, line by line as the forms read it: 資本の金額又は出資金額 the
// registered capital, 資本積立金額 別表五（一）Ⅱ's 差引合計額 ④ as the capital window computed it (別表五（一）'s page
// prints the same ④), 合計額 the two together. 第二十号様式 and its input copy place each figure by its own width.
// A company that never kept the capital part prints its capital alone, whatever the capital window showed before.
TEST_F(NamesAndCapital, BothLocalReturnsPrintTheCapitalItsReservesAndTheirSumEachOnItsLine) {
    struct Typed {
        TextBox Form11::*box;
        const char *text;
    };
    struct Case {
        const char *what;
        std::int32_t code;
        std::int32_t capitalMillions;
        std::vector<Typed> capitalWindow; // typed into "資本積立", then 計算実行; none where it is never opened
        const char *capitalPart;          // ④ of 差引合計額 on 別表五（一）, as printed
        std::array<const char *, 3> digits;   // 第六号様式's three lines, digit by digit
        std::array<const char *, 3> municipal; // 第二十号様式's three lines
        std::array<double, 3> municipalX;
    };
    const Case cases[] = {
        // 資本準備金 4,000,000 − 0 + 1,000,000 = 5,000,000 beside a capital of 20,000,000.
        {"a capital reserve", 3, 20, {{&Form11::Text2, "4,000,000"}, {&Form11::Text4, "1,000,000"}}, "5,000,000",
         {"20000000", "5000000", "25000000"}, {"20,000,000", "5,000,000", "25,000,000"}, {167, 168, 167}},
        {"no capital part", 4, 30, {}, "", {"30000000", "", "30000000"}, {"30,000,000", "", "30,000,000"},
         {167, 0, 167}},
        // A row the filer names, raised by 6,000,000 during the year: the sum reaches eight digits.
        {"a named row raised in the year", 6, 5, {{&Form11::Text8, "その他資本剰余金"}, {&Form11::Text11, "6,000,000"}},
         "6,000,000", {"5000000", "6000000", "11000000"}, {"5,000,000", "6,000,000", "11,000,000"}, {168, 168, 167}},
    };
    constexpr std::array<double, 3> prefecturalY = {33, 39, 45};
    constexpr std::array<double, 3> municipalY = {45, 51, 57};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        registerSampleCompany(c.code, QStringLiteral("株式会社資本%1").arg(c.code),
                              QStringLiteral("カブシキガイシャシホン"), c.capitalMillions, 4);
        if (!c.capitalWindow.empty()) {
            click(form1().Command15); // 資本積立
            for (const Typed &t : c.capitalWindow)
                typeInto(form11().*t.box, QString::fromUtf8(t.text));
            click(form11().Command1); // 計算実行
        }
        const PrintJobLog prefectural = printedPage(&Form12::Command3);
        const PrintJobLog municipal = printedPage(&Form12::Command9);
        const PrintJobLog inputCopy = printedPage(&Form12::Command11);
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(row(prefectural, prefecturalY[k], 150, 186), QString::fromUtf8(c.digits[k]));
            for (const PrintJobLog *job : {&municipal, &inputCopy}) {
                EXPECT_EQ(row(*job, municipalY[k], 150, 200), QString::fromUtf8(c.municipal[k]));
                if (*c.municipal[k]) {
                    EXPECT_EQ(xOf(*job, QString::fromUtf8(c.municipal[k]), municipalY[k]), c.municipalX[k]);
                }
            }
        }

        // 別表五（一）'s 差引合計額, column ④, from x 142 on its line at 277.
        const PrintJobLog schedule5_1 = printedPage(&Form12::Command23);
        EXPECT_EQ(row(schedule5_1, 277, 142, 192), QString::fromUtf8(c.capitalPart));
    }
}

} // namespace
} // namespace hz::test
