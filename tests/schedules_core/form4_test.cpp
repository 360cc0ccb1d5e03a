/*
 * Tests the schedule 2 window (Form4), whose company code in Text1 picks the record file. Command1
 * saves a 34-line record, Command7 (DATA) reads it back and works the percentage out again,
 * Command2 and Command3 fill the top-three and percentage boxes, and Command10 shows the main
 * menu. Each test starts from the fixture's data folder. Failures are seen through the message
 * boxes svc records, all titled for schedule 2. Beeps and events show whether a save went through.
 */
#include "app/Form1.h"
#include "core/paths.h"
#include "schedules/core/Form4.h"
#include "schedules/core/schedule2.h"
#include "tests/support/fixture.h"

namespace hz::test {
namespace {

// The record for company code 5, which every test types into Text1. Company 6's record at 193 has
// the same stem, so the code is appended to it.
const QString kFile = QStringLiteral("c:\\法人税\\別表\\10205.txt");

class Schedule2Window : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        // The data folder must exist before any save; FailuresShowTheSchedule2Box removes it to
        // force the path error.
        ensureDataRoot();
    }
    // A record of company 5 with two shareholders.
    void record(const QString &total, const QString &topThree, const QString &percent) {
        writeFile(kFile, lines({"\"非同族会社\"", "\"1\"",      "\"2\"", "\"\"", "\"\"", "\"\"",     "\"\"",
                                "\"東京都\"",     "\"大阪府\"", "\"\"",  "\"\"", "\"\"", "\"\"",     "\"山田太郎\"",
                                "\"山田花子\"",   "\"\"",       "\"\"",  "\"\"", "\"\"", "\"本人\"", "\"妻\"",
                                "\"\"",           "\"\"",       "\"\"",  "\"\"", total,  topThree,   percent,
                                "1500000",        "500000",     "0",     "0",    "0",    "0"}));
    }
};

// With no issued total typed, the save takes the holdings' sum for it.
TEST_F(Schedule2Window, SaveTotalsTheHoldingsAndWritesTheRecord) {
    Form4 &f = form4();
    f.Text1.setText(QStringLiteral("5"));
    f.Text8.setText(QStringLiteral("山田太郎"));
    f.Text10.setText(QStringLiteral("600"));
    f.Text31.setText(QStringLiteral("300"));
    f.Text32.setText(QStringLiteral("100"));
    f.Text3.setText(QStringLiteral("900"));
    f.Text4.setText(QStringLiteral("90"));
    click(f.Command1);

    EXPECT_EQ(f.Text2.text(), QStringLiteral("1,000"));
    EXPECT_EQ(f.Text3.text(), QStringLiteral("900"));
    EXPECT_EQ(f.Text4.text(), QStringLiteral("90"));
    // Exactly one beep and no box shows the save succeeded.
    EXPECT_EQ(svc.events, QStringList{"beep"});
    // A fresh window: "1" and "本　　人" in row 1, one blank elsewhere, "0" holdings.
    EXPECT_EQ(readFile(kFile), lines({"\"同族会社\"",
                                      "\"1\"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\"山田太郎\"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\"本　　人\"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "\" \"",
                                      "1000",
                                      "900",
                                      "90",
                                      "600",
                                      "300",
                                      "100",
                                      "0",
                                      "0",
                                      "0"}));

    // Then DATA shows the percentage worked out from the holdings.
    f.Text4.setText(QString());
    // Text4 was emptied, so the 90 shown can only come from the figures: 900 of 1,000 is 90
    // percent.
    click(f.Command7);
    EXPECT_EQ(f.Text4.text(), QStringLiteral("90"));
    snapshot(f, QStringLiteral("form4"));
}

// The rows list only the shareholders the test rests on: a typed issued total stays, through the save and DATA, and
// the percentage is worked out from it. A total that is no number counts as none typed.
TEST_F(Schedule2Window, TheIssuedTotalTypedIsKept) {
    // "0" and "abc" both fall back to the holdings' sum 400 + 300 + 200 = 900, so 900 of 900 gives
    // 100. "1,000" is kept, so 900 of 1,000 gives 90.
    struct Case {
        const char *typed;
        const char *saved, *shown, *percent;
    } cases[] = {{"1,000", "1000", "1,000", "90"}, {"0", "900", "900", "100"}, {"abc", "900", "900", "100"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Form4 &f = form4();
        f.Text1.setText(QStringLiteral("5"));
        f.Text10.setText(QStringLiteral("400"));
        f.Text31.setText(QStringLiteral("300"));
        f.Text32.setText(QStringLiteral("200"));
        f.Text2.setText(QString::fromUtf8(c.typed));
        f.Text3.setText(QStringLiteral("900"));
        click(f.Command1);
        EXPECT_EQ(f.Text2.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(readFile(kFile).split('\n')[25], QByteArray(c.saved) + '\r');
        f.Text2.setText(QString());
        click(f.Command7);
        EXPECT_EQ(f.Text2.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(f.Text4.text(), QString::fromUtf8(c.percent));
        // A second save keeps what DATA showed.
        click(f.Command1);
        EXPECT_EQ(readFile(kFile).split('\n')[25], QByteArray(c.saved) + '\r');
    }
}

TEST_F(Schedule2Window, TypedFiguresRoundHalfToEvenAndBadOnesCountZero) {
    struct Case {
        const char *typed;
        const char *line28;
    } cases[] = {{"66.5", "66"}, {"67.5", "68"}, {"abc", "0"}, {"", "0"}, {"1,234", "1234"}};
    for (const Case &c : cases) {
        form4().Text1.setText(QStringLiteral("5"));
        form4().Text4.setText(QString::fromUtf8(c.typed));
        click(form4().Command1);
        const QList<QByteArray> l = readFile(kFile).split('\n');
        EXPECT_EQ(l[27], QByteArray(c.line28) + '\r') << c.typed;
    }
}

TEST_F(Schedule2Window, DataShowsTheRecordAndComputesThePercentage) {
    // The typed 12 in Text4 must be replaced by the value worked out from 2,000,000 of 2,000,000,
    // not by the stored 0.
    record("2000000", "2000000", "0");
    form4().Text1.setText(QStringLiteral("5"));
    form4().Text4.setText(QStringLiteral("12"));
    click(form4().Command7);
    Form4 &f = form4();
    EXPECT_EQ(f.Text5.text(), QStringLiteral("非同族会社"));
    EXPECT_EQ(f.Text6.text(), QStringLiteral("1"));
    EXPECT_EQ(f.Text11.text(), QStringLiteral("2"));
    EXPECT_EQ(f.Text16.text(), QStringLiteral("大阪府"));
    EXPECT_EQ(f.Text21.text(), QStringLiteral("山田花子"));
    EXPECT_EQ(f.Text26.text(), QStringLiteral("妻"));
    EXPECT_EQ(f.Text10.text(), QStringLiteral("1,500,000"));
    EXPECT_EQ(f.Text31.text(), QStringLiteral("500,000"));
    EXPECT_EQ(f.Text32.text(), QString());
    EXPECT_EQ(f.Text2.text(), QStringLiteral("2,000,000"));
    EXPECT_EQ(f.Text4.text(), QStringLiteral("100")) << "computed, not the stored line 28";
    // A DATA that finds its record neither beeps nor shows a box.
    EXPECT_TRUE(svc.events.isEmpty());

    struct Case {
        const char *total, *topThree, *percent;
    } cases[] = {{"10000", "5800", "58"}, {"100", "29", "29"}, {"3", "2", "66"}};
    for (const Case &c : cases) {
        record(c.total, c.topThree, "0");
        click(form4().Command7);
        EXPECT_EQ(form4().Text4.text(), QString::fromUtf8(c.percent)) << c.topThree << " of " << c.total;
    }
}

TEST_F(Schedule2Window, PercentageThatCannotBeWorkedOutShowsTheCompanysOwn) {
    // Another company's figures are on screen; this company's total is 0.
    form4().Text4.setText(QStringLiteral("77"));
    record("0", "0", "100");
    form4().Text1.setText(QStringLiteral("5"));
    click(form4().Command7);
    EXPECT_EQ(form4().Text4.text(), QStringLiteral("100"));
    record("0", "0", "0");
    form4().Text4.setText(QStringLiteral("77"));
    click(form4().Command7);
    EXPECT_EQ(form4().Text4.text(), QString());
    // Too large for a whole number: 2,147,483,647 of 1.
    record("1", "2147483647", "45");
    // 2,147,483,647 is the largest 32-bit int, so a percentage of it over 1 does not fit, and the
    // stored 45 is shown.
    click(form4().Command7);
    EXPECT_EQ(form4().Text4.text(), QStringLiteral("45"));
}

TEST_F(Schedule2Window, DataWithoutRecordStartsTheCompanyAfresh) {
    record("2000000", "2000000", "100");
    form4().Text1.setText(QStringLiteral("5"));
    click(form4().Command7);
    // Company 6 has no record file. DATA must reset the window to a fresh company's defaults
    // rather than keep company 5's figures.
    form4().Text1.setText(QStringLiteral("6"));
    click(form4().Command7);
    Form4 &f = form4();
    EXPECT_EQ(f.Text5.text(), QStringLiteral("同族会社"));
    EXPECT_EQ(f.Text6.text(), QStringLiteral("1"));
    EXPECT_EQ(f.Text9.text(), QStringLiteral("本　　人"));
    for (TextBox *b : {&f.Text7, &f.Text8, &f.Text10, &f.Text11, &f.Text16, &f.Text21, &f.Text26, &f.Text31, &f.Text2,
                       &f.Text3, &f.Text4})
        EXPECT_EQ(b->text(), QString()) << qPrintable(b->name());
    // The holdings behind the boxes are reset too, so a later save cannot reuse company 5's
    // amounts.
    EXPECT_EQ(f.holderAmounts[0], 0);
    // "同数" then takes the zero total, and the save stores company 6's own (empty) figures.
    click(f.Command2);
    // The record's last nine lines are the total, top three, percentage and six holdings, all 0.
    // The endsWith check anchors right after the quote closing the last relation line.
    EXPECT_TRUE(readFile(QStringLiteral("c:\\法人税\\別表\\10206.txt"))
                    .endsWith("\"\r\n" + lines({"0", "0", "0", "0", "0", "0", "0", "0", "0"})));
    EXPECT_EQ(readSchedule2(6).holderTexts[0], QStringLiteral("同族会社"));
}

// A code that is no number makes DATA do nothing: no box, and the typed address stays.
TEST_F(Schedule2Window, DataWithBadCodeChangesNothing) {
    form4().Text1.setText(QStringLiteral("x"));
    form4().Text7.setText(QStringLiteral("住所"));
    click(form4().Command7);
    EXPECT_EQ(form4().Text7.text(), QStringLiteral("住所"));
    EXPECT_TRUE(svc.events.isEmpty());
}

TEST_F(Schedule2Window, SameAsTotalUsesTheLastSavedTotal) {
    Form4 &f = form4();
    f.Text1.setText(QStringLiteral("5"));
    f.Text10.setText(QStringLiteral("600"));
    click(f.Command1);
    f.Text31.setText(QStringLiteral("400")); // typed, not saved yet
    f.Text2.setText(QString());              // the total emptied: the save sums the rows again
    click(f.Command2);
    EXPECT_EQ(f.Text3.text(), QStringLiteral("600"));
    EXPECT_EQ(f.Text2.text(), QStringLiteral("1,000"));
    const QList<QByteArray> l = readFile(kFile).split('\n');
    EXPECT_EQ(l[25], "1000\r");
    EXPECT_EQ(l[26], "600\r");
    EXPECT_EQ(svc.beeps, 2);
}

// Command3 sets the percentage to 100. Clicking Check3 empties Text32 whether the mark is set or
// cleared.
TEST_F(Schedule2Window, HundredPercentAndCheckBoxes) {
    Form4 &f = form4();
    f.Text1.setText(QStringLiteral("5"));
    click(f.Command3);
    EXPECT_EQ(f.Text4.text(), QStringLiteral("100"));
    f.Text32.setText(QStringLiteral("100"));
    f.Check3.click();
    EXPECT_EQ(f.Text32.text(), QString());
    f.Text32.setText(QStringLiteral("100"));
    f.Check3.click(); // clearing the mark empties it too
    EXPECT_EQ(f.Text32.text(), QString());
    EXPECT_EQ(f.Text10.text(), QStringLiteral("0"));
    click(f.Command1);
    const QList<QByteArray> l = readFile(kFile).split('\n');
    EXPECT_EQ(l[27], "100\r");
    EXPECT_EQ(l[30], "0\r");
}

TEST_F(Schedule2Window, FailuresShowTheSchedule2Box) {
    Form4 &f = form4();
    f.Text1.setText(QString());
    click(f.Command1);
    // An empty code gives the type-mismatch box. The buttons value is checked as the exact number
    // passed to svc.
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].prompt, QStringLiteral("型が一致しません。"));
    EXPECT_EQ(svc.boxes[0].title, QStringLiteral("別表二"));
    EXPECT_EQ(svc.boxes[0].buttons, 48);

    f.Text1.setText(QStringLiteral("5"));
    // 2,000,000,000 + 2,000,000,000 = 4,000,000,000, beyond 2,147,483,647. Summing the holdings
    // overflows, the overflow box appears, and no record file is written.
    f.Text10.setText(QStringLiteral("2,000,000,000"));
    f.Text31.setText(QStringLiteral("2,000,000,000"));
    click(f.Command1);
    ASSERT_EQ(svc.boxes.size(), 2u);
    EXPECT_EQ(svc.boxes[1].prompt, QStringLiteral("オーバーフローしました。"));
    EXPECT_EQ(svc.boxes[1].title, QStringLiteral("別表二"));
    EXPECT_FALSE(exists(kFile));

    f.Text31.setText(QString());
    // With the folder gone, the write fails with the path-not-found box. None of the three
    // failures beeps.
    removeFolder(QStringLiteral("c:\\法人税\\別表"));
    click(f.Command1);
    ASSERT_EQ(svc.boxes.size(), 3u);
    EXPECT_EQ(svc.boxes[2].prompt, QStringLiteral("パスが見つかりません。"));
    EXPECT_EQ(svc.boxes[2].title, QStringLiteral("別表二"));
    EXPECT_EQ(svc.beeps, 0);
}

TEST_F(Schedule2Window, MenuShowsTheMainMenu) {
    // Command10 must make the main menu window visible.
    click(form4().Command10);
    EXPECT_TRUE(form1().isVisible());
}

} // namespace
} // namespace hz::test
