/*
 * Tests the Form8 window, which holds three panels (別表六, 別表七 and 別表十五), by typing into its boxes,
 * clicking its buttons and then checking the record files saved, the figures pushed into the
 * Form5, Form3 and Form13 windows, the message boxes and beeps recorded by svc, and the trace of
 * button presses. The fixture writes the standard rates and a profile for company 5, and points
 * every linked window at that company before each test, so pushes and nested computes all work on
 * the same data. Blocked records, missing profiles and cut-short files drive the failure paths.
 */
#include "app/Form1.h"
#include "common/profile.h"
#include "core/paths.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form5.h"
#include "schedules/core/Form6.h"
#include "schedules/more/Form13.h"
#include "schedules/more/Form8.h"
#include "schedules/more/schedule7.h"
#include "tests/support/fixture.h"

namespace hz::test {
namespace {

// Record paths for company 5; the tests read them back to see what a compute saved, and
// blockRecord makes them unwritable.
const QString kSchedule6File = QStringLiteral("c:\\法人税\\別表\\10605.txt");
const QString kSchedule7File = QStringLiteral("c:\\法人税\\別表\\10705.txt");
const QString kSchedule15File = QStringLiteral("c:\\法人税\\別表\\11505.txt");

// n lines of "0", the filler for expected records where most items are zero.
QStringList zeros(int n) { return QStringList(n, QStringLiteral("0")); }

// The twelve quoted reserve fields that follow the numeric items in the Schedule 7 and Schedule 15
// records.
QStringList tail() {
    QStringList l;
    for (int i = 1; i <= 12; ++i)
        l << QStringLiteral("\"予備%1\"").arg(i);
    return l;
}

// Shared setup for every test below: company 5's profile and rates exist, and Form8, Form5, Form6
// and Form13 all carry company code 5.
class Form8Window : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        writeStandardRates();
        // Company 5 with a period running from 20.4.1 to 21.3.31.
        writeCompany(5, 20, 4);
        // The windows this one pushes into and presses work on the same company.
        form8().Text1.setText(QStringLiteral("5"));
        form5().Text100.setText(QStringLiteral("5"));
        form6().Text1.setText(QStringLiteral("5"));
        form13().Text19.setText(QStringLiteral("5"));
    }

    // Writes a one-year profile with a capital of 10,000,000; the end month is the one before the
    // start month, with January wrapping to December (start 20.4 ends 21.3.31, start 19.1 ends
    // 20.12.31).
    static void writeCompany(int code, int startYear, int startMonth) {
        CompanyProfileRecord p;
        p.companyCode = code;
        p.capitalYen = 10000000;
        p.periodStartYear = startYear;
        p.periodStartMonth = startMonth;
        p.periodStartDay = 1;
        p.periodEndYear = startYear + 1;
        p.periodEndMonth = startMonth == 1 ? 12 : startMonth - 1;
        p.periodEndDay = 31;
        p.companyName = QStringLiteral("株式会社テスト");
        writeProfile(code, p);
    }

    // The presses the clicked action made itself, without the ones nested in them.
    static QStringList topLevel(const QStringList &trace) {
        QStringList l;
        for (const QString &t : trace)
            if (t.startsWith(QStringLiteral("  ")) && t.at(2) != u' ')
                l << t.trimmed();
        return l;
    }

    // Puts a file beneath the record path as though that path were a folder, so the compute's
    // later save of that record fails and shows its box.
    void blockRecord(const QString &file) { writeFile(file + QStringLiteral("\\x"), "x"); }
};

// ===================== 別表六 =====================

TEST_F(Form8Window, Schedule6ComputeSavesAndCreditsSchedule4AndTaxesAndDues) {
    // Two dividend issues and a withholding figure: the first issue held 5 of 12 months gives a
    // ratio of 5/12 taken to thousandths as 417, so its credit is 40,000 × 0.417 = 16,680, and the
    // total tax is 15,000 + 16,680 = 31,680.
    Form8 &f = form8();
    f.Text2.setText(QStringLiteral("100000"));
    f.Text3.setText(QStringLiteral("15000"));
    f.Text11.setText(QStringLiteral("甲社"));
    f.Text12.setText(QStringLiteral("200,000"));
    f.Text13.setText(QStringLiteral("40000"));
    f.Text14.setText(QStringLiteral("12"));
    f.Text15.setText(QStringLiteral("5"));
    QStringList trace;
    tracePresses(&trace);
    click(f.Command1);
    tracePresses(nullptr);

    EXPECT_TRUE(svc.boxes.empty());
    // Record layout: the computed items, the ratio and credit, six zeros for the unused second
    // issue row, and then the two quoted names.
    EXPECT_EQ(readFile(kSchedule6File),
              lines(QStringList{"100000", "15000", "15000", "200000", "40000", "16680", "300000", "55000", "31680",
                                "200000", "40000", "12", "5", "417", "16680"} +
                    zeros(6) + QStringList{"\"甲社\"", "\" \""}));
    // Ratio and credit in plain digits, the rest grouped; the typed inputs stay as typed.
    EXPECT_EQ(f.Text16.text(), QStringLiteral("417"));
    EXPECT_EQ(f.Text17.text(), QStringLiteral("16680"));
    EXPECT_EQ(f.Text23.text(), QStringLiteral("0"));
    EXPECT_EQ(f.Text24.text(), QStringLiteral("0"));
    EXPECT_EQ(f.Text3.text(), QStringLiteral("15,000"));
    EXPECT_EQ(f.Text4.text(), QStringLiteral("15,000"));
    EXPECT_EQ(f.Text5.text(), QStringLiteral("200,000"));
    EXPECT_EQ(f.Text6.text(), QStringLiteral("40,000")) << "the tax withheld on the dividends";
    EXPECT_EQ(f.Text7.text(), QStringLiteral("16,680"));
    EXPECT_EQ(f.Text8.text(), QStringLiteral("300,000"));
    EXPECT_EQ(f.Text10.text(), QStringLiteral("31,680"));
    EXPECT_EQ(f.Text2.text(), QStringLiteral("100000"));
    EXPECT_EQ(f.Text12.text(), QStringLiteral("200,000"));

    // Schedule 4 has the credit and has been recomputed with it (its 控除税額 reached Schedule 1); the second
    // Schedule 5(2) window has it in its withholding-tax row and is recomputed last.
    EXPECT_EQ(form5().Text84.text(), QStringLiteral("31,680"));
    EXPECT_EQ(form3().Text5.text(), QStringLiteral("31,680"));
    EXPECT_EQ(form13().Text58.text(), QStringLiteral("31,680"));
    EXPECT_EQ(form13().Text55.text(), QStringLiteral("31,680"));
    // The compute presses only these two itself; any other presses in the trace are nested inside
    // them.
    EXPECT_EQ(topLevel(trace), (QStringList{"Form5.Command4", "Form13.Command20"}));
    // Counts Schedule 4 computes at every depth, because each of them beeps and nothing else here
    // may.
    int schedule4Computes = 0;
    for (const QString &t : trace)
        schedule4Computes += t.trimmed() == QStringLiteral("Form5.Command4");
    EXPECT_EQ(svc.beeps, schedule4Computes) << "only Schedule 4 beeps";
    // Keeps an image of the filled panel under the name form8.
    snapshot(f, QStringLiteral("form8"));
}

TEST_F(Form8Window, Schedule6RatioWithoutBasePeriodKeepsTheLastOne) {
    Form8 &f = form8();
    // With empty inputs the ratio and credit fall to 0, and the grouped results stay empty; the
    // record has 21 zeros and two blank names.
    click(f.Command1); // nothing typed on a fresh window
    EXPECT_EQ(f.Text16.text(), QStringLiteral("0"));
    EXPECT_EQ(f.Text17.text(), QStringLiteral("0"));
    EXPECT_EQ(f.Text5.text(), QString());
    EXPECT_EQ(f.Text10.text(), QString());
    EXPECT_EQ(readFile(kSchedule6File), lines(zeros(21) + QStringList{"\" \"", "\" \""}));

    // Rows for the second issue (Text20 to Text24): base months, months held, tax withheld, and
    // the ratio and credit expected from them.
    struct Step {
        const char *base, *holding, *withheld;
        const char *ratio, *credit;
    } steps[] = {
        {"12", "6", "20000", "500", "10000"},
        {"", "6", "20000", "500", "10000"},     // the ratio of the last compute stands
        {"12", "18", "20000", "1000", "20000"}, // held longer than the base: the whole tax, not more
        {"6", "6", "3000000", "1000", "3000000"},
    };
    // Each step reuses the same window, so an empty base can only show a ratio that an earlier
    // step left behind.
    for (const Step &s : steps) {
        f.Text21.setText(QString::fromUtf8(s.base));
        f.Text22.setText(QString::fromUtf8(s.holding));
        f.Text20.setText(QString::fromUtf8(s.withheld));
        click(f.Command1);
        EXPECT_EQ(f.Text23.text(), QString::fromUtf8(s.ratio)) << s.base << "/" << s.holding;
        EXPECT_EQ(f.Text24.text(), QString::fromUtf8(s.credit)) << s.base << "/" << s.holding;
    }
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(Form8Window, Schedule6FailuresShowTheBoxAndStopWhereTheyHappen) {
    Form8 &f = form8();
    // The "x" marks Schedule 4's withholding box, so any push into it shows up.
    form5().Text84.setText(QStringLiteral("x"));

    // A code that is not a number stops the compute at once with a type-mismatch box; Text4 is
    // left holding a single space.
    f.Text1.setText(QStringLiteral("abc"));
    f.Text2.setText(QStringLiteral("100"));
    click(f.Command1);
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].title, QStringLiteral("法人コードの入力"));
    EXPECT_EQ(svc.boxes[0].prompt, QStringLiteral("型が一致しません。"));
    EXPECT_EQ(svc.boxes[0].buttons, 48);
    EXPECT_EQ(f.Text4.text(), QStringLiteral(" "));

    // A sum beyond 32 bits: nothing pushed, nothing saved.
    f.Text1.setText(QStringLiteral("5"));
    // 2,147,483,647 + 1 goes past the 32-bit range, so the compute stops with an overflow box
    // before both the push and the save.
    f.Text2.setText(QStringLiteral("2,147,483,647"));
    f.Text12.setText(QStringLiteral("1"));
    click(f.Command1);
    ASSERT_EQ(svc.boxes.size(), 2u);
    EXPECT_EQ(svc.boxes[1].title, QStringLiteral("法人コードの入力"));
    EXPECT_EQ(svc.boxes[1].prompt, QStringLiteral("オーバーフローしました。"));
    EXPECT_EQ(form5().Text84.text(), QStringLiteral("x"));
    EXPECT_FALSE(exists(kSchedule6File));

    // The record cannot be written: Schedule 4 and the taxes-and-dues row have the credit, the second Schedule
    // 5(2) window is not recomputed.
    f.Text2.setText(QStringLiteral("1000"));
    f.Text3.setText(QStringLiteral("150"));
    blockRecord(kSchedule6File);
    // The trace shows that the push to Schedule 4 comes before the save, and that the failed save
    // stops the compute before Form13.Command20 is pressed.
    QStringList trace;
    tracePresses(&trace);
    click(f.Command1);
    tracePresses(nullptr);
    ASSERT_EQ(svc.boxes.size(), 3u);
    EXPECT_EQ(svc.boxes[2].title, QStringLiteral("法人コードの入力"));
    EXPECT_EQ(form5().Text84.text(), QStringLiteral("150"));
    EXPECT_EQ(form13().Text58.text(), QStringLiteral("150"));
    EXPECT_EQ(topLevel(trace), QStringList{"Form5.Command4"});
}

TEST_F(Form8Window, Schedule6DataFillsThePanelOrEmptiesIt) {
    Form8 &f = form8();
    // A full 23-line Schedule 6 record: 21 amounts, and then the two quoted names, the second of
    // them empty.
    QStringList record{"1000", "150",  "150",  "0", "0", "0", "1000", "150", "150", "5000",     "1000", "12",
                       "12",   "1000", "1000", "0", "0", "0", "0",    "0",   "0",   "\"乙社\"", "\"\""};
    writeFile(kSchedule6File, lines(record));
    // DATA groups the amounts it loads, the ratio among them, and shows zeros and empty names as
    // empty boxes.
    click(f.Command9);
    EXPECT_EQ(f.Text2.text(), QStringLiteral("1,000"));
    EXPECT_EQ(f.Text16.text(), QStringLiteral("1,000")) << "grouped here, plain after a compute";
    EXPECT_EQ(f.Text5.text(), QString());
    EXPECT_EQ(f.Text11.text(), QStringLiteral("乙社"));
    EXPECT_EQ(f.Text18.text(), QString());

    // Another company whose record is cut short: it is said, nothing of the first company stays, and nothing is
    // saved over the record.
    writeCompany(6, 20, 4);
    f.Text1.setText(QStringLiteral("6"));
    const QString shortFile = QStringLiteral("c:\\法人税\\別表\\10606.txt");
    writeFile(shortFile, lines(record.mid(0, 21)));
    click(f.Command9);
    for (int item = 1; item <= 21; ++item)
        EXPECT_EQ(f.schedule6Box(item).text(), QString()) << item;
    EXPECT_EQ(f.Text11.text(), QString());
    // The loaded values are reset to zero as well as the boxes, so a later compute cannot reuse
    // company 5's figures.
    EXPECT_EQ(f.schedule6Values, (std::array<std::int32_t, 22>{}));
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].title, QStringLiteral("別表六"));
    EXPECT_EQ(svc.boxes[0].prompt, shortFile + QStringLiteral(" を読み込めません。\n"
                                                              "ファイルにこれ以上データがありません。"));
    // Points the linked windows at company 6 so that any push would go to the same company.
    form5().Text100.setText(QStringLiteral("6"));
    form6().Text1.setText(QStringLiteral("6"));
    form13().Text19.setText(QStringLiteral("6"));
    // After the failed load, the compute shows a box and leaves the short record untouched.
    click(f.Command1);
    EXPECT_EQ(readFile(shortFile), lines(record.mid(0, 21)));
    EXPECT_EQ(svc.boxes.size(), 2u);
    svc.boxes.clear();

    // クリア empties the amounts only.
    f.Text11.setText(QStringLiteral("丙社"));
    f.Text2.setText(QStringLiteral("5"));
    click(f.Command7);
    EXPECT_EQ(f.Text2.text(), QString());
    EXPECT_EQ(f.Text11.text(), QStringLiteral("丙社"));
}

// ===================== 別表七 =====================

TEST_F(Form8Window, Schedule7ComputeSavesPushesAndBeeps) {
    // Income of 600,000 against a first-year loss of 1,000,000 deducts 600,000 and carries 400,000
    // forward.
    Form8 &f = form8();
    f.Text96.setText(QStringLiteral("600,000"));
    f.Text35.setText(QStringLiteral("1,000,000"));
    // One beep, and the loss and the deduction go out to Form5 and Form3.
    click(f.Command2);

    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(svc.beeps, 1);
    QStringList expected = zeros(25);
    expected[11] = "1000000"; // 12 1st year outstanding
    expected[12] = "600000";  // 13 deducted
    expected[13] = "400000";  // 14 carried
    expected[14] = "1000000"; // 15
    expected[15] = "600000";  // 16
    expected[16] = "400000";  // 17
    expected[18] = "400000";  // 23
    EXPECT_EQ(readFile(kSchedule7File), lines(expected + tail()));
    EXPECT_EQ(f.Text36.text(), QStringLiteral("600,000"));
    EXPECT_EQ(f.Text37.text(), QStringLiteral("400,000"));
    EXPECT_EQ(f.Text38.text(), QStringLiteral("1,000,000"));
    EXPECT_EQ(f.Text39.text(), QStringLiteral("600,000"));
    EXPECT_EQ(f.Text40.text(), QStringLiteral("400,000"));
    EXPECT_EQ(f.Text41.text(), QString());
    EXPECT_EQ(f.Text42.text(), QStringLiteral("400,000"));
    EXPECT_EQ(f.Text53.text(), QString());
    EXPECT_EQ(form5().Text79.text(), QStringLiteral("1,000,000"));
    EXPECT_EQ(form3().Text22.text(), QStringLiteral("400,000"));
}

// Schedule 4 sends its income into this window and takes the loss back only at its next compute.
TEST_F(Form8Window, Schedule7LossReachesSchedules4And1OnTheNextPass) {
    // Schedule 4's compute puts 600,000 of income into Schedule 1.
    form5().Text5.setText(QStringLiteral("600000"));
    click(form5().Command4);
    EXPECT_EQ(form3().Text3.text(), QStringLiteral("600,000"));

    Form8 &f = form8();
    f.Text96.setText(QStringLiteral("600,000")); // as Schedule 4's compute sends it
    f.Text35.setText(QStringLiteral("1000000"));
    click(f.Command2);
    EXPECT_EQ(form3().Text22.text(), QStringLiteral("400,000"));
    EXPECT_EQ(form5().Text79.text(), QStringLiteral("1,000,000"));
    // The Schedule 7 compute updates Schedule 1's loss row but leaves its income row as it was.
    EXPECT_EQ(form3().Text3.text(), QStringLiteral("600,000")) << "not yet";

    // The second Schedule 4 compute takes the 600,000 loss, and the income left is 600,000 −
    // 600,000 = 0, which shows as empty.
    click(form5().Command4);
    EXPECT_EQ(form3().Text21.text(), QStringLiteral("600,000")); // 欠損金の当期控除額
    EXPECT_EQ(form3().Text3.text(), QString());
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(Form8Window, Schedule7DataShowsTheRolloversShortRecordAndKeepsIt) {
    Form8 &f = form8();
    // The 19 values the next-year rollover leaves.
    QStringList nineteen = zeros(19);
    nineteen[11] = "500000"; // 12
    nineteen[13] = "500000"; // 14
    nineteen[14] = "500000"; // 15
    nineteen[16] = "500000"; // 17
    nineteen[18] = "500000"; // 23
    writeFile(kSchedule7File, lines(nineteen));
    // Text52 is not among the 19 values, so loading must empty it.
    f.Text52.setText(QStringLiteral("7")); // from before: emptied
    click(f.Command10);
    EXPECT_EQ(f.Text35.text(), QStringLiteral("500,000"));
    EXPECT_EQ(f.Text42.text(), QStringLiteral("500,000"));
    EXPECT_EQ(f.Text52.text(), QString());
    // The record stays as it is until the compute saves it whole: closing the window now loses nothing.
    EXPECT_EQ(readFile(kSchedule7File), lines(nineteen));
    EXPECT_TRUE(svc.boxes.empty());

    // The next compute writes the full layout again.
    f.Text96.setText(QStringLiteral("-100"));
    click(f.Command2);
    QStringList full = zeros(25);
    full[11] = "500000";
    full[13] = "500000";
    full[14] = "500000";
    full[16] = "500000";
    full[17] = "100";
    full[18] = "500100";
    EXPECT_EQ(readFile(kSchedule7File), lines(full + tail()));

    // A company without a record: nothing of the one before stays, and it gets the zero record.
    writeCompany(6, 20, 4);
    f.Text1.setText(QStringLiteral("6"));
    click(f.Command10);
    for (int item : schedule7RecordItems)
        EXPECT_EQ(f.schedule7Box(item).text(), QString()) << item;
    // Loading writes a zero record of 31 items and the tail, which the next compute replaces with
    // the 25-item layout.
    EXPECT_EQ(readFile(QStringLiteral("c:\\法人税\\別表\\10706.txt")), lines(zeros(31) + tail()));
    f.Text96.setText(QStringLiteral("1000"));
    click(f.Command2);
    EXPECT_EQ(readFile(QStringLiteral("c:\\法人税\\別表\\10706.txt")), lines(zeros(25) + tail()));
}

TEST_F(Form8Window, Schedule7FailuresShowTheBox) {
    Form8 &f = form8();
    // The "x" shows whether the failed computes pushed anything into Schedule 4.
    form5().Text79.setText(QStringLiteral("x"));
    f.Text35.setText(QStringLiteral("100"));
    // With no profile for company 9, the box names the profile path that could not be found, and
    // Text38 is left holding a space.
    f.Text1.setText(QStringLiteral("9")); // no profile
    click(f.Command2);
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].title, QStringLiteral("別表七"));
    EXPECT_EQ(svc.boxes[0].prompt,
              QStringLiteral("c:\\法人税\\法人名\\9.txt を読み込めません。\nファイルが見つかりません。"));
    EXPECT_EQ(f.Text38.text(), QStringLiteral(" "));

    f.Text1.setText(QStringLiteral("5"));
    // Added to the 100 in Text35, this value goes past the 32-bit range, and nothing is saved.
    f.Text50.setText(QStringLiteral("2147483647"));
    click(f.Command2);
    ASSERT_EQ(svc.boxes.size(), 2u);
    EXPECT_EQ(svc.boxes[1].prompt, QStringLiteral("オーバーフローしました。"));
    EXPECT_FALSE(exists(kSchedule7File));

    // Not written: the panel shows the result, nothing is pushed, no beep.
    f.Text50.setText(QString());
    blockRecord(kSchedule7File);
    click(f.Command2);
    ASSERT_EQ(svc.boxes.size(), 3u);
    EXPECT_EQ(svc.boxes[2].title, QStringLiteral("別表七"));
    // The panel shows 100 here even though the save fails.
    EXPECT_EQ(f.Text42.text(), QStringLiteral("100"));
    EXPECT_EQ(form5().Text79.text(), QStringLiteral("x"));
    EXPECT_EQ(svc.beeps, 0);
}

TEST_F(Form8Window, Schedule7RowCaptionsToggle) {
    // A period starting 18.4, so that the dated captions count back from it.
    writeCompany(5, 18, 4);
    Form8 &f = form8();
    // The first press switches to dated captions, one year back for Label9 and seven years back
    // for Label21; the second press switches back.
    click(f.Command13);
    EXPECT_EQ(f.Label9.caption(), QStringLiteral("平成17.4 ～"));
    EXPECT_EQ(f.Label8.caption(), QStringLiteral("平成16.4 ～"));
    EXPECT_EQ(f.Label6.caption(), QStringLiteral("平成13.4 ～"));
    EXPECT_EQ(f.Label21.caption(), QStringLiteral("平成11.4 ～"));
    snapshot(f, QStringLiteral("form8_dates"));
    click(f.Command13);
    EXPECT_EQ(f.Label9.caption(), QStringLiteral("期首前１年前"));
    EXPECT_EQ(f.Label21.caption(), QStringLiteral("期首前７年前"));

    // The counter wraps to 1 after its largest value.
    f.Text58.setText(QStringLiteral("32767"));
    click(f.Command13);
    EXPECT_EQ(f.Text58.text(), QStringLiteral("1"));
    EXPECT_EQ(f.Label20.caption(), QStringLiteral("平成12.4 ～"));

    // No profile: nothing changes.
    f.Text1.setText(QStringLiteral("9"));
    click(f.Command13);
    EXPECT_EQ(f.Text58.text(), QStringLiteral("1"));
    EXPECT_EQ(f.Label20.caption(), QStringLiteral("平成12.4 ～"));
    EXPECT_TRUE(svc.boxes.empty());

    // Closing the window puts the captions and the counter back.
    f.unload();
    EXPECT_EQ(form8().Label9.caption(), QStringLiteral("期首前１年前"));
    EXPECT_EQ(form8().Text58.text(), QString());
}

TEST_F(Form8Window, Schedule7HeaderButtonsEmptyTheirColumns) {
    Form8 &f = form8();
    // Fills every Schedule 7 box with 100 so that any box the headers leave alone still shows it.
    f.Text96.setText(QStringLiteral("50"));
    for (int item : schedule7RecordItems)
        f.schedule7Box(item).setText(QStringLiteral("100"));
    // Command4 empties one column of boxes and leaves Text25 of the next alone; Command5 then
    // empties that next column.
    click(f.Command4);
    for (TextBox *b : {&f.Text50, &f.Text26, &f.Text29, &f.Text32, &f.Text35, &f.Text38, &f.Text53, &f.Text52})
        EXPECT_EQ(b->text(), QString()) << qPrintable(b->name());
    EXPECT_EQ(f.Text25.text(), QStringLiteral("100"));
    click(f.Command5);
    for (TextBox *b : {&f.Text25, &f.Text27, &f.Text30, &f.Text33, &f.Text36, &f.Text39, &f.Text54, &f.Text55})
        EXPECT_EQ(b->text(), QString()) << qPrintable(b->name());
    EXPECT_EQ(f.Text28.text(), QStringLiteral("100"));
}

// ===================== 別表十五 =====================

TEST_F(Form8Window, Schedule15ComputeSavesPushesAndReloads) {
    // Expenses of 3,500,000 less 500,000 leave 3,000,000 under a limit of 4,000,000; 2,700,000 of
    // it is deductible, and the other 300,000 goes to Schedule 4.
    Form8 &f = form8();
    f.Text46.setText(QStringLiteral("3500000"));
    f.Text47.setText(QStringLiteral("500000"));
    f.Text43.setText(QStringLiteral("4000000"));
    QStringList trace;
    tracePresses(&trace);
    click(f.Command3);
    tracePresses(nullptr);

    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(readFile(kSchedule15File),
              lines(QStringList{"3000000", "4000000", "2700000", "300000", "3500000", "500000", "3000000"} + tail()));
    EXPECT_EQ(form5().Text35.text(), QStringLiteral("300,000"));
    // After Schedule 4's compute, the compute presses DATA (Command11), and that reload is what
    // fills the panel below.
    EXPECT_EQ(topLevel(trace), (QStringList{"Form5.Command4", "Form8.Command11"}));
    // Reloaded from the record it wrote.
    EXPECT_EQ(f.Text46.text(), QStringLiteral("3,500,000"));
    EXPECT_EQ(f.Text43.text(), QStringLiteral("4,000,000"));
    EXPECT_EQ(f.Text44.text(), QStringLiteral("2,700,000"));
    EXPECT_EQ(f.Text45.text(), QStringLiteral("300,000"));
    // Company 5 starts in 20.4, which takes the Option1 rate.
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Option2.value());
}

TEST_F(Form8Window, Schedule15RateFollowsThePeriodStart) {
    // Starts up to 15.3 take the Option2 rate and starts from 15.4 take Option1; on 1,234,567
    // these leave 987,654 and 1,111,111 deductible.
    struct Case {
        int year, month;
        bool tenPercent;
        const char *deductible; // of 1,234,567 under a 3,000,000 limit
    } cases[] = {
        {19, 4, true, "1,111,111"}, {19, 1, true, "1,111,111"}, {16, 1, true, "1,111,111"},
        {15, 4, true, "1,111,111"}, {15, 3, false, "987,654"},  {14, 4, false, "987,654"},
    };
    Form8 &f = form8();
    for (const Case &c : cases) {
        // Each case rewrites company 5's profile, and the next compute reads the new period start
        // from it.
        writeCompany(5, c.year, c.month);
        f.Text46.setText(QStringLiteral("1234567"));
        f.Text47.setText(QString());
        f.Text43.setText(QStringLiteral("3000000"));
        click(f.Command3);
        EXPECT_EQ(f.Option1.value(), c.tenPercent) << c.year << "." << c.month;
        EXPECT_EQ(f.Option2.value(), !c.tenPercent) << c.year << "." << c.month;
        EXPECT_EQ(f.Text44.text(), QString::fromUtf8(c.deductible)) << c.year << "." << c.month;
    }
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(Form8Window, Schedule15ClearAndTheLimitButton) {
    Form8 &f = form8();
    // Even with no record, DATA picks a rate option from the profile.
    click(f.Command11); // no record yet: the options are set, the boxes empty
    EXPECT_TRUE(f.Option1.value());
    f.Text49.setText(QStringLiteral("9"));
    f.Text46.setText(QStringLiteral("1"));
    f.Text47.setText(QStringLiteral("2"));
    // クリア empties the two amounts and both options but keeps Text49.
    click(f.Command8);
    EXPECT_EQ(f.Text46.text(), QString());
    EXPECT_EQ(f.Text47.text(), QString());
    EXPECT_EQ(f.Text49.text(), QStringLiteral("9"));
    EXPECT_FALSE(f.Option1.value());
    EXPECT_FALSE(f.Option2.value());

    // Starting from an empty limit, each press steps through 3,000,000, then 4,000,000, then 0,
    // and back to 3,000,000.
    f.Text43.setText(QString());
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        click(f.Command6);
        seen << f.Text43.text();
    }
    EXPECT_EQ(seen, (QStringList{"3000000", "4000000", "0", "3000000"}));
}

TEST_F(Form8Window, Schedule15FailuresAndUnreadableData) {
    Form8 &f = form8();
    f.Text46.setText(QStringLiteral("100"));
    // Company 9 has no profile, so the compute shows a box and writes no record.
    f.Text1.setText(QStringLiteral("9")); // no profile
    click(f.Command3);
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].title, QStringLiteral("法人コードの入力"));
    EXPECT_FALSE(exists(QStringLiteral("c:\\法人税\\別表\\11509.txt")));

    // The record cannot be written: nothing is pushed.
    f.Text1.setText(QStringLiteral("5"));
    // The "x" shows that a failed save pushes nothing to Schedule 4.
    form5().Text35.setText(QStringLiteral("x"));
    blockRecord(kSchedule15File);
    click(f.Command3);
    ASSERT_EQ(svc.boxes.size(), 2u);
    EXPECT_EQ(svc.boxes[1].title, QStringLiteral("法人コードの入力"));
    EXPECT_EQ(form5().Text35.text(), QStringLiteral("x"));

    // DATA for a company without a profile: no rate, but its own record, and no figure of the company before.
    writeFile(QStringLiteral("c:\\法人税\\別表\\11506.txt"),
              lines(QStringList{"1", "2", "3", "4", "5", "6", "7"} + tail()));
    writeCompany(6, 20, 4);
    f.Text1.setText(QStringLiteral("6"));
    click(f.Command11);
    EXPECT_EQ(f.Text44.text(), QStringLiteral("3"));
    // Without the profile no rate option is set, but the record still loads and no box appears.
    deleteFile(profilePath(6));
    click(f.Command11);
    EXPECT_FALSE(f.Option1.value());
    EXPECT_FALSE(f.Option2.value());
    EXPECT_EQ(f.Text44.text(), QStringLiteral("3"));
    EXPECT_EQ(svc.boxes.size(), 2u);

    // A company whose record cannot be read: it is said, the panel shows none of the company before, and its
    // compute saves nothing over the record.
    const QByteArray cut = lines({"1", "2"});
    writeFile(QStringLiteral("c:\\法人税\\別表\\11507.txt"), cut);
    writeCompany(7, 20, 4);
    f.Text1.setText(QStringLiteral("7"));
    click(f.Command11);
    for (TextBox *b : {&f.Text43, &f.Text44, &f.Text45, &f.Text46, &f.Text47, &f.Text48, &f.Text49})
        EXPECT_EQ(b->text(), QString()) << qPrintable(b->name());
    // The loaded values are zeroed as well as the boxes.
    EXPECT_EQ(f.schedule15Values, (std::array<std::int32_t, 8>{}));
    ASSERT_EQ(svc.boxes.size(), 3u);
    EXPECT_EQ(svc.boxes[2].title, QStringLiteral("別表十五"));
    // The compute after the failed load shows a box and leaves the two-line record as it was.
    click(f.Command3);
    EXPECT_EQ(svc.boxes.size(), 4u);
    EXPECT_EQ(readFile(QStringLiteral("c:\\法人税\\別表\\11507.txt")), cut);
}

// The window fits a 1024 x 768 screen with its frame, every box in sight and none over another; the dividend
// heading stands over the issue boxes, from the name column to the credit column.
TEST_F(Form8Window, FitsTheScreenWithEveryBoxInSight) {
    Form8 &f = form8();
    f.show();
    // Measures the top-level window, frame included, at its natural size.
    QWidget *w = f.window();
    w->adjustSize();
    EXPECT_LE(w->width(), 1000);
    EXPECT_LE(w->height(), 720);
    // Each visible line edit must lie inside the window and overlap none of those already
    // collected.
    std::vector<QRect> boxes;
    for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
        if (!e->isVisibleTo(w))
            continue;
        const QRect r(e->mapTo(w, QPoint(0, 0)), e->size());
        EXPECT_TRUE(w->rect().contains(r)) << e->objectName().toStdString();
        for (const QRect &other : boxes)
            EXPECT_FALSE(r.intersects(other)) << e->objectName().toStdString();
        boxes.push_back(r);
    }
    EXPECT_EQ(boxes.size(), 55u); // 9 summary, 14 issue, 25 Schedule 7 and 7 Schedule 15 boxes
    // The heading's extent comes from its size hint, that is its text, rather than the label's own
    // size.
    const QRect heading(f.Label11.widget()->mapTo(w, QPoint(0, 0)), f.Label11.widget()->sizeHint());
    const QRect name(f.Text11.widget()->mapTo(w, QPoint(0, 0)), f.Text11.widget()->size());
    const QRect credit(f.Text17.widget()->mapTo(w, QPoint(0, 0)), f.Text17.widget()->size());
    // The heading starts within 2 pixels of the name column and ends within 8 of the credit
    // column.
    EXPECT_LE(std::abs(heading.left() - name.left()), 2);
    EXPECT_LE(std::abs(heading.right() - credit.right()), 8);
}

TEST_F(Form8Window, FreshWindowAndMenu) {
    Form8 &f = form8();
    // A fresh window shows the 別表六 caption and a single space in Text46 and Text11, and Option2
    // starts unset.
    EXPECT_EQ(f.caption(), QStringLiteral("別表六"));
    EXPECT_EQ(f.Text43.text(), QString());
    EXPECT_EQ(f.Text58.text(), QString());
    EXPECT_EQ(f.Text47.text(), QStringLiteral("0"));
    EXPECT_EQ(f.Text46.text(), QStringLiteral(" "));
    EXPECT_EQ(f.Text11.text(), QStringLiteral(" "));
    EXPECT_EQ(f.Option2.value(), false);
    // Command12 shows the Form1 window again after it has been hidden.
    form1().hide();
    click(f.Command12);
    EXPECT_TRUE(form1().isVisible());
}

} // namespace
} // namespace hz::test
