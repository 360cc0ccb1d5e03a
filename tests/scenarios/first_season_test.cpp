// A filer's first season as the README tells it: the rates, a registration, Schedule 4 and Schedule 1, the interim
// payments, the print window, Schedule 6, a second registration and the bulk input; then the next-year rollover
// with the registration and interim windows left open.
//
// Rates of the "とりあえず１８万円" preset: enterprise tax 5 % up to 4,000,000 and 7.3 % above.

#include "app/Form1.h"
#include "common/profile.h"
#include "company/Form2.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "maintenance/Form10.h"
#include "platform/form.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form20.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form5.h"
#include "schedules/core/interim.h"
#include "schedules/core/schedule1.h"
#include "schedules/more/Form13.h"
#include "schedules/more/Form14.h"
#include "schedules/more/Form7.h"
#include "schedules/more/Form8.h"
#include "schedules/more/bulk_input.h"
#include "schedules/more/schedule5_2.h"
#include "tests/print/local_return_rows.h"
#include "tests/print/page_items.h"
#include "tests/scenarios/interim_figures.h"
#include "tests/scenarios/registration.h"
#include "tests/scenarios/two_companies.h"
#include "tests/support/fixture.h"
#include "tests/support/print_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace hz::test {
namespace {

constexpr std::int32_t kCode = 3;
const QString kName = QStringLiteral("株式会社四季商会");

class FirstSeason : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1(); // the program has started on a fresh disk
        setPresetRates();
        registerSampleCompany(kCode, kName, QStringLiteral("カブシキガイシャシキショウカイ"), 10, 9);
        // 別表四: the profit; 別表一 from the menu computes the taxes on it.
        click(form1().Command5);
        typeInto(form5().Text5, QStringLiteral("6,000,000"));
        click(form5().Command4);
        click(form1().Command12);
        ASSERT_EQ(shown(), std::vector<std::string>{});
    }

    // 別表一's "中間申告の入力", the interim enterprise tax typed, its 計算実行, then 別表一's 計算実行.
    static void typeInterimEnterpriseTax(const QString &amount) {
        click(form3().Command9);
        typeInto(form20().Text4, amount); // 事業税
        click(form20().Command1);
        click(form3().Command4);
    }

    // The boxes shown since the last call, each as "title: text"; forgets them.
    std::vector<std::string> shown() { return svc.takeShown(); }

    // Asked without touching the window, which would load it.
    static bool loaded(const char *formName) {
        for (Form *f : allForms())
            if (f->name() == QLatin1String(formName))
                return f->isLoaded();
        return false;
    }
};

// Income 6,000,000: enterprise tax 4,000,000 at 5 % = 200,000 and 2,000,000 at 7.3 % = 146,000, 346,000 in all;
// less the interim 80,000 typed in the interim window, 266,000 is due. Every chain that recomputes the schedules
// keeps the interim amount: Schedule 5(2) part 2, whose interim row is empty, has none of its own.
TEST_F(FirstSeason, TheInterimEnterpriseTaxTypedStaysOnTheReturnThroughEveryRecompute) {
    typeInterimEnterpriseTax(QStringLiteral("80,000"));
    auto expectKept = [&](const char *after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(form3().Text23.text(), QStringLiteral("80,000"));   // 中間事業税額
        EXPECT_EQ(form3().Text24.text(), QStringLiteral("266,000"));  // 申告事業税額
        Schedule1Record rec;
        readSchedule1(kCode, rec);
        EXPECT_EQ(rec.B(7), 80000);
        EXPECT_EQ(rec.B(8), 266000);
        EXPECT_EQ(shown(), std::vector<std::string>{});
    };
    expectKept("the interim window");

    // 印  刷: the print window's load recomputes every schedule; the prefectural return prints what it loaded.
    click(form1().Command18);
    expectKept("the print window's load");
    {
        PrintRecorder recorder;
        click(form12().Command3); // 法人県民税
        ASSERT_EQ(recorder.jobs.size(), 1u);
        const PrintJobLog &job = recorder.jobs.front();
        EXPECT_EQ(row(job, 149, 90, 120), QStringLiteral("800"));    // 中間納付額, in hundreds
        EXPECT_EQ(row(job, 161, 90, 120), QStringLiteral("2660"));   // 申告納付額, in hundreds
        EXPECT_EQ(row(job, 195, 90, 120), QStringLiteral("266000")); // 申告事業税額
    }
    EXPECT_EQ(shown(), std::vector<std::string>{});

    // 別表六外, its 計算実行.
    click(form1().Command8);
    click(form8().Command1);
    expectKept("Schedule 6's compute");

    // 会社登録 and its DATA on the open company, 登録実行 over it: the registration recomputes every schedule.
    click(form1().Command1);
    click(form2().Command7);
    svc.answer(mb::Ok); // 同じコード名があります
    svc.answer(mb::Ok); // 書き換えますか
    click(form2().Command4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"同じコード名があります: ファイルは既に存在します。",
                                                 "書き換えますか: 書き換えますか"}));
    expectKept("a registration");

    // 一 括入 力 and its 計算実行, with its own interim enterprise tax left empty.
    click(form1().Command19);
    shown();
    click(form14().Command1);
    expectKept("the bulk input");

    // An amount in Schedule 5(2) part 2's own interim row still wins.
    click(form1().Command14);
    form13().cellBox(taxGridCell(2, 2))->setText(QStringLiteral("90,000")); // 事業税 中間 ②
    form13().cellBox(taxGridCell(2, 5))->setText(QStringLiteral("90,000")); //          ⑤
    click(form13().Command20);
    EXPECT_EQ(form3().Text23.text(), QStringLiteral("90,000"));
}

// ---- 別表一's six interim figures, from what is saved ---------------------------------------------------------

// Amounts typed in 中間申告の入力, opened from the menu's 別表一, and its 計算実行.
const Six kEntered = {500000, 30000, 25000, 80000, 70000, 65000};
void typeInInterimWindow(const Six &six) {
    HzTest::click(form1().Command12); // 別表一
    HzTest::click(form3().Command9);  // 中間申告の入力
    const auto boxes = interimWindowBoxes();
    for (std::size_t i = 0; i < 6; ++i)
        typeInto(*boxes[i], fmtAmount(std::int64_t(six[i])));
    HzTest::click(form20().Command1);
}

// A 中間 row, filled with an amount in ② and ⑤ (or emptied) through the menu's window and its 計算実行.
struct InterimRowCase {
    const char *name;
    bool part2; // 別表五（二）の２ rather than 別表五（二）
    int row;
    std::int32_t paid;
    std::vector<int> figures; // the figures it pays, in the order of Six
    Six whilePaying;          // the six figures while the row pays, with nothing entered elsewhere
};
void setInterimRow(const InterimRowCase &c, const QString &amount) {
    if (c.part2) {
        HzTest::click(form1().Command14);
        typeInto(*form13().cellBox(taxGridCell(c.row, 2)), amount);
        typeInto(*form13().cellBox(taxGridCell(c.row, 5)), amount);
        HzTest::click(form13().Command20);
    } else {
        HzTest::click(form1().Command7);
        typeInto(*form7().cellBox(taxGridCell(c.row, 2)), amount);
        typeInto(*form7().cellBox(taxGridCell(c.row, 5)), amount);
        HzTest::click(form7().Command19);
    }
}

// The 18万円 levies: 県 50,000 and 市 130,000 a year, so half of each, 25,000 and 65,000, on the interim return.
const InterimRowCase kInterimRows[] = {
    {"法人税", false, s52::corporateInterim, 700000, {0}, {700000, 0, 0, 0, 0, 0}},
    {"県民税", false, s52::prefecturalInterim, 45000, {1, 2}, {0, 20000, 25000, 0, 0, 0}},
    {"市民税", false, s52::municipalInterim, 90000, {4, 5}, {0, 0, 0, 0, 25000, 65000}},
    {"事業税", true, 2, 90000, {3}, {0, 0, 0, 90000, 0, 0}},
};

// The six figures on screen, in 別表一's record and on paper agree, however the company was reached.
#define EXPECT_INTERIM(six, after)                                                                                     \
    do {                                                                                                               \
        SCOPED_TRACE(after);                                                                                           \
        EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts(six));                                                       \
        EXPECT_EQ(schedule1InterimRecord(kCode), six);                                                                 \
    } while (false)

// Each 中間 row filled and computed, then emptied: 別表一 shows the row's payment while it pays, then what
// 中間申告の入力 saved (or nothing), right away and after every way back to the company: 別表一's compute, 会社呼出,
// the menu's 別表一, another day's opening, and the print window, whose pages print the same.
TEST_F(FirstSeason, APaymentRemovedFromAnyInterimRowStaysRemovedAfterTheCompanyIsOpenedAgain) {
    for (const InterimRowCase &c : kInterimRows)
        for (const bool entered : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (entered ? ", amounts in 中間申告の入力" : ", nothing entered"));
            const Six none{};
            const Six fallback = entered ? kEntered : none;
            Six paying = fallback;
            for (int i : c.figures)
                paying[std::size_t(i)] = c.whilePaying[std::size_t(i)];
            typeInInterimWindow(fallback);
            click(form3().Command4);
            EXPECT_INTERIM(fallback, "the interim window");

            setInterimRow(c, fmtAmount(std::int64_t(c.paid)));
            EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts(paying)) << "the row's compute";
            click(form3().Command4);
            EXPECT_INTERIM(paying, "別表一's compute with the row paying");

            // Emptied, then 別表一 straight from the menu, which reloads its record, and the company opened again.
            setInterimRow(c, QString());
            EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts(fallback)) << "the row's compute, emptied";
            click(form1().Command12);
            EXPECT_INTERIM(fallback, "the menu's 別表一");
            form1().Text1.setText(QString::number(kCode));
            click(form1().Command2);
            EXPECT_INTERIM(fallback, "会社呼出");
            click(form3().Command4);
            EXPECT_INTERIM(fallback, "別表一's compute");
            click(form3().Command8);
            EXPECT_INTERIM(fallback, "別表一's DATA");
            destroyAllForms();
            form1().Text1.setText(QString::number(kCode));
            click(form1().Command2);
            EXPECT_INTERIM(fallback, "another day");
            click(form1().Command18);
            EXPECT_INTERIM(fallback, "the print window's load");
            {
                PrintRecorder recorder;
                click(form12().Command12); // 別表一
                click(form12().Command3);  // 法人県民税
                ASSERT_EQ(recorder.jobs.size(), 2u);
                EXPECT_EQ(boxRow(recorder.jobs[0], 60, 182.5, 6), hundredsInBoxes(fallback[0])) << "line 14";
                EXPECT_EQ(row(recorder.jobs[1], 149, 90, 120), fallback[3] ? QString::number(fallback[3] / 100) : "")
                    << "中間納付額 of the enterprise tax";
            }
            form12().unload();
            EXPECT_EQ(shown(), std::vector<std::string>{});
        }
}

// 450,000 typed in 別表一's own box: saved as an entry, it stays through every compute and reopening, shows in
// 中間申告の入力, gives way to the 法人税 row while the row pays and comes back once it is emptied. Its caption button
// empties it as the user's entry of none.
TEST_F(FirstSeason, AnAmountTypedInSchedule1sOwnBoxStaysAndGivesWayToARowWhileItPays) {
    click(form1().Command12);
    typeInto(form3().Text6, QStringLiteral("450,000"));
    click(form3().Command4);
    const Six typed = {450000, 0, 0, 0, 0, 0};
    EXPECT_INTERIM(typed, "別表一's compute");
    form1().Text1.setText(QString::number(kCode));
    click(form1().Command2);
    EXPECT_INTERIM(typed, "会社呼出");
    click(form3().Command9);
    EXPECT_EQ(form20().Text1.text(), QStringLiteral("450,000"));

    setInterimRow(kInterimRows[0], QStringLiteral("700,000"));
    click(form3().Command4);
    EXPECT_INTERIM((Six{700000, 0, 0, 0, 0, 0}), "the row paying");
    setInterimRow(kInterimRows[0], QString());
    click(form1().Command12);
    EXPECT_INTERIM(typed, "the row emptied, the menu's 別表一");

    click(form3().Command1); // 中間法人税額 14: empties the box
    click(form3().Command4);
    form1().Text1.setText(QString::number(kCode));
    click(form1().Command2);
    EXPECT_INTERIM(Six{}, "emptied with its button, 会社呼出");
    click(form3().Command9);
    EXPECT_EQ(form20().Text1.text(), QString());
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

// Amounts typed in 中間申告の入力 while a row pays: 別表一 shows the row's payment on screen at once, after its compute
// and on paper; the typed amount takes over when the row is emptied.
TEST_F(FirstSeason, TheInterimWindowTypedWhileARowPaysWaitsForTheRowToBeEmptied) {
    setInterimRow(kInterimRows[3], QStringLiteral("90,000"));
    typeInInterimWindow({0, 0, 0, 80000, 0, 0});
    const Six paying = {0, 0, 0, 90000, 0, 0};
    EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts(paying)) << "the interim window's compute";
    click(form3().Command4);
    EXPECT_INTERIM(paying, "別表一's compute");
    click(form1().Command18);
    EXPECT_INTERIM(paying, "the print window's load");
    form12().unload();
    setInterimRow(kInterimRows[3], QString());
    click(form1().Command12);
    EXPECT_INTERIM((Six{0, 0, 0, 80000, 0, 0}), "the row emptied");
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

// The bulk input's typed interim payments are entries too: 中間法人税 reaches line 14, the inhabitant taxes are split
// by half the levies, and each comes back when a row that paid it is emptied. A box left as loaded leaves the
// entry alone.
TEST_F(FirstSeason, TheBulkInputsTypedInterimPaymentsAreEntriesFoundAfterARowIsEmptied) {
    click(form1().Command19); // 一 括入 力
    shown();
    typeInto(form14().bulkFigureBox(bulk::interimCorporateTax), QStringLiteral("600,000"));
    typeInto(form14().bulkFigureBox(bulk::interimPrefecturalTax), QStringLiteral("45,000"));
    typeInto(form14().bulkFigureBox(bulk::interimMunicipalTax), QStringLiteral("90,000"));
    typeInto(form14().bulkFigureBox(bulk::interimEnterpriseTax), QStringLiteral("70,000"));
    click(form14().Command1);
    shown();
    const Six bulk = {600000, 20000, 25000, 70000, 25000, 65000};
    EXPECT_INTERIM(bulk, "the bulk input's compute");
    click(form1().Command12);
    click(form3().Command9);
    EXPECT_EQ((QStringList{form20().Text1.text(), form20().Text2.text(), form20().Text3.text(), form20().Text4.text(),
                           form20().Text5.text(), form20().Text6.text()}),
              shownAsAmounts(bulk));

    for (const InterimRowCase &c : kInterimRows) {
        SCOPED_TRACE(c.name);
        setInterimRow(c, fmtAmount(std::int64_t(c.paid)));
        setInterimRow(c, QString());
        form1().Text1.setText(QString::number(kCode));
        click(form1().Command2);
        EXPECT_INTERIM(bulk, "the row emptied, 会社呼出");
    }

    // Computed again with the boxes as the load left them: nothing changes.
    click(form1().Command19);
    shown();
    click(form14().Command1);
    shown();
    EXPECT_INTERIM(bulk, "the bulk input computed again");
}

// Two companies one after the other: each keeps its own entries, and a row of one never shows in the other.
TEST_F(FirstSeason, TwoCompaniesKeepTheirOwnInterimFigures) {
    constexpr std::int32_t other = 4;
    typeInInterimWindow({0, 0, 0, 80000, 0, 0});
    click(form3().Command4);
    registerSampleCompany(other, QStringLiteral("有限会社二番"), QStringLiteral("ユウゲンガイシャニバン"), 3, 2);
    shown();
    setInterimRow(kInterimRows[3], QStringLiteral("90,000"));
    click(form3().Command4);
    EXPECT_EQ(schedule1InterimRecord(other), (Six{0, 0, 0, 90000, 0, 0}));
    form1().Text1.setText(QString::number(kCode));
    click(form1().Command2);
    EXPECT_INTERIM((Six{0, 0, 0, 80000, 0, 0}), "company 3 opened again");
    form1().Text1.setText(QString::number(other));
    click(form1().Command2);
    EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts({0, 0, 0, 90000, 0, 0}));
    setInterimRow(kInterimRows[3], QString());
    form1().Text1.setText(QString::number(other));
    click(form1().Command2);
    EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts(Six{}));
    EXPECT_EQ(schedule1InterimRecord(other), Six{});
    EXPECT_EQ(schedule1InterimRecord(kCode), (Six{0, 0, 0, 80000, 0, 0}));
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

// A company saved before the interim record kept every entry: its figures stand in 別表一's record alone, one of them
// (事業税 90,000) put there by a row that still pays it. Opened, it keeps them all; 中間申告の入力 shows the ones the
// user entered; the row's payment, once removed, leaves, while the typed ones come back after their rows.
TEST_F(FirstSeason, ACompanySavedBeforeKeepsItsInterimFiguresAndLosesARowsPaymentOnceRemoved) {
    setInterimRow(kInterimRows[3], QStringLiteral("90,000"));
    Schedule1Record s1;
    readSchedule1(kCode, s1);
    s1.A(4) = 600000;
    s1.C(5) = 30000;
    s1.C(8) = 25000;
    s1.B(7) = 90000;
    writeSchedule1(kCode, s1);
    QFile::remove(hostPath(interimAmountPath(kCode)));
    destroyAllForms();

    const Six saved = {600000, 30000, 25000, 90000, 0, 0};
    form1().Text1.setText(QString::number(kCode));
    click(form1().Command2);
    EXPECT_INTERIM(saved, "opened");
    EXPECT_EQ(readInterimAmounts(kCode).amounts, (Six{600000, 30000, 25000, 0, 0, 0}));
    click(form3().Command9);
    EXPECT_EQ(form20().Text4.text(), QString());

    setInterimRow(kInterimRows[3], QString());
    setInterimRow(kInterimRows[0], QStringLiteral("700,000"));
    setInterimRow(kInterimRows[0], QString());
    form1().Text1.setText(QString::number(kCode));
    click(form1().Command2);
    EXPECT_INTERIM((Six{600000, 30000, 25000, 0, 0, 0}), "both rows emptied");
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

// The trap: a company saved before, whose row payment reached 別表一 and whose row is then emptied, before anything
// opened it since. The row's figure is not taken for the user's.
TEST_F(FirstSeason, ARowsPaymentInASchedule1SavedBeforeIsNotTakenForTheUsersWhenTheRowIsEmptiedFirst) {
    setInterimRow(kInterimRows[3], QStringLiteral("90,000"));
    click(form3().Command4);
    QFile::remove(hostPath(interimAmountPath(kCode)));
    destroyAllForms();
    form1().Text1.setText(QString::number(kCode));
    form13().Text19.setText(QString::number(kCode));
    click(form13().Command19); // DATA
    typeInto(*form13().cellBox(taxGridCell(2, 2)), QString());
    typeInto(*form13().cellBox(taxGridCell(2, 5)), QString());
    click(form13().Command20);
    click(form1().Command2);
    EXPECT_INTERIM(Six{}, "opened after the row was emptied");
}

// An interim record that cannot be read decides nothing: 別表一 keeps what its record holds for the figures it would
// need it for, each action says the record once, and the file is left as it is. A row that pays still decides.
TEST_F(FirstSeason, ADamagedInterimRecordDecidesNothing) {
    setInterimRow(kInterimRows[3], QStringLiteral("90,000"));
    click(form3().Command4);
    const QString interimRecord = interimAmountPath(kCode);
    writeFile(interimRecord, "abc\r\n");
    shown();

    setInterimRow(kInterimRows[3], QString());
    std::vector<std::string> said = shown();
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
    EXPECT_THAT(said.front(), testing::StartsWith("別表五（二）の２: "));
    EXPECT_THAT(said.front(), testing::HasSubstr(interimRecord.toStdString()));
    click(form3().Command4);
    said = shown();
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
    EXPECT_THAT(said.front(), testing::StartsWith("別表一: "));
    EXPECT_INTERIM((Six{0, 0, 0, 90000, 0, 0}), "別表一 keeps its own");
    setInterimRow(kInterimRows[1], QStringLiteral("45,000"));
    shown();
    click(form3().Command4);
    shown();
    EXPECT_INTERIM((Six{0, 20000, 25000, 90000, 0, 0}), "a row that pays decides");
    EXPECT_EQ(readRawFile(interimRecord), QByteArray("abc\r\n"));

    // A row whose payment leaves 32 bits (a record written elsewhere) is said as its record's failure, and its figure
    // stays as 別表一 holds it.
    Schedule5_2Part2Record part2 = readSchedule5_2Part2File(kCode);
    part2.cells[taxGridCell(2, 4) - 1] = std::numeric_limits<std::int32_t>::max();
    part2.cells[taxGridCell(2, 5) - 1] = 1;
    writeSchedule5_2Part2File(kCode, part2);
    click(form1().Command12); // 別表一
    said = shown();
    ASSERT_FALSE(said.empty());
    for (const std::string &box : said)
        EXPECT_THAT(box, testing::StartsWith("別表一: ")) << box;
    EXPECT_THAT(said, testing::Contains(testing::HasSubstr(schedule5_2Part2Path(kCode).toStdString())));
    EXPECT_INTERIM((Six{0, 20000, 25000, 90000, 0, 0}), "a row beyond 32 bits decides nothing");
}

// 一 括入 力 with 0 typed as 中間事業税 empties 別表一's box, which 中間申告の入力 had filled, through the bulk
// input's own settling; its 計算実行 once more, with the box as the compute left it, leaves 別表一 alone.
TEST_F(FirstSeason, AZeroTypedInTheBulkInputClearsTheInterimEnterpriseTax) {
    typeInterimEnterpriseTax(QStringLiteral("80,000"));
    click(form1().Command19); // 一 括入 力
    shown();
    typeInto(form14().bulkFigureBox(bulk::interimEnterpriseTax), QStringLiteral("0"));
    click(form14().Command1);
    shown();
    Schedule1Record rec;
    readSchedule1(kCode, rec);
    EXPECT_EQ(form3().Text23.text(), QString());
    EXPECT_EQ((std::array{rec.B(7), rec.B(8)}), (std::array<double, 2>{0, 346000}));

    // 80,000 in the interim window again; the bulk input's box, untouched since its compute, pushes nothing.
    typeInterimEnterpriseTax(QStringLiteral("80,000"));
    click(form1().Command19);
    shown();
    click(form14().Command1);
    shown();
    readSchedule1(kCode, rec);
    EXPECT_EQ(form3().Text23.text(), QStringLiteral("80,000"));
    EXPECT_EQ((std::array{rec.B(7), rec.B(8)}), (std::array<double, 2>{80000, 266000}));
}

// The characters printed inside a band of a PDF's first page, left to right: a line of digit boxes read back.
QString pdfBand(const QString &pdf, const QRectF &band) {
    std::vector<std::pair<double, QChar>> found;
    for (const PdfWord &w : pdfWords(pdf))
        for (std::size_t i = 0; i < w.chars.size() && qsizetype(i) < w.text.size(); ++i)
            if (band.contains(w.chars[i].center()))
                found.emplace_back(w.chars[i].left(), w.text[qsizetype(i)]);
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString s;
    for (const auto &f : found)
        s += f.second;
    return s;
}

// 1,100,000 typed as the interim corporate tax: 別表一 prints it on line 14 in hundreds, between line 13 (the tax,
// 1,320,000) and line 15 (what is left due, 220,000), so that the page adds up; on the A4 page and on the tax office's
// sheet, as recorded and in the PDF.
TEST_F(FirstSeason, Schedule1PrintsTheInterimCorporateTaxOnLine14) {
    click(form3().Command9); // 中間申告の入力
    typeInto(form20().Text1, QStringLiteral("1,100,000"));
    click(form20().Command1);
    click(form3().Command4);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qputenv("HOJINZEI_PRINT_DIR", folder.path().toUtf8());
    click(form1().Command18); // 印  刷
    struct Page {
        Button *button;
        double x1, y13, y14, y15; // box 1 of lines 13 to 15 as recorded
    };
    const Page pages[] = {{&form12().Command12, 60, 176, 182.5, 189}, {&form12().Command26, 61, 180, 186.5, 193}};
    for (const Page &p : pages) {
        SCOPED_TRACE(p.button->caption().toStdString());
        PrintRecorder recorder;
        click(*p.button);
        ASSERT_EQ(recorder.jobs.size(), 1u);
        const PrintJobLog &job = recorder.jobs.front();
        EXPECT_EQ((QStringList{boxRow(job, p.x1, p.y13, 6), boxRow(job, p.x1, p.y14, 6), boxRow(job, p.x1, p.y15, 6)}),
                  (QStringList{".13200", ".11000", "..2200"}));
    }
    const QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 0) << "the recorder took the jobs";
    for (const Page &p : pages) {
        SCOPED_TRACE(p.button->caption().toStdString());
        click(*p.button);
        const QStringList now = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        ASSERT_FALSE(now.isEmpty());
        const QString pdf = QDir(folder.path()).filePath(now.back());
        snapshotImage(renderPdf(pdf, 100), QStringLiteral("line14-") + now.back().chopped(4));
        // Each line's band: from its place down to the next line's.
        auto band = [&](double y) { return pdfBand(pdf, QRectF(p.x1 - 1, y, 32, 6)); };
        EXPECT_EQ((QStringList{band(p.y13), band(p.y14), band(p.y15)}), (QStringList{"13200", "11000", "2200"}));
    }
    qunsetenv("HOJINZEI_PRINT_DIR");
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

// The registration window, the interim window and the capital part left open over 次年度更新する: each follows the
// new year, so a registration mended afterwards keeps it; the menu shows the new business year; the interim
// payments ended with the old year.
TEST_F(FirstSeason, WindowsLeftOpenOverTheRolloverFollowTheNewYear) {
    typeInterimEnterpriseTax(QStringLiteral("80,000"));
    click(form1().Command15); // 資本積立; the registration window is still open
    ASSERT_TRUE(loaded("Form2") && loaded("Form20") && loaded("Form11"));
    ASSERT_EQ(form2().Text13.text(), QStringLiteral("19"));

    EXPECT_NE(form3().Text47.text(), QString()); // 納付税額合計 of the year about to close

    // データ, DATA on the open company, 次年度更新する.
    click(form1().Command13);
    click(form10().Command7);
    svc.answer(mb::Ok);
    click(form10().Command5);
    const std::string question = (kName + QStringLiteral("　を更新しますか")).toStdString();
    EXPECT_EQ(shown(), std::vector<std::string>{question + ": " + question});

    // The menu: the rolled company with its new year.
    EXPECT_EQ((QStringList{form1().Text1.text(), form1().Text2.text(), form1().Text13.text(), form1().Text14.text(),
                           form1().Text15.text(), form1().Text17.text(), form1().Text18.text(),
                           form1().Text19.text()}),
              (QStringList{"3", kName, "20", "4", "1", "21", "3", "31"}));

    // 別表一, left open, shows no figure of the closed year, its total payable included.
    EXPECT_EQ(form3().Text47.text(), QString());

    // The interim window shows nothing paid, and so does its record; the capital part was closed.
    for (TextBox *b : {&form20().Text1, &form20().Text2, &form20().Text3, &form20().Text4, &form20().Text5,
                       &form20().Text6})
        EXPECT_EQ(b->text(), QString()) << b->name().toStdString();
    EXPECT_EQ(readInterimAmounts(kCode).amounts, (std::array<std::int32_t, 6>{}));
    EXPECT_FALSE(loaded("Form11"));

    // The registration window, still open, shows the new year; the telephone mended there and 登録実行.
    Form2 &r = form2();
    EXPECT_EQ((QStringList{r.Text13.text(), r.Text17.text(), r.Text21.text()}), (QStringList{"20", "21", "21"}));
    typeInto(r.Text12, QStringLiteral("03-1111-2222"));
    svc.answer(mb::Ok); // 同じコード名があります
    svc.answer(mb::Ok); // 書き換えますか
    click(r.Command4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"同じコード名があります: ファイルは既に存在します。",
                                                 "書き換えますか: 書き換えますか"}));
    CompanyProfileRecord saved;
    readProfile(kCode, saved, 19);
    EXPECT_EQ(saved.telephone, QStringLiteral("03-1111-2222"));
    EXPECT_EQ((std::array<std::int32_t, 3>{saved.periodStartYear, saved.periodEndYear, saved.settlementYear}),
              (std::array<std::int32_t, 3>{20, 21, 21}));

    // The new year's 中間申告の入力 opens empty, and its 計算実行 gives Schedule 1 no interim payment.
    click(form1().Command12);
    click(form3().Command9);
    EXPECT_EQ(form20().Text4.text(), QString());
    click(form20().Command1);
    EXPECT_EQ(QStringList({form3().Text6.text(), form3().Text23.text()}), QStringList({"", ""}));
}

// 「¥」 and 「‾」 would come back from a record as 「\」 and 「~」: the registration and the print window's tax
// accountant refuse them, the box names the text as typed, the sign and the full-width one to type, and no file
// changes.
TEST_F(FirstSeason, ATextWithASignThatWouldReadBackAsAnotherIsRefusedWithWhatToTypeInstead) {
    struct Sign {
        const char *sign, *instead;
    };
    struct Window {
        const char *title;
        std::function<void()> open; // opens the window, which may save records of its own
        std::function<TextBox &()> box;
        std::function<Button &()> save;
    };
    const Window windows[] = {
        {"会社登録", [] {
             click(form1().Command1);
             click(form2().Command7);
         }, []() -> TextBox & { return form2().Text3; },
         []() -> Button & { return form2().Command4; }}, // 法人名, 登録実行
        {"A4コピー用紙に印刷", [] { click(form1().Command18); }, []() -> TextBox & { return form12().Text21; },
         []() -> Button & { return form12().Command15; }}, // the tax accountant's address, 登録実行
    };
    for (const Window &w : windows)
        for (const Sign &c : {Sign{"¥", "￥"}, Sign{"‾", "￣"}}) {
            SCOPED_TRACE(std::string(w.title) + " " + c.sign);
            w.open();
            const Disk before = readDisk();
            const QString typed = QStringLiteral("東市中央") + QString::fromUtf8(c.sign) + QStringLiteral("1-2-3");
            typeInto(w.box(), typed);
            click(w.save());
            const QString said = QStringLiteral("%1: 「%2」の「%3」は保存できません。全角の「%4」を入力してください。")
                                     .arg(QString::fromUtf8(w.title), typed, QString::fromUtf8(c.sign),
                                          QString::fromUtf8(c.instead));
            EXPECT_EQ(shown(), std::vector<std::string>{said.toStdString()});
            EXPECT_EQ(readDisk(), before);
        }
    EXPECT_EQ(form1().Text2.text(), kName);
}

} // namespace
} // namespace hz::test
