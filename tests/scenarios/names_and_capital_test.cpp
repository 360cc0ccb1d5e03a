// What the filer gave, through the windows onto the printed pages: 別表五（二）'s other-tax rows under the names typed
// for them in 別表五（二）の２, and 第六号様式's 期末現在の資本金等の額 with the capital part of 別表五（一）Ⅱ.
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

// 第六号様式's 期末現在の資本金等の額 and its 合計額: the registered capital with 別表五（一）Ⅱ's 差引合計額 ④ as the
// capital window computed it; 別表五（一）'s page prints the same ④. A company that never kept the capital part
// prints its capital alone, whatever the capital window showed for the company before.
TEST_F(NamesAndCapital, CapitalReserveCountsInThePrefecturalReturnsCapital) {
    struct Case {
        const char *what;
        std::int32_t code;
        std::int32_t capitalMillions;
        const char *reserveAtStart; // 資本準備金 ①, nullptr where the capital window is never opened
        const char *reserveAdded;   // ③
        const char *capitalPart;    // ④ of 差引合計額 on 別表五（一）, as printed
        const char *printed;        // 資本金等の額, digit by digit
    };
    const Case cases[] = {
        // 20,000,000 + (4,000,000 − 0 + 1,000,000) = 25,000,000.
        {"a capital reserve", 3, 20, "4,000,000", "1,000,000", "5,000,000", "25000000"},
        {"no capital part", 4, 30, nullptr, nullptr, "", "30000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        registerSampleCompany(c.code, QStringLiteral("株式会社資本%1").arg(c.code),
                              QStringLiteral("カブシキガイシャシホン"), c.capitalMillions, 4);
        if (c.reserveAtStart) {
            click(form1().Command15); // 資本積立
            typeInto(form11().Text2, QString::fromUtf8(c.reserveAtStart));
            typeInto(form11().Text4, QString::fromUtf8(c.reserveAdded));
            click(form11().Command1); // 計算実行
        }
        const PrintJobLog prefectural = printedPage(&Form12::Command3);
        EXPECT_EQ(row(prefectural, 33, 150, 186), QString::fromUtf8(c.printed)); // 資本金等の額
        EXPECT_EQ(row(prefectural, 45, 150, 186), QString::fromUtf8(c.printed)); // 合計額

        // 別表五（一）'s 差引合計額, column ④, from x 142 on its line at 277.
        const PrintJobLog schedule5_1 = printedPage(&Form12::Command23);
        EXPECT_EQ(row(schedule5_1, 277, 142, 192), QString::fromUtf8(c.capitalPart));
    }
}

} // namespace
} // namespace hz::test
